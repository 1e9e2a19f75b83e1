#include "platform/WineRegFile.h"

#include <cstdint>
#include <vector>

namespace veldra::registry::wine {

namespace {

constexpr std::string_view kHeader = "WINE REGISTRY Version 2";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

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
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < units.size() &&
            units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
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
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return static_cast<char16_t>(c | 1);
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
            case 'a': out.push_back(0x07); ++pos; continue;
            case 'b': out.push_back(0x08); ++pos; continue;
            case 't': out.push_back(0x09); ++pos; continue;
            case 'n': out.push_back(0x0A); ++pos; continue;
            case 'v': out.push_back(0x0B); ++pos; continue;
            case 'f': out.push_back(0x0C); ++pos; continue;
            case 'r': out.push_back(0x0D); ++pos; continue;
            case 'e': out.push_back(0x1B); ++pos; continue;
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
            for (int digits = 0; digits < 3 && pos < s.size() && s[pos] >= '0' && s[pos] <= '7';
                 ++digits)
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
    explicit Lines(std::string_view text) : text_(text) {}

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
// the list on to the next line.
bool ReadHexList(Lines& lines, std::string_view line, std::size_t pos,
                 std::vector<std::uint8_t>& out) {
    for (;;) {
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
        out.push_back(static_cast<std::uint8_t>(value));
        SkipBlanks(line, pos);
        if (pos < line.size() && line[pos] == ',') ++pos;
        else if (pos < line.size() && line[pos] != '\\') return false;
    }
}

// Text types keep UTF-8 with the terminator that the file format leaves out.
void StoreText(const std::u16string& text, Value& value) {
    std::string utf8 = ToUtf8(text);
    value.data.assign(utf8.begin(), utf8.end());
    value.data.push_back(0);
}

bool IsTextType(std::uint32_t type) {
    return type == kString || type == kExpandString || type == kMultiString;
}

// Reads the data part of a value line, from pos (just after '=').
bool ReadData(Lines& lines, std::string_view line, std::size_t pos, Value& value) {
    SkipBlanks(line, pos);
    struct Prefix {
        std::string_view text;
        std::uint32_t type;
    };
    static constexpr Prefix kStringForms[] = {
        {"\"", kString}, {"str:\"", kString}, {"str(2):\"", kExpandString},
        {"str(7):\"", kMultiString}};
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
                      static_cast<std::uint8_t>(number >> 16),
                      static_cast<std::uint8_t>(number >> 24)};
        return true;
    }
    std::uint32_t type = kBinary;
    if (StartsWith(line, pos, "hex:")) {
        pos += 4;
    } else if (StartsWith(line, pos, "hex(")) {
        pos += 4;
        type = 0;
        int digits = 0;
        while (pos < line.size() && HexDigit(line[pos]) >= 0) {
            if (++digits > 8) return false;
            type = type * 16 + static_cast<std::uint32_t>(HexDigit(line[pos++]));
        }
        if (digits == 0 || !StartsWith(line, pos, "):")) return false;
        pos += 2;
    } else {
        return false;
    }
    std::vector<std::uint8_t> bytes;
    if (!ReadHexList(lines, line, pos, bytes)) return false;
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

}  // namespace

std::string FoldName(std::string_view utf8Name) { return FoldUnits(FromUtf8(utf8Name)); }

const KeyValues* Hive::Find(std::string_view path) const {
    auto it = keys.find(FoldKeyPath(FromUtf8(path)));
    return it == keys.end() ? nullptr : &it->second;
}

bool ParseRegistryText(std::string_view text, Hive& hive) {
    hive.keys.clear();
    Lines lines(text);
    std::string_view line;
    if (!lines.Next(line) || line != kHeader) return false;

    KeyValues* current = nullptr;
    while (lines.Next(line)) {
        std::size_t pos = 0;
        SkipBlanks(line, pos);
        if (pos >= line.size()) continue;
        const char kind = line[pos];
        if (kind == '[') {
            ++pos;
            std::u16string path;
            // A section that does not parse takes its values with it.
            current = ReadEscaped(line, pos, ']', path) ? &hive.keys[FoldKeyPath(path)] : nullptr;
        } else if ((kind == '"' || kind == '@') && current) {
            std::u16string name;
            if (kind == '@') {
                ++pos;
            } else {
                ++pos;
                if (!ReadEscaped(line, pos, '"', name)) continue;
            }
            SkipBlanks(line, pos);
            if (pos >= line.size() || line[pos] != '=') continue;
            Value value;
            if (ReadData(lines, line, pos + 1, value)) (*current)[FoldUnits(name)] = std::move(value);
        }
        // '#' options, ';' comments and anything unrecognised are skipped.
    }
    return true;
}

}  // namespace veldra::registry::wine
