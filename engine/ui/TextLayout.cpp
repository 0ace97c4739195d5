/*
 * Breaks text into lines, places each styled run in a rect and renders runs to shared textures.
 * LayOutText parses the markup into runs and calls LayOutAtSize once, or repeatedly when searching
 * for the best fitting size. LayOutAtSize picks a font for each run, lets Break form the lines in
 * pixels, then converts positions back to UI units through pixelScale. TextTexture is called
 * separately with a placed run's text and style, and its cache does not keep textures alive by
 * itself.
 */
#include "engine/ui/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/ui/RichText.h"

namespace Engine {
namespace {

constexpr const char* kItalicPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf";
constexpr const char* kBoldItalicPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf";
// Glyphs beyond this many pixels would make textures larger than any screen.
constexpr int kMaxPixelSize = 512;
constexpr float kMaxRunPixels = 2048.0f;

// Measures in pixels, not UI units. A missing font or a failed measurement counts as zero width.
float Width(const std::string& text, const Font* font) {
    if (!font || text.empty()) return 0.0f;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font->Handle(), text.c_str(), &w, &h) != 0) return 0.0f;
    return static_cast<float>(w);
}

// Reads the UTF-8 length from the lead byte: 0xE2 gives 3. A stray continuation byte counts as 1
// and a sequence cut off at the end is shortened, so callers advance by at least one byte. The
// index must be inside the string.
size_t CodePointLength(std::string_view s, size_t at) {
    const unsigned char c = static_cast<unsigned char>(s[at]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    return std::min(n, s.size() - at);
}

// Cuts a run into pieces at most about kMaxRunPixels wide, at code point boundaries.
std::vector<std::string> SplitWide(const std::string& text, const Font* font) {
    std::vector<std::string> out;
    std::string piece;
    float width = 0.0f;
    for (size_t i = 0; i < text.size();) {
        const size_t n = CodePointLength(text, i);
        const std::string cp = text.substr(i, n);
        const float w = Width(cp, font);
        // The test for an empty piece lets a code point wider than the limit form a piece of its
        // own. Widths are summed per code point, so the total is only close to the measured width
        // of the whole piece.
        if (!piece.empty() && width + w > kMaxRunPixels) {
            out.push_back(std::move(piece));
            piece.clear();
            width = 0.0f;
        }
        piece += cp;
        width += w;
        i += n;
    }
    if (!piece.empty()) out.push_back(std::move(piece));
    return out;
}

// A token of the input. Here and in Segment, run indexes both the runs and the styles vectors,
// which must stay parallel.
struct Piece {
    enum Kind { Word, Space, Newline } kind;
    size_t run;
    std::string text;
};

// The part of one line that comes from a single run, with its width in pixels.
struct Segment {
    size_t run;
    std::string text;
    float width = 0.0f;
};

struct Line {
    std::vector<Segment> segments;
    float width = 0.0f;
    int height = 0;
    int ascent = 0;
};

// The resolved look of a run. The font may be null, in which case pixelSize stands in for its
// metrics.
struct Style {
    int pixelSize;
    bool bold, italic;
    std::shared_ptr<Font> font;
};

struct Laid {
    std::vector<Line> lines;
    float maxWidth = 0.0f;
};

// Works in two passes: the runs are cut into words, spaces and newlines, then these pieces are
// filled into lines greedily. Widths are in pixels, and a wrapWidth of 0 turns wrapping off,
// leaving only explicit newlines to end lines.
Laid Break(const std::vector<TextRun>& runs, const std::vector<Style>& styles, const Style& base, float wrapWidth,
           float lineSpacing) {
    (void)lineSpacing;
    std::vector<Piece> pieces;
    // Pieces do not cross runs, so a word whose style changes halfway becomes two pieces, and a
    // line may wrap between them.
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& t = runs[r].text;
        size_t i = 0;
        while (i < t.size()) {
            if (t[i] == '\n') {
                pieces.push_back({Piece::Newline, r, {}});
                ++i;
            } else if (t[i] == ' ' || t[i] == '\t' || t[i] == '\r') {
                size_t j = i;
                while (j < t.size() && (t[j] == ' ' || t[j] == '\t' || t[j] == '\r')) ++j;
                std::string s = t.substr(i, j - i);
                // A tab counts as one space and carriage returns vanish, so CR LF acts like a
                // single newline.
                std::replace(s.begin(), s.end(), '\t', ' ');
                std::erase(s, '\r');
                if (!s.empty()) pieces.push_back({Piece::Space, r, s});
                i = j;
            } else {
                size_t j = i;
                while (j < t.size() && t[j] != '\n' && t[j] != ' ' && t[j] != '\t' && t[j] != '\r') ++j;
                pieces.push_back({Piece::Word, r, t.substr(i, j - i)});
                i = j;
            }
        }
    }

    Laid out;
    Line line;
    std::vector<Piece> spaces;  // held until a word follows on the same line
    // True while the current line was started by wrapping. Spaces after an explicit newline are
    // kept as indentation, while those after a wrap are dropped.
    bool wrapped = false;
    // Neighbouring pieces of the same run are merged into one segment, so words of one style on a
    // line are placed together instead of one by one.
    auto append = [&](size_t run, const std::string& text, float width) {
        if (!line.segments.empty() && line.segments.back().run == run) {
            line.segments.back().text += text;
            line.segments.back().width += width;
        } else {
            line.segments.push_back({run, text, width});
        }
        line.width += width;
    };
    auto finish = [&] {
        // The held spaces are discarded here, so spaces before a wrap do not widen the line and
        // disturb centre or right alignment. The moved-from line is reset before it is used again.
        out.lines.push_back(std::move(line));
        line = Line{};
        spaces.clear();
    };
    auto spacesWidth = [&] {
        float w = 0.0f;
        for (const Piece& p : spaces) w += Width(p.text, styles[p.run].font.get());
        return w;
    };
    for (const Piece& piece : pieces) {
        if (piece.kind == Piece::Newline) {
            // Spaces before an explicit newline are kept and count towards the line's width,
            // unlike those before a wrap or at the end of the text.
            for (const Piece& s : spaces) append(s.run, s.text, Width(s.text, styles[s.run].font.get()));
            finish();
            wrapped = false;
            continue;
        }
        if (piece.kind == Piece::Space) {
            // Spaces that start a line made by wrapping are dropped.
            if (!(wrapped && line.segments.empty())) spaces.push_back(piece);
            continue;
        }
        const Font* font = styles[piece.run].font.get();
        float w = Width(piece.text, font);
        // With a wrap width of 100, a line of 60, a space of 5 and a word of 40 need 105, so the
        // word moves to a new line. An empty line is not ended here, which would only add a blank
        // one.
        if (wrapWidth > 0.0f && !line.segments.empty() && line.width + spacesWidth() + w > wrapWidth) {
            finish();
            wrapped = true;
        }
        if (wrapWidth > 0.0f && w > wrapWidth - line.width - spacesWidth()) {
            // A word longer than a whole line breaks inside itself.
            std::string rest = piece.text;
            // Each pass takes at least one code point, so the loop ends even when there is no
            // room. With a width of 100 and ten glyphs of 24 pixels each, the parts hold 4, 4 and
            // 2 glyphs, and the last one leaves its line open for the next word.
            while (!rest.empty()) {
                const float room = wrapWidth - line.width - spacesWidth();
                size_t take = 0;
                float takeWidth = 0.0f;
                while (take < rest.size()) {
                    size_t next = take + CodePointLength(rest, take);
                    // The whole prefix is measured each time, not glyph by glyph, so spacing
                    // between glyphs is included.
                    float nw = Width(rest.substr(0, next), font);
                    if (nw > room && take > 0) break;
                    take = next;
                    takeWidth = nw;
                    if (nw > room) break;  // one code point always goes, however wide
                }
                for (const Piece& s : spaces) append(s.run, s.text, Width(s.text, styles[s.run].font.get()));
                spaces.clear();
                append(piece.run, rest.substr(0, take), takeWidth);
                rest.erase(0, take);
                if (!rest.empty()) {
                    finish();
                    wrapped = true;
                }
            }
            continue;
        }
        for (const Piece& s : spaces) append(s.run, s.text, Width(s.text, styles[s.run].font.get()));
        spaces.clear();
        append(piece.run, piece.text, w);
    }
    // A final newline opens one more, empty line: "a\n" gives two lines. Empty text, or text of
    // spaces alone, gives none.
    const bool endedWithNewline = !pieces.empty() && pieces.back().kind == Piece::Newline;
    if (!line.segments.empty() || endedWithNewline) finish();
    for (Line& l : out.lines) {
        // An empty line takes the base font's metrics and so keeps its height. Other lines take
        // the largest height and ascent among their fonts.
        l.height = base.font ? base.font->LineHeight() : base.pixelSize;
        l.ascent = base.font ? base.font->Ascent() : base.pixelSize;
        if (!l.segments.empty()) {
            l.height = 0;
            l.ascent = 0;
            for (const Segment& s : l.segments)
                if (const Font* f = styles[s.run].font.get()) {
                    l.height = std::max(l.height, f->LineHeight());
                    l.ascent = std::max(l.ascent, f->Ascent());
                }
        }
        out.maxWidth = std::max(out.maxWidth, l.width);
    }
    return out;
}

// Lays the runs out at one base size. The rect comes in UI units, is multiplied by scale for the
// pixel work, and the results are divided by it again.
TextLayoutResult LayOutAtSize(const std::vector<TextRun>& runs, const TextSettings& settings, const Rect& rect,
                              int fontSize) {
    TextLayoutResult result;
    result.fontSize = fontSize;
    const float scale = settings.pixelScale > 0.0f ? settings.pixelScale : 1.0f;
    const bool bold = settings.fontStyle == FontStyle::Bold || settings.fontStyle == FontStyle::BoldAndItalic;
    const bool italic = settings.fontStyle == FontStyle::Italic || settings.fontStyle == FontStyle::BoldAndItalic;
    auto pixels = [&](int size) {
        // A size of 14 at scale 1.5 becomes 21 pixels. The lower bound keeps tiny sizes at one
        // pixel.
        return std::clamp(static_cast<int>(std::lround(static_cast<double>(size) * scale)), 1, kMaxPixelSize);
    };
    Style base{pixels(fontSize), bold, italic, UiFont(pixels(fontSize), bold, italic)};
    std::vector<Style> styles;
    for (const TextRun& run : runs) {
        // A run with its own size keeps it whatever fontSize is passed, so best fit changes only
        // the other runs. Markup can add bold or italic but cannot remove what the settings ask
        // for.
        Style s{pixels(run.size > 0 ? run.size : fontSize), bold || run.bold, italic || run.italic, nullptr};
        s.font = UiFont(s.pixelSize, s.bold, s.italic);
        styles.push_back(s);
    }
    const float rectW = rect.width * scale, rectH = rect.height * scale;
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    // Break reads 0 as no wrapping, so a rect without width still gets one pixel when wrapping is
    // on.
    Laid laid = Break(runs, styles, base, wrap ? std::max(1.0f, rectW) : 0.0f, settings.lineSpacing);
    result.totalLines = static_cast<int>(laid.lines.size());

    // Line tops from the first line's top, in pixels.
    std::vector<float> tops;
    float y = 0.0f, bottom = 0.0f;
    size_t shown = 0;
    for (size_t i = 0; i < laid.lines.size(); ++i) {
        const float lineBottom = y + laid.lines[i].height;
        // The half pixel absorbs rounding. Truncation drops whole lines from the first one that
        // does not fit, and if that is the first line nothing is shown.
        if (settings.verticalOverflow == VerticalWrapMode::Truncate && lineBottom > rectH + 0.5f) break;
        tops.push_back(y);
        // Kept apart from y so that line spacing after the last line is not counted. Two 20-pixel
        // lines at spacing 1.5 have tops 0 and 30 and a bottom of 50, while y reaches 60.
        bottom = lineBottom;
        ++shown;
        y += laid.lines[i].height * settings.lineSpacing;
    }
    result.lineCount = static_cast<int>(shown);
    // With wrapping on, only dropped lines make the text not fit; without it the widest line must
    // also stay within the rect.
    result.fits = shown == laid.lines.size() && (wrap || laid.maxWidth <= rectW + 0.5f);
    float shownWidth = 0.0f;
    for (size_t i = 0; i < shown; ++i) shownWidth = std::max(shownWidth, laid.lines[i].width);
    result.size = {shownWidth / scale, bottom / scale};

    const int anchor = static_cast<int>(settings.alignment);
    // The anchor value is read as row times three plus column, so the order of the enum matters: 5
    // gives column 2 and row 1, which is right-aligned and vertically centred.
    const float alignX = (anchor % 3) * 0.5f, alignY = (anchor / 3) * 0.5f;
    // Negative when the text is taller than the rect, so centred text spills out equally above and
    // below.
    const float offsetY = (rectH - bottom) * alignY;
    for (size_t i = 0; i < shown; ++i) {
        const Line& line = laid.lines[i];
        float x = (rectW - line.width) * alignX;
        for (const Segment& s : line.segments) {
            const Style& style = styles[s.run];
            const int ascent = style.font ? style.font->Ascent() : style.pixelSize;
            const int height = style.font ? TTF_FontHeight(style.font->Handle()) : style.pixelSize;
            // Aligns the baselines of mixed sizes: on a line with ascent 20, a run with ascent 12
            // starts 8 pixels lower.
            const float top = offsetY + tops[i] + (line.ascent - ascent);
            // Very wide runs are drawn in pieces: textures many thousand pixels wide are
            // more than some renderers can take.
            std::vector<std::string> pieces = s.width > kMaxRunPixels ? SplitWide(s.text, style.font.get())
                                                                      : std::vector<std::string>{s.text};
            float used = 0.0f;
            for (size_t k = 0; k < pieces.size(); ++k) {
                // The last piece takes what is left of the segment's width, so small errors in the
                // separate measurements do not change the total.
                const float w = pieces.size() == 1 ? s.width
                                : k + 1 == pieces.size() ? std::max(0.0f, s.width - used)
                                                         : Width(pieces[k], style.font.get());
                PlacedRun run;
                run.text = std::move(pieces[k]);
                run.pixelSize = style.pixelSize;
                run.bold = style.bold;
                run.italic = style.italic;
                run.color = runs[s.run].color;
                // Line positions count down from the top while the rect's y counts up. With YMax
                // 50, top 20, height 20 and scale 2, y becomes 50 - 20 = 30.
                run.rect = Rect(rect.x + (x + used) / scale, rect.YMax() - (top + height) / scale, w / scale, height / scale);
                result.runs.push_back(std::move(run));
                used += w;
            }
            x += s.width;
        }
    }
    return result;
}

}  // namespace

std::shared_ptr<Font> UiFont(int pixelSize, bool bold, bool italic) {
    const char* path = bold ? (italic ? kBoldItalicPath : Font::kBoldPath) : (italic ? kItalicPath : Font::kRegularPath);
    return Font::Get(path, pixelSize);
}

TextLayoutResult LayOutText(std::string_view text, const TextSettings& settings, const Rect& rect) {
    const std::vector<TextRun> runs = ParseRichText(text, settings.richText);
    if (!settings.bestFit) return LayOutAtSize(runs, settings, rect, std::max(1, settings.fontSize));
    // The lower limit cannot exceed the upper one: a minimum of 40 with a maximum of 10 searches
    // only size 10.
    int lo = std::max(1, std::min(settings.minSize, settings.maxSize));
    int hi = std::max(lo, settings.maxSize);
    TextLayoutResult best = LayOutAtSize(runs, settings, rect, lo);
    // When even the smallest size does not fit, that layout is used anyway.
    if (!best.fits) return best;
    // Fitting shrinks monotonically with the size, so the largest fit is found by halving.
    while (lo < hi) {
        // Rounds up so that the range always shrinks. With lo 10 and hi 11, rounding down would
        // test 10 again and never finish.
        const int mid = lo + (hi - lo + 1) / 2;
        TextLayoutResult at = LayOutAtSize(runs, settings, rect, mid);
        if (at.fits) {
            lo = mid;
            best = std::move(at);
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

// The cache holds weak pointers, so a texture lives only as long as someone keeps the returned
// pointer. The caches are plain statics without a lock, so calls must not overlap between threads.
std::shared_ptr<Texture> TextTexture(const std::string& text, int pixelSize, bool bold, bool italic) {
    static std::unordered_map<std::string, std::weak_ptr<Texture>> cache;
    static std::unordered_set<std::string> failed;  // reported once, not every frame
    static size_t inserts = 0;
    std::string key = text;
    // The separator keeps text and size apart; without it "a1" at 2 pixels and "a" at 12 would
    // share a key.
    key += '\x1f';
    key += std::to_string(pixelSize);
    key += bold ? 'b' : '-';
    key += italic ? 'i' : '-';
    if (auto it = cache.find(key); it != cache.end())
        if (auto texture = it->second.lock()) return texture;
    if (text.empty() || failed.count(key)) return nullptr;
    auto font = UiFont(pixelSize, bold, italic);
    // A missing font is not added to the failed set, so the next call tries to get it again.
    if (!font) return nullptr;
    // Rendered in white because colour is not part of the key: the mesh colour tints it, and one
    // texture serves runs of different colours.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font->Handle(), text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) {
        Log::Error("Text: cannot render '" + text.substr(0, 80) + (text.size() > 80 ? "...'" : "'") + " at " +
                   std::to_string(pixelSize) + " px: " + TTF_GetError());
        // Bounds the memory used by failures; after a clear, a text that still fails is logged
        // once more.
        if (failed.size() > 1000) failed.clear();
        failed.insert(key);
        return nullptr;
    }
    auto texture = Texture::FromSurface(surface, "Text");
    SDL_FreeSurface(surface);
    // Expired entries are swept every 256 inserts, so text that keeps changing, such as a counter,
    // does not grow the map with dead keys.
    if (++inserts % 256 == 0) std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
    cache[key] = texture;
    return texture;
}

}  // namespace Engine
