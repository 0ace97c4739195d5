/*
 * Turns JSON text into a value in two passes: a plain character scan first refuses text nested too
 * deeply, and only then does the nlohmann parser run. Its exceptions end here as an error string,
 * which one entry point hands back as it is and the other files under a file name.
 */
#include "engine/core/JsonParse.h"

#include <algorithm>

#include "engine/core/Serialization.h"

namespace Engine {
namespace {

std::string LineAndColumn(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    size_t line = 1, column = 1;
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

// Brackets inside strings do not count, and mismatched ones are left for the parser to report.
// With maxDepth 2, "[[[" returns offset 2.
std::optional<size_t> FindTooDeep(std::string_view text, size_t maxDepth) {
    size_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Steps over the escaped character, so an escaped quote does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

std::optional<Json> ParseJsonText(std::string_view text, std::string& error) {
    if (auto at = FindTooDeep(text)) {
        error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels at " + LineAndColumn(text, *at);
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        // nlohmann's text starts with "[json.exception.parse_error.101] parse error at line..";
        // keep only the reason.
        std::string reason = e.what();
        if (size_t colon = reason.find(": "); colon != std::string::npos) reason = reason.substr(colon + 2);
        // The exception counts bytes from 1, while LineAndColumn takes an offset from 0.
        error = "malformed JSON at " + LineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0) + ": " + reason;
    } catch (const std::exception& e) {
        error = std::string("malformed JSON: ") + e.what();
    }
    return std::nullopt;
}

std::optional<Json> ParseJson(std::string_view text, const std::string& file, std::vector<DataError>& errors) {
    std::string error;
    auto json = ParseJsonText(text, error);
    if (!json) errors.push_back(DataError{file, "", std::move(error)});
    return json;
}

}  // namespace Engine
