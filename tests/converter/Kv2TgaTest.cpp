/*
 * Runs the converter from a small ".ovm" picture to a TGA file and checks exit status, printed
 * text and destination together. Most tests call kv2tga inside the test process through Convert,
 * which is quick and lets the fixture count allocator blocks; the last one starts the built
 * program to cover real standard input and output. The printed text also reveals the order of
 * work: the source name comes first, then the source is read, then the target name is printed, and
 * only then is the destination opened.
 */
#include "ConverterSupport.h"
#include "ConverterProgram.h"
#include "converter/Kv2Tga.h"

namespace kv2tgatest {
namespace {

using veldra::testing::ReadBytes;
using veldra::testing::WriteBytes;

const char* const kBanner = "Grainsmith3 - tga2kv v3.00 (Nov 24 1998) by Ardle\n";

class Kv2TgaTest : public ConverterTest {
protected:
    // Leaves a 5 by 4 picture on disk but no target, so a test may take the existence of target_
    // as proof that the converter created it. The largest word is 19 * 1637 = 31103, below 32768,
    // so every pixel differs and the top bit stays clear.
    void SetUp() override {
        ConverterTest::SetUp();
        source_ = dir_.file("Kursk.ovm");
        std::vector<uint16_t> words;
        for (int i = 0; i < 5 * 4; ++i) words.push_back(static_cast<uint16_t>(i * 1637));
        WriteBytes(source_, Ovm(5, 4, words));
        target_ = dir_.file("Kursk.tga");
    }

    // Runs the converter in this process and returns its exit status.
    int Convert(std::vector<std::string> args, std::string* printed) {
        // The pointers lead into args, which is this function's own copy, so the strings are
        // writable and outlive the call. As for a real main, a null pointer follows the last
        // argument and is not counted.
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(&a[0]);
        argv.push_back(nullptr);
        int status = -1;
        *printed = Printed([&] { status = kv2tga(static_cast<int>(args.size()), argv.data()); });
        return status;
    }

    std::string source_;
    std::string target_;
};

TEST_F(Kv2TgaTest, ConvertsAndPrintsOneLine) {
    std::string out;
    EXPECT_EQ(Convert({"kv2tga", source_, target_}, &out), 0);
    EXPECT_EQ(out, source_ + " -> " + target_ + "\n");
    Bytes file = ReadBytes(target_);
    // 18 header bytes and three bytes for each of 20 pixels make 78. The header holds width 5 and
    // height 4 with the low byte first.
    ASSERT_EQ(file.size(), 18u + 3 * 5 * 4);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 18),
              Bytes({0, 0, 2, 0, 0, 0, 0, 0x20, 0, 0, 0, 0, 5, 0, 4, 0, 0x18, 0}));
}

TEST_F(Kv2TgaTest, ReplacesAnExistingDestination) {
    // The old file is far longer than the 78 new bytes, so a destination that was not truncated
    // would show in its size.
    WriteBytes(target_, Bytes(100000, 0xAB));
    std::string out;
    EXPECT_EQ(Convert({"kv2tga", source_, target_}, &out), 0);
    EXPECT_EQ(SizeOf(target_), 18 + 3 * 5 * 4);
}

TEST_F(Kv2TgaTest, WrongArgumentCountPrintsBannerAndUsage) {
    const std::vector<std::vector<std::string>> calls = {
        {"kv2tga"},
        {"kv2tga", source_},
        {"./Kv2Tga", source_, target_, "extra"},
    };
    for (const auto& call : calls) {
        std::string out;
        EXPECT_NE(Convert(call, &out), 0) << call.size();
        // The usage line repeats the program name exactly as it was passed in, so one call uses a
        // different spelling.
        EXPECT_EQ(out, std::string(kBanner) + call[0] + " <srcfile> <dstfile>\n");
        EXPECT_FALSE(Exists(target_));
    }
}

TEST_F(Kv2TgaTest, UnreadableSourceCreatesNoDestination) {
    struct Case {
        const char* what;
        Bytes source;  // empty: no file at all
        const char* allocatorLine;
    };
    const Case cases[] = {
        {"missing", {}, ""},
        {"width 0", Ovm(0, 3, {}), "galloc - INVALID SIZE 0\n"},
        {"cut short", Ovm(5, 4, {1, 2, 3}), ""},
    };
    for (const Case& c : cases) {
        std::string source = dir_.file(std::string(c.what) + ".ovm");
        if (!c.source.empty()) WriteBytes(source, c.source);
        std::string out;
        EXPECT_NE(Convert({"kv2tga", source, target_}, &out), 0) << c.what;
        // The error follows the arrow directly, because the target name is printed only after a
        // successful read. For width 0 the allocator's line lands between the two.
        EXPECT_EQ(out, source + " -> " + c.allocatorLine + "ERROR - could not read " + source + "\n") << c.what;
        EXPECT_FALSE(Exists(target_)) << c.what;
    }
}

TEST_F(Kv2TgaTest, DestinationThatCannotBeWrittenFails) {
    std::string folder = dir_.file("folder.tga");
    ASSERT_TRUE(MakeDirectory(folder));
    std::string locked = dir_.file("locked.tga");
    WriteBytes(locked, {1, 2, 3});
    SetWritable(locked, false);
    struct Case {
        std::string target;
        std::string line;
    };
    // By now the source has been read, so the full conversion line comes first. A missing parent
    // folder adds no message, which leaves the exit status as the only sign of failure.
    std::vector<Case> cases = {
        {folder, "gwopen - ATTEMPT TO OPEN DIRECTORY FOR WRITING (" + folder + ")\n"},
        {locked, "gwopen - ATTEMPT TO OPEN READONLY FILE FOR WRITING (" + locked + ")\n"},
        {dir_.file("none/x.tga"), ""},
    };
    // The 78 bytes fit in the buffers, so the full device shows up only in the flush at the close.
    if (HaveFullDevice()) cases.push_back({kFullDevice, "gwriteflush - OUT OF DISK SPACE\n"});
    for (const Case& c : cases) {
        std::string out;
        EXPECT_NE(Convert({"kv2tga", source_, c.target}, &out), 0) << c.target;
        EXPECT_EQ(out, source_ + " -> " + c.target + "\n" + c.line);
    }
    EXPECT_EQ(ReadBytes(locked), Bytes({1, 2, 3}));
    SetWritable(locked, true);
}

// The real program, as a script or the editor starts it.
TEST_F(Kv2TgaTest, ProgramExitStatusAndConsole) {
    const std::string program = Kv2TgaProgram();
    ProgramRun usage = RunProgram(program, {program});
    EXPECT_NE(usage.status, 0);
    EXPECT_EQ(usage.out, ConsoleText(kBanner + program + " <srcfile> <dstfile>\n"));

    ProgramRun missing = RunProgram(program, {"kv2tga", dir_.file("none.ovm"), target_});
    EXPECT_NE(missing.status, 0);
    EXPECT_FALSE(Exists(target_));

    ProgramRun done = RunProgram(program, {"kv2tga", source_, target_});
    EXPECT_EQ(done.status, 0);
    EXPECT_EQ(done.out, ConsoleText(source_ + " -> " + target_ + "\n"));
    // The file-to-file result is the reference for both console runs below.
    Bytes expected = ReadBytes(target_);
    ASSERT_EQ(expected.size(), 18u + 3 * 5 * 4);

    // con: as destination: the line, then the TGA on the same standard output,
    // which the converter switches to binary for it.
    ProgramRun toConsole = RunProgram(program, {"kv2tga", source_, "con:"});
    EXPECT_EQ(toConsole.status, 0);
    // Only the text goes through ConsoleText. The picture must arrive byte for byte, since a
    // carriage return added before a byte of value 10 would spoil it.
    EXPECT_EQ(toConsole.out, ConsoleText(source_ + " -> con:\n") + Str(expected));

    // con: as source: standard input redirected from the file.
    std::string fromConsole = dir_.file("console.tga");
    ProgramOptions fromSource;
    fromSource.stdinPath = source_;
    ProgramRun fromFile = RunProgram(program, {"kv2tga", "con:", fromConsole}, fromSource);
    EXPECT_EQ(fromFile.status, 0);
    EXPECT_EQ(fromFile.out, ConsoleText("con: -> " + fromConsole + "\n"));
    EXPECT_EQ(ReadBytes(fromConsole), expected);
}

}  // namespace
}  // namespace kv2tgatest
