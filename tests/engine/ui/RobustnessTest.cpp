#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace Engine;
using namespace UiTest;

// Things a scene or a hurried caller gets wrong: each is survived, and the ones a developer
// must hear about are logged.
TEST(UiRobustness, OddSetupsAndCallOrdersAreSurvived) {
    UiScene scene;
    Canvas& canvas = scene.MakeCanvas();

    // A graphic on an entity without a rect transform.
    Entity& plain = Entity::Create("plain", &canvas.GetEntity(), false);
    plain.AddComponent<Image>();
    EXPECT_TRUE(scene.harness.GetLog().Contains("has no rect transform"));

    // Controls missing their parts.
    Box("scroll", canvas.GetEntity(), {0, 0}, {100, 100}).GetEntity().AddComponent<ScrollRect>();
    Slider& slider = Box("slider", canvas.GetEntity(), {0, 60}, {100, 20}).GetEntity().AddComponent<Slider>();
    slider.SetMinValue(3);
    slider.SetMaxValue(3);
    slider.SetValue(7);
    EXPECT_EQ(slider.Value(), 3.0f);
    EXPECT_EQ(slider.NormalizedValue(), 0.0f);
    slider.SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(slider.Value(), 3.0f);
    InputField& field = Box("field", canvas.GetEntity(), {0, -60}, {100, 20}).GetEntity().AddComponent<InputField>();
    field.SetText("no text component");
    EXPECT_EQ(field.GetText(), "no text component");

    // A toggle whose group goes away first.
    ToggleGroup& group = Entity::Create("group").AddComponent<ToggleGroup>();
    Toggle& toggle = Box("toggle", canvas.GetEntity(), {60, 0}, {20, 20}).GetEntity().AddComponent<Toggle>();
    toggle.SetGroup(&group);
    DestroyImmediate(&group.GetEntity());
    toggle.SetIsOn(false);
    EXPECT_FALSE(toggle.IsOn());

    // Texts too big or too long for any screen.
    Text& huge = Child("huge", canvas.GetEntity(), {}, {50, 50}).AddComponent<Text>();
    huge.SetFontSize(1000000);
    huge.SetText("Ой");
    Text& long_ = Child("long", canvas.GetEntity(), {}, {50, 50}).AddComponent<Text>();
    long_.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    long_.SetText(std::string(4000, 'W'));
    // Malformed UTF-8 and markup.
    Text& broken = Child("broken", canvas.GetEntity(), {}, {50, 50}).AddComponent<Text>();
    broken.SetText("\xff\xfe<color=#12>x</b><size=99999999999>");

    // A listener that destroys its own button.
    Button& button = Box("button", canvas.GetEntity(), {-60, 0}, {40, 40}).GetEntity().AddComponent<Button>();
    button.onClick_.AddListener([&button] { DestroyImmediate(&button.GetEntity()); });
    scene.harness.Step(3);
    scene.driver.Tap({100, 120});
    scene.driver.Tap({100, 120});
    scene.harness.Step(3);
    EXPECT_LE(huge.FontSizeUsed(), 1000000);

    // A canvas destroyed while its children are hovered and pressed.
    Input::InjectTouchBegin(0, {160, 180});
    scene.harness.Step();
    DestroyImmediate(&canvas.GetEntity());
    Input::InjectTouchEnd(0, {160, 180});
    scene.harness.Step(2);
}

// Each once took seconds to minutes per frame, or never finished one.
TEST(UiRobustness, AGraphicsWorkIsBoundedAndTheCutIsReported) {
    UiScene scene;
    Canvas& canvas = scene.MakeCanvas();
    auto texture = std::make_shared<Texture>(4, 4, "tile");
    const Vector2 sizes[] = {{1e20f, 10}, {1e9f, 1e9f}, {10, 3e38f}, {4e4f, 4e4f}};
    for (Vector2 size : sizes) {
        SCOPED_TRACE(size.ToString());
        scene.harness.GetLog().Clear();
        Image& wall = Box("wall", canvas.GetEntity(), {}, size);
        wall.SetSprite(Sprite::Create(texture, SpriteOptions{}));
        wall.SetType(Image::Type::Tiled);
        UiMesh mesh;
        wall.PopulateMesh(mesh);
        EXPECT_GT(mesh.Vertices().size(), 0u);
        EXPECT_LE(mesh.Vertices().size(), 4u * 4096u);
        EXPECT_TRUE(scene.harness.GetLog().Contains("larger ones", LogKind::Warning));
        DestroyImmediate(&wall.GetEntity());
    }

    Image& label = Box("label", canvas.GetEntity(), {}, {100, 20});
    for (int i = 0; i < 6; ++i) label.GetEntity().AddComponent<Outline>();
    scene.harness.GetLog().Clear();
    UiMesh mesh;
    label.PopulateMesh(mesh);
    for (Outline* outline : label.GetEntity().GetComponents<Outline>()) outline->ModifyMesh(mesh);
    EXPECT_LE(mesh.Vertices().size(), UiMesh::kMaxEffectVertices);
    EXPECT_TRUE(scene.harness.GetLog().Contains("copies left out", LogKind::Warning));
    scene.harness.Step();  // and the canvas draws it
}
