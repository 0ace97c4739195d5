// The toilet visitor under the finger: tappable only after 5 s and while no window errand
// runs, one walk at a time (a tap mid-walk takes over the walk), and the hub told once when
// the visitor has gone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "game/hub/errands/Toilet.h"
#include "tests/game/foundation/FoundationTestSupport.h"
#include "tests/game/hub/HubTestSupport.h"

namespace {

using namespace Velmora::Reception;

// Runs a real visitor on the virtual clock. Send starts a visit with a callback that counts in
// over, and the tests then move time past the points where the visitor becomes tappable, walks in
// and leaves.
class Toilet : public FoundationTests::DragFixture {
protected:
    void SetUp() override {
        FoundationTests::DragFixture::SetUp();
        Engine::Prefs::SetStore(std::make_shared<Engine::MemoryPrefsStore>());
        // A fixed seed makes the errand's random choices the same on each run.
        Engine::Random::SetSeed(11);
        toilet = &Engine::Entity::Create("Toilet").AddComponent<WCController>();
        toilet->m_wcPatientTemplate = visitorTemplate.get();
        // The entry route takes five legs of 1.5 s: the visitor is still walking when it
        // becomes tappable at 5 s.
        for (float x : {6.0f, 5.0f, 4.0f, 3.0f, 2.0f}) toilet->m_wayPoints.push_back(Point(x, 0.0f));
        // The walk after a tap is a separate route whose last point is (-2, 1). It lies off the
        // entry route, which stays at y = 0, so the final position shows which route was followed.
        toilet->m_wayEndPoints = {Point(2.0f, 0.0f), Point(-2.0f, 1.0f)};
        h.Step();
    }
    Engine::Ref<Engine::Transform> Point(float x, float y) {
        Engine::Entity& point = Engine::Entity::Create("Point");
        point.GetTransform().SetPosition({x, y, 0});
        return &point.GetTransform();
    }
    // Looks the visitor up anew on each call, since it is created by Send and destroyed at the end
    // of the visit. Returns null when there is none.
    WCPatients* Visitor() const {
        auto all = Engine::FindObjectsOfType<WCPatients>();
        return all.empty() ? nullptr : all.front();
    }
    // Reads the position at the moment of the tap, because the visitor may be walking. A visitor
    // must exist, as the result of Visitor is used unchecked.
    void TapVisitor() {
        const Engine::Vector3 p = Engine::Camera::Main()->WorldToScreenPoint(Visitor()->GetTransform().Position());
        input.Tap({p.x, p.y});
    }
    void Send() {
        toilet->SpawnWCPatients(PersonType::fat, [this] { ++over; });
    }

    bool registered = (HubTests::RegisterTypesOnce(), true);
    std::shared_ptr<Engine::EntityTemplate> visitorTemplate = HubTests::Template(R"({"entities": [
        {"id": 1, "name": "ToiletVisitor", "components": [
          {"type": "BoxCollider2D", "fields": {"size": [1.2, 1.2]}}, {"type": "WCPatients"}]}]})");
    WCController* toilet = nullptr;
    int over = 0;
    Engine::Testing::InputDriver input{h};
};

TEST_F(Toilet, ATapCountsOnlyAfterFiveSecondsAndWhileNoWindowErrandRuns) {
    Send();
    h.Advance(4.5);
    ASSERT_NE(Visitor(), nullptr);
    TapVisitor();
    EXPECT_EQ(toilet->curentPatients(), nullptr) << "not tappable before 5 s";
    // 4.5 + 0.7 = 5.2 s, just past the 5 s limit.
    h.Advance(0.7);
    EXPECT_TRUE(Visitor()->isActive());
    EXPECT_TRUE(toilet->voicePending()) << "the errand's voice follows the phrase";
    // Closes the gate by hand, as a running window errand does. The visitor stays tappable in
    // itself, so the refused tap is due to the gate alone.
    toilet->isAllowWC = false;
    TapVisitor();
    EXPECT_EQ(toilet->curentPatients(), nullptr) << "a window errand runs";
    toilet->isAllowWC = true;
    TapVisitor();
    ASSERT_EQ(toilet->curentPatients(), Visitor());
    EXPECT_FALSE(toilet->voicePending()) << "the tap kills the pending voice";
    // Once chosen, the visitor stops being tappable, so the errand cannot be started twice.
    EXPECT_FALSE(Visitor()->isActive());
}

TEST_F(Toilet, ATapMidWalkTakesOverTheWalkAndTheHubIsToldOnceTheVisitorHasGone) {
    Send();
    h.Advance(5.2);
    ASSERT_TRUE(Visitor()->isWalking()) << "the entry route is longer than the wait";
    TapVisitor();
    ASSERT_NE(toilet->curentPatients(), nullptr);
    // The walk inside has one leg: the old route must not pull the visitor back.
    h.Advance(3.0);
    const Engine::Vector3 inside = Visitor()->GetTransform().Position();
    // The position is the end of the inside route. Had the entry walk gone on, it would still be
    // moving towards x = 2 at y = 0.
    EXPECT_NEAR(inside.x, -2.0f, 1e-3f);
    EXPECT_NEAR(inside.y, 1.0f, 1e-3f);
    EXPECT_FALSE(Visitor()->isWalking());
    // The terms before the last add up to 17.2 s from the tap, with the 3.0 s already spent taken
    // off. Stopping 0.3 s short, the visitor must still be there; the 0.6 s below then crosses
    // that moment by 0.3 s. A change to any stage of the visit has to be made in this sum too.
    h.Advance(7.0 - 3.0 + 4.2 + 6.0 - 0.3);
    EXPECT_NE(Visitor(), nullptr);
    EXPECT_EQ(over, 0);
    h.Advance(0.6);
    EXPECT_EQ(Visitor(), nullptr);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(toilet->curentPatients(), nullptr);
}

TEST_F(Toilet, WithoutAnEntryRouteNobodyComesAndTheHubIsToldAtOnce) {
    toilet->m_wayPoints.clear();
    Engine::Testing::LogCapture log;
    Send();
    // No time passes between Send and this check: the callback runs inside the call, so a hub
    // waiting for it is not left hanging.
    EXPECT_EQ(over, 1);
    EXPECT_EQ(Visitor(), nullptr);
    EXPECT_EQ(log.Count("no toilet visitor comes"), 1u);
}

TEST_F(Toilet, SwitchingTheSoundOffOrDisablingCancelsThePendingVoice) {
    Send();
    h.Advance(5.2);
    // Fatal, because the checks below mean nothing unless a voice was waiting to be cancelled.
    ASSERT_TRUE(toilet->voicePending());
    toilet->isActiveSound(false);
    EXPECT_FALSE(toilet->voicePending());
    toilet->isActiveSound(true);
    toilet->SetEnabled(false);
    EXPECT_FALSE(toilet->voicePending());
}

}  // namespace
