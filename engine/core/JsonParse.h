#pragma once
// Every JSON text the game reads, authored or from outside (scenes, asset records, preference
// files, manifests, server answers), parses here. Nesting is bounded before the parser sees
// the text: copying, printing or walking a value recurses once per level, so a file nested a
// few hundred thousand deep would otherwise overflow the stack wherever it is next used.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

using Json = nlohmann::json;
struct DataError;

// Far deeper than any file the game writes or authors nests.
inline constexpr size_t kMaxJsonDepth = 64;

// The document, or nothing with `error` set: "malformed JSON at line 3, column 7: ..." or
// "nested deeper than 64 levels at line 1, column 65".
std::optional<Json> ParseJsonText(std::string_view text, std::string& error);
// The same, adding the error for `file` to `errors`.
std::optional<Json> ParseJson(std::string_view text, const std::string& file, std::vector<DataError>& errors);

// Where the first array or object deeper than `maxDepth` opens: its byte offset, if any.
std::optional<size_t> FindTooDeep(std::string_view text, size_t maxDepth = kMaxJsonDepth);

}  // namespace Engine
