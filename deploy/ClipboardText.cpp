/*
 * Turns a block of cells into text and back, in a form for pasting anywhere and a private one that
 * also records the position. Both readers split the text into numbered lines of words with
 * WordLines and parse the rows with ReadRows, unless the first word announces a whole deployment,
 * which ReadDeploymentText then reads from the start. The words are views into the caller's text,
 * which must outlive them. Results are assigned only once everything has been read, so a failed
 * read leaves the caller's cells as they were.
 */
#include "deploy/ClipboardText.h"

#include <algorithm>

namespace veldra {

namespace {

constexpr std::string_view kNoCellMark = "-";
constexpr std::string_view kDeploymentMagic = "veldra-deployment";
constexpr std::string_view kCellsMagic = "veldra-cells";
constexpr std::string_view kBom = "\xEF\xBB\xBF";

using Word = DeploymentWord;

// The lines that hold words, with their numbers from 1.
struct Line {
    int number;
    std::vector<Word> words;
};

// False, with the fault, at a line longer than the deployment text allows:
// cut short, it could read as another row.
bool WordLines(std::string_view text, std::vector<Line>& lines, TextFault& fault) {
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
    int number = 1;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, end);
        std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        // CR LF is one line end: for "G\r\nR" end is 1 and next goes from 2 to 3. Without this
        // step the LF would count as a blank line of its own and shift the later line numbers.
        if (end != std::string_view::npos && text[end] == '\r' && next < text.size() && text[next] == '\n') ++next;
        text.remove_prefix(next);
        if (line.size() > kMaxDeploymentLine) {
            fault = {number, static_cast<int>(kMaxDeploymentLine) + 1,
                     "line longer than " + std::to_string(kMaxDeploymentLine) + " characters"};
            return false;
        }
        std::vector<Word> words = DeploymentWords(line);
        // Blank and comment lines are dropped but still counted, so a fault names the line as an
        // editor numbers it. A kept line has at least one word, which the callers rely on when
        // they look at its first.
        if (!words.empty()) lines.push_back({number, std::move(words)});
        ++number;
    }
    return true;
}

std::string RowText(const CellBlock& block, int row) {
    std::string out;
    for (int column = 0; column < block.columns; ++column) {
        if (column > 0) out += ' ';
        const int value = block.At(column, row);
        // Besides kNoCell only 0-255 may stand in a block: the cast would wrap 256 to 0, a Russian
        // cell.
        out += value == kNoCell ? std::string(kNoCellMark) : DeploymentCellWord(static_cast<std::uint8_t>(value));
    }
    return out;
}

// The rows of a part from lines [first, last): false with fault at the first
// word that is no cell or the first row of another length.
bool ReadRows(const std::vector<Line>& lines, std::size_t first, std::size_t last, CellBlock& block,
              TextFault& fault) {
    const auto rows = static_cast<int>(last - first);
    if (rows == 0) {
        fault = {lines.empty() ? 1 : lines.back().number, 1, "no cells"};
        return false;
    }
    const int columns = static_cast<int>(lines[first].words.size());
    if (rows > kGridSize) {
        // Counted from first, this is the 26th row, the first one too many.
        fault = {lines[first + kGridSize].number, 1, "more than " + std::to_string(kGridSize) + " rows"};
        return false;
    }
    // The width is capped at 25 so that an overlong row cannot ask for a huge block. The loop
    // below stops at word 26 of the first row, before At could be given a column outside the
    // block.
    CellBlock read = CellBlock::Empty(std::min(columns, kGridSize), rows);
    for (int row = 0; row < rows; ++row) {
        const Line& line = lines[first + static_cast<std::size_t>(row)];
        if (static_cast<int>(line.words.size()) != columns) {
            fault = {line.number, 1,
                     "this row has " + std::to_string(line.words.size()) + " cells, the first row " +
                         std::to_string(columns)};
            return false;
        }
        for (int column = 0; column < columns; ++column) {
            const Word& word = line.words[static_cast<std::size_t>(column)];
            if (column == kGridSize) {
                fault = {line.number, word.column, "more than " + std::to_string(kGridSize) + " cells in a row"};
                return false;
            }
            // The block starts out as all kNoCell, so a hole needs no write. This test must come
            // before DeploymentCellValue, to which the mark is an unknown word.
            if (word.text == kNoCellMark) continue;
            const int value = DeploymentCellValue(word.text);
            if (value < 0) {
                fault = {line.number, word.column,
                         "unknown cell \"" + std::string(word.text.substr(0, 16)) +
                             "\": expected G, R, ., - or a number 0-255"};
                return false;
            }
            read.At(column, row) = value;
        }
    }
    if (read.Count() == 0) {
        fault = {lines[first].number, 1, "no cells: every cell is -"};
        return false;
    }
    block = std::move(read);
    return true;
}

// A whole number of the private form's header, within [low, high].
bool Number(std::string_view word, int low, int high, int& value) {
    const bool negative = !word.empty() && word.front() == '-';
    if (negative) word.remove_prefix(1);
    // At most three digits keep n at 999 or below, so it cannot overflow. A lone "-" has become
    // empty by now and is refused.
    if (word.empty() || word.size() > 3) return false;
    int n = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    // The value is stored even when the range check then fails: 99 against a high of 25 sets 99
    // and returns false. Callers may use it only on success.
    value = negative ? -n : n;
    return value >= low && value <= high;
}

}  // namespace

int CellBlock::Count() const {
    return static_cast<int>(std::count_if(values.begin(), values.end(), [](int v) { return v != kNoCell; }));
}

std::string WriteCellBlockText(const CellBlock& block) {
    // The leading # makes this line a comment to the reader, which takes the shape from the rows
    // and not from the size given here.
    std::string out = "# veldra cells: " + std::to_string(block.columns) + " x " + std::to_string(block.rows) +
                      ", - marks a cell outside the selection\n";
    for (int row = 0; row < block.rows; ++row) out += RowText(block, row) + '\n';
    return out;
}

bool ReadCellBlockText(std::string_view text, PastedText& pasted, TextFault& fault) {
    std::vector<Line> lines;
    if (!WordLines(text, lines, fault)) return false;
    // This word is no cell, so no valid part can begin with it and the first word settles which
    // form the text has.
    if (!lines.empty() && lines.front().words.front().text == kDeploymentMagic) {
        DeploymentText deployment;
        if (!ReadDeploymentText(text, deployment, fault)) return false;
        CellBlock block = CellBlock::Empty(kGridSize, kGridSize);
        // Deployment bytes run column by column, the block row by row: cell (3, 1) is byte 3 * 25
        // + 1 = 76 but block value 1 * 25 + 3 = 28.
        for (int column = 0; column < kGridSize; ++column)
            for (int row = 0; row < kGridSize; ++row)
                block.At(column, row) = deployment.cells[static_cast<std::size_t>(CellIndex(column, row))];
        pasted = PastedText{std::move(block), true};
        return true;
    }
    CellBlock block;
    if (!ReadRows(lines, 0, lines.size(), block, fault)) return false;
    pasted = PastedText{std::move(block), false};
    return true;
}

std::string WriteClipboardCells(const ClipboardCells& cells) {
    std::string out = std::string(kCellsMagic) + " 1\n";
    out += "at " + std::to_string(cells.column) + " " + std::to_string(cells.row) + "\n";
    out += "size " + std::to_string(cells.block.columns) + " " + std::to_string(cells.block.rows) + "\n";
    for (int row = 0; row < cells.block.rows; ++row) out += RowText(cells.block, row) + '\n';
    return out;
}

bool ReadClipboardCells(std::string_view text, ClipboardCells& cells) {
    std::vector<Line> lines;
    TextFault fault;
    // Three header lines and at least one row are needed; this also makes the indexes 0 to 2 below
    // valid.
    if (!WordLines(text, lines, fault) || lines.size() < 4) return false;
    const auto is = [&](std::size_t i, std::string_view keyword) {
        return lines[i].words.size() == 3 && lines[i].words[0].text == keyword;
    };
    if (lines[0].words.size() != 2 || lines[0].words[0].text != kCellsMagic || lines[0].words[1].text != "1")
        return false;
    ClipboardCells read;
    int columns = 0;
    int rows = 0;
    // Floating cells may hang over the grid's top-left edge by all but one cell.
    if (!is(1, "at") || !Number(lines[1].words[1].text, 1 - kGridSize, kGridSize - 1, read.column) ||
        !Number(lines[1].words[2].text, 1 - kGridSize, kGridSize - 1, read.row))
        return false;
    if (!is(2, "size") || !Number(lines[2].words[1].text, 1, kGridSize, columns) ||
        !Number(lines[2].words[2].text, 1, kGridSize, rows))
        return false;
    // The row count is compared before the rows are read, the width only afterwards, since
    // ReadRows takes its width from the first row and knows nothing of the size line.
    if (lines.size() != 3 + static_cast<std::size_t>(rows) ||
        !ReadRows(lines, 3, lines.size(), read.block, fault) || read.block.columns != columns)
        return false;
    cells = std::move(read);
    return true;
}

}  // namespace veldra
