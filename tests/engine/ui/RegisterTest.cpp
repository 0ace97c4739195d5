/*
 * Writes a menu as scene JSON, loads it through the type registry and checks that the result is
 * laid out, wired and usable. The types have to be registered before the load, because the file
 * refers to them by name. One step then computes the layout, and a tap at the button's computed
 * centre runs the authored click, which changes the label.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Register.h"
#include "engine/render/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Register.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace Engine;
using namespace UiTest;

// A menu authored as data: a scaled canvas, a padded row, and a button whose wired click
// changes a label.
TEST(UiRegistration, AuthoredMenuLoadsAndItsWiredButtonWorks) {
    // Half of the 1280x720 reference along both axes, so the factor is 0.5 at any match value and
    // the canvas measures 1280 x 720 units.
    UiScene scene(640, 360);
    auto& registry = TypeRegistry::Get();
    RegisterCoreTypes(registry);
    RegisterRenderTypes(registry);
    RegisterInputTypes(registry);
    RegisterUiTypes(registry);
    // Validation comes after all four registrations so that it sees the complete set.
    EXPECT_TRUE(registry.Validate().empty());

    // The process id keeps test processes that run at the same time from writing the same file.
    const auto file = std::filesystem::temp_directory_path() / ("dentist-ui-" + std::to_string(::getpid()) + ".scene.json");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded. The button refers to id 4 and the slider to id 7 ahead of those
    // entities in the list, so a reference may point forward and cannot be resolved while its own
    // entity is being read.
    std::ofstream(file) << R"({"entities": [
      {"id": 1, "name": "Canvas", "rect": true, "components": [
        {"type": "Canvas", "fields": {"sortOrder": 3}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
                                            "matchWidthOrHeight": 0.5}},
        {"type": "GraphicRaycaster"}]},
      {"id": 2, "name": "Row", "parent": 1, "rect": true,
       "transform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       "components": [{"type": "HorizontalLayoutGroup", "fields": {"padding": [100, 100, 200, 200], "spacing": 20,
                                                                    "childAlignment": "MiddleCenter"}}]},
      {"id": 3, "name": "Play", "parent": 2, "rect": true, "components": [
        {"type": "Image", "fields": {"color": "#44AA66", "raycastTarget": true}},
        {"type": "Button", "fields": {"onClick": [{"target": {"ref": 4, "component": "Text"}, "method": "SetText",
                                                   "arg": "pressed"}]}}]},
      {"id": 4, "name": "Label", "parent": 2, "rect": true, "components": [
        {"type": "Text", "fields": {"text": "idle", "fontSize": 30, "alignment": "MiddleCenter"}}]},
      {"id": 5, "name": "EventSystem", "components": [{"type": "EventSystem"}]},
      {"id": 6, "name": "Volume", "parent": 1, "rect": true, "transform": {"sizeDelta": [200, 20]}, "components": [
        {"type": "Slider", "fields": {"minValue": 0, "maxValue": 10, "wholeNumbers": true, "value": 4,
                                      "fillRect": {"ref": 7, "component": "RectTransform"}}}]},
      {"id": 7, "name": "Fill", "parent": 6, "rect": true}
    ]})";
    ASSERT_TRUE(SceneManager::LoadSceneFile(file.string()));
    std::filesystem::remove(file);
    scene.harness.Step();

    Entity* play = Entity::Find("Play");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->GetComponentInParent<Canvas>()->SortOrder(), 3);
    EXPECT_NEAR(play->GetComponentInParent<Canvas>()->ScaleFactor(), 0.5f, 1e-4f);
    const Rect button = ScreenRect(*play->GetRectTransform());
    EXPECT_NEAR(button.x, 50.0f, 0.01f) << "left padding 100 canvas units at scale 0.5";
    EXPECT_NEAR(button.height, 160.0f, 0.01f) << "720 high less 400 of padding, halved";
    scene.driver.Tap(button.Center());
    EXPECT_EQ(Entity::Find("Label")->GetComponent<Text>()->GetText(), "pressed");
    Slider* volume = Entity::Find("Volume")->GetComponent<Slider>();
    EXPECT_EQ(volume->Value(), 4.0f);
    // An ASSERT, because the next line goes through the pointer.
    ASSERT_EQ(volume->FillRect(), Entity::Find("Fill")->GetRectTransform());
    // The slider shows its value through the fill's right anchor: (4 - 0) / (10 - 0) = 0.4.
    EXPECT_FLOAT_EQ(volume->FillRect()->AnchorMax().x, 0.4f);
    // Covers the load as well as the tap, so a problem that was merely logged as an error still
    // fails the test.
    EXPECT_EQ(scene.harness.GetLog().ErrorCount(), 0u);
}
