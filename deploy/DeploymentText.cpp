/*
 * Writes a deployment as a header, a map line and 25 rows of cell words, and reads such a text
 * back. ReadDeploymentText cuts the text into lines and feeds them in order to a Reader, which
 * moves from header to map to rows and collects into its own members; only after End has accepted
 * the whole does Commit copy them to the caller. The word and cell functions at the end are shared
 * with the clipboard's text, which keeps the two notations alike. Conversions between bytes and
 * the list of decimal texts complete it.
 */
#include "deploy/DeploymentText.h"

#include <vector>

#include "deploy/TextNumber.h"
#include "platform/TextChars.h"

namespace veldra {

namespace {

constexpr std::string_view kMagic = "veldra-deployment";
constexpr std::string_view kVersion = "1";
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// A character as a message shows it: printable ASCII as itself, else \xNN.
std::string Shown(std::string_view text) {
    std::string shown;
    for (char c : text) {
        // A plain char may be signed: without the cast a byte such as 0xC3 could be negative and
        // would not shift to its high digit.
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F) {
            shown += c;
        } else {
            shown += "\\x";
            shown += HexChar(u >> 4);
            shown += HexChar(u);
        }
    }
    return shown;
}

using Token = DeploymentWord;

// A cell's byte; -1 when the word names none.
int CellValue(std::string_view word) {
    // The side codes are accepted as numbers too, so "1" and "G" give the same byte, though
    // CellWord writes only the letter.
    if (word == "G") return kGerman;
    if (word == "R") return kRussian;
    if (word == ".") return kNeutral;
    // Three digits at most keep value below 1000, so it cannot overflow, and 256 to 999 are
    // refused at the end. Leading zeros pass: "007" is 7.
    if (word.empty() || word.size() > 3) return -1;
    int value = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value <= 255 ? value : -1;
}

std::string CellWord(std::uint8_t value) {
    switch (value) {
    case kGerman: return "G";
    case kRussian: return "R";
    case kNeutral: return ".";
    default: return std::to_string(value);
    }
}

std::string EscapedName(const std::string& name) {
    std::string out;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u > 0x20 && u < 0x7F && c != '\\' && c != '#') {
            out += c;
        } else {
            out += "\\x";
            out += HexChar(u >> 4);
            out += HexChar(u);
        }
    }
    return out;
}

// Takes the lines one by one; stage_ says what the next line with words must be, so blank and
// comment lines may stand anywhere. Call Line for each line until one fails, then End, then
// Commit. After a fault the members may be half filled and must not be committed.
class Reader {
public:
    explicit Reader(DeploymentText& result) : result_(result) {}

    // False at the first fault, which fault_ then holds.
    bool Line(int number, std::string_view line) {
        line_ = number;
        if (line.size() > kMaxDeploymentLine)
            return Fault(static_cast<int>(kMaxDeploymentLine) + 1,
                         "line longer than " + std::to_string(kMaxDeploymentLine) + " characters");
        const std::vector<Token> tokens = DeploymentWords(line);
        if (tokens.empty()) return true;  // blank or comment
        // The column just past the line's last character, where something missing is reported.
        const int end = static_cast<int>(line.size()) + 1;
        switch (stage_) {
        case Stage::Header: return Header(tokens, end);
        case Stage::Map: return Map(tokens);
        case Stage::Rows: return Row(tokens, end);
        }
        return true;
    }

    // At the end of the text, on line number and column 1.
    bool End(int number) {
        line_ = number;
        if (stage_ == Stage::Header)
            return Fault(1, number == 1 ? "empty file: expected the header \"" + Header() + "\""
                                        : "no header: expected \"" + Header() + "\"");
        if (stage_ == Stage::Map) return Fault(1, "the file ends before the map line (\"map NAME\")");
        // Row has already refused a 26th row, so only too few can be found here.
        if (rows_ < kGridSize)
            return Fault(1, "the file ends after " + std::to_string(rows_) + " of the " +
                                std::to_string(kGridSize) + " rows");
        return true;
    }

    const TextFault& fault() const { return fault_; }

    // Hands the cells and name over once the whole text has read.
    void Commit() {
        result_.mapName = mapName_;
        result_.cells = cells_;
    }

private:
    enum class Stage { Header, Map, Rows };

    static std::string Header() { return std::string(kMagic) + " " + std::string(kVersion); }

    // Returns false so that a check can record its fault and leave in one statement.
    bool Fault(int column, std::string message) {
        fault_ = {line_, column, std::move(message)};
        return false;
    }

    bool Header(const std::vector<Token>& tokens, int end) {
        if (tokens[0].text != kMagic) return Fault(tokens[0].column, "expected the header \"" + Header() + "\"");
        if (tokens.size() < 2) return Fault(end, "expected the format version after " + std::string(kMagic));
        if (tokens[1].text != kVersion)
            return Fault(tokens[1].column, "unknown format version \"" + Shown(tokens[1].text) +
                                               "\"; this program reads version " + std::string(kVersion));
        if (tokens.size() > 2) return Fault(tokens[2].column, "unexpected text after the header");
        stage_ = Stage::Map;
        return true;
    }

    bool Map(const std::vector<Token>& tokens) {
        if (tokens[0].text != "map")
            return Fault(tokens[0].column, "expected the map line (\"map NAME\") before the rows");
        if (tokens.size() > 2) return Fault(tokens[2].column, "unexpected text after the map name");
        std::string name;
        // A map line without a name is valid and leaves the name empty, which is also how an empty
        // name is written.
        if (tokens.size() == 2) {
            const std::string_view text = tokens[1].text;
            for (std::size_t i = 0; i < text.size(); ++i) {
                if (text[i] != '\\') {
                    name += text[i];
                    continue;
                }
                // An escape takes four characters. If there is no room, no x or no first digit,
                // low ends up as -1 as well, so the one test below covers them all and no index
                // passes the end. For \x41 high is 4 and low 1, giving byte 65.
                const bool room = text.size() - i >= 4 && text[i + 1] == 'x';
                const int high = room ? HexDigit(text[i + 2]) : -1;
                const int low = high >= 0 ? HexDigit(text[i + 3]) : -1;
                if (low < 0)
                    return Fault(tokens[1].column + static_cast<int>(i),
                                 "a \\ in the map name must begin an escape \\xNN");
                name += static_cast<char>(high * 16 + low);
                // Together with the loop's own ++i this passes all four characters of the escape.
                i += 3;
            }
            // A longer name is in no battle file, and written back it could
            // outgrow the longest line the reader takes.
            if (name.size() > kMapNameLength)
                return Fault(tokens[1].column, "the map name is longer than the " +
                                                   std::to_string(kMapNameLength) +
                                                   " bytes a battle file's map name can hold");
        }
        mapName_ = std::move(name);
        stage_ = Stage::Rows;
        return true;
    }

    bool Row(const std::vector<Token>& tokens, int end) {
        if (rows_ == kGridSize) return Fault(tokens[0].column, "more than " + std::to_string(kGridSize) + " rows");
        for (std::size_t column = 0; column < tokens.size(); ++column) {
            const Token& token = tokens[column];
            if (column == kGridSize)
                return Fault(token.column, "more than " + std::to_string(kGridSize) + " cells in this row");
            const int value = CellValue(token.text);
            if (value < 0)
                return Fault(token.column,
                             "unknown cell \"" + Shown(token.text) + "\": expected G, R, . or a number 0-255");
            // rows_ counts the finished rows and so is also the index of this one. The fifth word
            // of the third row goes to entry 4 * 25 + 2 = 102.
            cells_[static_cast<std::size_t>(CellIndex(static_cast<int>(column), rows_))] =
                static_cast<std::uint8_t>(value);
        }
        // A surplus is caught in the loop at the word itself; a shortage shows only here and is
        // reported at the end of the line.
        if (tokens.size() < kGridSize)
            return Fault(end, "this row has " + std::to_string(tokens.size()) + " of its " +
                                  std::to_string(kGridSize) + " cells");
        ++rows_;
        return true;
    }

    DeploymentText& result_;
    TextFault fault_;
    Stage stage_ = Stage::Header;
    int line_ = 0;
    int rows_ = 0;
    std::string mapName_;
    DeploymentBytes cells_{};
};

}  // namespace

std::string WriteDeploymentText(const DeploymentText& deployment) {
    std::string out = std::string(kMagic) + " " + std::string(kVersion) + "\n";
    out += "# 25 rows of 25 cells, the top row first, each from the left: G German,\n";
    out += "# R Russian, . neutral, or the number 0-255 of any other value.\n";
    // The name is escaped so that it stays a single word; nine bytes grow to 36 characters at
    // most.
    out += "map " + EscapedName(deployment.mapName) + "\n";
    for (int row = 0; row < kGridSize; ++row) out += DeploymentRow(deployment.cells, row) + '\n';
    return out;
}

std::string DeploymentRow(const DeploymentBytes& cells, int row) {
    std::string out;
    for (int column = 0; column < kGridSize; ++column) {
        if (column > 0) out += ' ';
        out += CellWord(cells[static_cast<std::size_t>(CellIndex(column, row))]);
    }
    return out;
}

bool ReadDeploymentText(std::string_view text, DeploymentText& deployment, TextFault& fault) {
    // Left in place, the mark would stick to the first word and the header would not match.
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
    Reader reader(deployment);
    int number = 1;
    while (!text.empty()) {
        // A line ends with LF, CR LF or a lone CR, as each system writes them.
        const std::size_t lineEnd = text.find_first_of("\r\n");
        std::string_view line = text.substr(0, lineEnd);
        std::size_t next = lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
        if (lineEnd != std::string_view::npos && text[lineEnd] == '\r' && next < text.size() && text[next] == '\n')
            ++next;
        // This moves only the start of text; line still views the same characters.
        text.remove_prefix(next);
        if (!reader.Line(number, line)) {
            fault = reader.fault();
            return false;
        }
        ++number;
    }
    // number is now one past the last line read, or still 1 when the text was empty.
    if (!reader.End(number)) {
        fault = reader.fault();
        return false;
    }
    reader.Commit();
    return true;
}

bool CellsToBytes(const DeployCells& cells, DeploymentBytes& bytes) {
    // An empty list, as before a battle file has been read, fails here too.
    if (cells.size() != bytes.size()) return false;
    DeploymentBytes out{};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::int32_t value = 0;
        // Stricter than FillDeploymentBlock, which repeats the last byte: a single entry that is
        // no byte fails the whole list, and bytes keeps its old values.
        if (!TextToInt(cells[i], value) || value < 0 || value > 255) return false;
        out[i] = static_cast<std::uint8_t>(value);
    }
    bytes = out;
    return true;
}

DeployCells BytesToCells(const DeploymentBytes& bytes) {
    DeployCells cells;
    cells.reserve(bytes.size());
    for (std::uint8_t byte : bytes) cells.push_back(ByteText(byte));
    return cells;
}

std::vector<DeploymentWord> DeploymentWords(std::string_view line) {
    std::vector<DeploymentWord> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (IsBlank(line[i])) {
            ++i;
            continue;
        }
        // A # begins a comment only where a word could start; "G#" is one word.
        if (line[i] == '#') break;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
        // Columns count from 1 and in bytes: in "G  7" the 7 is at column 4. The word is a view
        // into line and must not outlive its characters.
        words.push_back({static_cast<int>(start) + 1, line.substr(start, i - start)});
    }
    return words;
}

std::string DeploymentCellWord(std::uint8_t value) { return CellWord(value); }

// The clipboard's "-" gives -1 like any unknown word, so a caller that allows holes must test for
// the mark first.
int DeploymentCellValue(std::string_view word) { return CellValue(word); }

}  // namespace veldra
