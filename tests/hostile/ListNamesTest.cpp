// veldra-cli list on battle files whose names hold what a terminal or a
// JSON reader must not be handed raw: line breaks, escape sequences, stray
// bytes that are no UTF-8. Each battle keeps one line of the text with its
// name escaped, and --json gives every name back byte for byte.
#include <gtest/gtest.h>

#include <set>

#include "CliFixture.h"
#include "Hostile.h"

namespace veldra::hostile {
namespace {

using testing::CliFolder;
using testing::CliRun;

struct Name {
    std::string what;
    std::string bytes;  // the file's name
    std::string shown;  // as the text's line shows it
    // As a reason shows it, when not as shown: a reason is one line, a
    // message's line breaks become "; " there.
    std::string inReason = "";
};

const Name kNames[] = {
    {"a line break", "two\nlines", "two\\x0Alines", "two; lines"},
    {"a carriage return", "over\rwritten", "over\\x0Dwritten", "over; written"},
    {"a tab", "tab\tbed", "tab\\x09bed"},
    {"an escape sequence that clears the screen", "\x1b[2Jclear", "\\x1B[2Jclear"},
    {"DEL", "del\x7f", "del\\x7F"},
    {"the C1 control CSI in UTF-8",
     "csi\xc2\x9b"
     "2J",
     "csi\\xC2\\x9B2J"},
    {"a stray byte 0xFF", "stray\xff", "stray\\xFF"},
    {"a y with diaeresis in UTF-8", "stray\xc3\xbf", "stray\xc3\xbf"},
    {"a cut UTF-8 sequence", "cut\xe2\x82", "cut\\xE2\\x82"},
    {"a lone continuation byte", "lone\x80", "lone\\x80"},
    {"an overlong slash", "over\xc0\xaflong", "over\\xC0\\xAFlong"},
    {"a backslash, shown as it is", "back\\slash", "back\\slash"},
    {"a plain name", "Plain Battle", "Plain Battle"},
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

void AppendUtf8(std::string& out, unsigned value) {
    if (value < 0x80) {
        out += static_cast<char>(value);
    } else if (value < 0x800) {
        out += static_cast<char>(0xC0 | value >> 6);
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        out += static_cast<char>(0xE0 | value >> 12);
        out += static_cast<char>(0x80 | (value >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | value >> 18);
        out += static_cast<char>(0x80 | (value >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (value >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    }
}

// A reader's side of the documented form: the JSON string that starts at
// text[at] (its opening quote) as the bytes it stands for, a lone
// surrogate U+DC80 to U+DCFF giving back the stray byte 0x80 to 0xFF.
// Moves at past the closing quote; fails the test on anything else.
std::string DecodeString(const std::string& text, std::size_t& at) {
    std::string out;
    EXPECT_EQ(text[at], '"');
    for (++at; at < text.size() && text[at] != '"'; ++at) {
        const char c = text[at];
        EXPECT_GE(static_cast<unsigned char>(c), 0x20) << "a raw control character in a JSON string";
        if (c != '\\') {
            out += c;
            continue;
        }
        const char e = text[++at];
        const std::string simple = "\"\\/bfnrt";
        if (const std::size_t s = simple.find(e); s != std::string::npos) {
            out += "\"\\/\b\f\n\r\t"[s];
            continue;
        }
        EXPECT_EQ(e, 'u') << text.substr(at);
        unsigned value = std::stoul(text.substr(at + 1, 4), nullptr, 16);
        at += 4;
        if (value >= 0xDC80 && value <= 0xDCFF) {
            out += static_cast<char>(value - 0xDC00);
        } else if (value >= 0xD800 && value <= 0xDBFF && text.compare(at + 1, 2, "\\u") == 0) {
            const unsigned low = std::stoul(text.substr(at + 3, 4), nullptr, 16);
            at += 6;
            AppendUtf8(out, 0x10000 + ((value - 0xD800) << 10) + (low - 0xDC00));
        } else {
            EXPECT_FALSE(value >= 0xD800 && value <= 0xDFFF) << "a surrogate that stands for no byte";
            AppendUtf8(out, value);
        }
    }
    ++at;
    return out;
}

// The values of every "key": "..." in the document, in order.
std::vector<std::string> Values(const std::string& json, const std::string& key) {
    std::vector<std::string> values;
    const std::string marker = "\"" + key + "\": ";
    for (std::size_t at = 0; (at = json.find(marker, at)) != std::string::npos;) {
        at += marker.size();
        values.push_back(DecodeString(json, at));
    }
    return values;
}

bool TerminalSafe(const std::string& line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (c < 0x20 || c == 0x7F) return false;
        if (c == 0xC2 && i + 1 < line.size() && static_cast<unsigned char>(line[i + 1]) < 0xA0) return false;
    }
    return true;
}

class ListNames : public ::testing::Test {
protected:
    void SetUp() override {
        stdfs::create_directories(battles);
        for (const Name& name : kNames) testing::WriteBytes(battles + "/" + name.bytes, {1, 2, 3});
    }

    std::string Reason(const std::string& name) const {
        return "Unable to load " + battles + "/" + name + "; The file is not a battle file of the expected size";
    }

    CliFolder cli;
    std::string battles = cli.work + "/battles";
};

TEST_F(ListNames, EachBattleKeepsOneLineWithItsNameEscaped) {
    const CliRun run = cli.RunCli({"list", battles, "--map-dir", cli.work});
    EXPECT_EQ(run.status, 1) << run.err;
    std::set<std::string> expected;
    for (const Name& name : kNames)
        expected.insert(name.shown + ": error: " + Reason(name.inReason.empty() ? name.shown : name.inReason));
    const std::vector<std::string> lines = Lines(run.out);
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()), expected) << run.out;
    EXPECT_EQ(lines.size(), std::size(kNames));
    for (const std::string& line : lines) EXPECT_TRUE(TerminalSafe(line)) << line;
}

TEST_F(ListNames, JsonGivesEveryNameBackByteForByte) {
    const CliRun run = cli.RunCli({"list", battles, "--map-dir", cli.work, "--json"});
    EXPECT_EQ(run.status, 1) << run.err;
    const std::vector<std::string> files = Values(run.out, "file");
    const std::vector<std::string> paths = Values(run.out, "path");
    const std::vector<std::string> errors = Values(run.out, "error");
    std::set<std::string> names;
    std::map<std::string, std::string> reasons;  // by the file's name
    for (const Name& name : kNames) {
        names.insert(name.bytes);
        reasons[name.bytes] = Reason(name.inReason.empty() ? name.bytes : name.inReason);
    }
    // Distinct names stay distinct: a stray 0xFF is not a "ÿ".
    EXPECT_EQ(std::set<std::string>(files.begin(), files.end()), names) << run.out;
    ASSERT_EQ(files.size(), std::size(kNames));
    ASSERT_EQ(paths.size(), files.size());
    ASSERT_EQ(errors.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(paths[i], battles + "/" + files[i]);
        EXPECT_EQ(errors[i], reasons[files[i]]);
    }
    EXPECT_NE(run.out.find("\"file\": \"stray\\udcff\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"file\": \"stray\xc3\xbf\""), std::string::npos) << run.out;
}

// show names its file as list does: one "file:" line a terminal cannot be
// driven by, whatever bytes the name holds.
TEST_F(ListNames, ShowKeepsTheFileLineWholeAndSafe) {
    const std::string dir = cli.work + "/good";
    stdfs::create_directories(dir);
    for (const Name& name : kNames) {
        const std::string path = dir + "/" + name.bytes;
        testing::WriteBytes(path, testing::MakeBattle("Field"));
        const CliRun run = cli.RunCli({"show", path});
        ASSERT_EQ(run.status, 0) << name.what << ": " << run.err;
        const std::vector<std::string> lines = Lines(run.out);
        ASSERT_FALSE(lines.empty()) << name.what;
        EXPECT_EQ(lines.front(), "file: " + dir + "/" + name.shown) << name.what;
        for (const std::string& line : lines) EXPECT_TRUE(TerminalSafe(line)) << name.what << ": " << line;
    }
}

}  // namespace
}  // namespace veldra::hostile
