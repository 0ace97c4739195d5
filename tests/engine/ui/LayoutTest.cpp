/*
 * Runs rect placement, canvas scaling and layout groups and compares the results with numbers
 * worked out by hand. Most tests build a tree under a canvas, call Step so that sizes and
 * positions are computed, and then read ScreenRect (pixels, origin at the lower left) or GetRect
 * (canvas units). After a change to the tree or the screen they step again before reading. The
 * scaler's formula is also tested alone through ComputeScaleFactor, with no scene.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace Engine;
using namespace UiTest;

namespace {

// Loops share these checks, so the text passed in what is the way to tell which case failed.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

}  // namespace

TEST(CanvasLayout, AnchorsAndPivotsPlaceRectsInTheScreenSizedRoot) {
    UiScene scene(320, 240);
    Canvas& canvas = scene.MakeCanvas();
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, position, size;
        Rect screen;
    };
    // In the top-left case the anchor is (0, 240), the position moves the pivot to (10, 220), and
    // a pivot on the box's top edge puts its lower edge at 220 - 40 = 180. Between separated
    // anchors the size delta is added to the anchored span, so the stretched case is 320 - 40 =
    // 280 wide and 240 - 20 = 220 high.
    const Case cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {110, 95, 100, 50}},
        {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {60, 40}, {10, 180, 60, 40}},
        {"bottom-right corner, pivot bottom-right", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {30, 30}, {285, 5, 30, 30}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {20, 10, 280, 220}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {0, 210, 320, 30}},
    };
    // Filled in the order of cases, because the checks below pair the two by index; entry 3 is the
    // stretched rect read again after the resize.
    std::vector<RectTransform*> rects;
    for (const Case& c : cases) {
        Entity& e = Entity::Create(c.name, &canvas.GetEntity(), true);
        RectTransform& r = *e.GetRectTransform();
        r.SetAnchorMin(c.anchorMin);
        r.SetAnchorMax(c.anchorMax);
        r.SetPivot(c.pivot);
        r.SetAnchoredPosition(c.position);
        r.SetSizeDelta(c.size);
        rects.push_back(&r);
    }
    scene.harness.Step();
    for (size_t i = 0; i < std::size(cases); ++i) ExpectRect(ScreenRect(*rects[i]), cases[i].screen, cases[i].name);

    // The root follows the screen when it changes shape.
    ASSERT_TRUE(scene.display->Resize(240, 320));
    // The rects' own settings are untouched; the new root size alone gives 240 - 40 = 200 and 320
    // - 20 = 300.
    scene.harness.Step();
    ExpectRect(ScreenRect(*rects[3]), {20, 10, 200, 300}, "stretched after the turn to portrait");
}

TEST(CanvasScalerTest, ScaleWithScreenSizeOnOddScreenShapes) {
    // Reference 1280x720; factors per screen and match (0 width, 0.5 both, 1 height).
    struct Case {
        int w, h;
        float match;
        float factor;
    };
    // The width factor is w / 1280 and the height factor h / 720. For 720x1280 they are 0.5625 and
    // 1.7777778, and a match of 0.5 gives the square root of their product, 1, where a plain
    // average would give 1.17.
    const Case cases[] = {
        {1280, 720, 0.0f, 1.0f},         {1280, 720, 1.0f, 1.0f},
        {720, 1280, 0.0f, 0.5625f},      {720, 1280, 1.0f, 1.7777778f},  {720, 1280, 0.5f, 1.0f},
        {2436, 1125, 0.0f, 1.903125f},   {2436, 1125, 1.0f, 1.5625f},
        {2436, 1125, 0.5f, 1.7244566f},  // sqrt(1.903125 * 1.5625): halfway in log space
    };
    for (const Case& c : cases) {
        UiScene scene(c.w, c.h);
        Canvas& canvas = scene.MakeCanvas();
        auto& scaler = canvas.GetEntity().AddComponent<CanvasScaler>();
        scaler.SetScaleMode(ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({1280, 720});
        scaler.SetMatchWidthOrHeight(c.match);
        // Anchors and pivot all move to the upper right corner, so a wrong root size or scale
        // would show as a shifted box.
        Image& corner = Box("corner", canvas.GetEntity(), {}, {100, 100});
        corner.GetRectTransform().SetAnchorMin({1, 1});
        corner.GetRectTransform().SetAnchorMax({1, 1});
        corner.GetRectTransform().SetPivot({1, 1});
        scene.harness.Step();
        const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h) + " match " + std::to_string(c.match);
        EXPECT_NEAR(canvas.ScaleFactor(), c.factor, 1e-4f) << what;
        const Vector2 size = canvas.GetEntity().GetRectTransform()->GetRect().Size();
        // The root's size is in canvas units: at 720x1280 with match 1 it is 720 / 1.7777778 = 405
        // wide and 720 high.
        EXPECT_NEAR(size.x, c.w / canvas.ScaleFactor(), 0.01f) << what;
        EXPECT_NEAR(size.y, c.h / canvas.ScaleFactor(), 0.01f) << what;
        // A 100-unit corner box is 100 x factor pixels and stays in the screen's corner.
        const float side = 100 * canvas.ScaleFactor();
        ExpectRect(ScreenRect(corner.GetRectTransform()), {c.w - side, c.h - side, side, side}, what);
    }
}

TEST(CanvasScalerTest, ExpandShowsAllOfTheReferenceAndShrinkFillsTheScreen) {
    CanvasScaler scaler;
    scaler.SetScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1280, 720});
    // Expand picks the smaller factor, so the reference fits along both axes; Shrink picks the
    // larger, so the canvas exceeds the reference along neither.
    scaler.SetScreenMatchMode(ScreenMatchMode::Expand);
    EXPECT_NEAR(scaler.ComputeScaleFactor({720, 1280}), 0.5625f, 1e-5f);
    EXPECT_NEAR(scaler.ComputeScaleFactor({2436, 1125}), 1.5625f, 1e-5f);
    scaler.SetScreenMatchMode(ScreenMatchMode::Shrink);
    EXPECT_NEAR(scaler.ComputeScaleFactor({720, 1280}), 1.7777778f, 1e-5f);
    EXPECT_NEAR(scaler.ComputeScaleFactor({2436, 1125}), 1.903125f, 1e-5f);
    // In this mode the screen size passed in has no influence: the factor set by hand comes back.
    scaler.SetScaleMode(ScaleMode::ConstantPixelSize);
    scaler.SetScaleFactor(2.0f);
    EXPECT_EQ(scaler.ComputeScaleFactor({720, 1280}), 2.0f);
}

TEST(LayoutGroups, HorizontalSharesSpaceByPreferredAndFlexibleSizes) {
    UiScene scene(320, 240);
    Canvas& canvas = scene.MakeCanvas();
    Entity& row = Child("row", canvas.GetEntity(), {0, 0}, {300, 50});
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.SetPadding({10, 10, 5, 5});
    group.SetSpacing(10);
    // With forced expansion off, the flexible weights alone split the surplus, and cell 0 with
    // weight 0 stays at its preferred 40.
    group.SetChildForceExpandWidth(false);
    std::vector<RectTransform*> cells;
    const float preferred[] = {40, 60, 20};
    const float flexible[] = {0, 1, 3};
    for (int i = 0; i < 3; ++i) {
        Entity& cell = Child("cell" + std::to_string(i), row, {}, {1, 1});
        auto& element = cell.AddComponent<LayoutElement>();
        element.SetPreferredWidth(preferred[i]);
        element.SetFlexibleWidth(flexible[i]);
        cells.push_back(cell.GetRectTransform());
    }
    scene.harness.Step();
    // Inner width 280 minus 2 spacings = 260; preferred take 120, the 140 left goes 1:3.
    EXPECT_NEAR(cells[0]->GetRect().width, 40, 0.01f);
    EXPECT_NEAR(cells[1]->GetRect().width, 60 + 35, 0.01f);
    EXPECT_NEAR(cells[2]->GetRect().width, 20 + 105, 0.01f);
    const Rect rowRect = ScreenRect(*row.GetRectTransform());
    EXPECT_NEAR(ScreenRect(*cells[0]).x, rowRect.x + 10, 0.01f);
    EXPECT_NEAR(ScreenRect(*cells[1]).x, rowRect.x + 10 + 40 + 10, 0.01f);
    // Heights: force-expanded to the inner height.
    EXPECT_NEAR(cells[2]->GetRect().height, 40, 0.01f);

    // A child switched off leaves the row; the rest re-share without being told.
    cells[1]->GetEntity().SetActive(false);
    scene.harness.Step();
    // Two cells leave one spacing, so 280 - 10 = 270; their preferred widths take 60 and the
    // remaining 210 goes to the one cell with a weight, making it 230.
    EXPECT_NEAR(cells[2]->GetRect().width, 20 + (270 - 60) * 1.0f, 0.01f);
}

TEST(LayoutGroups, VerticalAlignsFixedSizeChildrenAndFitterWrapsThem) {
    UiScene scene(320, 240);
    Canvas& canvas = scene.MakeCanvas();
    Entity& column = Child("column", canvas.GetEntity(), {0, 0}, {200, 10});
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    // The group places the children but leaves their own sizes, which then feed its preferred
    // height: 30 + 4 + 20 = 54.
    group.SetChildControlWidth(false);
    group.SetChildControlHeight(false);
    group.SetChildForceExpandHeight(false);
    group.SetSpacing(4);
    group.SetChildAlignment(TextAnchor::UpperCenter);
    auto& fitter = column.AddComponent<ContentSizeFitter>();
    // The fitter replaces the column's starting height of 10 with that preferred height. The
    // children have to be placed against the fitted height, or their top edges would not line up
    // with the column's.
    fitter.SetVerticalFit(FitMode::PreferredSize);
    Entity& a = Child("a", column, {}, {50, 30});
    Entity& b = Child("b", column, {}, {80, 20});
    scene.harness.Step();
    EXPECT_NEAR(column.GetRectTransform()->GetRect().height, 54, 0.01f);
    const Rect col = ScreenRect(*column.GetRectTransform());
    const Rect ra = ScreenRect(*a.GetRectTransform()), rb = ScreenRect(*b.GetRectTransform());
    EXPECT_NEAR(ra.YMax(), col.YMax(), 0.01f);
    EXPECT_NEAR(rb.YMax(), col.YMax() - 34, 0.01f);
    EXPECT_NEAR(ra.Center().x, col.Center().x, 0.01f);
    EXPECT_NEAR(rb.width, 80, 0.01f);
}

TEST(LayoutGroups, GridFillsFromTheStartCornerWithFixedColumns) {
    UiScene scene(320, 240);
    Canvas& canvas = scene.MakeCanvas();
    Entity& grid = Child("grid", canvas.GetEntity(), {0, 0}, {200, 200});
    auto& group = grid.AddComponent<GridLayoutGroup>();
    group.SetCellSize({40, 30});
    group.SetSpacing({10, 5});
    group.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    group.SetConstraintCount(3);
    // This changes the order in which the slots are taken, not where the block sits. The block is
    // 3 * 40 + 2 * 10 = 140 wide and 2 * 30 + 5 = 65 high.
    group.SetStartCorner(GridLayoutGroup::Corner::LowerRight);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Child(std::string("c").append(std::to_string(i)), grid, {}, {1, 1}).GetRectTransform());
    scene.harness.Step();
    const Rect g = ScreenRect(*grid.GetRectTransform());
    // Two rows of three (top-left aligned block); from the lower right, the first cell is the
    // block's bottom-right one and the fourth starts the upper row on the right.
    auto cell = [&](int i) { return ScreenRect(*cells[static_cast<size_t>(i)]); };
    EXPECT_NEAR(cell(0).width, 40, 0.01f);
    // The third column starts at 2 * (40 + 10) = 100, and the top of the lower row is one cell and
    // one gap down, 30 + 5 = 35.
    EXPECT_NEAR(cell(0).x, g.x + 100, 0.01f);
    EXPECT_NEAR(cell(0).YMax(), g.YMax() - 35, 0.01f);
    EXPECT_NEAR(cell(2).x, g.x, 0.01f);
    EXPECT_NEAR(cell(3).x, g.x + 100, 0.01f);
    EXPECT_NEAR(cell(3).YMax(), g.YMax(), 0.01f);
    EXPECT_NEAR(group.PreferredHeight(), 65, 0.01f);
}

TEST(LayoutGroups, IgnoredChildrenAndTextPreferredSize) {
    UiScene scene(320, 240);
    Canvas& canvas = scene.MakeCanvas();
    Entity& row = Child("row", canvas.GetEntity(), {0, 0}, {300, 40});
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    // With expansion off the label ends at its preferred width instead of stretching over the
    // row's 300.
    group.SetChildForceExpandWidth(false);
    Entity& label = Child("label", row, {}, {1, 1});
    Text& text = label.AddComponent<Text>();
    text.SetFontSize(20);
    text.SetText("Hello");
    Entity& badge = Child("badge", row, {77, 7}, {12, 12});
    // Without this the row would place the badge as well and overwrite its (77, 7).
    badge.AddComponent<LayoutElement>().SetIgnoreLayout(true);
    scene.harness.Step();
    EXPECT_NEAR(label.GetRectTransform()->GetRect().width, text.PreferredWidth(), 0.01f);
    EXPECT_GT(text.PreferredWidth(), 40.0f);
    EXPECT_EQ(badge.GetRectTransform()->AnchoredPosition(), Vector2(77, 7)) << "an ignored child is left where it is";
    const float before = label.GetRectTransform()->GetRect().width;
    text.SetText("Hello, dentist!");
    scene.harness.Step();
    EXPECT_GT(label.GetRectTransform()->GetRect().width, before) << "a longer text re-runs the layout";
}
