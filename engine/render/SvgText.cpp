/*
 * Finds the text elements of an SVG document by plain string search and blits each one as a single
 * run of glyphs onto a picture that already holds the shapes. DrawSvgTexts reads the root tag once
 * to get one scale and one offset from document units to picture pixels, then walks the elements
 * in document order. For each it takes position, font and paint from the tag through the attribute
 * helpers, and the words from between the tags. A missing or unreadable value falls back to a
 * default instead of failing. Nothing is kept between calls; the result is the changed surface.
 */
#include "engine/render/SvgText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Font.h"

namespace Engine {
namespace {

// The value of attribute `name` in a tag's text (between "<tag" and ">"), or of the same key
// in its style attribute.
std::optional<std::string> Attribute(std::string_view tag, std::string_view name) {
    // The name can also turn up inside a longer one, so a hit that fails the tests below moves the
    // search on: in ' fill-opacity="0.5" opacity="1"' the first "opacity" follows a '-', and the
    // second one is taken.
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const bool starts = at > 0 && (std::isspace(static_cast<unsigned char>(tag[at - 1])) != 0);
        size_t p = at + name.size();
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        if (!starts || p >= tag.size() || tag[p] != '=') continue;
        ++p;
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) continue;
        // The closing quote must be of the same kind as the opening one, so a value may hold the
        // other kind.
        const size_t end = tag.find(tag[p], p + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return std::string(tag.substr(p + 1, end - p - 1));
    }
    // The test for "style" ends the recursion: a lookup of the style attribute must not look
    // inside a style attribute again.
    if (const auto style = name == "style" ? std::nullopt : Attribute(tag, "style")) {
        // "key: value; key: value"
        size_t at = 0;
        while (at < style->size()) {
            size_t end = style->find(';', at);
            if (end == std::string::npos) end = style->size();
            const std::string entry = style->substr(at, end - at);
            const size_t colon = entry.find(':');
            if (colon != std::string::npos) {
                std::string key = entry.substr(0, colon);
                // For a key of blanks alone this search gives npos and the whole key is erased; in
                // the next statement npos + 1 wraps to 0, which suits the empty string.
                key.erase(0, key.find_first_not_of(" \t\n"));
                key.erase(key.find_last_not_of(" \t\n") + 1);
                if (key == name) {
                    std::string value = entry.substr(colon + 1);
                    value.erase(0, value.find_first_not_of(" \t\n"));
                    value.erase(value.find_last_not_of(" \t\n") + 1);
                    return value;
                }
            }
            at = end + 1;
        }
    }
    return std::nullopt;
}

// The first number of a value ("12", "12px", "1 2 3"); `fallback` when there is none.
float Number(const std::optional<std::string>& value, float fallback) {
    if (!value) return fallback;
    const char* begin = value->c_str();
    char* end = nullptr;
    // strtof stops at the first character that cannot belong to a number, so "12px" gives 12; on
    // "px" it does not move and the fallback is used. It also accepts "inf" and "nan", which
    // isfinite sends to the fallback.
    const float n = std::strtof(begin, &end);
    return end != begin && std::isfinite(n) ? n : fallback;
}

// An empty result means paint nothing, which callers must keep apart from an unknown colour.
std::optional<SDL_Color> ParseColor(std::string value) {
    value.erase(0, value.find_first_not_of(" \t"));
    value.erase(value.find_last_not_of(" \t") + 1);
    std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::tolower(c); });
    if (value == "none" || value == "transparent") return std::nullopt;
    // Relies on the lower-casing above: 'b' gives 98 - 97 + 10 = 11.
    auto hex = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
    const bool allHex = value.size() > 1 && value[0] == '#' &&
                        std::all_of(value.begin() + 1, value.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
    // A short-form digit stands for itself twice, and 17 = 16 + 1 repeats it: "#f80" gives 15 * 17
    // = 255, 8 * 17 = 136 and 0.
    if (allHex && value.size() == 4)
        return SDL_Color{static_cast<Uint8>(hex(value[1]) * 17), static_cast<Uint8>(hex(value[2]) * 17),
                         static_cast<Uint8>(hex(value[3]) * 17), 255};
    if (allHex && value.size() == 7)
        return SDL_Color{static_cast<Uint8>(hex(value[1]) * 16 + hex(value[2])),
                         static_cast<Uint8>(hex(value[3]) * 16 + hex(value[4])),
                         static_cast<Uint8>(hex(value[5]) * 16 + hex(value[6])), 255};
    struct Named {
        const char* name;
        SDL_Color color;
    };
    static const Named names[] = {{"black", {0, 0, 0, 255}},       {"white", {255, 255, 255, 255}},
                                  {"red", {255, 0, 0, 255}},       {"green", {0, 128, 0, 255}},
                                  {"blue", {0, 0, 255, 255}},      {"yellow", {255, 255, 0, 255}},
                                  {"orange", {255, 165, 0, 255}},  {"gray", {128, 128, 128, 255}},
                                  {"grey", {128, 128, 128, 255}}};
    for (const Named& n : names)
        if (value == n.name) return n.color;
    return SDL_Color{0, 0, 0, 255};  // what the rasterizer does with colours it does not know
}

// The element's text: tags inside it (tspan) dropped, the common entities decoded, runs of
// white space made one space, as SVG lays out text by default.
std::string Content(std::string_view inner) {
    std::string text;
    for (size_t i = 0; i < inner.size(); ++i) {
        const char c = inner[i];
        if (c == '<') {
            const size_t end = inner.find('>', i);
            if (end == std::string_view::npos) break;
            i = end;
            continue;
        }
        if (c == '&') {
            const size_t end = inner.find(';', i);
            // The limit keeps a bare '&' from pairing with a semicolon far away. "&#x1F600;" still
            // passes, its semicolon being exactly 8 places on.
            if (end != std::string_view::npos && end - i <= 8) {
                const std::string_view entity = inner.substr(i + 1, end - i - 1);
                long code = -1;
                if (entity == "amp") code = '&';
                else if (entity == "lt") code = '<';
                else if (entity == "gt") code = '>';
                else if (entity == "quot") code = '"';
                else if (entity == "apos") code = '\'';
                else if (entity.size() > 1 && entity[0] == '#')
                    code = entity[1] == 'x' ? std::strtol(std::string(entity.substr(2)).c_str(), nullptr, 16)
                                            : std::strtol(std::string(entity.substr(1)).c_str(), nullptr, 10);
                // What is not decoded falls through and stays as typed. "&#65;" gives 65, an 'A';
                // i then stands on the semicolon, which the loop steps over.
                if (code > 0 && code < 0x110000) {
                    AppendUtf8(text, static_cast<char32_t>(code));
                    i = end;
                    continue;
                }
            }
        }
        const bool space = std::isspace(static_cast<unsigned char>(c)) != 0;
        // Drops white space at the start and after a space, so "  a \n b " becomes "a b ", and the
        // trim after the loop takes the last space.
        if (space && (text.empty() || text.back() == ' ')) continue;
        text += space ? ' ' : c;
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

void DrawSvgTexts(std::string_view svg, SDL_Surface* picture) {
    if (!picture || picture->w <= 0 || picture->h <= 0) return;
    const size_t svgAt = svg.find("<svg");
    if (svgAt == std::string_view::npos || svg.find("<text", svgAt) == std::string_view::npos) return;
    const size_t svgEnd = svg.find('>', svgAt);
    if (svgEnd == std::string_view::npos) return;
    const std::string_view root = svg.substr(svgAt + 4, svgEnd - svgAt - 4);

    // Document units onto the picture: the viewBox fits the document's width and height
    // centred (the default preserveAspectRatio), and the document fits the picture.
    float box[4] = {0, 0, 0, 0};
    if (const auto viewBox = Attribute(root, "viewBox")) {
        const char* p = viewBox->c_str();
        // Parsing stops at the first thing that is no number and leaves the rest 0: "0 0 100" ends
        // with a height of 0 and counts below as no viewBox.
        for (float& v : box) {
            char* end = nullptr;
            v = std::strtof(p, &end);
            if (end == p) break;
            p = end;
            while (*p == ',' || std::isspace(static_cast<unsigned char>(*p))) ++p;
        }
    }
    const float width = Number(Attribute(root, "width"), box[2] > 0 ? box[2] : static_cast<float>(picture->w));
    const float height = Number(Attribute(root, "height"), box[3] > 0 ? box[3] : static_cast<float>(picture->h));
    // Without a usable viewBox the document's own size serves as the box, which makes fit 1. The
    // negated form also catches NaN, which compares false.
    if (!(box[2] > 0 && box[3] > 0)) {
        box[0] = box[1] = 0;
        box[2] = width;
        box[3] = height;
    }
    if (!(width > 0 && height > 0)) return;
    // A viewBox of 0 0 100 50 in a 200 x 200 document has fit min(2, 4) = 2; on a 400 x 400
    // picture toPicture is 2, so scale is 4. The box fills 200 x 100 units, leaving offsetX 0 and
    // offsetY (200 - 100) * 0.5 * 2 = 100.
    const float fit = std::min(width / box[2], height / box[3]);
    const float toPicture = std::min(static_cast<float>(picture->w) / width, static_cast<float>(picture->h) / height);
    const float scale = fit * toPicture;
    const float offsetX = ((width - box[2] * fit) * 0.5f - box[0] * fit) * toPicture;
    const float offsetY = ((height - box[3] * fit) * 0.5f - box[1] * fit) * toPicture;

    for (size_t at = svg.find("<text", svgEnd); at != std::string_view::npos; at = svg.find("<text", at + 5)) {
        const size_t tagEnd = svg.find('>', at);
        if (tagEnd == std::string_view::npos) break;
        // Rejects longer names that begin the same way, such as "<textPath".
        if (at + 5 < svg.size() && !std::isspace(static_cast<unsigned char>(svg[at + 5])) && svg[at + 5] != '>') continue;
        const std::string_view tag = svg.substr(at + 5, tagEnd - at - 5);
        if (!tag.empty() && tag.back() == '/') continue;  // <text/>: nothing to draw
        const size_t close = svg.find("</text>", tagEnd);
        // Later elements would need a closing tag beyond this point too, so the search can end.
        if (close == std::string_view::npos) break;
        const std::string text = Content(svg.substr(tagEnd + 1, close - tagEnd - 1));
        if (text.empty()) continue;

        const auto fill = Attribute(tag, "fill");
        const std::optional<SDL_Color> colour = ParseColor(fill.value_or("black"));
        if (!colour) continue;
        const float opacity = std::clamp(Number(Attribute(tag, "fill-opacity"), 1.0f), 0.0f, 1.0f) *
                              std::clamp(Number(Attribute(tag, "opacity"), 1.0f), 0.0f, 1.0f);
        // The font is opened at its final pixel size, so the glyphs need no scaling: the default
        // 16 at scale 4 asks for 64.
        const int size = static_cast<int>(std::lround(Number(Attribute(tag, "font-size"), 16.0f) * scale));
        if (size <= 0 || size > 2048 || opacity <= 0.0f) continue;
        const std::string weight = Attribute(tag, "font-weight").value_or("normal");
        // A word such as "normal" holds no number and counts as 400, which is not bold.
        const bool bold = weight == "bold" || weight == "bolder" || Number(weight, 400.0f) >= 600.0f;
        const std::shared_ptr<Font> font = Font::Get(size, bold);
        if (!font) return;  // logged by the font cache
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font->Handle(), text.c_str(), *colour);
        if (!glyphs) {
            Log::Warning(std::string("SVG text: cannot draw '") + text + "': " + TTF_GetError());
            continue;
        }
        const std::string anchor = Attribute(tag, "text-anchor").value_or("start");
        // The anchor shift is in picture pixels and needs the rendered width, so it comes after
        // the glyphs are made.
        float x = offsetX + Number(Attribute(tag, "x"), 0.0f) * scale;
        if (anchor == "middle") x -= static_cast<float>(glyphs->w) * 0.5f;
        else if (anchor == "end") x -= static_cast<float>(glyphs->w);
        const float baseline = offsetY + Number(Attribute(tag, "y"), 0.0f) * scale;
        // SVG's y is the baseline while a blit wants the top edge, hence the ascent is taken off:
        // baseline 140 with an ascent of 48 starts at 92. SDL ignores the width and height given
        // here.
        SDL_Rect where{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(baseline)) - font->Ascent(), 0, 0};
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
        // The alpha mod multiplies the glyphs' own alpha, so soft edges stay soft; opacities of
        // 0.5 and 0.5 give 0.25, a mod of 64.
        SDL_SetSurfaceAlphaMod(glyphs, static_cast<Uint8>(std::lround(opacity * 255.0f)));
        SDL_BlitSurface(glyphs, nullptr, picture, &where);
        SDL_FreeSurface(glyphs);
    }
}

}  // namespace Engine
