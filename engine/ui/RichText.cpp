/*
 * Turns marked-up text into a list of styled runs in one left-to-right pass. Plain characters
 * gather in a pending buffer under the current style; an accepted tag first flushes that buffer as
 * a run, then changes the style. A stack remembers the style to return to when a tag closes.
 * Whatever is not accepted as a tag goes into the same buffer as ordinary characters, so parsing
 * has no failure result.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>

namespace Engine {
namespace {

struct Style {
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
    int size = 0;
};

enum class Tag { Bold, Italic, Color, Size };

// The cast to unsigned char is needed because tolower is undefined for negative values, which
// bytes of non-ASCII text can give where char is signed.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// Matches without regard to case by lowering the name first, so table entries must be written in
// lower case to be found. Named colours come out fully opaque.
std::optional<Color> NamedColor(std::string_view name) {
    struct Named {
        const char* name;
        uint8_t r, g, b;
    };
    static const Named table[] = {
        {"black", 0, 0, 0},        {"white", 255, 255, 255},   {"red", 255, 0, 0},        {"green", 0, 128, 0},
        {"lime", 0, 255, 0},       {"blue", 0, 0, 255},        {"yellow", 255, 255, 0},   {"cyan", 0, 255, 255},
        {"aqua", 0, 255, 255},     {"magenta", 255, 0, 255},   {"fuchsia", 255, 0, 255},  {"grey", 128, 128, 128},
        {"gray", 128, 128, 128},   {"orange", 255, 165, 0},    {"purple", 128, 0, 128},   {"brown", 165, 42, 42},
        {"navy", 0, 0, 128},       {"teal", 0, 128, 128},      {"maroon", 128, 0, 0},     {"olive", 128, 128, 0},
        {"silver", 192, 192, 192}, {"darkblue", 0, 0, 160},    {"lightblue", 173, 216, 230}, {"pink", 255, 192, 203},
    };
    const std::string lower = Lower(name);
    for (const Named& n : table)
        if (lower == n.name) return Color32{n.r, n.g, n.b, 255};
    return std::nullopt;
}

constexpr size_t kMaxOpenTags = 64;

std::vector<TextRun> ParseRichText(std::string_view text, bool richText) {
    std::vector<TextRun> runs;
    if (!richText) {
        if (text.empty()) return runs;
        TextRun run;
        run.text = std::string(text);
        runs.push_back(std::move(run));
        return runs;
    }
    std::vector<std::pair<Tag, Style>> stack;  // the style before each open tag
    Style style;
    std::string pending;
    // Has to run before style changes, since the pending text belongs to the style that was in
    // force while it was read.
    auto flush = [&] {
        if (pending.empty()) return;
        TextRun run{pending, style.bold, style.italic, style.color, style.size};
        // Joins neighbours that look the same: "<b>a</b><b>b</b>" yields a single bold run "ab",
        // not two.
        if (!runs.empty() && runs.back().SameStyle(run)) runs.back().text += pending;
        else runs.push_back(std::move(run));
        pending.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            pending += text[i++];
            continue;
        }
        const size_t close = text.find('>', i + 1);
        if (close == std::string_view::npos) {
            pending += text.substr(i);
            break;
        }
        const std::string_view body = text.substr(i + 1, close - i - 1);
        bool ok = false;
        if (!body.empty() && body[0] == '/') {
            const std::string name = Lower(body.substr(1));
            Tag tag;
            bool known = true;
            if (name == "b") tag = Tag::Bold;
            else if (name == "i") tag = Tag::Italic;
            else if (name == "color") tag = Tag::Color;
            else if (name == "size") tag = Tag::Size;
            else known = false;
            // Closes the innermost open tag of that kind, and everything opened inside it.
            for (size_t k = stack.size(); known && k-- > 0;) {
                if (stack[k].first != tag) continue;
                flush();
                // Restoring the saved style also undoes tags opened later: in "<b><i>x</b>y" the y
                // is plain, and a following "</i>" finds nothing open and stays literal.
                style = stack[k].second;
                stack.resize(k);
                ok = true;
                break;
            }
        } else {
            const size_t eq = body.find('=');
            const std::string name = Lower(body.substr(0, eq));
            const std::string_view value = eq == std::string_view::npos ? std::string_view() : body.substr(eq + 1);
            Style next = style;
            Tag tag{};
            // Bold and italic take no value, so "<b=1>" is not a tag.
            if (name == "b" && eq == std::string_view::npos) {
                next.bold = true;
                tag = Tag::Bold;
                ok = true;
            } else if (name == "i" && eq == std::string_view::npos) {
                next.italic = true;
                tag = Tag::Italic;
                ok = true;
            } else if (name == "color" && !value.empty()) {
                std::optional<Color> c = value[0] == '#' ? Color::FromHex(value) : NamedColor(value);
                // Only # with 6 or 8 digits is accepted, whatever other lengths FromHex may read.
                if (value[0] == '#' && value.size() != 7 && value.size() != 9) c.reset();
                if (c) {
                    next.color = c;
                    tag = Tag::Color;
                    ok = true;
                }
            } else if (name == "size" && !value.empty()) {
                int size = 0;
                auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
                // The number must fill the whole value, so "12px" is refused, as are zero,
                // negative and overflowing sizes.
                if (error == std::errc() && end == value.data() + value.size() && size > 0) {
                    next.size = size;
                    tag = Tag::Size;
                    ok = true;
                }
            }
            // Past this many open tags the rest show as text: every stray closing tag searches
            // the open ones, which a text of nested tags alone would make quadratic.
            if (ok && stack.size() >= kMaxOpenTags) ok = false;
            if (ok) {
                flush();
                // Saves the style from before this tag; next becomes current only afterwards.
                stack.emplace_back(tag, style);
                style = next;
            }
        }
        if (ok) {
            i = close + 1;
        } else {
            // Only the '<' is taken as text and scanning resumes right behind it, so a real tag
            // further on is still found: in "a < b <b>x</b>" the first candidate body is " b <b",
            // which fails, yet the later "<b>" works.
            pending += '<';
            ++i;
        }
    }
    flush();
    return runs;
}

}  // namespace Engine
