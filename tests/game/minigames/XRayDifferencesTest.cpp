// The x-ray differences under a child's finger: a difference and its twin are found once,
// whichever is tapped and however often; the counter sends the next photo up after each
// solved photo and ends the game after the third; the sequencer never shows its first photo
// and draws the last one only when it is alone; the checker compares each photo's announced
// count with the differences a child can find on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/testing/Harness.h"
#include "game/minigames/xray/XRayContentCheck.h"
#include "game/minigames/xray/XRayDifferences.h"
#include "game/scripting/ActionNode.h"
#include "tests/game/foundation/FoundationTestSupport.h"

namespace {

using namespace Velmora::XRay;

// Counts how often a treated tooth is reported. The teeth stand in one row at y = 0, so a test
// picks one by its x alone.
class XRayTaps : public FoundationTests::DragFixture {
protected:
    void SetUp() override {
        FoundationTests::DragFixture::SetUp();
        BadTooth::OnTreatmentTooth += found;
    }
    // The event is static and the callback holds this fixture's address, so it has to be removed
    // before the fixture goes away, or the next test's taps would call into a dead object.
    void TearDown() override {
        BadTooth::OnTreatmentTooth -= found;
        FoundationTests::DragFixture::TearDown();
    }
    // A difference starts active and an original inactive. The ring is a separate hidden entity,
    // so its active flag shows whether the tooth has been marked.
    BadTooth& Tooth(const std::string& name, float x, bool original) {
        Engine::Entity& e = Box(name, {x, 0, 0}, false);
        BadTooth& tooth = e.AddComponent<BadTooth>();
        tooth.isOriginal = original;
        tooth.isActive = !original;
        Engine::Entity& ring = Engine::Entity::Create(name + "Ring");
        ring.SetActive(false);
        tooth._ring = Engine::Ref<Engine::Entity>(&ring);
        return tooth;
    }
    void Tap(float x) {
        Down(Px(x, 0));
        Up(Px(x, 0));
    }

    int finds = 0;
    // Kept as a member because adding and removing must be given the same callback.
    Vorn::SafeEvent<void()>::Callback found = Vorn::SafeEvent<void()>::Callback::Lambda([this] { ++finds; });
};

TEST_F(XRayTaps, ADifferenceAndItsTwinAreFoundOnceWhicheverIsTappedAndAnOriginalNever) {
    BadTooth& left = Tooth("Left", -3, false);
    BadTooth& right = Tooth("Right", 3, false);
    BadTooth& plain = Tooth("Plain", 0, true);
    // The link is set in both directions, so the tapped tooth can reach its twin whichever side it
    // is on.
    left._cloneBadPart = Engine::Ref<BadTooth>(&right);
    right._cloneBadPart = Engine::Ref<BadTooth>(&left);
    h.Step();

    Tap(0);
    EXPECT_EQ(finds, 0) << "an original tooth is no difference";
    // Two rings light up, yet the find is reported once, so a pair counts as one difference.
    Tap(3);
    EXPECT_EQ(finds, 1);
    EXPECT_TRUE(left._ring->IsActiveSelf() && right._ring->IsActiveSelf()) << "both photos mark the tooth";
    EXPECT_FALSE(right.isActive || left.isActive);
    Tap(3);
    Tap(-3);
    EXPECT_EQ(finds, 1) << "neither the tooth nor its twin takes a second tap";
    EXPECT_TRUE(plain.IsInteractable());
}

// Each photo announces its count; the solved ones light the slots from the last, and only the
// third solved photo starts the end node.
TEST(XRayCounter, SolvedPhotosSendTheNextUpAndTheThirdEndsTheGameOnce) {
    Engine::Testing::Harness h;
    Engine::Entity& game = Engine::Entity::Create("Counter");
    CounterScript& counter = game.AddComponent<CounterScript>();
    Engine::Entity& endEntity = Engine::Entity::Create("End");
    // The node is set up while inactive and with no awake start, so activating it runs nothing.
    // Its use count then holds only the runs the counter starts.
    endEntity.SetActive(false);
    auto& end = endEntity.AddComponent<Doable::ActionNode>();
    end.SetTime(0.0f);
    end.m_awakeType = Doable::AwakeType::None;
    endEntity.SetActive(true);
    counter._endNode = Engine::Ref<Doable::ActionNode>(&end);
    std::vector<Engine::Entity*> slots;
    for (int i = 0; i < 3; ++i) {
        Engine::Entity& star = Engine::Entity::Create("Star");
        star.SetActive(false);
        counter._starsList.emplace_back(&star);
        slots.push_back(&star);
    }
    int nextLevels = 0;
    // Counts the requests for another photo. Three solved photos make two, because the third leads
    // to the end node instead.
    counter.OnNextLevel.AddListener(Engine::EventList<>::Handler::Lambda([&nextLevels] { ++nextLevels; }));
    h.Step();

    struct Photo {
        int differences;
        int taps;  // one more than the differences: a stray event changes nothing
        int nextLevelsAfter;
        int slotLit;
    };
    // The first photo needs 3 finds, asks for the next and lights slot 2; the second needs 4 and
    // lights slot 1; the third needs 1, lights slot 0 and leaves the requests at 2.
    const Photo photos[] = {{3, 4, 1, 2}, {4, 4, 2, 1}, {1, 2, 2, 0}};
    for (const Photo& photo : photos) {
        // The number has to be announced before the finds, as it tells the counter how many make
        // the photo solved. Both events are raised directly, so no teeth are needed in the scene.
        LevelController::OnCountBadTeeth.Invoke(photo.differences);
        for (int tap = 0; tap < photo.taps; ++tap) BadTooth::OnTreatmentTooth.Invoke();
        h.Advance(1.1);
        EXPECT_EQ(nextLevels, photo.nextLevelsAfter) << photo.differences << " differences";
        EXPECT_TRUE(slots[static_cast<size_t>(photo.slotLit)]->IsActiveSelf()) << "slot " << photo.slotLit;
    }
    EXPECT_EQ(end.useCount(), 1);
    EXPECT_EQ(counter.PhotosLeft(), 0);
    // Two finds against an announced 2 would solve another photo, but with none left the end node
    // must not run again.
    LevelController::OnCountBadTeeth.Invoke(2);
    BadTooth::OnTreatmentTooth.Invoke();
    BadTooth::OnTreatmentTooth.Invoke();
    h.Advance(1.1);
    EXPECT_EQ(end.useCount(), 1) << "the game ends once";
}

TEST(XRaySequencer, TheFirstPhotoIsNeverShownAndTheLastOnlyWhenAlone) {
    Engine::Testing::Harness h;
    // The photo order is drawn at random, so the rules are checked over six seeds instead of one
    // draw that might happen to fit.
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        Engine::Random::SetSeed(seed);
        Engine::Entity& scene = Engine::Entity::Create("Scene");
        LevelController& sequencer = scene.AddComponent<LevelController>();
        std::vector<PhotoController*> photos;
        for (int i = 0; i < 4; ++i) {
            Engine::Entity& photo = Engine::Entity::Create("Photo" + std::to_string(i));
            photo.SetParent(&scene);
            photos.push_back(&photo.AddComponent<PhotoController>());
            sequencer._levels.emplace_back(photos.back());
            // Each photo's count also identifies it: 10 is the first photo and 13 the last, so the
            // announced numbers reveal which photos were shown.
            sequencer._counterBadsTeeth.push_back(10 + i);
        }
        std::vector<int> announced;
        auto listen = Vorn::SafeEvent<void(int)>::Callback::Lambda([&announced](int n) { announced.push_back(n); });
        LevelController::OnCountBadTeeth += listen;
        h.Step();
        Engine::Testing::LogCapture log;
        // Four requests meet three usable photos, as the first is dropped: the opening call and
        // two NextLevel calls each announce one, and the last NextLevel finds nothing and logs the
        // error.
        for (int shown = 0; shown < 4; ++shown) {
            if (shown == 0) sequencer.InitStartScene();
            else {
                sequencer.NextLevel();
                h.Advance(3.2);
            }
        }
        // Removed before the assertions, because a failing ASSERT leaves the test at once and the
        // static event would keep a callback into the local list.
        LevelController::OnCountBadTeeth -= listen;
        ASSERT_EQ(announced.size(), 3u) << "seed " << seed;
        EXPECT_NE(announced[0], 10) << "the first entry is dropped unseen";
        EXPECT_NE(announced[0], 13) << "the last of three is drawn only when alone";
        EXPECT_NE(announced[1], announced[0]);
        EXPECT_EQ(log.Count("no photo left"), 1u) << "a fourth photo asked for is an error, not a crash";
        // Taking 10 off the announced count gives the photo's index, so 12 leads to photos[2].
        EXPECT_TRUE(photos[static_cast<size_t>(announced[0] - 10)]->isPulsation);
        Engine::DestroyImmediate(&scene);
    }
}

TEST(XRayChecker, EachPhotoAnnouncesTheDifferencesAChildCanFind) {
    struct Case {
        int pairs;     // differences with a twin on the other half
        int singles;   // differences without a twin
        int announced;
        size_t photos;
        size_t problems;
    };
    // A pair counts once, so 2 pairs and 1 single make 3. Announcing 6 for 3 pairs counts both
    // halves and is wrong on all four photos, yet gives three problems, in line with the sequencer
    // never showing the first. In the last row the counts agree and the one problem comes from
    // having three photos.
    const Case cases[] = {{3, 0, 3, 4, 0}, {2, 1, 3, 4, 0}, {3, 0, 6, 4, 3}, {3, 0, 3, 3, 1}};
    Engine::Testing::Harness h;
    for (const Case& c : cases) {
        Engine::Entity& scene = Engine::Entity::Create("Scene");
        // The scene stays inactive, so the checker reads the components as data and the sequencer
        // doesn't start.
        scene.SetActive(false);
        LevelController& sequencer = scene.AddComponent<LevelController>();
        for (size_t p = 0; p < c.photos; ++p) {
            Engine::Entity& photoEntity = Engine::Entity::Create("Photo");
            photoEntity.SetParent(&scene);
            PhotoController& photo = photoEntity.AddComponent<PhotoController>();
            // Returns the tooth so that the caller can link twins; every tooth made here is also
            // listed on the current photo.
            auto add = [&](bool original) -> BadTooth& {
                Engine::Entity& e = Engine::Entity::Create("Tooth");
                e.SetParent(&photoEntity);
                BadTooth& t = e.AddComponent<BadTooth>();
                t.isOriginal = original;
                photo._badToothList.emplace_back(&t);
                return t;
            };
            // Each photo gets one original, which must not be counted among the differences.
            add(true);
            for (int i = 0; i < c.pairs; ++i) {
                BadTooth& a = add(false);
                BadTooth& b = add(false);
                a._cloneBadPart = Engine::Ref<BadTooth>(&b);
                b._cloneBadPart = Engine::Ref<BadTooth>(&a);
            }
            for (int i = 0; i < c.singles; ++i) add(false);
            // The two lists run in parallel: the count at an index belongs to the photo at the
            // same index, so both grow together.
            sequencer._levels.emplace_back(&photo);
            sequencer._counterBadsTeeth.push_back(c.announced);
        }
        std::vector<Engine::DataError> problems;
        CheckXRayScenes("XRay.scene.json", {&scene}, problems);
        EXPECT_EQ(problems.size(), c.problems) << c.pairs << " pairs, " << c.singles << " singles, announced " << c.announced
                                               << ", " << c.photos << " photos";
        Engine::DestroyImmediate(&scene);
    }
}

}  // namespace
