#pragma once
// The rich-text markup of UI texts: <b>, <i>, <color=#RRGGBB> / <color=#RRGGBBAA> /
// <color=name>, <size=N>, each closed by its </tag>. Tags nest; an unclosed tag lasts to the
// end; a closing tag without its opening one, an unknown tag or a malformed one (a bad colour,
// a size that is no positive number) is kept as literal text, so a typo shows instead of
// swallowing words.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Color.h"

namespace Engine {

struct TextRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;  // none: the text's own colour
    int size = 0;                // 0: the text's own size

    bool SameStyle(const TextRun& o) const { return bold == o.bold && italic == o.italic && color == o.color && size == o.size; }
};

// Runs of equal style in order; with richText off, one run holding the text as is.
std::vector<TextRun> ParseRichText(std::string_view text, bool richText = true);
// Colour names the markup knows (red, green, blue, white, black, yellow, orange, ...).
std::optional<Color> NamedColor(std::string_view name);

}  // namespace Engine
