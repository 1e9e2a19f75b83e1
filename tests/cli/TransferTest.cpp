/*
 * Runs the program's export, import and copy commands on battle files in a work folder and
 * compares what they leave there byte by byte. The fixture writes two battles, and the tests carry
 * the source's 625 deployment bytes into the target, either through a text file or directly. The
 * in-memory copies of both battles stay as SetUp left them, so the files on disk can be measured
 * against them. Failing commands are held to exit status 1, a given message, an unchanged folder
 * listing and an unchanged target.
 */
#include "CliFixture.h"

namespace veldra::testing {
namespace {

std::string Rows(const std::string& row, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += row + "\n";
    return out;
}

// 25 neutral cells with single spaces between them, 49 characters in all. The columns expected in
// the malformed cases count on this width: an extra " G" puts its letter at column 51.
const std::string kRow = ". . . . . . . . . . . . . . . . . . . . . . . . .";
const std::string kHead = "veldra-deployment 1\nmap Hill\n";

class Transfer : public CliTest {
protected:
    void SetUp() override {
        std::filesystem::create_directories(work);
        // The source holds every byte value 0-255 in its cells.
        source = MakeBattle("Hill", 1);
        // 7 shares no factor with 256, so any 256 consecutive values of k give each byte value
        // once; 625 cells hold each one at least twice. For example k = 37 gives 259 % 256 = 3.
        for (int k = 0; k < 625; ++k) source[battle::kBlock + k] = static_cast<std::uint8_t>((k * 7) % 256);
        target = MakeBattle("Other", 9);
        WriteBytes(sourcePath, source);
        WriteBytes(targetPath, target);
    }

    // The target's bytes with the source's deployment block.
    Bytes TargetWithSourceCells() const {
        // Starts from the target so that a command which also carried over bytes outside the 625
        // of the block would fail the comparison.
        Bytes expected = target;
        std::copy(source.begin() + battle::kBlock, source.begin() + battle::kBlock + 625,
                  expected.begin() + battle::kBlock);
        return expected;
    }

    Bytes source, target;
    std::string sourcePath = work + "/Source battle";
    std::string targetPath = work + "/Target battle";
    std::string textPath = work + "/deployment.txt";
};

TEST_F(Transfer, ExportThenImportGivesBackTheBattleByteForByte) {
    CliRun run = RunCli({"export", sourcePath, "-o", textPath});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    // Without -o the same text goes to standard output.
    const Bytes written = ReadBytes(textPath);
    // Compared with the file just written, not with a fixed text, so the two ways of output are
    // held to each other whatever the format looks like.
    EXPECT_EQ(RunCli({"export", sourcePath}).out, std::string(written.begin(), written.end()));

    // Into a copy whose cells were cleared: the original again.
    Bytes cleared = source;
    // 2 is the neutral cell, written "." in the text. Clearing first makes sure that the cells
    // found afterwards came from the text and were not there already.
    for (int k = 0; k < 625; ++k) cleared[battle::kBlock + k] = 2;
    const std::string copyPath = work + "/Cleared";
    WriteBytes(copyPath, cleared);
    // Without -o, import writes into the battle it is given, here the cleared copy.
    run = RunCli({"import", copyPath, textPath});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadBytes(copyPath), source);

    // Into another battle, read from standard input: only its deployment bytes change.
    const std::string out = work + "/Out battle";
    // The "-" operand makes import read the text from standard input, which RunCli feeds from
    // textPath. The differing map names bring only a note on standard error; the status stays 0.
    run = RunCli({"import", targetPath, "-", "-o", out}, textPath);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadBytes(out), TargetWithSourceCells());
    EXPECT_EQ(ReadBytes(targetPath), target);  // -o leaves the battle itself alone
    EXPECT_NE(run.err.find("note: - was made for the map Hill, " + targetPath + " is on the map Other"),
              std::string::npos)
        << run.err;
}

// A map name that starts with "#", which begins a comment in the text, is
// written escaped and read back as itself: the import finds the battle on
// the same map (no note) and writes exactly the cells.
TEST_F(Transfer, AMapNameStartingWithTheCommentSignSurvivesExportAndImport) {
    for (const std::string name : {"#Hill", "#", "# 1"}) {
        SCOPED_TRACE(name);
        Bytes battle = MakeBattle(name, 3);
        std::copy(source.begin() + battle::kBlock, source.begin() + battle::kBlock + 625,
                  battle.begin() + battle::kBlock);
        const std::string battlePath = work + "/Commented";
        WriteBytes(battlePath, battle);
        CliRun run = RunCli({"export", battlePath, "-o", textPath});
        ASSERT_EQ(run.status, 0) << run.err;
        const Bytes text = ReadBytes(textPath);
        // 0x23 is the code of "#". The leading line feed in the search ties the escape to the
        // start of the map line.
        EXPECT_NE(std::string(text.begin(), text.end()).find("\nmap \\x23"), std::string::npos);

        // A second battle on the same map name, so that the import has no reason for its note; a
        // name read back wrongly would show up as text on standard error.
        const Bytes other = MakeBattle(name, 5);
        const std::string otherPath = work + "/Same map";
        WriteBytes(otherPath, other);
        run = RunCli({"import", otherPath, textPath});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "") << "a note of another map: the name was not read back";
        Bytes expected = other;
        std::copy(source.begin() + battle::kBlock, source.begin() + battle::kBlock + 625,
                  expected.begin() + battle::kBlock);
        EXPECT_EQ(ReadBytes(otherPath), expected);
    }
}

TEST_F(Transfer, HandEditedCellsReachExactlyTheirBytes) {
    // The text names the map Hill while the target is on Other, which does not stop the import.
    std::string text = kHead + Rows(kRow, 25);
    // The header has no dots, so the first ". ." is the start of row 0 and the last "." is the
    // final cell. The second replacement relies on the row text ending in a dot.
    text.replace(text.find(". ."), 3, "G R");  // row 0: columns 0 and 1
    text.replace(text.rfind('.'), 1, "7");     // row 24, column 24
    WriteText(textPath, text);
    const CliRun run = RunCli({"import", targetPath, textPath});
    ASSERT_EQ(run.status, 0) << run.err;
    Bytes expected = target;
    // Cell takes the column before the row: G is 1 at column 0, R is 0 at column 1, and a cell
    // written as a number keeps that number.
    Cell(expected, 0, 0) = 1;
    Cell(expected, 1, 0) = 0;
    Cell(expected, 24, 24) = 7;
    EXPECT_EQ(ReadBytes(targetPath), expected);
}

TEST_F(Transfer, MalformedDeploymentFilesFailAtTheirFirstFaultAndWriteNothing) {
    std::string longRow = kRow;
    while (longRow.size() < 100000) longRow += " .";
    // Dropping the last " ." leaves 24 cells in 47 characters, so the fault is reported at column
    // 48, just past the end of the row.
    std::string shortRow = kRow.substr(0, kRow.size() - 2);
    const struct Case {
        std::string name;
        std::string text;
        int line, column;
        std::string message;
    } cases[] = {
        {"empty file", "", 1, 1, "empty file: expected the header \"veldra-deployment 1\""},
        {"missing header", "map Hill\n" + Rows(kRow, 25), 1, 1, "expected the header"},
        {"comments only", "# nothing\n\n", 3, 1, "no header"},
        {"other version", "veldra-deployment 2\n", 1, 19, "unknown format version \"2\""},
        {"missing map line", "veldra-deployment 1\n" + Rows(kRow, 25), 2, 1, "expected the map line"},
        {"short row", kHead + Rows(kRow, 2) + shortRow + "\n" + Rows(kRow, 22), 5, 48,
         "this row has 24 of its 25 cells"},
        {"unknown character", kHead + "G G X" + kRow.substr(5) + "\n", 3, 5, "unknown cell \"X\""},
        {"lower case side", kHead + Rows(kRow, 3) + "g" + kRow.substr(1) + "\n", 6, 1, "unknown cell \"g\""},
        {"value past a byte", kHead + "256" + kRow.substr(1) + "\n", 3, 1, "unknown cell \"256\""},
        {"control byte", kHead + std::string("G\0G", 3) + kRow.substr(1) + "\n", 3, 1, "unknown cell \"G\\x00G\""},
        {"too many cells", kHead + kRow + " G\n", 3, 51, "more than 25 cells in this row"},
        {"too many rows", kHead + Rows(kRow, 26), 28, 1, "more than 25 rows"},
        {"too few rows", kHead + Rows(kRow, 24), 27, 1, "the file ends after 24 of the 25 rows"},
        {"huge line", kHead + longRow + "\n", 3, 4097, "line longer than 4096 characters"},
        {"bad escape", "veldra-deployment 1\nmap Hi\\q\n" + Rows(kRow, 25), 2, 7, "escape"},
    };
    // The text file must exist before the listing is taken; the cases then only replace its
    // content, and the list of names stays comparable.
    WriteText(textPath, "");
    const std::vector<std::string> before = Listing(work);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteText(textPath, c.text);
        // Once into the target itself, which must keep its bytes, and once with -o, where the
        // named file must not appear.
        for (const bool intoOther : {false, true}) {
            std::vector<std::string> args = {"import", targetPath, textPath};
            if (intoOther) args.insert(args.end(), {"-o", work + "/Out battle"});
            const CliRun run = RunCli(args);
            EXPECT_EQ(run.status, 1);
            const std::string at = textPath + ":" + std::to_string(c.line) + ":" + std::to_string(c.column) + ": ";
            // Found at position 0, so the place in the text comes first in the error output,
            // before any other message.
            EXPECT_EQ(run.err.find("veldra-cli: " + at), 0u) << run.err;
            EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
            EXPECT_EQ(ReadBytes(targetPath), target);
            EXPECT_EQ(Listing(work), before);  // no output, no temporary
        }
    }
}

TEST_F(Transfer, CopyTakesTheDeploymentOfOneBattleIntoAnother) {
    const std::string out = work + "/Out battle";
    // The run with -o comes first, while the target still has its own cells; the second run
    // overwrites the target.
    CliRun run = RunCli({"copy", sourcePath, targetPath, "-o", out});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadBytes(out), TargetWithSourceCells());
    EXPECT_EQ(ReadBytes(targetPath), target);

    run = RunCli({"copy", sourcePath, targetPath});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadBytes(targetPath), TargetWithSourceCells());
    EXPECT_EQ(ReadBytes(sourcePath), source);
}

TEST_F(Transfer, AFailureLeavesEveryFileAsItWas) {
    const std::string shortPath = work + "/Short battle";
    // Cut to 3000 bytes, so it can be opened and read but fails the size check, both as a source
    // and as a target.
    WriteBytes(shortPath, Bytes(source.begin(), source.begin() + 3000));
    // Stands where the failing exports would write. If one of them emptied or replaced its output
    // before reading the battle, this content would be gone.
    WriteText(textPath, "kept");
    const std::string missing = work + "/Missing";
    const struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"export", missing, "-o", textPath}, "Unable to load " + missing},
        {{"export", shortPath, "-o", textPath}, "not a battle file of the expected size"},
        {{"export", sourcePath, "-o", work + "/no folder/x.txt"},
         "veldra-cli: export: cannot write " + work + "/no folder/x.txt: Not found\n"},
        {{"copy", missing, targetPath}, "Unable to load " + missing},
        {{"copy", sourcePath, shortPath}, "not a battle file"},
        {{"copy", sourcePath, targetPath, "-o", work},
         "veldra-cli: copy: cannot write " + work + ": Is a folder\n"},
        {{"import", targetPath, missing}, "veldra-cli: import: cannot read " + missing + ": Not found\n"},
        {{"import", targetPath, work}, "veldra-cli: import: cannot read " + work + ": Is a folder\n"},
    };
    const std::vector<std::string> before = Listing(work);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(Listing(work), before);
        EXPECT_EQ(ReadBytes(targetPath), target);
        // The extra parentheses keep the commas inside the braces from being taken as separators
        // of the macro's arguments.
        EXPECT_EQ(ReadBytes(textPath), (Bytes{'k', 'e', 'p', 't'}));
    }
}

}  // namespace
}  // namespace veldra::testing
