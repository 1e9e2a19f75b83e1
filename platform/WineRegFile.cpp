#include "platform/WineRegFile.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/TextChars.h"

namespace veldra::registry::wine {

namespace {

constexpr std::string_view kHeader = "WINE REGISTRY Version 2";

void SkipBlanks(std::string_view s, std::size_t& pos) {
    while (pos < s.size() && IsBlank(s[pos])) ++pos;
}

bool StartsWith(std::string_view s, std::size_t pos, std::string_view prefix) {
    return s.size() - pos >= prefix.size() && s.compare(pos, prefix.size(), prefix) == 0;
}

// ---- text encodings -------------------------------------------------------

// Decodes one UTF-8 character at pos into UTF-16 code units. An invalid
// sequence yields nothing and consumes one byte, as Wine drops such bytes.
void DecodeUtf8(std::string_view s, std::size_t& pos, std::u16string& out) {
    const auto lead = static_cast<unsigned char>(s[pos]);
    if (lead < 0x80) {
        out.push_back(lead);
        ++pos;
        return;
    }
    int length = 0;
    std::uint32_t code = 0, minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return;
    }
    if (s.size() - pos < static_cast<std::size_t>(length)) {
        ++pos;
        return;
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(s[pos + i]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return;
        }
        code = (code << 6) | (next & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++pos;
        return;
    }
    pos += length;
    if (code >= 0x10000) {
        code -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(code));
    }
}

void AppendUtf8(std::uint32_t code, std::string& out) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// UTF-16 to UTF-8; surrogate pairs are joined, a lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        std::uint32_t code = units[i];
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = 0xFFFD;
        }
        AppendUtf8(code, out);
    }
    return out;
}

std::u16string FromUtf8(std::string_view s) {
    std::u16string out;
    for (std::size_t pos = 0; pos < s.size();) DecodeUtf8(s, pos, out);
    return out;
}

char16_t FoldUnit(char16_t c) {
    if (c >= 'A' && c <= 'Z') return static_cast<char16_t>(c + 0x20);
    if (c < 0xC0) return c;
    if (c <= 0xDE) return c == 0xD7 ? c : static_cast<char16_t>(c + 0x20);
    // Latin Extended-A pairs capital/small as even/odd, with two runs shifted.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return static_cast<char16_t>(c | 1);
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return (c & 1) ? static_cast<char16_t>(c + 1) : c;
    if (c == 0x178) return 0xFF;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return static_cast<char16_t>(c + 0x20);
    if (c >= 0x410 && c <= 0x42F) return static_cast<char16_t>(c + 0x20);
    if (c >= 0x400 && c <= 0x40F) return static_cast<char16_t>(c + 0x50);
    return c;
}

std::string FoldUnits(std::u16string_view units) {
    std::u16string folded(units);
    for (char16_t& c : folded) c = FoldUnit(c);
    return ToUtf8(folded);
}

// Splits a key path on backslashes and joins its folded, non-empty components.
std::string FoldKeyPath(std::u16string_view path) {
    std::string joined;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t stop = path.find(u'\\', start);
        if (stop == std::u16string_view::npos) stop = path.size();
        if (stop > start) {
            if (!joined.empty()) joined.push_back('\\');
            joined += FoldUnits(path.substr(start, stop - start));
        }
        start = stop + 1;
    }
    return joined;
}

// ---- escaped text -----------------------------------------------------------

// Reads escaped text from pos up to an unescaped terminator, which is
// consumed. False when the line ends first.
bool ReadEscaped(std::string_view s, std::size_t& pos, char terminator, std::u16string& out) {
    while (pos < s.size()) {
        const char c = s[pos];
        if (c == terminator) {
            ++pos;
            return true;
        }
        if (c != '\\') {
            DecodeUtf8(s, pos, out);
            continue;
        }
        if (++pos >= s.size()) return false;
        const char e = s[pos];
        switch (e) {
        case 'a':
            out.push_back(0x07);
            ++pos;
            continue;
        case 'b':
            out.push_back(0x08);
            ++pos;
            continue;
        case 't':
            out.push_back(0x09);
            ++pos;
            continue;
        case 'n':
            out.push_back(0x0A);
            ++pos;
            continue;
        case 'v':
            out.push_back(0x0B);
            ++pos;
            continue;
        case 'f':
            out.push_back(0x0C);
            ++pos;
            continue;
        case 'r':
            out.push_back(0x0D);
            ++pos;
            continue;
        case 'e':
            out.push_back(0x1B);
            ++pos;
            continue;
        default: break;
        }
        if (e == 'x') {
            ++pos;
            unsigned value = 0;
            int digits = 0;
            while (digits < 4 && pos < s.size() && HexDigit(s[pos]) >= 0) {
                value = value * 16 + static_cast<unsigned>(HexDigit(s[pos++]));
                ++digits;
            }
            out.push_back(digits ? static_cast<char16_t>(value) : u'x');
            continue;
        }
        if (e >= '0' && e <= '7') {
            unsigned value = 0;
            for (int digits = 0; digits < 3 && pos < s.size() && s[pos] >= '0' && s[pos] <= '7'; ++digits)
                value = value * 8 + static_cast<unsigned>(s[pos++] - '0');
            out.push_back(static_cast<char16_t>(value));
            continue;
        }
        DecodeUtf8(s, pos, out);  // any other escaped character stands for itself
    }
    return false;
}

// ---- lines --------------------------------------------------------------------

class Lines {
public:
    explicit Lines(std::string_view text, std::size_t at = 0) : text_(text), pos_(at) {}

    // Where the next line starts.
    std::size_t Position() const { return pos_; }
    void MoveTo(std::size_t at) { pos_ = at; }

    bool Next(std::string_view& line) {
        if (pos_ >= text_.size()) return false;
        std::size_t stop = text_.find('\n', pos_);
        if (stop == std::string_view::npos) stop = text_.size();
        line = text_.substr(pos_, stop - pos_);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        pos_ = stop + 1;
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// A comma-separated list of bytes; a backslash at the end of a line carries
// the list on to the next line. Without out the list is only checked (and
// its lines consumed).
bool ReadHexList(Lines& lines, std::string_view line, std::size_t pos, std::vector<std::uint8_t>* out) {
    for (;;) {
        // Items as Wine writes them, two digits and a comma, in a tight loop.
        while (line.size() - pos > 2 && line[pos + 2] == ',' && HexDigit(line[pos]) >= 0 &&
               HexDigit(line[pos + 1]) >= 0) {
            if (out) out->push_back(static_cast<std::uint8_t>(HexDigit(line[pos]) * 16 + HexDigit(line[pos + 1])));
            pos += 3;
        }
        SkipBlanks(line, pos);
        if (pos >= line.size()) return true;
        if (line[pos] == '\\') {
            std::size_t rest = pos + 1;
            SkipBlanks(line, rest);
            if (rest != line.size() || !lines.Next(line)) return false;
            pos = 0;
            continue;
        }
        unsigned value = 0;
        const std::size_t start = pos;
        while (pos < line.size() && HexDigit(line[pos]) >= 0) {
            value = value * 16 + static_cast<unsigned>(HexDigit(line[pos++]));
            if (value > 0xFF) return false;
        }
        if (pos == start) return false;
        if (out) out->push_back(static_cast<std::uint8_t>(value));
        SkipBlanks(line, pos);
        if (pos < line.size() && line[pos] == ',')
            ++pos;
        else if (pos < line.size() && line[pos] != '\\')
            return false;
    }
}

// Text types keep UTF-8 with the terminator that the file format leaves out.
void StoreText(const std::u16string& text, Value& value) {
    std::string utf8 = ToUtf8(text);
    value.data.assign(utf8.begin(), utf8.end());
    value.data.push_back(0);
}

bool IsTextType(std::uint32_t type) { return type == kString || type == kExpandString || type == kMultiString; }

// The "hex:" or "hex(type):" that begins a hex list, with the list's type.
bool ReadHexForm(std::string_view line, std::size_t& pos, std::uint32_t& type) {
    if (StartsWith(line, pos, "hex:")) {
        pos += 4;
        type = kBinary;
        return true;
    }
    if (!StartsWith(line, pos, "hex(")) return false;
    pos += 4;
    type = 0;
    int digits = 0;
    while (pos < line.size() && HexDigit(line[pos]) >= 0) {
        if (++digits > 8) return false;
        type = type * 16 + static_cast<std::uint32_t>(HexDigit(line[pos++]));
    }
    if (digits == 0 || !StartsWith(line, pos, "):")) return false;
    pos += 2;
    return true;
}

// Reads the data part of a value line, from pos (just after '=').
bool ReadData(Lines& lines, std::string_view line, std::size_t pos, Value& value) {
    SkipBlanks(line, pos);
    struct Prefix {
        std::string_view text;
        std::uint32_t type;
    };
    static constexpr Prefix kStringForms[] = {
        {"\"", kString}, {"str:\"", kString}, {"str(2):\"", kExpandString}, {"str(7):\"", kMultiString}};
    for (const Prefix& form : kStringForms) {
        if (!StartsWith(line, pos, form.text)) continue;
        pos += form.text.size();
        std::u16string text;
        if (!ReadEscaped(line, pos, '"', text)) return false;
        value.type = form.type;
        StoreText(text, value);
        return true;
    }
    if (StartsWith(line, pos, "dword:")) {
        pos += 6;
        std::uint32_t number = 0;
        int digits = 0;
        while (pos < line.size() && HexDigit(line[pos]) >= 0) {
            if (++digits > 8) return false;
            number = number * 16 + static_cast<std::uint32_t>(HexDigit(line[pos++]));
        }
        if (digits == 0) return false;
        value.type = kDword;
        value.data = {static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(number >> 8),
                      static_cast<std::uint8_t>(number >> 16), static_cast<std::uint8_t>(number >> 24)};
        return true;
    }
    std::uint32_t type = kBinary;
    std::vector<std::uint8_t> bytes;
    if (!ReadHexForm(line, pos, type) || !ReadHexList(lines, line, pos, &bytes)) return false;
    value.type = type;
    if (IsTextType(type)) {
        // Wine writes a text without its terminator this way: UTF-16LE bytes.
        std::u16string units;
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
            units.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
        std::string utf8 = ToUtf8(units);
        value.data.assign(utf8.begin(), utf8.end());
    } else {
        value.data = std::move(bytes);
    }
    return true;
}

// The folded path of a section line's key, from just after its '[' up to the
// unescaped ']', as FoldKeyPath of the unescaped text gives it. False when
// the line ends first. Names that Wine writes in plain ASCII, with no escape
// but the doubled separator, take a short path: most of a file's sections.
bool ReadSectionPath(std::string_view line, std::size_t pos, std::string& folded) {
    folded.clear();
    for (std::size_t at = pos; at < line.size(); ++at) {
        const char c = line[at];
        if (c == ']') {
            if (!folded.empty() && folded.back() == '\\') folded.pop_back();
            return true;
        }
        if (static_cast<unsigned char>(c) >= 0x80) break;
        if (c == '\\') {
            if (at + 1 >= line.size() || line[at + 1] != '\\') break;
            ++at;
            if (!folded.empty() && folded.back() != '\\') folded.push_back('\\');
            continue;
        }
        folded.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c);
    }
    std::u16string path;
    if (!ReadEscaped(line, pos, ']', path)) return false;
    folded = FoldKeyPath(path);
    return true;
}

// Where escaped text from pos ends, as ReadEscaped reads it but without
// unescaping: at the first terminator after an even run of backslashes;
// npos when the line ends first. Whatever follows a backslash, the bytes it
// takes beyond the next one are digits or UTF-8 continuation bytes, never a
// terminator or a backslash, so a backslash escapes exactly the byte after it.
std::size_t FindTerminator(std::string_view s, std::size_t pos, char terminator) {
    for (std::size_t at = s.find(terminator, pos); at != std::string_view::npos; at = s.find(terminator, at + 1)) {
        std::size_t run = 0;
        while (at - run > pos && s[at - run - 1] == '\\') ++run;
        if (run % 2 == 0) return at;
    }
    return std::string_view::npos;
}

// False only when the section line at pos cannot name the key folded: its
// plain ASCII part (as ReadSectionPath's short path reads it) already
// differs. Most sections are told apart within their first components.
bool MayNameKey(std::string_view line, std::size_t pos, std::string_view folded) {
    std::size_t matched = 0;
    bool separator = false;  // one is due before the next character
    for (std::size_t at = pos; at < line.size(); ++at) {
        char c = line[at];
        if (c == ']') return matched == folded.size();
        if (static_cast<unsigned char>(c) >= 0x80) return true;
        if (c == '\\') {
            if (at + 1 >= line.size() || line[at + 1] != '\\') return true;
            ++at;
            separator = matched > 0;
            continue;
        }
        if (separator) {
            if (matched >= folded.size() || folded[matched++] != '\\') return false;
            separator = false;
        }
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 0x20);
        if (matched >= folded.size() || folded[matched++] != c) return false;
    }
    return true;  // no ']': the full reading decides
}

// A value line whose data could go on to the next line: only a hex list
// that ends in a backslash does.
bool MayContinue(std::string_view line) {
    std::size_t end = line.size();
    while (end > 0 && IsBlank(line[end - 1])) --end;
    return end > 0 && line[end - 1] == '\\';
}

// Reads a value line of a section into values; a line that does not parse is
// skipped. Lines taken by a continued hex list are consumed from lines.
void ReadValueLine(Lines& lines, std::string_view line, std::size_t pos, KeyValues& values) {
    const char kind = line[pos++];
    std::u16string name;
    if (kind == '"' && !ReadEscaped(line, pos, '"', name)) return;
    SkipBlanks(line, pos);
    if (pos >= line.size() || line[pos] != '=') return;
    Value value;
    if (ReadData(lines, line, pos + 1, value)) values[FoldUnits(name)] = std::move(value);
}

// A value line of a section that is not kept: nothing is unescaped or
// stored, but a hex list that goes on consumes its lines as in ReadValueLine.
void PassOverValueLine(Lines& lines, std::string_view line, std::size_t pos) {
    if (line[pos++] == '"') {
        pos = FindTerminator(line, pos, '"');
        if (pos == std::string_view::npos) return;
        ++pos;
    }
    SkipBlanks(line, pos);
    if (pos >= line.size() || line[pos] != '=') return;
    SkipBlanks(line, ++pos);
    std::uint32_t type = kNone;
    if (ReadHexForm(line, pos, type)) ReadHexList(lines, line, pos, nullptr);
}

// A passed-over value line that may go on to the lines after it. Whether it
// takes them matters only when one of them could mean something itself (a
// section or a value), so its list is checked only then: in files as Wine
// writes them, never.
class PendingList {
public:
    void Start(std::size_t lineStart, std::size_t pos) { lineStart_ = lineStart, pos_ = pos, open_ = true; }
    void End() { open_ = false; }
    bool Open() const { return open_; }

    // True when the list takes the line that starts at lineStart; lines is
    // then moved past the list's last line.
    bool Takes(std::string_view text, std::size_t lineStart, Lines& lines) {
        open_ = false;
        Lines replay(text, lineStart_);
        std::string_view first;
        replay.Next(first);
        PassOverValueLine(replay, first, pos_);
        if (replay.Position() <= lineStart) return false;
        lines.MoveTo(replay.Position());
        return true;
    }

private:
    std::size_t lineStart_ = 0, pos_ = 0;
    bool open_ = false;
};

enum class Section { Broken, PassedOver, Kept };

// The one reading of the file's lines. select(line, pos, path) says what
// becomes of the section whose '[' is at pos, setting path to its folded
// path when it is kept. The values of sections passed over are not read,
// yet every line means what it would mean in a full reading.
template <typename Select>
bool ParseSections(std::string_view text, Hive& hive, const Select& select) {
    hive.keys.clear();
    Lines lines(text);
    std::string_view line;
    if (!lines.Next(line) || line != kHeader) return false;

    KeyValues* current = nullptr;  // the section's values, when it is kept
    bool inSection = false;        // the last section line parsed
    PendingList pending;
    std::string path;
    for (std::size_t lineStart = lines.Position(); lines.Next(line); lineStart = lines.Position()) {
        std::size_t pos = 0;
        SkipBlanks(line, pos);
        const char kind = pos < line.size() ? line[pos] : '\0';
        const bool value = (kind == '"' || kind == '@') && inSection;
        if (pending.Open()) {
            if (kind == '[' || value) {
                if (pending.Takes(text, lineStart, lines)) continue;
            } else if (!MayContinue(line)) {
                pending.End();  // the list, if it took this line, ends with it
            }
        }
        if (kind == '[') {
            // A section that does not parse takes its values with it.
            const Section section = select(line, pos + 1, path);
            inSection = section != Section::Broken;
            current = section == Section::Kept ? &hive.keys[path] : nullptr;
        } else if (value) {
            if (current)
                ReadValueLine(lines, line, pos, *current);
            else if (MayContinue(line))
                pending.Start(lineStart, pos);
        }
        // '#' options, ';' comments and anything unrecognised are skipped.
    }
    return true;
}

// What becomes of the section line whose '[' is at pos when only the keys
// wanted (folded paths) are read; path is set to the key's folded path when
// it is kept.
Section SelectWanted(const std::vector<std::string>& wanted, std::string_view line, std::size_t pos,
                     std::string& path) {
    if (FindTerminator(line, pos, ']') == std::string_view::npos) return Section::Broken;
    bool mayBe = false;
    for (const std::string& one : wanted) mayBe = mayBe || MayNameKey(line, pos, one);
    if (!mayBe) return Section::PassedOver;
    ReadSectionPath(line, pos, path);
    for (const std::string& one : wanted)
        if (one == path) return Section::Kept;
    return Section::PassedOver;
}

std::vector<std::string> FoldedPaths(const std::vector<std::string>& paths) {
    std::vector<std::string> folded;
    for (const std::string& path : paths) folded.push_back(FoldKeyPath(FromUtf8(path)));
    return folded;
}

// A folded key path as Wine writes its section name in plain ASCII: each
// separator doubled, and the closing bracket.
std::string PlainSpelling(std::string_view folded) {
    std::string spelling;
    for (const char c : folded) {
        if (c == '\\') spelling.push_back('\\');
        spelling.push_back(c);
    }
    spelling.push_back(']');
    return spelling;
}

// False only when the section name at pos in text cannot be spelling's key:
// up to the first byte where they differ, the name is spelling (letters in
// any case), and that byte is neither a backslash (an escape, or a
// separator more), nor what a backslash before it escapes, nor outside
// ASCII (which may fold, or be dropped). The name may run past its line: a
// difference there is a difference as well.
bool MaySpell(std::string_view text, std::size_t pos, const std::string& spelling) {
    const std::size_t length = std::min(spelling.size(), text.size() - pos);
    std::size_t i = 0;
    for (; i < length; ++i) {
        char c = text[pos + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 0x20);
        if (c != spelling[i]) break;
    }
    if (i == spelling.size() || pos + i == text.size()) return true;
    const char c = text[pos + i];
    if (c == '\\' || static_cast<unsigned char>(c) >= 0x80) return true;
    // The spelling's backslashes come in pairs: an odd run before the
    // difference ends in an escape.
    std::size_t run = 0;
    while (run < i && text[pos + i - 1 - run] == '\\') ++run;
    return run % 2 == 1;
}

// True when the line that ends at the line feed at lineEnd could carry a hex
// list on to the next line: its last character, but for one carriage return
// and blanks, is a backslash. A line begins at from, or later.
bool EndsInBackslash(std::string_view text, std::size_t from, std::size_t lineEnd) {
    std::size_t end = lineEnd;
    if (end > from && text[end - 1] == '\r') --end;
    while (end > from && IsBlank(text[end - 1])) --end;
    return end > from && text[end - 1] == '\\';
}

}  // namespace

std::string FoldName(std::string_view utf8Name) { return FoldUnits(FromUtf8(utf8Name)); }

const KeyValues* Hive::Find(std::string_view path) const {
    auto it = keys.find(FoldKeyPath(FromUtf8(path)));
    return it == keys.end() ? nullptr : &it->second;
}

bool ParseRegistryText(std::string_view text, Hive& hive) {
    return ParseSections(text, hive, [](std::string_view line, std::size_t pos, std::string& path) {
        return ReadSectionPath(line, pos, path) ? Section::Kept : Section::Broken;
    });
}

bool ParseRegistryKeys(std::string_view text, const std::vector<std::string>& paths, Hive& hive) {
    const std::vector<std::string> wanted = FoldedPaths(paths);
    return ParseSections(text, hive, [&wanted](std::string_view line, std::size_t pos, std::string& path) {
        return SelectWanted(wanted, line, pos, path);
    });
}

KeyScan::KeyScan(const std::vector<std::string>& paths) : wanted_(FoldedPaths(paths)) {
    for (const std::string& path : wanted_) spellings_.push_back(PlainSpelling(path));
}

bool KeyScan::Feed(std::string_view piece) {
    if (Done()) return false;
    if (!carry_.empty() || piece.find('\n') == std::string_view::npos) {
        // The line begun in an earlier piece: scanned once it is whole.
        const std::size_t end = piece.find('\n');
        carry_.append(piece.substr(0, end));
        if (end == std::string_view::npos) return true;
        carry_.push_back('\n');
        Scan(carry_);
        carry_.clear();
        piece.remove_prefix(end + 1);
        if (Done()) return false;
    }
    const std::size_t last = piece.rfind('\n');
    if (last == std::string_view::npos) {
        carry_.assign(piece);
        return true;
    }
    Scan(piece.substr(0, last + 1));
    carry_.assign(piece.substr(last + 1));
    return !Done();
}

KeyScan::Outcome KeyScan::Finish(Hive& hive) {
    if (!Done()) Scan(carry_);  // the last line, which ends without a line feed
    carry_.clear();
    if (!Done() && !header_) refused_ = true;  // an empty text
    if (!Done()) EndKept();
    hive.keys.clear();
    if (refused_) return Outcome::NotRegistryFile;
    if (needsWholeText_) return Outcome::NeedsWholeText;
    hive.keys.swap(found_.keys);
    return Outcome::Read;
}

void KeyScan::Scan(std::string_view text) {
    std::size_t from = 0;  // where the lines of text that are scanned begin
    if (!header_) {
        std::size_t end = text.find('\n');
        std::string_view first = text.substr(0, end);
        if (!first.empty() && first.back() == '\r') first.remove_suffix(1);
        if (first != kHeader) {
            refused_ = true;
            return;
        }
        header_ = true;
        from = end == std::string_view::npos ? text.size() : end + 1;
    }
    std::size_t keptFrom = from;  // where the kept key's lines resume in text
    for (std::size_t at = text.find('[', from); at != std::string_view::npos; at = text.find('[', at)) {
        std::size_t start = at;
        while (start > from && IsBlank(text[start - 1])) --start;
        if (start > from && text[start - 1] != '\n') {
            ++at;  // inside a line: no section
            continue;
        }
        // Only a hex list that goes on can take this line from being a
        // section, and only when the line before ends in a backslash. Wine
        // never writes a section there: such a file is read line by line.
        if (start > from ? EndsInBackslash(text, from, start - 1) : lastEndsInBackslash_) {
            needsWholeText_ = true;
            return;
        }
        if (kept_) {
            keptLines_.append(text.substr(keptFrom, start - keptFrom));
            EndKept();
        }
        ++at;
        // Most sections are told from the wanted keys by their first characters.
        bool mayBe = false;
        for (const std::string& spelling : spellings_) mayBe = mayBe || MaySpell(text, at, spelling);
        if (!mayBe) continue;
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        kept_ = SelectWanted(wanted_, line, at - start, keptPath_) == Section::Kept;
        at = keptFrom = std::min(end + 1, text.size());
    }
    if (kept_) keptLines_.append(text.substr(keptFrom));
    if (!text.empty() && text.back() == '\n') lastEndsInBackslash_ = EndsInBackslash(text, from, text.size() - 1);
}

void KeyScan::EndKept() {
    if (!kept_) return;
    kept_ = false;
    // The key's values, line by line: no line among them opens a section.
    KeyValues& values = found_.keys[keptPath_];
    Lines lines(keptLines_);
    std::string_view line;
    while (lines.Next(line)) {
        std::size_t pos = 0;
        SkipBlanks(line, pos);
        if (pos < line.size() && (line[pos] == '"' || line[pos] == '@')) ReadValueLine(lines, line, pos, values);
    }
    keptLines_.clear();
}

bool FindRegistryKeys(std::string_view text, const std::vector<std::string>& paths, Hive& hive) {
    KeyScan scan(paths);
    scan.Feed(text);
    switch (scan.Finish(hive)) {
    case KeyScan::Outcome::Read: return true;
    case KeyScan::Outcome::NotRegistryFile: return false;
    case KeyScan::Outcome::NeedsWholeText: break;
    }
    return ParseRegistryKeys(text, paths, hive);
}

}  // namespace veldra::registry::wine
