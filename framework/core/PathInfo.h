#pragma once
// The record that names where a kind of downloadable or local content lives: a root
// ("main" = the settings' storage root, empty = local copies only, anything else a root of
// its own) and the text appended after the language. The address building on top of it
// belongs to the content loading of framework/scenes, which extends this record.
#include <string>

namespace Vorn {

struct PathInfo {
    std::string prefix;
    std::string postfix;

    PathInfo() = default;
    PathInfo(std::string prefixText, std::string postfixText)
        : prefix(std::move(prefixText)), postfix(std::move(postfixText)) {}

    friend bool operator==(const PathInfo& a, const PathInfo& b) = default;
};

}  // namespace Vorn
