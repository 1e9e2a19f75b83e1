// The Wine registry text reader, on texts in the form Wine writes and reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/WineRegFile.h"

namespace veldra::registry::wine {
namespace {

// The tests put registry text behind this common head, parse it and compare the keys, types and
// stored bytes that come out. There are three ways in: ParseRegistryText reads everything,
// ParseRegistryKeys reads only the wanted keys, and KeyScan takes the text in pieces and may
// answer that it needs the whole text. The whole reading serves as the reference that the other
// two must match. Get fetches one value for the simple tests, and ScanInPieces drives a KeyScan
// through Feed and Finish, falling back to ParseRegistryKeys when asked to.
const std::string kHead =
    "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n#arch=win64\n\n";

// The string's own length counts, not a terminator, so zero bytes inside it are kept. Callers
// therefore build strings that hold zeros with an explicit length.
std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// The value name of key path in text, which must parse.
Value Get(const std::string& text, const std::string& path, const std::string& name) {
    Hive hive;
    // A fatal assertion cannot be used in a function that returns a value, so a failed parse is
    // recorded and the lookup below goes on with whatever the hive holds.
    EXPECT_TRUE(ParseRegistryText(text, hive));
    const KeyValues* key = hive.Find(path);
    if (!key) {
        // The failure is recorded and an empty Value returned, so the caller's comparisons still
        // run without a null pointer being followed.
        ADD_FAILURE() << "no key " << path;
        return {};
    }
    // Value names are stored folded, so a lookup with the plain spelling could miss an entry that
    // is there.
    auto it = key->find(FoldName(name));
    if (it == key->end()) {
        ADD_FAILURE() << "no value " << name;
        return {};
    }
    return it->second;
}

struct TextCase {
    const char* written;   // the data as it stands in the file
    std::string expected;  // the stored text in UTF-8, terminator included
};

TEST(WineRegFile, UnescapesStringsToUtf8) {
    // The explicit lengths count the terminator: the first text has 16 characters and is stored as
    // 17 bytes. An \x escape takes at most four hex digits, so \x00e92 is é followed by the digit
    // 2, and with no digit after it the x stands for itself. Octal \101 is 65, the letter A. A
    // surrogate pair joins into one four-byte character, a lone half becomes U+FFFD, and raw bytes
    // that are not valid UTF-8 are dropped.
    const std::vector<TextCase> cases = {
        {R"("C:\\Games\\Varnow\\")", std::string("C:\\Games\\Varnow\\\0", 17)},
        {R"("Caf\xe9")", std::string("Caf\xC3\xA9\0", 6)},
        {R"("\x160umava 1\x00e92")", std::string("\xC5\xA0umava 1\xC3\xA9"
                                                 "2\0",
                                                 13)},
        {R"("\x65e5\x672c")", std::string("\xE6\x97\xA5\xE6\x9C\xAC\0", 7)},
        {R"("a\xd83d\xde00b")", std::string("a\xF0\x9F\x98\x80"
                                            "b\0",
                                            7)},
        {R"("lone \xd800")", std::string("lone \xEF\xBF\xBD\0", 9)},
        {R"("l1\nl2\t\a\b\v\f\r\e")", std::string("l1\nl2\t\a\b\v\f\r\x1B\0", 13)},
        {R"("say \"hi\" back\\slash")", std::string("say \"hi\" back\\slash\0", 20)},
        {R"("\101\0x\1")", std::string("A\0x\x01\0", 5)},
        {R"("\x \xg")", std::string("x xg\0", 5)},
        {R"("\q\[")", std::string("q[\0", 3)},
        {"\"Caf\xC3\xA9 raw\"", std::string("Caf\xC3\xA9 raw\0", 10)},
        {"\"bad \xFF\xC3 bytes\"", std::string("bad  bytes\0", 11)},
        {R"("")", std::string("\0", 1)},
        {R"(str:"plain")", std::string("plain\0", 6)},
    };
    for (const TextCase& c : cases) {
        const Value v = Get(kHead + "[K]\n\"V\"=" + c.written + "\n", "K", "V");
        EXPECT_EQ(v.type, kString) << c.written;
        EXPECT_EQ(std::string(v.data.begin(), v.data.end()), c.expected) << c.written;
    }
}

TEST(WineRegFile, ReadsEveryDataForm) {
    // Backslashes are doubled twice here, once for C++ and once for the registry text, so four in
    // the source are one separator in the key's path.
    const std::string text = kHead +
                             "[Software\\\\Microsoft\\\\Microsoft Games\\\\Varnow\\\\3.00] 1797598954\n"
                             "#time=1dd8ef00c63c2a6\n"
                             "@=\"default value\"\n"
                             "\"Count\"=dword:1234abcd\n"
                             "\"Short\"=dword:1\n"
                             "\"Expand\"=str(2):\"%ProgramFiles%\\\\Varnow\"\n"
                             "\"Multi\"=str(7):\"one\\0two\\0\"\n"
                             "\"IType\"=hex:01,00,00,00\n"
                             "\"One\"=hex:03\n"
                             "\"EmptyBin\"=hex:\n"
                             "\"None\"=hex(0):\n"
                             "\"Dw3\"=hex(4):01,02,03\n"
                             "\"Qword\"=hex(b):ef,cd,ab,89,67,45,23,01\n"
                             "\"NoTerm\"=hex(1):41,00,42,00\n"
                             "\"ExpandHex\"=hex(2):43,00,3a,00,3d,d8,00,de,00,00\n"
                             "\"Spaced\" = dword:0000002a\n"
                             "\"Commas\"=hex: 01 , 02 ,03\n";
    const std::string key = "Software\\Microsoft\\Microsoft Games\\Varnow\\3.00";
    struct Case {
        const char* name;
        std::uint32_t type;
        std::vector<std::uint8_t> data;
    };
    // A dword is stored low byte first, so 1234abcd becomes cd ab 34 12. A number in hex(...) sets
    // the type without forcing a length: Dw3 stays a dword of three bytes. Hex data of the string
    // types is UTF-16 and is converted, so 41,00,42,00 becomes "AB", with no terminator added
    // where the list has none. The quoted multi-string does gain one after its own two zeros: 3 +
    // 1 + 3 + 1 + 1 = 9 bytes.
    const std::vector<Case> cases = {
        {"", kString, Bytes(std::string("default value\0", 14))},
        {"Count", kDword, {0xcd, 0xab, 0x34, 0x12}},
        {"Short", kDword, {1, 0, 0, 0}},
        {"Expand", kExpandString, Bytes(std::string("%ProgramFiles%\\Varnow\0", 22))},
        {"Multi", kMultiString, Bytes(std::string("one\0two\0\0", 9))},
        {"IType", kBinary, {1, 0, 0, 0}},
        {"One", kBinary, {3}},
        {"EmptyBin", kBinary, {}},
        {"None", kNone, {}},
        {"Dw3", kDword, {1, 2, 3}},
        {"Qword", 0xb, {0xef, 0xcd, 0xab, 0x89, 0x67, 0x45, 0x23, 0x01}},
        {"NoTerm", kString, Bytes("AB")},
        {"ExpandHex", kExpandString, Bytes(std::string("C:\xF0\x9F\x98\x80\0", 7))},
        {"Spaced", kDword, {0x2a, 0, 0, 0}},
        {"Commas", kBinary, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        const Value v = Get(text, key, c.name);
        EXPECT_EQ(v.type, c.type) << c.name;
        EXPECT_EQ(v.data, c.data) << c.name;
    }
}

TEST(WineRegFile, JoinsContinuedHexListsAndCrLfLines) {
    const std::string text =
        "WINE REGISTRY Version 2\r\n"
        "[K]\r\n"
        "\"LongBin\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,\\\r\n"
        "  15,16,17,18,19,1a,1b,1c,1d,1e,1f,20,21,22,23,24,25,26,27,28,29,2a,2b,2c,2d,\\\r\n"
        "  2e,2f,30,31,32,33,34,35,36,37,38,39\r\n"
        "\"After\"=\"x\"\r\n";
    std::vector<std::uint8_t> expected;
    // The three lines hold 21, 25 and 12 items, 58 or 0x3a in all, counting up from 0, so a byte
    // lost or repeated at a join shifts everything after it.
    for (int i = 0; i < 0x3a; ++i) expected.push_back(static_cast<std::uint8_t>(i));
    EXPECT_EQ(Get(text, "K", "LongBin").data, expected);
    // This value follows directly on the list, so it is found only if the list ended at the line
    // without a backslash.
    EXPECT_EQ(Get(text, "K", "After").data, Bytes(std::string("x\0", 2)));
}

TEST(WineRegFile, NamesIgnoreCaseSectionsMergeAndTheLaterValueWins) {
    const std::string text = kHead +
                             "[Software\\\\Varnow\\\\3.00]\n"
                             "\"InstalledTo\"=\"first\"\n"
                             "\"Caf\\xc9\"=\"accented\"\n"
                             "[Software\\\\Other]\n"
                             "\"X\"=\"other\"\n"
                             "[SOFTWARE\\\\varnow\\\\3.00]\n"
                             "\"INSTALLEDTO\"=\"second\"\n"
                             "\"IType\"=hex:01\n"
                             "[Escapes Caf\\xe9 \\[x\\]] 1797599000\n"
                             "\"Quote\\\"Name\"=\"q\"\n";
    Hive hive;
    ASSERT_TRUE(ParseRegistryText(text, hive));
    const KeyValues* key = hive.Find("software\\VARNOW\\3.00");
    ASSERT_NE(key, nullptr);
    // The two spellings of the section hold four values between them, but InstalledTo occurs in
    // both and counts once, with the later data.
    EXPECT_EQ(key->size(), 3u);
    EXPECT_EQ(key->at(FoldName("installedto")).data, Bytes(std::string("second\0", 7)));
    EXPECT_EQ(key->count(FoldName("itype")), 1u);
    EXPECT_EQ(key->count(FoldName("caf\xC3\xA9")), 1u);  // É folds to é
    // Find ignores separators at either end and a doubled one in the middle.
    EXPECT_NE(hive.Find("\\Software\\\\Other\\"), nullptr);
    // The section's name ends at the first unescaped bracket: the escaped ones belong to it, and
    // the number behind it does not.
    const KeyValues* escaped = hive.Find("escapes caf\xC3\xA9 [X]");
    ASSERT_NE(escaped, nullptr);
    EXPECT_EQ(escaped->count(FoldName("quote\"name")), 1u);
    EXPECT_EQ(hive.Find("Software"), nullptr);  // an intermediate key has no section
}

bool SameKey(const KeyValues& a, const KeyValues& b) {
    // The sizes must be compared first, because the loop below stops only at the end of a and
    // would otherwise run past the end of a shorter b.
    if (a.size() != b.size()) return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
        if (i->first != j->first || i->second.type != j->second.type || i->second.data != j->second.data)
            return false;
    return true;
}

// The wanted key as a KeyScan finds it in text given in pieces of the
// given length (0: whole); when the scan cannot decide without the whole
// text, as ParseRegistryKeys reads it.
bool ScanInPieces(const std::string& text, const std::vector<std::string>& paths, std::size_t length, Hive& hive) {
    KeyScan scan(paths);
    // A length of 0 is replaced by the text's size, giving one piece and a step that still
    // advances. Empty text is never fed at all, so Finish alone must then refuse it. The last
    // piece may be shorter, as substr stops at the end.
    for (std::size_t at = 0; at < text.size(); at += length ? length : text.size())
        if (!scan.Feed(std::string_view(text).substr(at, length ? length : text.size()))) break;
    // Finish is called even when Feed has ended the loop early, as it delivers both the outcome
    // and the keys.
    switch (scan.Finish(hive)) {
    case KeyScan::Outcome::Read: return true;
    case KeyScan::Outcome::NotRegistryFile: return false;
    case KeyScan::Outcome::NeedsWholeText: break;
    }
    // A scan that gives up must hand over no keys, or a half-read section could be mistaken for a
    // result.
    EXPECT_TRUE(hive.keys.empty());
    return ParseRegistryKeys(text, paths, hive);
}

// Reading only the wanted key passes over the other sections' values, yet
// every line must mean what it means in a whole reading: a passed-over hex
// list that goes on takes the next line with it, even one that looks like a
// section, while a list that failed first, or a section that did not parse,
// takes nothing. The scan for section lines, in pieces of any length, must
// agree, whatever the name's spelling.
TEST(WineRegFile, ReadingOneKeyGivesWhatTheWholeReadingGives) {
    const std::string target = "[Software\\\\Varnow\\\\3.00]\n\"InstalledTo\"=\"found\"\n";
    struct Case {
        const char* what;
        std::string body;
        const char* installedTo;  // the key's value, "" when it has none, null when there is no key
    };
    // In the swallowing cases the backslash makes the target's section line part of the list, so
    // the key never comes into being and null is expected. Where the list has already failed, or
    // belongs to no readable section, the same backslash has no effect and the value is found.
    const std::vector<Case> cases = {
        {"plain", "[Other]\n\"x\"=\"y\"\n" + target, "found"},
        {"a continued list swallows the section line", "[Other]\n\"x\"=hex:01,\\\n" + target, nullptr},
        {"continued over several lines, blanks after the backslash",
         "[Other]\n  @=hex(7):41,00,\\  \r\n  42,\\\n" + target, nullptr},
        {"a list that ends takes no further line", "[Other]\n\"x\"=hex:01,\\\n  02\n" + target, "found"},
        {"a list that fails on a later line takes no further line", "[Other]\n\"x\"=hex:01,\\\n  zz,\\\n" + target,
         "found"},
        {"a list that failed before its backslash takes no line",
         "[Other]\n\"x\"=hex:zz,\\\n\"y\"=hex(q):\\\n\"z\"=\"open\\\n" + target, "found"},
        {"a section that did not parse reads no value", "[Broken\n\"x\"=hex:01,\\\n" + target, "found"},
        {"a value before any section reads nothing", "\"x\"=hex:01,\\\n" + target, "found"},
        {"escaped, raw UTF-8 and dropped bytes in the key's name",
         "[\\x53oft\xFFware\\\\\\\\VARNOW\\\\\\\\3.00\\\\]\n\"InstalledTo\"=\"escaped\"\n", "escaped"},
        {"a key spelt with an escaped separator", "[Software\\x5cVarnow\\\\3.00]\n\"InstalledTo\"=\"x5c\"\n",
         "x5c"},
        {"sections merge, the later value wins",
         target + "[Other]\n\"x\"=\"y\"\n[software\\\\varnow\\\\3.00]\n\"INSTALLEDTO\"=\"later\"\n", "later"},
        {"the later of the key's sections is broken",
         target + "[software\\\\varnow\\\\3.00\n\"InstalledTo\"=\"lost\"\n", "found"},
        {"an empty section is a key", "[Software\\\\Varnow\\\\3.00]\n", ""},
        {"a near name is another key",
         "[Software\\\\Varnow\\\\3.001]\n\"InstalledTo\"=\"near\"\n"
         "[Software\\\\Varnow]\n\"InstalledTo\"=\"parent\"\n",
         nullptr},
        {"the kept key's own list goes on",
         "[Software\\\\Varnow\\\\3.00]\n\"InstalledTo\"=hex(1):41,00,\\\n"
         "[Software\\\\Varnow\\\\3.00]\n",
         ""},
        {"a line that ends in a backslash but holds no list", "[Other]\n; a comment \\\n" + target, "found"},
        {"indented sections, CR LF lines and the name in capitals",
         "  [Other]\r\n\"x\"=\"y\"\r\n\t[SOFTWARE\\\\VARNOW\\\\3.00] 1797599174\r\n\"InstalledTo\"=\"crlf\"\r\n",
         "crlf"},
        {"a section's name inside a value is no section",
         "[Other]\n\"x\"=\"[Software\\\\Varnow\\\\3.00]\"\n\"InstalledTo\"=\"not here\"\n", nullptr},
        {"an escaped letter after a separator", "[Software\\\\\\x0056arnow\\\\3.00]\n\"InstalledTo\"=\"x56\"\n",
         "x56"},
        {"an empty component and a trailing separator",
         "[Software\\\\\\\\Varnow\\\\3.00\\\\]\n\"InstalledTo\"=\"extra\"\n", "extra"},
        {"the last line without its line feed", "[Software\\\\Varnow\\\\3.00]\n\"InstalledTo\"=\"last\"", "last"},
    };
    const std::string path = "Software\\Varnow\\3.00";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = kHead + c.body;
        Hive whole, one;
        ASSERT_TRUE(ParseRegistryText(text, whole));
        // The second path occurs in none of the cases; asking for it must not add an empty key,
        // which the checks on the number of keys would show.
        ASSERT_TRUE(ParseRegistryKeys(text, {path, "No\\Such\\Key"}, one));
        const KeyValues* expected = whole.Find(path);
        const KeyValues* found = one.Find(path);
        // Pieces of one byte split every escape, line ending and section name, 2 and 7 cut at
        // shifting places, and 0 gives the text whole.
        for (std::size_t length : {0, 1, 2, 7, 64}) {
            Hive scanned;
            ASSERT_TRUE(ScanInPieces(text, {path, "No\\Such\\Key"}, length, scanned)) << length;
            const KeyValues* key = scanned.Find(path);
            // The count also proves that no other section was kept, since Other or Broken would
            // raise it.
            ASSERT_EQ(scanned.keys.size(), expected ? 1u : 0u) << length;
            if (key) {
                EXPECT_TRUE(SameKey(*key, *expected)) << length;
            }
        }
        ASSERT_EQ(one.keys.size(), expected ? 1u : 0u);
        // Both readings must agree on whether the key exists before either pointer is followed.
        ASSERT_EQ(found != nullptr, expected != nullptr);
        if (!found) {
            EXPECT_EQ(c.installedTo, nullptr);
            continue;
        }
        EXPECT_TRUE(SameKey(*found, *expected));
        ASSERT_NE(c.installedTo, nullptr);
        const auto it = found->find(FoldName("InstalledTo"));
        // A key without the value reads as an empty string here, which differs from a stored empty
        // string: that would still hold its terminator.
        const std::string value =
            it == found->end() ? "" : std::string(it->second.data.begin(), it->second.data.end());
        // Stored text carries its terminator, so "found" is compared as six bytes. An expected ""
        // means that the value is absent and gets none, as when the key's own list swallowed the
        // next section line and failed.
        EXPECT_EQ(value, *c.installedTo ? std::string(c.installedTo) + '\0' : "");
    }
}

TEST(WineRegFile, RefusesAFileWithoutTheHeader) {
    // The first line must match exactly: another version number, a blank before or after it,
    // another format's header and empty text are all refused.
    for (const std::string& text : {std::string(), std::string("WINE REGISTRY Version 1\n[K]\n\"V\"=\"x\"\n"),
                                    std::string(" WINE REGISTRY Version 2\n[K]\n"), std::string("REGEDIT4\n[K]\n"),
                                    std::string("WINE REGISTRY Version 2 \n[K]\n")}) {
        Hive hive;
        // The leftover key shows that a refused text empties the hive instead of leaving earlier
        // results in it. It is put back before each call, because the call before has just removed
        // it.
        hive.keys["stale"];
        EXPECT_FALSE(ParseRegistryText(text, hive)) << text;
        EXPECT_TRUE(hive.keys.empty());
        hive.keys["stale"];
        EXPECT_FALSE(ParseRegistryKeys(text, {"K"}, hive)) << text;
        EXPECT_TRUE(hive.keys.empty());
        for (std::size_t length : {0, 1, 5}) {
            hive.keys["stale"];
            EXPECT_FALSE(ScanInPieces(text, {"K"}, length, hive)) << text;
            EXPECT_TRUE(hive.keys.empty());
        }
    }
}

TEST(WineRegFile, SkipsBrokenLinesAndKeepsTheRest) {
    // Each line under Good breaks a different rule, such as an item above ff, a missing comma or a
    // dword of nine digits, except for the indented one. The section without its closing bracket
    // must also end Good, so that Lost goes to no key instead of the one before.
    const std::string text = kHead +
                             "\"Orphan\"=\"before any key\"\n"
                             "[Good]\n"
                             "\"Unterminated\"=\"abc\n"
                             "\"BigItem\"=hex:01,100\n"
                             "\"BadItem\"=hex:01,zz\n"
                             "\"NoComma\"=hex:01 02\n"
                             "\"BadDword\"=dword:\n"
                             "\"LongDword\"=dword:123456789\n"
                             "\"BadType\"=hex(:01\n"
                             "\"Unknown\"=str(5):\"x\"\n"
                             "\"NoEquals\" \"x\"\n"
                             "\"Name\n"
                             "garbage line\n"
                             "  \"Indented\"=\"kept\"\n"
                             "[Broken\\\\section\n"
                             "\"Lost\"=\"not for Good\"\n"
                             "[Last]\n"
                             "\"Tail\"=hex:01,\\\n";
    Hive hive;
    ASSERT_TRUE(ParseRegistryText(text, hive));
    ASSERT_NE(hive.Find("Good"), nullptr);
    const KeyValues& good = *hive.Find("Good");
    // One survivor proves both halves: no broken line left a partial value behind, and none
    // stopped the reading before the indented line.
    ASSERT_EQ(good.size(), 1u);
    EXPECT_EQ(good.begin()->first, FoldName("Indented"));
    EXPECT_EQ(hive.Find("Broken\\section"), nullptr);
    ASSERT_NE(hive.Find("Last"), nullptr);
    EXPECT_TRUE(hive.Find("Last")->empty());  // its list ran off the end of the file
}

TEST(WineRegFile, SurvivesEveryTruncationOfAFile) {
    const std::string text = kHead +
                             "[Software\\\\Wow6432Node\\\\A \\[b\\]] 1797599174\n"
                             "#time=1dd8ef08fc735c4\n"
                             "\"S\"=\"C:\\\\x\\xd83d\\xde00\\101\\\"q\"\n"
                             "\"H\"=hex(2):41,00,\\\n  42,00\n"
                             "\"D\"=dword:0000002a\n"
                             "@=str(7):\"a\\0b\\0\"\n";
    // The cuts run from empty to complete and so fall inside the header, escapes, a surrogate pair
    // and the continued list. The view has no zero at its end, so the parser must go by the
    // length. The result is not checked, as a cut in the header is rightly refused.
    for (std::size_t length = 0; length <= text.size(); ++length) {
        Hive hive;
        ParseRegistryText(std::string_view(text).substr(0, length), hive);
    }
    Hive hive;
    ASSERT_TRUE(ParseRegistryText(text, hive));
    const KeyValues* key = hive.Find("Software\\Wow6432Node\\A [b]");
    ASSERT_NE(key, nullptr);
    // The four are S, H, D and the default value written as @; the #time line is not a value.
    EXPECT_EQ(key->size(), 4u);
}

}  // namespace
}  // namespace veldra::registry::wine
