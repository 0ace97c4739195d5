#pragma once
// Fonts by size, and text drawn into textures. The bundled faces are DejaVu Sans and DejaVu
// Sans Bold (fonts-dejavu-core): UTF-8 with Latin, Cyrillic and Greek.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/render/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace Engine {

class Font {
public:
    static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // Cached by face and size (pixels); null (logged) when the face cannot be opened or the
    // size is not positive.
    static std::shared_ptr<Font> Get(int size, bool bold = false);
    static std::shared_ptr<Font> Get(const std::string& path, int size);
    // Drops every cached font (fonts still held elsewhere stay usable).
    static void ClearCache();
    ~Font();

    int Size() const { return size_; }
    int LineHeight() const;
    int Ascent() const;
    // Pixel size of one line; (0, height) for an empty text.
    Vector2 Measure(std::string_view text) const;
    TTF_Font* Handle() const { return font_; }

private:
    Font() = default;
    TTF_Font* font_ = nullptr;
    int size_ = 0;
};

struct TextStyle {
    int size = 32;
    bool bold = false;
    Color color = Color::White();
    // > 0: wrap into lines no wider than this many pixels (at spaces, or inside a long word).
    int wrapWidth = 0;
};

// Appends the UTF-8 bytes of one code point.
void AppendUtf8(std::string& out, char32_t code);

// A texture holding the text in the colour; transparent around the glyphs. Null (logged) when
// the font is missing; an empty text gives a 1x1 transparent texture.
std::shared_ptr<Texture> RenderText(std::string_view utf8, const TextStyle& style = {});

}  // namespace Engine
