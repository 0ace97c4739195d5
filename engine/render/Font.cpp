/*
 * Opens fonts through SDL_ttf, shares them by path and size, and uses them to measure text or draw
 * it into textures. RenderText asks Font::Get for a font, which starts SDL_ttf on a cache miss if
 * needed, then renders to an SDL surface and turns that into a Texture. The cache holds owning
 * pointers, so a font stays open even while nobody else uses it.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/SdlLifetime.h"

namespace Engine {
namespace {

std::map<std::pair<std::string, int>, std::shared_ptr<Font>>& Cache() {
    static std::map<std::pair<std::string, int>, std::shared_ptr<Font>> cache;
    return cache;
}

bool EnsureTtf() {
    detail::QuitSdlAtExit();
    if (TTF_WasInit() > 0) return true;
    if (TTF_Init() != 0) {
        Log::Error(std::string("Font: cannot start SDL_ttf: ") + TTF_GetError());
        return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<Font> Font::Get(int size, bool bold) { return Get(bold ? kBoldPath : kRegularPath, size); }

std::shared_ptr<Font> Font::Get(const std::string& path, int size) {
    if (size <= 0) {
        Log::Error("Font: size must be > 0, got " + std::to_string(size));
        return nullptr;
    }
    auto key = std::make_pair(path, size);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    if (!EnsureTtf()) return nullptr;
    TTF_Font* handle = TTF_OpenFont(path.c_str(), size);
    // A failed open is not cached, so the next call for the same key tries again.
    if (!handle) {
        Log::Error("Font: cannot open '" + path + "': " + TTF_GetError());
        return nullptr;
    }
    auto font = std::shared_ptr<Font>(new Font());
    font->font_ = handle;
    font->size_ = size;
    cache[key] = font;
    return font;
}

void Font::ClearCache() { Cache().clear(); }

Font::~Font() {
    // Once SDL_ttf has shut down, its handles must not be closed any more, and a font held in the
    // static cache or by a caller can live that long.
    if (font_ && TTF_WasInit() > 0) TTF_CloseFont(font_);
}

int Font::LineHeight() const { return TTF_FontLineSkip(font_); }
int Font::Ascent() const { return TTF_FontAscent(font_); }

Vector2 Font::Measure(std::string_view text) const {
    if (text.empty()) return {0.0f, static_cast<float>(TTF_FontHeight(font_))};
    // The view may not end in a zero byte, which SDL_ttf needs, so copy it.
    std::string s(text);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font_, s.c_str(), &w, &h) != 0) return {};
    return {static_cast<float>(w), static_cast<float>(h)};
}

// The lead byte tells the length and each following byte carries six bits. U+20AC takes three
// bytes: 0xE0 | 0x02, 0x80 | 0x02 and 0x80 | 0x2C give E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::shared_ptr<Texture> RenderText(std::string_view utf8, const TextStyle& style) {
    auto font = Font::Get(style.size, style.bold);
    if (!font) return nullptr;
    // Comes after the font check, so a missing font gives null even for an empty text.
    if (utf8.empty()) return std::make_shared<Texture>(1, 1, "text");
    std::string text(utf8);
    Color32 c(style.color.Clamped01());
    SDL_Color color{c.r, c.g, c.b, c.a};
    SDL_Surface* surface = style.wrapWidth > 0
                               ? TTF_RenderUTF8_Blended_Wrapped(font->Handle(), text.c_str(), color,
                                                                static_cast<Uint32>(style.wrapWidth))
                               : TTF_RenderUTF8_Blended(font->Handle(), text.c_str(), color);
    if (!surface) {
        Log::Error(std::string("Font: cannot draw text: ") + TTF_GetError());
        return nullptr;
    }
    auto texture = Texture::FromSurface(surface, "text");
    // The surface is still ours to free, whether or not the texture was made.
    SDL_FreeSurface(surface);
    return texture;
}

}  // namespace Engine
