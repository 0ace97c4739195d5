#pragma once
// Lays out UI text in a rect: rich-text runs broken into lines (at spaces, or inside a word
// longer than the line), aligned, truncated or let overflow, with best fit picking the
// largest size that fits. Works in screen pixels (the canvas scale times the font size) so
// that text stays sharp at every scale; results come back in rect units.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/Layout.h"

namespace Engine {

class Font;
class Texture;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextSettings {
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
    bool richText = true;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    float pixelScale = 1.0f;  // screen pixels per rect unit

    bool operator==(const TextSettings&) const = default;
};

// One piece of one line in one style.
struct PlacedRun {
    std::string text;
    int pixelSize = 0;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
    Rect rect;  // local rect units, relative to the layout rect's origin
};

struct TextLayoutResult {
    std::vector<PlacedRun> runs;
    int fontSize = 0;        // the size used (best fit's pick), rect units
    int lineCount = 0;       // lines shown
    int totalLines = 0;      // lines before truncation
    Vector2 size;            // extent of the shown lines, rect units
    bool fits = true;        // nothing truncated and, without wrap, no line wider than the rect
};

// `rect` is the text's local rect; runs are placed inside it.
TextLayoutResult LayOutText(std::string_view text, const TextSettings& settings, const Rect& rect);

// The face of a style at a pixel size (DejaVu Sans, bold and oblique variants).
std::shared_ptr<Font> UiFont(int pixelSize, bool bold, bool italic);

// White text textures, cached per string, pixel size and style; tinted by vertex colour when
// drawn, so colour changes never re-render. Entries live while someone holds them.
std::shared_ptr<Texture> TextTexture(const std::string& text, int pixelSize, bool bold, bool italic);

}  // namespace Engine
