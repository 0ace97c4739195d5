// The patient skin selector reads its look under Vars::Patient, which nothing writes: whatever
// the reception chose, the first `china` look is shown.
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "framework/core/BufferManager.h"
#include "game/kit/SetSkeletonSkin.h"
#include "tests/game/kit/KitTestSupport.h"

namespace {

TEST(SetSkeletonSkin, TheFirstChinaLookIsShownWhateverTheReceptionStored) {
    KitTests::RegisterTypesOnce();
    Engine::Testing::Harness harness;
    KitTests::TempResources files("kit-patient");
    files.Picture("Body/China", "#ffcc80");
    files.Picture("Body/Fat", "#a1887f");
    files.Picture("Body/Other", "#90caf9");
    // The stored choice is fat, and the fat look also comes first in the list below. A selector
    // that followed this value, or simply took the first look, would show Body/Fat and fail.
    Vorn::BufferManager::SetVar("SelectedPerson", PersonType::fat);
    Engine::Entity& patient = Engine::Entity::Create("Patient");
    patient.SetActive(false);
    auto& body = patient.AddComponent<Engine::SpriteRenderer>();
    auto& selector = patient.AddComponent<Velmora::SetSkeletonSkin>();
    selector._bodyRenderer = &body;
    auto load = [](const char* path) { return Engine::Resources::Load<Engine::Sprite>(path); };
    // Two china looks are listed so that the order decides: china_1 stands before china_2 and has
    // to win.
    selector._availablePatientSkins = {{load("Body/Fat"), PersonType::fat, "fat"},
                                       {load("Body/China"), PersonType::china, "china_1"},
                                       {load("Body/Other"), PersonType::china, "china_2"}};
    // Activation comes last, once the renderer and the looks are set. The look is expected
    // straight away, without a step of the harness.
    patient.SetActive(true);
    EXPECT_EQ(body.GetSprite(), load("Body/China"));
    EXPECT_TRUE(harness.GetLog().Contains("Skin name china_1"));
    // The value would otherwise stay stored for later tests in the same process.
    Vorn::BufferManager::RemoveVar("SelectedPerson");
}

}  // namespace
