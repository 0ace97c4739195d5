/*
 * Checks text at three levels: markup parsed into styled runs, layout that wraps, truncates,
 * aligns and sizes text inside a rect, and the Text component that turns runs into textured quads.
 * Parsing needs no setup, while the layout and component tests first create a UiScene, because
 * fonts depend on it. Layout results are compared with the rect or with one another, with small
 * tolerances, instead of with exact glyph sizes.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace Engine;
using namespace UiTest;

namespace {

// Flattens the runs into one string, so a single comparison covers their order, text and style. A
// bold run "x" of size 30 becomes "[b 30 x]"; a style that is not set adds nothing, and a colour
// prints with its alpha, as in #FF0000FF.
std::string Describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& r : runs) {
        out += "[";
        if (r.bold) out += "b ";
        if (r.italic) out += "i ";
        if (r.color) out += r.color->ToHex(true) + " ";
        if (r.size) out += std::to_string(r.size) + " ";
        out += r.text + "]";
    }
    return out;
}

}  // namespace

TEST(RichTextParse, TagsNestCloseAndStayLiteralWhenBroken) {
    struct Case {
        const char* markup;
        const char* runs;
    };
    // A tag left open styles the text up to the end. A tag with an unusable value, such as #GG0000
    // or -3, stays as text, and so does its closing tag, since it has nothing to close.
    const Case cases[] = {
        {"plain", "[plain]"},
        {"a <b>bold</b> c", "[a ][b bold][ c]"},
        {"<i>it<b>both</b></i>", "[i it][b i both]"},
        {"<color=#FF0000>red</color>", "[#FF0000FF red]"},
        {"<color=#00FF0080>half</color>", "[#00FF0080 half]"},
        {"<color=yellow>sun</color>", "[#FFFF00FF sun]"},
        {"<size=30>big</size> small", "[30 big][ small]"},
        {"<b>open to the end", "[b open to the end]"},
        {"</b>stray close", "[</b>stray close]"},
        {"<color=#GG0000>bad</color>", "[<color=#GG0000>bad</color>]"},
        {"<size=-3>neg</size>", "[<size=-3>neg</size>]"},
        {"<u>unknown</u>", "[<u>unknown</u>]"},
        {"2 < 3 and 5 > 4", "[2 < 3 and 5 > 4]"},
        {"<b>a<i>b</b>c", "[b a][b i b][c]"},  // closing b also closes the i opened inside it
        {"Зуб <b>болит</b>", "[Зуб ][b болит]"},
    };
    for (const Case& c : cases) EXPECT_EQ(Describe(ParseRichText(c.markup)), c.runs) << c.markup;
    EXPECT_EQ(Describe(ParseRichText("<b>x</b>", false)), "[<b>x</b>]") << "rich text off keeps the markup";

    // Every stray close searched all open tags: 100,000 of each took minutes.
    std::string nested;
    for (int i = 0; i < 100000; ++i) nested += "<i>";
    for (int i = 0; i < 100000; ++i) nested += "</b>";
    const auto runs = ParseRichText(nested);
    // The literal tags all follow the 64 accepted ones and share one style, so they must come out
    // as a single italic run and not as thousands of pieces.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].italic);
    EXPECT_EQ(runs[0].text.substr(0, 6), "<i><i>") << "open tags past the 64th show as text";
}

TEST(TextLayoutTest, WrapsAtSpacesInsideTheRectAndBreaksLongWords) {
    UiScene scene;  // fonts need SDL
    TextSettings s;
    s.fontSize = 20;
    // Keeps lines that go past the rect's height, so the line counts below depend on wrapping
    // alone.
    s.verticalOverflow = VerticalWrapMode::Overflow;
    // Spans x -60..60 and y -100..100; the limits checked below are these edges, not the width and
    // height.
    const Rect rect(-60, -100, 120, 200);
    TextLayoutResult r = LayOutText("brush your teeth every morning", s, rect);
    EXPECT_GE(r.lineCount, 3);
    for (const PlacedRun& run : r.runs) {
        EXPECT_LE(run.rect.XMax(), rect.XMax() + 0.5f) << run.text;
        EXPECT_GE(run.rect.x, rect.x - 0.01f) << run.text;
        EXPECT_NE(run.text.front(), ' ') << "wrapped lines do not start with a space";
    }
    TextLayoutResult word = LayOutText("Supercalifragilisticexpialidocious", s, rect);
    EXPECT_GE(word.lineCount, 2) << "a word wider than the rect breaks inside";
    for (const PlacedRun& run : word.runs) EXPECT_LE(run.rect.XMax(), rect.XMax() + 0.5f);

    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    TextLayoutResult overflow = LayOutText("brush your teeth every morning", s, rect);
    EXPECT_EQ(overflow.lineCount, 1);
    EXPECT_GT(overflow.size.x, rect.width);
    // The text is short enough in height, so fits has to take the width into account too.
    EXPECT_FALSE(overflow.fits);

    TextLayoutResult lines = LayOutText("one\ntwo\n", s, rect);
    EXPECT_EQ(lines.totalLines, 3) << "a trailing newline starts an empty line";
    s.lineSpacing = 2.0f;
    TextLayoutResult spaced = LayOutText("one\ntwo", s, rect);
    // Laid out before lineSpacing changes, with the empty third line included in its height, so a
    // third of it is one plain line height.
    const float lineHeight = lines.size.y / 3;
    // At spacing 2 the second line starts two line heights down and is one high itself: 2 + 1 = 3.
    EXPECT_NEAR(spaced.size.y, 3 * lineHeight, 0.5f) << "the second line starts two lines down";
}

// Leaves the overflow settings at their defaults, under which lines that do not fit the 60-unit
// height are dropped. lineCount then counts the lines kept and totalLines those the text would
// need.
TEST(TextLayoutTest, TruncatesLinesThatDoNotFitAndAligns) {
    UiScene scene;
    TextSettings s;
    s.fontSize = 20;
    const Rect rect(-60, -30, 120, 60);
    TextLayoutResult r = LayOutText("one two three four five six seven", s, rect);
    EXPECT_LT(r.lineCount, r.totalLines);
    EXPECT_FALSE(r.fits);
    EXPECT_LE(r.size.y, rect.height + 0.5f);
    // y points up and rect.y is the bottom edge, so this catches a kept line that hangs out below.
    for (const PlacedRun& run : r.runs) EXPECT_GE(run.rect.y, rect.y - 0.5f);

    s.alignment = TextAnchor::MiddleCenter;
    TextLayoutResult centred = LayOutText("hi", s, rect);
    // A hard stop, because the next lines index the first run.
    ASSERT_EQ(centred.runs.size(), 1u);
    EXPECT_NEAR(centred.runs[0].rect.Center().x, rect.Center().x, 1.0f);
    EXPECT_NEAR(centred.runs[0].rect.Center().y, rect.Center().y, 1.0f);
    s.alignment = TextAnchor::LowerRight;
    TextLayoutResult corner = LayOutText("hi", s, rect);
    EXPECT_NEAR(corner.runs[0].rect.XMax(), rect.XMax(), 1.0f);
    EXPECT_NEAR(corner.runs[0].rect.y, rect.y, 1.0f);
}

// Tests the chosen size from both sides: the text fits at that size and stays within minSize and
// maxSize, and it no longer fits one size up.
TEST(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
    UiScene scene;
    struct Case {
        const char* text;
        Rect rect;
    };
    const Case cases[] = {
        {"Play", {0, 0, 200, 80}},
        {"Brush every tooth, up and down, for two whole minutes!", {0, 0, 220, 90}},
        {"Очень длинное слово и ещё несколько слов", {0, 0, 150, 150}},
    };
    for (const Case& c : cases) {
        TextSettings s;
        s.bestFit = true;
        s.minSize = 6;
        s.maxSize = 72;
        TextLayoutResult r = LayOutText(c.text, s, c.rect);
        EXPECT_TRUE(r.fits) << c.text;
        EXPECT_LE(r.size.y, c.rect.height + 0.5f) << c.text;
        EXPECT_GE(r.fontSize, s.minSize);
        EXPECT_LE(r.fontSize, s.maxSize);
        // At maxSize nothing larger is allowed, so a short text in a roomy rect may still fit one
        // size up without being wrong.
        if (r.fontSize < s.maxSize) {
            TextSettings bigger = s;
            // With best fit left on, the layout would choose a size itself instead of using the
            // one set on the next line.
            bigger.bestFit = false;
            bigger.fontSize = r.fontSize + 1;
            EXPECT_FALSE(LayOutText(c.text, bigger, c.rect).fits) << c.text << ": one size up no longer fits";
        }
    }
}

TEST(TextComponent, DrawsOneQuadPerRunTintedByColour) {
    UiScene scene;
    Canvas& canvas = scene.MakeCanvas();
    Text& text = Child("label", canvas.GetEntity(), {}, {300, 60}).AddComponent<Text>();
    text.SetFontSize(24);
    // Applies where no colour tag does, so the first run should be blue while the tagged one turns
    // red.
    text.SetColor(Color::Blue());
    text.SetText("brush <color=red>red</color> teeth");
    scene.harness.Step();
    UiMesh mesh;
    // Fills a local mesh directly, so the quads can be examined without reading back any pixels.
    text.PopulateMesh(mesh);
    // The tag splits the string into "brush ", "red" and " teeth", which makes three parts. Each
    // is a quad of four vertices, so vertex 0 belongs to the first run and vertex 4 to the second.
    ASSERT_EQ(mesh.Parts().size(), 3u);
    EXPECT_EQ(mesh.Vertices()[0].color, Color32(Color::Blue()));
    EXPECT_EQ(mesh.Vertices()[4].color, Color32(Color::Red()));
    EXPECT_NE(mesh.Parts()[0].texture, nullptr);
    // Same string and size: the same cached texture, whatever the colour.
    EXPECT_EQ(TextTexture("brush ", 24, false, false).get(), mesh.Parts()[0].texture);
}
