// The first run's intros and the certificate: on a fresh profile the map hides its levels and
// gold and plays its intro, and leaving before its end keeps the first run for the next start;
// past the first run the intro is hidden at once. The reception's intro greets the doctor in an
// empty room and ends the first run. The certificate shows its first-time sequence once after
// the map was finished, else the normal one past the first run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/EngineServices.h"
#include "engine/core/Entity.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "framework/core/BufferManager.h"
#include "engine/testing/Harness.h"
#include "game/hub/CutScenes.h"
#include "game/hub/Map.h"
#include "game/scripting/ActionNode.h"
#include "tests/app/HubTestSupport.h"

namespace {

// Runs the map scene, the reception scene and a hand-built certificate through simulated frames,
// and checks what is shown, where figures stand and which preference keys are written. Both
// fixtures start their scene through the shared Boot, so a test fills `store` first, because the
// scene chooses its course while it starts. The keys FirstTimeMap and FirstShowCertificate carry
// the state from one scene to the next. The last test boots no scene: it wires the certificate's
// nodes itself and tries the key combinations in a loop.
class MapIntro : public HubTests::AppScreen {
protected:
    void StartInMap() { Boot("Map", "Map"); }
    // The found object is dereferenced, so call this only once StartInMap has loaded the scene.
    StartMapCutScene& Intro() { return *Engine::FindObjectOfType<StartMapCutScene>(); }
    static float HostX() { return Engine::Entity::Find("Host")->GetTransform().Position().x; }

};

TEST_F(MapIntro, AFreshProfileSeesTheIntroOverHiddenLevelsAndLeavingEarlyKeepsTheFirstRun) {
    StartInMap();
    EXPECT_EQ(Map::Instance(), nullptr) << "the map does nothing of its own on the first run";
    EXPECT_FALSE(Intro().m_levels->IsActiveSelf());
    EXPECT_FALSE(Intro().m_moneyPanel->IsActiveSelf());
    EXPECT_TRUE(Intro().m_startBackGround->IsActiveSelf());
    // Positions are compared with where the figure stood at the start, so moving the scene's
    // layout does not break the check.
    const float start = HostX();
    h.Advance(3.0);
    EXPECT_GT(HostX(), start + 5.0f) << "the host walks in";
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name, "Map");
    // The default of 0 makes a key that was never written and a stored 0 read alike; both mean the
    // first run is still open.
    EXPECT_EQ(store->GetInt("FirstTimeMap", 0), 0) << "closed now, the next start plays the intro again";
}

TEST_F(MapIntro, PastTheFirstRunTheIntroIsHiddenAtOnceAndLeadsNowhere) {
    // This has to be stored before the boot, since the intro decides to hide itself as the scene
    // starts.
    store->SetInt("FirstTimeMap", 1);
    StartInMap();
    EXPECT_FALSE(Intro().m_startBackGround->IsActiveSelf());
    EXPECT_TRUE(Intro().m_levels->IsActiveSelf());
    EXPECT_TRUE(Intro().m_moneyPanel->IsActiveSelf());
    // Eight seconds give an intro that was wrongly left running time to change the scene.
    h.Advance(8.0);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name, "Map");
}

// The reception on screen, started straight in its scene as `dentist --scene` starts it.
class ReceptionScreen : public HubTests::AppScreen {
protected:
    void StartInReception() {
        App::ConnectEngineServices(h.GetRuntime(), {true});  // sound clocks advance, so voices end
        Boot("PatientsReception", "PatientsReception");
    }
    // The scene's entity of that name, shown or hidden.
    static Engine::Entity& Named(const std::string& name) {
        // Walks the scene's tree with its own stack. Children go on the end and the end is taken
        // next, so one branch is finished before its neighbour, and with roots A and B the search
        // begins at B. If a name occurs twice, the first one met in that order is returned.
        std::vector<Engine::Entity*> open = Engine::SceneManager::GetActiveScene().RootEntities();
        while (!open.empty()) {
            Engine::Entity* entity = open.back();
            open.pop_back();
            if (entity->GetName() == name) return *entity;
            open.insert(open.end(), entity->Children().begin(), entity->Children().end());
        }
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // and a new entity is returned. The reference stays valid and the test runs on to its end.
        ADD_FAILURE() << "no entity " << name;
        return Engine::Entity::Create(name);
    }
    static float X(const char* name) { return Named(name).GetTransform().Position().x; }
    static bool Shown(const char* name) { return Named(name).IsActiveSelf(); }
    static Engine::RectTransform& Rect(const char* name) { return *Named(name).GetRectTransform(); }
};

TEST_F(ReceptionScreen, OnTheFirstRunTheHostGreetsTheDoctorInAnEmptyRoomAndTheIntroOpensTheMap) {
    // Set before the scene starts so that the later check can tell whether the start wiped it; a
    // lost key would read as the default, false.
    Vorn::BufferManager::SetVar("CareFinished", true);
    StartInReception();
    EXPECT_EQ(Engine::Entity::Find("Patient1"), nullptr) << "nobody is seated on the first run";
    const float host = X("Host"), doctor = X("IntroDoctor");
    h.Advance(4.5);
    EXPECT_GT(X("Host"), host + 6.0f) << "the host walks in";
    EXPECT_LT(X("IntroDoctor"), doctor - 8.0f) << "the doctor walks in from the other side";
    EXPECT_NEAR(Engine::Camera::Main()->OrthographicSize(), 4.2f, 0.01f) << "the camera closes in";
    EXPECT_FALSE(Shown("PasserByFigure"));
    EXPECT_TRUE(Vorn::BufferManager::GetVar<bool>("CareFinished", false)) << "the reception's start keeps the keys";
    EXPECT_EQ(store->GetInt("FirstTimeMap", 0), 0) << "until the host has spoken";
    // With the 4.5 seconds above this makes 12.5, and WaitForScene then allows up to 300 more
    // frames for the map to open.
    h.Advance(8.0);
    EXPECT_TRUE(WaitForScene("Map"));
    EXPECT_EQ(store->GetInt("FirstTimeMap", 0), 1);
}

TEST_F(ReceptionScreen, AfterTheMapIsDoneTheCertificateIsShownBigOverADimmedRoomThenGoesOntoTheWall) {
    store->SetInt("FirstTimeMap", 1);
    store->SetInt("FirstShowCertificate", 1);
    StartInReception();
    h.Advance(1.0);
    EXPECT_TRUE(Shown("CertificateImage"));
    EXPECT_TRUE(Shown("CertificateBlocker"));
    EXPECT_TRUE(Shown("CertificatePressCatcher")) << "the figures behind it take no press";
    // Measured one second in, while the certificate is still large; the size on the wall is
    // compared with it below.
    const Engine::Vector2 big = Rect("Certificate").SizeDelta();
    // The default of -1 tells a key that was written back to 0 from one that was removed.
    EXPECT_EQ(store->GetInt("FirstShowCertificate", -1), 0);
    h.Advance(11.0);
    EXPECT_FALSE(Shown("CertificateBlocker"));
    EXPECT_FALSE(Shown("CertificatePressCatcher"));
    EXPECT_TRUE(Shown("CertificateImage"));
    // A wall width of 150, as the next test expects, passes only if the large one was wider than
    // 450.
    EXPECT_LT(Rect("Certificate").SizeDelta().x, big.x / 3.0f) << "it hangs on the wall";
    EXPECT_GT(Rect("Certificate").AnchoredPosition().y, 150.0f);
}

TEST_F(ReceptionScreen, PastTheFirstRunTheCertificateHangsOnTheWallFromTheStart) {
    store->SetInt("FirstTimeMap", 1);
    StartInReception();
    // No time is advanced here: the frames Boot steps must be enough for the certificate to hang
    // in place.
    EXPECT_TRUE(Shown("CertificateImage"));
    EXPECT_FALSE(Shown("CertificateBlocker"));
    EXPECT_EQ(Rect("Certificate").SizeDelta(), Engine::Vector2(150.0f, 108.0f));
}

TEST(CertificateShowing, FirstShowingOnceAfterTheMapIsDoneElseTheNormalOnePastTheFirstRun) {
    // A pending first showing wins whatever FirstTimeMap holds, as 1/0 and 1/1 show. With 0/0
    // neither sequence runs, yet StartCutScene still runs the default node.
    struct Case {
        int firstShow, firstTimeMap;
        bool first, normal;
        bool phraseAfter;  // what its authored sequence's end runs: the host's phrase or the default
    } cases[] = {{1, 0, true, false, true}, {1, 1, true, false, true}, {0, 1, false, true, false}, {0, 0, false, false, false}};
    Engine::Testing::Harness h;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.firstShow) + "/" + std::to_string(c.firstTimeMap));
        // A store of its own keeps what one case writes out of the next.
        auto store = std::make_shared<Engine::MemoryPrefsStore>();
        store->SetInt("FirstShowCertificate", c.firstShow);
        store->SetInt("FirstTimeMap", c.firstTimeMap);
        Engine::Prefs::SetStore(store);
        Engine::Entity& entity = Engine::Entity::Create("Certificate");
        // Kept inactive until all four nodes are assigned, so that the certificate does not start
        // with some of them unset.
        entity.SetActive(false);
        auto node = [&entity] {
            auto& action = entity.AddComponent<Doable::ActionNode>();
            // The node does not start by itself, so wasUsed() turning true means the certificate
            // ran it.
            action.m_awakeType = Doable::AwakeType::None;
            action.m_time = 0.0f;
            return Engine::Ref<Doable::ActionNode>(&action);
        };
        auto& certificate = entity.AddComponent<Velmora::Reception::Certificate>();
        certificate._firstShowCertificateNode = node();
        certificate._showCertificateNode = node();
        certificate._dravoStartPhrase = node();
        certificate._defaultActionsNode = node();
        entity.SetActive(true);
        h.Step(2);
        EXPECT_EQ(certificate._firstShowCertificateNode->wasUsed(), c.first);
        EXPECT_EQ(certificate._showCertificateNode->wasUsed(), c.normal);
        // Holds for every case: a 1 is used up by the showing, and a 0 stays as it was.
        EXPECT_EQ(store->GetInt("FirstShowCertificate", -1), 0);
        // Called directly in place of the authored sequence, whose end would call it.
        certificate.StartCutScene();
        EXPECT_EQ(certificate._dravoStartPhrase->wasUsed(), c.phraseAfter);
        EXPECT_EQ(certificate._defaultActionsNode->wasUsed(), !c.phraseAfter);
        // The harness outlives the loop, so the entity is removed at once and the next case starts
        // without it.
        Engine::DestroyImmediate(&entity);
    }
}

}  // namespace
