// Kv2Tga on broken sources and on destinations it cannot fill: run as the
// real program, which must end by itself with its failure line and touch no
// destination, and in this process, where its allocator must hold no block
// once it has returned.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "Hostile.h"
#include "converter/GMem.h"
#include "converter/Kv2Tga.h"

namespace veldra::hostile {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

const std::string kProgram = VELDRA_HOSTILE_KV2TGA;

// Runs the converter's entry in this process, its standard output silenced,
// and returns its status.
int ConvertHere(const std::string& source, const std::string& destination) {
    // argv needs writable characters, so the constant arguments are copied into local strings that
    // outlive the call.
    std::string name = "kv2tga", from = source, to = destination;
    char* argv[] = {name.data(), from.data(), to.data(), nullptr};
    // Text already buffered has to go out before descriptor 1 is redirected, or it would end up in
    // /dev/null.
    std::fflush(stdout);
    const int saved = dup(1);
    std::FILE* sink = std::fopen("/dev/null", "w");
    dup2(fileno(sink), 1);
    const int status = kv2tga(3, argv);
    // The converter's buffered lines are pushed into the sink before the real output comes back;
    // flushed later, they would show up in the test's own output.
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    std::fclose(sink);
    return status;
}

// What the converter should make of a source. CouldNotRead and TooLarge share the failure status
// and are told apart by the printed text.
enum class Outcome {
    Tga,           // a TGA of 18 + 3 x w x h bytes comes out
    CouldNotRead,  // the could-not-read line, no destination
    TooLarge,      // read, but too large for a TGA: the line that says so, no destination begun
};

struct SourceCase {
    const char* what;
    Bytes bytes;
    Outcome outcome;
};

// The cuts follow the layout: filler in bytes 0 to 7, width at 8, height at 12, pixels from 16, 28
// bytes in all for 3 x 2. Most impossible sizes give a pixel byte count of their own, as the
// default would be nothing for width 0 and 20 GB for 100000 x 100000. For -2 x -2 the 8 bytes
// match the positive area, so only a check of the signs can refuse it. 46341 x 46341 is
// 2147488281, just above the largest signed 32-bit value.
std::vector<SourceCase> SourceCases() {
    const Bytes good = Ovm(3, 2);
    Bytes extra = good;
    // Bytes behind the last pixel must be ignored: the TGA has the same size as without them.
    extra.insert(extra.end(), 40, 0xEE);
    return {
        {"a picture", good, Outcome::Tga},
        {"a picture with bytes behind it", extra, Outcome::Tga},
        {"an empty file", {}, Outcome::CouldNotRead},
        {"cut inside the filler", Cut(good, 7), Outcome::CouldNotRead},
        {"cut before the width", Cut(good, 8), Outcome::CouldNotRead},
        {"cut inside the width", Cut(good, 11), Outcome::CouldNotRead},
        {"cut before the height", Cut(good, 12), Outcome::CouldNotRead},
        {"cut inside the height", Cut(good, 15), Outcome::CouldNotRead},
        {"cut before the pixels", Cut(good, 16), Outcome::CouldNotRead},
        {"one byte short of the last pixel", Cut(good, good.size() - 1), Outcome::CouldNotRead},
        {"width 0", Ovm(0, 5, 64), Outcome::CouldNotRead},
        {"height 0", Ovm(5, 0, 64), Outcome::CouldNotRead},
        {"negative width", Ovm(-1, 4, 64), Outcome::CouldNotRead},
        {"negative height", Ovm(4, -5, 64), Outcome::CouldNotRead},
        {"both negative, a positive area", Ovm(-2, -2, 8), Outcome::CouldNotRead},
        {"the most negative width", Ovm(INT_MIN, 1, 64), Outcome::CouldNotRead},
        {"huge dimensions", Ovm(100000, 100000, 64), Outcome::CouldNotRead},
        {"2 x w x h wrapping to 0 in 32 bits", Ovm(65536, 32768, 0), Outcome::CouldNotRead},
        {"4 x w x h wrapping to 0 in 32 bits", Ovm(0x40000000, 4, 64), Outcome::CouldNotRead},
        {"w x h just past 32 bits", Ovm(46341, 46341, 64), Outcome::CouldNotRead},
        {"4 x w x h past 31 bits with the pixels missing", Ovm(32768, 16384, 64), Outcome::CouldNotRead},
        {"wider than a TGA can say", Ovm(65536, 1), Outcome::TooLarge},
        {"taller than a TGA can say", Ovm(1, 65536), Outcome::TooLarge},
    };
}

class ConverterSource : public ::testing::TestWithParam<SourceCase> {};

TEST_P(ConverterSource, EndsWithItsLineAndTouchesNoDestinationItCannotWrite) {
    const SourceCase& c = GetParam();
    TempDir dir;
    const std::string source = dir.file("map.ovm");
    const std::string destination = dir.file("map.tga");
    WriteBytes(source, c.bytes);
    // The destination exists beforehand with known bytes, so a failing run that truncates, deletes
    // or rewrites it is noticed.
    const Bytes precious = {'p', 'r', 'e', 'c', 'i', 'o', 'u', 's'};
    WriteBytes(destination, precious);

    // The first argument is the program's own name, as main expects it in argv[0].
    const ProgramRun run = RunProgram(kProgram, {"kv2tga", source, destination});
    // The exit status means something only if the program ended by itself, so the test stops here
    // otherwise.
    ASSERT_TRUE(run.exited) << "the converter was ended by a signal; it printed: " << run.out;
    const std::string progress = source + " -> ";
    ASSERT_EQ(run.out.compare(0, progress.size(), progress), 0) << run.out;
    if (c.outcome == Outcome::Tga) {
        EXPECT_EQ(run.status, kKv2TgaDone);
        EXPECT_EQ(run.out, progress + destination + "\n");
        // Both sources with this outcome are 3 x 2, hence 18 + 18 = 36 bytes.
        EXPECT_EQ(ReadBytes(destination).size(), 18u + 3 * 3 * 2);
    } else {
        EXPECT_EQ(run.status, kKv2TgaFailed);
        EXPECT_EQ(ReadBytes(destination), precious) << "a source that made no picture touched the destination";
        // The overview's width and height: little-endian at 8 and 12.
        const auto field = [&](std::size_t at) {
            return std::to_string(static_cast<std::int32_t>(c.bytes[at] | c.bytes[at + 1] << 8 |
                                                            c.bytes[at + 2] << 16 |
                                                            static_cast<unsigned>(c.bytes[at + 3]) << 24));
        };
        // A source that is too large has been read, so the progress line is completed with the
        // destination before the error line follows. An unreadable one never gets that far.
        const std::string last = c.outcome == Outcome::CouldNotRead
                                     ? "ERROR - could not read " + source + "\n"
                                     : progress + destination + "\nERROR - " + source + " is " + field(8) + " x " +
                                           field(12) + " pixels, a TGA holds at most 65535 a side\n";
        // Without this check the subtraction below would wrap around for output shorter than the
        // expected line.
        ASSERT_GE(run.out.size(), last.size());
        EXPECT_EQ(run.out.substr(run.out.size() - last.size()), last) << run.out;
    }

    // The second conversion starts without a destination file. Its status is ignored, as the
    // program run has already checked it; only the allocator's count matters here.
    std::remove(destination.c_str());
    ConvertHere(source, destination);
    EXPECT_EQ(gmemlive(), 0) << "blocks left when the converter returned";
}

INSTANTIATE_TEST_SUITE_P(Hostile, ConverterSource, ::testing::ValuesIn(SourceCases()),
                         [](const auto& info) { return CaseName(info.param.what); });

// Destinations that cannot take the TGA, and sources that are no file.
struct DestinationCase {
    const char* what;
    // "con:" is passed on as it stands; other names are taken inside the temporary folder.
    std::string source;       // "" for the good picture
    std::string destination;  // relative to the folder unless absolute
    std::string stdinPath;
    // The 20 x 20 picture makes a TGA of 18 + 1200 = 1218 bytes, so a limit of 600 stops the
    // writing about half way.
    long fileSizeLimit;
    std::string expectedLine;  // printed somewhere in the output; "" for none but the progress line
    // False where the case depends on something set up for the child program alone: the file size
    // limit, and the standard input that con: reads.
    bool runHere;              // safe to repeat in this process
};

// Writing to /dev/full fails with "no space left", which gives a full disk without filling one.
std::vector<DestinationCase> DestinationCases() {
    return {
        {"a full disk", "", "/dev/full", "/dev/null", -1, "OUT OF DISK SPACE\n", true},
        {"a disk that fills up part way", "", "big.tga", "/dev/null", 600, "OUT OF DISK SPACE\n", false},
        {"a folder that is not there", "", "no such folder/map.tga", "/dev/null", -1, "", true},
        {"a directory", "", "folder", "/dev/null", -1, "gwopen - ATTEMPT TO OPEN DIRECTORY FOR WRITING (", true},
        {"a read-only file", "", "locked.tga", "/dev/null", -1,
         "gwopen - ATTEMPT TO OPEN READONLY FILE FOR WRITING (", true},
        {"the console as an empty source", "con:", "map.tga", "/dev/null", -1, "ERROR - could not read con:\n",
         false},
        {"a directory as the source", "folder", "map.tga", "/dev/null", -1, "ERROR - could not read ", true},
    };
}

class ConverterDestination : public ::testing::TestWithParam<DestinationCase> {};

TEST_P(ConverterDestination, FailsWithTheFileLayersLineAndEndsNormally) {
    const DestinationCase& c = GetParam();
    TempDir dir;
    stdfs::create_directory(dir.path() / "folder");
    const std::string locked = dir.file("locked.tga");
    WriteBytes(locked, {'o', 'l', 'd'});
    // Read-only for everyone, the owner included, to provoke the file layer's own refusal.
    chmod(locked.c_str(), 0444);
    const std::string good = dir.file("good.ovm");
    WriteBytes(good, Ovm(20, 20));
    const std::string source = c.source.empty() ? good : c.source == "con:" ? c.source : dir.file(c.source);
    const std::string destination = c.destination[0] == '/' ? c.destination : dir.file(c.destination);
    // Taken once all the files are in place. The two names that a run might create are left out
    // here and looked at separately.
    const Tree before = Without(Picture(dir.path()), {"big.tga", "map.tga"});

    ProgramOptions options;
    options.stdinPath = c.stdinPath;
    options.fileSizeLimit = c.fileSizeLimit;
    const ProgramRun run = RunProgram(kProgram, {"kv2tga", source, destination}, options);
    ASSERT_TRUE(run.exited) << "the converter was ended by a signal; it printed: " << run.out;
    EXPECT_EQ(run.status, kKv2TgaFailed) << run.out;
    // For the missing folder the output must be the progress line and nothing else, so it is
    // compared whole instead of searched.
    if (c.expectedLine.empty())
        EXPECT_EQ(run.out, source + " -> " + destination + "\n");
    else
        EXPECT_NE(run.out.find(c.expectedLine), std::string::npos) << run.out;
    // This also covers the old contents of locked.tga, the good picture and the empty folder.
    EXPECT_EQ(Without(Picture(dir.path()), {"big.tga", "map.tga"}), before) << "something else on disk changed";
    // The comparison above leaves map.tga out, so its absence is checked here. The partly written
    // big.tga may remain.
    EXPECT_FALSE(stdfs::exists(dir.path() / "map.tga"));

    if (c.runHere) {
        EXPECT_EQ(ConvertHere(source, destination), kKv2TgaFailed);
        // The count is for this process, so only the repeated conversion can show blocks left
        // behind.
        EXPECT_EQ(gmemlive(), 0) << "blocks left when the converter returned";
    }
}

INSTANTIATE_TEST_SUITE_P(Hostile, ConverterDestination, ::testing::ValuesIn(DestinationCases()),
                         [](const auto& info) { return CaseName(info.param.what); });

}  // namespace
}  // namespace veldra::hostile
