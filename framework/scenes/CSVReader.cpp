/*
 * Turns sheet text into typed rows in stages: Lines cuts the text, Cells cuts each line, Clean
 * strips the marks and Typed picks the value's type. Lines are cut before quotes are looked at, so
 * a quoted cell cannot run over a line break.
 */
#include "framework/scenes/CSVReader.h"

#include <charconv>
#include <cmath>

namespace Vorn::Localization {

namespace {

// Splits at CR LF, LF CR, LF or CR.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
            // Only the opposite character completes a pair, so CR LF is one break but LF LF is two
            // and yields an empty line.
            const char pair = c == '\r' ? '\n' : '\r';
            if (i + 1 < text.size() && text[i + 1] == pair) ++i;
        } else {
            line += c;
        }
    }
    // The rest is added even when empty: a text ending in a break gives a last empty line, which
    // Read skips.
    lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (const char c : line) {
        // Quotes switch the state but stay in the cell for Clean to remove: a,"b,c",d splits into
        // a, "b,c" and d.
        if (c == '"') quoted = !quoted;
        if (c == ',' && !quoted) {
            cells.push_back(std::move(cell));
            cell.clear();
        } else {
            cell += c;
        }
    }
    cells.push_back(std::move(cell));
    return cells;
}

std::string Clean(std::string cell) {
    while (!cell.empty() && cell.front() == '"') cell.erase(cell.begin());
    while (!cell.empty() && cell.back() == '"') cell.pop_back();
    std::erase(cell, '\\');
    return cell;
}

// A number must fill the whole cell: 12 is an integer, 1.5 a double, 12a text. 3000000000
// overflows 32 bits and becomes a double; inf and nan parse but are kept as text.
CSVReader::Value Typed(const std::string& cell) {
    const char* begin = cell.data();
    const char* end = begin + cell.size();
    int32_t whole = 0;
    if (auto [at, ec] = std::from_chars(begin, end, whole); ec == std::errc() && at == end && !cell.empty()) return whole;
    double real = 0;
    if (auto [at, ec] = std::from_chars(begin, end, real); ec == std::errc() && at == end && !cell.empty() &&
                                                          std::isfinite(real))
        return real;
    return cell;
}

}  // namespace

std::vector<CSVReader::Row> CSVReader::Read(const std::string& text) {
    std::vector<Row> rows;
    const auto lines = Lines(text);
    if (lines.size() < 2) return rows;
    const auto header = Cells(lines.front());
    for (size_t i = 1; i < lines.size(); ++i) {
        const auto cells = Cells(lines[i]);
        // Blank lines end here too, as Cells gives them one empty cell.
        if (cells.empty() || cells.front().empty()) continue;
        Row row;
        // Stops at the shorter side: a short line leaves its last columns out of the row, so
        // look-ups must expect missing keys, and surplus cells are dropped. If a column name
        // repeats, the later cell wins.
        for (size_t column = 0; column < header.size() && column < cells.size(); ++column)
            row[header[column]] = Typed(Clean(cells[column]));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace Vorn::Localization
