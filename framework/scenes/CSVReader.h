#pragma once
// A small reader of comma-separated sheets: the first line names the columns; each further
// line whose first cell is not empty becomes one row from column name to value (a 32-bit
// integer, else a floating-point number, else the text). Commas inside double quotes do not
// split; quotes at a cell's ends and every backslash are dropped.
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Vorn::Localization {

class CSVReader {
public:
    using Value = std::variant<int32_t, double, std::string>;
    using Row = std::map<std::string, Value>;

    static std::vector<Row> Read(const std::string& text);
};

}  // namespace Vorn::Localization
