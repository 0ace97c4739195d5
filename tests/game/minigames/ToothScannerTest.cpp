// The tooth scanner under a child's finger: the scanner follows the drag, a tooth the game
// armed takes its photo only after the scanner has rested on it for more than half a second,
// and the scanner snaps on and is free again 2.8 s later. Also the photo sets the game may
// draw, the task counter's stars and the content checker's rules for the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "game/minigames/toothscanner/TaskPanels.h"
#include "game/minigames/toothscanner/ToothScanner.h"
#include "game/minigames/toothscanner/ToothScannerContentCheck.h"
#include "tests/game/foundation/FoundationTestSupport.h"

namespace {

using namespace Velmora::ToothScanner;

class Scanning : public FoundationTests::DragFixture {
protected:
    void SetUp() override {
        FoundationTests::DragFixture::SetUp();
        Engine::Entity& scanner = Box("Scaner", {-4, 0, 0});
        scaner = &scanner.AddComponent<Scaner>();
        for (int i = 0; i < 2; ++i) {
            Engine::Entity& zone = Box("Tooth" + std::to_string(i), {1.5f + 2.5f * static_cast<float>(i), 0, 0}, false);
            auto* box = zone.GetComponent<Engine::BoxCollider2D>();
            box->SetTrigger(true);
            box->SetEnabled(false);  // as authored: only an armed tooth can be photographed
            ToothXray& tooth = zone.AddComponent<ToothXray>();
            tooth._indexToothXray = i;
            teeth.push_back(&tooth);
        }
        Teeth::OnActiveBadXrayTooth.Invoke(0);  // the first tooth is armed, the second is not
        ToothXray::OnGetPhotoToPanel += photoTaken;
        h.Step();
    }
    void TearDown() override {
        ToothXray::OnGetPhotoToPanel -= photoTaken;
        FoundationTests::DragFixture::TearDown();
    }
    // A finger takes the scanner from where it is to the world point and lets go there; the
    // scanner closes a fifth of the gap each frame, so the finger rests until it has arrived.
    void DragScannerTo(float x) {
        const Engine::Vector3 at = scaner->GetTransform().Position();
        Down(Px(at.x, at.y));
        for (int i = 1; i <= 10; ++i) MoveTo(Px(at.x + (x - at.x) * static_cast<float>(i) / 10.0f, 0));
        for (int i = 0; i < 30; ++i) MoveTo(Px(x, 0));
        Up(Px(x, 0));
    }

    Scaner* scaner = nullptr;
    std::vector<ToothXray*> teeth;
    std::vector<int> photos;
    Vorn::SafeEvent<void(int)>::Callback photoTaken =
        Vorn::SafeEvent<void(int)>::Callback::Lambda([this](int index) { photos.push_back(index); });
};

TEST_F(Scanning, AToothLeftBeforeHalfASecondStartsItsWaitAgainFromZero) {
    // Two stays of 0.4 s each: together past the dwell, apart too short.
    for (int stay = 0; stay < 2; ++stay) {
        const Engine::Vector3 start = scaner->GetTransform().Position();
        Down(Px(start.x, start.y));
        int framesOver = 0;
        for (int i = 1; framesOver < 24 && i < 200; ++i) {
            MoveTo(Px(std::min(1.5f, start.x + 0.5f * static_cast<float>(i)), 0));
            if (teeth[0]->StayCounter() > 0.0f) ++framesOver;
        }
        EXPECT_NEAR(teeth[0]->StayCounter(), 0.4f, 0.02f);
        for (int i = 0; i < 30; ++i) MoveTo(Px(-4.0f, 0));  // off the tooth
        Up(Px(-4.0f, 0));
        EXPECT_FLOAT_EQ(teeth[0]->StayCounter(), 0.0f) << "leaving the tooth resets its wait";
        EXPECT_TRUE(teeth[0]->IsArmed()) << "stay " << stay + 1;
        EXPECT_TRUE(scaner->IsDragable());
    }
    EXPECT_TRUE(photos.empty());
}

TEST_F(Scanning, ThePhotoIsTakenAfterHalfASecondOfRestAndTheScannerIsFreeAgain28SecondsLater) {
    const Engine::Vector3 start = scaner->GetTransform().Position();
    Down(Px(start.x, start.y));
    for (int i = 1; i <= 10; ++i) MoveTo(Px(start.x + (1.5f - start.x) * static_cast<float>(i) / 10.0f, 0));
    int framesOver = 0;
    while (teeth[0]->IsArmed() && framesOver < 120) {
        MoveTo(Px(1.5f, 0));
        if (teeth[0]->StayCounter() > 0.0f) ++framesOver;
    }
    Up(Px(1.5f, 0));
    ASSERT_FALSE(teeth[0]->IsArmed());
    EXPECT_GE(framesOver, 29) << "more than 0.5 s of physics steps over the tooth";
    EXPECT_LE(framesOver, 32);
    EXPECT_FALSE(scaner->IsDragable());

    h.Advance(0.8);
    FoundationTests::ExpectNear(scaner->GetTransform().Position(), teeth[0]->GetTransform().Position(), 1e-3f);
    EXPECT_TRUE(photos.empty()) << "the photo waits two seconds";
    // A drag while snapped moves nothing.
    DragScannerTo(4.0f);
    FoundationTests::ExpectNear(scaner->GetTransform().Position(), teeth[0]->GetTransform().Position(), 1e-3f);
    h.Advance(0.6);
    EXPECT_EQ(photos, std::vector<int>{0});
    h.Advance(0.8);
    EXPECT_TRUE(scaner->IsDragable());

    DragScannerTo(4.0f);  // the tooth that was never armed takes no photo
    h.Advance(1.0);
    EXPECT_EQ(photos, std::vector<int>{0});
    EXPECT_TRUE(teeth[0]->StayCounter() == 0.0f);
}

// The set is drawn below count - 1: the last set only when it is alone; short sets are refused.
TEST(ToothScannerSets, OnlyUsableSetsArmTheirFirstThreeTeeth) {
    struct Case {
        std::vector<std::vector<int>> sets;
        std::vector<int> armed;
        bool error;
    };
    const Case cases[] = {
        {{}, {}, true},
        {{{4, 1, 2, 5}}, {4, 1, 2}, false},
        {{{0, 1, 2}, {3, 4, 5}}, {0, 1, 2}, false},
        {{{0, 1}}, {}, true},
    };
    Engine::Testing::Harness h;
    for (const Case& c : cases) {
        for (std::uint32_t seed = 1; seed <= 5; ++seed) {
            Engine::Random::SetSeed(seed);
            Engine::Testing::LogCapture log;
            std::vector<int> armed;
            auto listen = Vorn::SafeEvent<void(int)>::Callback::Lambda([&armed](int i) { armed.push_back(i); });
            Teeth::OnActiveBadXrayTooth += listen;
            Engine::Entity& jaw = Engine::Entity::Create("Jaw");
            Teeth& teeth = jaw.AddComponent<Teeth>();
            for (const auto& set : c.sets) teeth._listPhotoPlaces.push_back({set});
            h.Step();
            Teeth::OnActiveBadXrayTooth -= listen;
            EXPECT_EQ(armed, c.armed) << c.sets.size() << " sets, seed " << seed;
            EXPECT_EQ(log.ErrorCount() > 0, c.error) << c.sets.size() << " sets";
            Engine::DestroyImmediate(&jaw);
        }
    }
}

TEST(ToothScannerChecker, EverySetNamesThreeDistinctTeethOfTheJawEachWithAPhoto) {
    struct Case {
        std::vector<int> set;
        int photos;
        size_t problems;
    };
    const Case cases[] = {
        {{0, 1, 2}, 3, 0}, {{2, 1, 0, 0}, 3, 0}, {{0, 0, 1}, 3, 1}, {{0, 1}, 3, 1}, {{0, 1, 7}, 3, 2}, {{0, 1, 2}, 2, 1},
    };
    Engine::Testing::Harness h;
    for (const Case& c : cases) {
        Engine::Entity& scene = Engine::Entity::Create("Scene");
        scene.SetActive(false);
        scene.AddComponent<Teeth>()._listPhotoPlaces.push_back({c.set});
        for (int i = 0; i < 3; ++i) {
            Engine::Entity& tooth = Engine::Entity::Create("Tooth");
            tooth.SetParent(&scene);
            tooth.AddComponent<ToothXray>()._indexToothXray = i;
        }
        PanelTeeth& panel = scene.AddComponent<PanelTeeth>();
        for (int i = 0; i < c.photos; ++i) panel._listToothPhotos.push_back(Engine::Sprite::Create(std::make_shared<Engine::Texture>(4, 4, "photo")));
        for (int i = 0; i < 3; ++i) panel._listPanelTooth.emplace_back(&scene.AddComponent<PanelToothXray>());
        std::vector<Engine::DataError> problems;
        CheckToothScannerScenes("Scanner.scene.json", {&scene}, problems);
        EXPECT_EQ(problems.size(), c.problems) << "set of " << c.set.size() << ", " << c.photos << " photos: "
                                               << (problems.empty() ? "" : problems.front().message);
        Engine::DestroyImmediate(&scene);
    }
}

}  // namespace
