// The microbe hunt's pieces on a headless screen: the stick under a finger, the shots and their
// targets, the choice and the countdown, the phrase gates, the camera records, the flight's
// bounces, the cut-scene timings and the content check.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/InputDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/microbehunting/HuntedMicrobe.h"
#include "game/minigames/microbehunting/HuntingCapture.h"
#include "game/minigames/microbehunting/HuntingChoice.h"
#include "game/minigames/microbehunting/HuntingCutScenes.h"
#include "game/minigames/microbehunting/HuntingHud.h"
#include "game/minigames/microbehunting/HuntingInput.h"
#include "game/minigames/microbehunting/HuntingMotion.h"
#include "game/minigames/microbehunting/MicrobeHuntingRegister.h"
#include "game/minigames/microbehunting/MicrobeHuntingSceneCore.h"
#include "tests/game/foundation/FoundationTestSupport.h"

namespace {

using namespace Tamsel::MicrobeHunting;

// Builds sticks, hunters and microbes by hand and links their modules through the fields a scene
// would fill. The builders return references to components owned by their entities, so these are
// valid until the entity is destroyed.
class MicrobeHunting : public FoundationTests::DragFixture {
protected:
    void SetUp() override {
        FoundationTests::DragFixture::SetUp();
        Register(Engine::TypeRegistry::Get());  // copies of shots keep their components
    }
    Engine::Testing::InputDriver input{h};

    // A stick in the lower left of an overlay canvas with the given scale.
    Tamsel::Joystick& Stick(float radius, float scale) {
        Engine::Entity& root = Engine::Entity::Create("Canvas", nullptr, true);
        auto& canvas = root.AddComponent<Engine::Canvas>();
        canvas.SetScaleFactor(scale);
        root.AddComponent<Engine::GraphicRaycaster>();
        Engine::Entity& area = Engine::Entity::Create("Joystick", &root, true);
        // Kept inactive until the knob, the parent and the radius are set, so that the stick is
        // not started with empty references.
        area.SetActive(false);
        area.GetRectTransform()->SetAnchorMin({0, 0});
        area.GetRectTransform()->SetAnchorMax({0, 0});
        area.GetRectTransform()->SetAnchoredPosition({60, 60});
        area.GetRectTransform()->SetSizeDelta({100, 100});
        area.AddComponent<Engine::Image>();
        Engine::Entity& knob = Engine::Entity::Create("Knob", &area, true);
        knob.GetRectTransform()->SetSizeDelta({30, 30});
        // The knob lies on top of the area, so it must let the touch through to the area, which
        // carries the stick.
        knob.AddComponent<Engine::Image>().SetRaycastTarget(false);
        auto& stick = area.AddComponent<Tamsel::Joystick>();
        stick._stick = Engine::Ref<Engine::RectTransform>(knob.GetRectTransform());
        stick._parent = Engine::Ref<Engine::RectTransform>(area.GetRectTransform());
        stick._radius = radius;
        area.SetActive(true);
        h.Step(2);
        stick.Refresh();  // as the hunt does once its HUD is laid out
        return stick;
    }

    // A moving body with a move module (speed 2), as hunters and microbes carry.
    MicrobeSceneMoveModule& Mover(const std::string& name, Engine::Vector3 at) {
        Engine::Entity& e = Engine::Entity::Create(name);
        e.GetTransform().SetPosition(at);
        auto& body = e.AddComponent<Engine::Rigidbody2D>();
        body.SetGravityScale(0);
        // A standing body is static, the same state a stop order leaves it in. Moving it is the
        // move module's work, which switches the type.
        body.SetBodyType(Engine::RigidbodyType2D::Static);
        e.AddComponent<Engine::CircleCollider2D>().SetRadius(0.3f);
        auto& move = e.AddComponent<MicrobeSceneMoveModule>();
        move._body = Engine::Ref<Engine::Rigidbody2D>(&body);
        move._baseSpeed = 2.0f;
        return move;
    }

    // Just the move module is linked. A test that needs another one, such as the drops in the
    // content check, adds and links it itself.
    Microbe& MakeMicrobe(Engine::Vector3 at) {
        MicrobeSceneMoveModule& move = Mover("Microbe", at);
        auto& microbe = move.GetEntity().AddComponent<Microbe>();
        microbe._moveModule = Engine::Ref<MicrobeSceneMoveModule>(&move);
        return microbe;
    }

    // A hunter with a capture area of radius 2 and `shots` shots.
    Hunter& MakeHunter(Engine::Vector3 at, int shots) {
        MicrobeSceneMoveModule& move = Mover("Hunter", at);
        Engine::Entity& e = move.GetEntity();
        Engine::Entity& area = Engine::Entity::Create("CaptureArea", &e);
        // The area follows the hunter as its child but has a body of its own, so its trigger does
        // not belong to the hunter's body, whose type changes when it starts and stops.
        area.AddComponent<Engine::Rigidbody2D>().SetBodyType(Engine::RigidbodyType2D::Kinematic);
        auto& circle = area.AddComponent<Engine::CircleCollider2D>();
        circle.SetRadius(2.0f);
        circle.SetTrigger(true);
        auto& capture = area.AddComponent<MicrobeCaptureModule>();
        capture._captureArea = Engine::Ref<Engine::Collider2D>(&circle);
        // These values work together: a shot may leave every 0.5 s and lives 1 s, so an earlier
        // one can still be flying when the next is ordered. At speed 2 a shot covers 1.5 units in
        // 0.75 s, within its life.
        capture._captureFrequency = 0.5f;
        capture._bulletSpeed = 2.0f;
        capture._bulletLifeTime = 1.0f;
        capture._bulletCaptureDistance = 0.01f;  // shorter than one frame's step
        for (int i = 0; i < shots; ++i) {
            Engine::Entity& shot = Engine::Entity::Create("Shot");
            capture._bullets.emplace_back(&shot.AddComponent<HunterBullet>());
        }
        auto& hunter = e.AddComponent<Hunter>();
        hunter._moveModule = Engine::Ref<MicrobeSceneMoveModule>(&move);
        hunter._captureModule = Engine::Ref<MicrobeCaptureModule>(&capture);
        return hunter;
    }
};

TEST_F(MicrobeHunting, TheKnobFollowsTheFingerWithinItsRadiusOnAnyCanvasScale) {
    struct Case {
        float radius, scale;
        Engine::Vector2 fingerOffset;  // screen pixels from the stick's centre
        Engine::Vector2 reported;
    };
    // The reported value is the finger's offset divided by radius times scale, with its length
    // held at 1. So 90 px over 45 gives 2, held at 1; 20 px over 40 gives 0.5; 40 px over 40 times
    // 2 gives 0.5; and -60 px over 20 times 2 gives -1.5, held at -1.
    const Case cases[] = {{45, 1, {90, 0}, {1, 0}}, {40, 1, {0, 20}, {0, 0.5f}}, {40, 2, {0, 40}, {0, 0.5f}}, {20, 2, {-60, 0}, {-1, 0}}};
    Engine::Vector2 reported;
    int starts = 0, ends = 0;
    Tamsel::Joystick* sticks[2] = {nullptr, nullptr};
    for (const Case& c : cases) {
        // Gives each case its own number in a failure: 451, 401, 402 and 202.
        SCOPED_TRACE(c.radius * 10 + c.scale);
        // One stick serves all cases of its scale, so the handlers are added once. Adding them for
        // every case would count a start and an end several times.
        Tamsel::Joystick*& made = sticks[c.scale > 1 ? 1 : 0];
        if (made == nullptr) {
            // The first canvas is hidden before the second appears, because both sticks sit in the
            // same corner and would compete for the touch.
            if (sticks[0]) sticks[0]->GetEntity().Root().SetActive(false);
            made = &Stick(c.radius, c.scale);
            made->onDrag.Add(Engine::Delegate<void(Engine::Vector2)>::Lambda([&](Engine::Vector2 v) { reported = v; }));
            made->onStart.Add(Engine::Delegate<void()>::Lambda([&] { ++starts; }));
            made->onEnd.Add(Engine::Delegate<void()>::Lambda([&] { ++ends; }));
        }
        Tamsel::Joystick& stick = *made;
        stick.radius(c.radius);
        starts = ends = 0;
        // Cleared so that a drag which reports nothing cannot pass with the value of the case
        // before. After the release the last drag value must still stand, so letting go may not
        // report a zero through onDrag.
        reported = {};
        h.Step(2);
        const Engine::Vector2 centre = stick.StickCenterScreenPosition();
        input.Drag(centre, centre + c.fingerOffset, 4);
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(ends, 1);
        EXPECT_NEAR(reported.x, c.reported.x, 1e-3f);
        EXPECT_NEAR(reported.y, c.reported.y, 1e-3f);
        EXPECT_NEAR(stick._stick->AnchoredPosition().Magnitude(), 0.0f, 1e-3f) << "the knob snaps back";
    }
    // While held, the knob sits under the finger within the radius.
    Tamsel::Joystick& stick = *sticks[1];
    // This is the stick on the canvas of scale 2, with the radius of 20 left by the last case. The
    // touch is injected by hand because a driver's drag ends with a release, and the knob would
    // have snapped back before it could be read.
    const Engine::Vector2 centre = stick.StickCenterScreenPosition();
    h.Step(2);
    Engine::Input::InjectTouchBegin(0, centre);
    h.Step();
    for (float x : {20.0f, 40.0f, 90.0f}) {
        Engine::Input::InjectTouchMove(0, centre + Engine::Vector2{x, 0});
        h.Step();
    }
    EXPECT_NEAR(stick._stick->AnchoredPosition().x, 20.0f, 1e-3f) << "90 px on a canvas of scale 2 is 45 units, held at 20";
    Engine::Input::InjectTouchEnd(0, centre);
    h.Step();
    sticks[1]->radius(0.2f);
    // The setter raises a radius below 1 to 1.
    EXPECT_EQ(sticks[1]->radius(), 1.0f);
}

// Starting and stopping change the type of the hunter's body, and neither the target in range nor
// the direction may be lost on the way. The direction also keeps its length: after half a stick it
// is -0.5, not -1.
TEST_F(MicrobeHunting, AStoppedHunterKeepsItsLastDirectionAndTheMicrobesInRange) {
    Hunter& hunter = MakeHunter({0, 0, 0}, 1);
    Microbe& near = MakeMicrobe({1.5f, 0, 0});
    h.Step(3);
    MicrobeCaptureModule& capture = *hunter.CaptureModule();
    ASSERT_EQ(capture.CurrentTarget(), &near) << "a standing microbe in the area is in range of a standing hunter";
    EXPECT_EQ(hunter.MoveModule()->GetCurDir().x, 1.0f) << "before any move the first shot flies to the right";
    hunter.MoveOrder({-0.5f, 0});
    h.Step(2);
    EXPECT_NEAR(hunter.MoveModule()->GetVelocity().x, -1.0f, 1e-4f) << "half a stick is half speed";
    hunter.StopOrder();
    h.Step(3);
    EXPECT_EQ(hunter.MoveModule()->Body()->GetBodyType(), Engine::RigidbodyType2D::Static);
    EXPECT_EQ(capture.CurrentTarget(), &near) << "the switch between dynamic and static keeps the range";
    EXPECT_EQ(hunter.MoveModule()->GetCurDir().x, -0.5f);
}

TEST_F(MicrobeHunting, ShotsReachTheirTargetsReuseStraightShotsAndBurstWhenTheTargetIsGone) {
    Hunter& hunter = MakeHunter({0, 0, 0}, 1);
    MicrobeCaptureModule& capture = *hunter.CaptureModule();
    Microbe& first = MakeMicrobe({1.5f, 0, 0});
    Microbe& second = MakeMicrobe({0, 1.5f, 0});
    int caught = 0;
    for (Microbe* m : {&first, &second})
        m->OnCapture.Add(Engine::Delegate<void(Microbe*)>::Lambda([&](Microbe*) { ++caught; }));
    // The range is filled by trigger contacts, which need physics steps before the microbes show
    // up in it.
    h.Step(3);
    ASSERT_EQ(capture.InRange().size(), 2u);

    // Captured microbes are never targeted again; a captured current target gives way at once.
    capture.SetCurTarget(&first);
    // Being captured has two stages: this one takes the microbe out of the targets at once, and
    // CaptureComplete() later raises OnCapture. That is why the catches are counted at the second
    // stage.
    first.Capture();
    capture.SwitchCurTarget();
    EXPECT_EQ(capture.CurrentTarget(), &second);
    capture.SetCurTarget(&first);
    hunter.CaptureOrder();
    // The microbe is marked when the shot is ordered, before the shot arrives, so a second shot
    // cannot choose it in the meantime.
    EXPECT_TRUE(second.IsCaptured()) << "the shot goes to the free microbe, not the captured target";

    // The only shot carries a capture: the next shot is a new one, and both catch.
    first.CaptureComplete();
    EXPECT_EQ(caught, 1);
    Microbe& third = MakeMicrobe({-1.5f, 0, 0});
    third.OnCapture.Add(Engine::Delegate<void(Microbe*)>::Lambda([&](Microbe*) { ++caught; }));
    // Long enough to pass the 0.5 s between shots, yet shorter than the 0.75 s the first shot
    // needs for 1.5 units. The pool's one shot is therefore still busy, and the order has to add
    // another.
    h.Advance(0.55);
    hunter.CaptureOrder();
    EXPECT_EQ(capture._bullets.size(), 2u);
    h.Advance(1.5);
    // The first catch was completed by hand above; the shots bring the second and the third.
    EXPECT_EQ(caught, 3) << "shots whose capture distance is under a frame's step still arrive";

    // A straight shot in flight is reused when the pool is exhausted; a homing shot whose
    // target dies bursts instead of flying on.
    capture._bullets.resize(1);
    h.Advance(0.6);
    hunter.CaptureOrder();  // no free target: straight
    ASSERT_TRUE(capture._bullets[0]->IsSummoned());
    Microbe& fourth = MakeMicrobe({5, 5, 0});
    // At (5, 5) the microbe is far outside the area of radius 2, so it is put in range by hand.
    // The distance of about 7 units also keeps the shot from arriving during the checks.
    capture.AddMicrobe(&fourth);
    // After 0.6 s the hunter may fire again, while the straight shot with its life of 1 s is still
    // in flight. A wait beyond 1 s would free the shot and the reuse would not be tested.
    h.Advance(0.6);
    hunter.CaptureOrder();
    EXPECT_EQ(capture._bullets.size(), 1u) << "the straight shot was taken again";
    EXPECT_TRUE(capture._bullets[0]->IsHoming());
    Engine::DestroyImmediate(&fourth.GetEntity());
    h.Step(2);
    // Two frames are far too short for the shot to arrive or reach the end of its life, so the
    // loss of its target is what ended it.
    EXPECT_FALSE(capture._bullets[0]->IsSummoned());

    // Two presses within the rate limit fire once.
    h.Advance(0.6);
    hunter.CaptureOrder();
    EXPECT_FALSE(capture.IsReady());
    h.Advance(0.3);
    EXPECT_FALSE(capture.IsReady());
    // Both waits together make 0.6 s, past the limit of 0.5 s, while the first alone was not.
    h.Advance(0.3);
    EXPECT_TRUE(capture.IsReady());
}

TEST_F(MicrobeHunting, TheFirstChoiceStartsOneHuntAndItsCountdownTakesBonusSecondsAtTheNextTick) {
    EXPECT_EQ(MicrobeHuntingSceneCore::TimerText(0), "00:00");
    EXPECT_EQ(MicrobeHuntingSceneCore::TimerText(65), "01:05");
    EXPECT_EQ(MicrobeHuntingSceneCore::TimerText(12), "00:12");

    Engine::Entity& scene = Engine::Entity::Create("Hunt");
    scene.SetActive(false);
    Hunter& dravo = MakeHunter({0, 0, 0}, 2);
    Hunter& qub = MakeHunter({0, 0, 0}, 2);
    qub._character = Characters::QUB;
    // Both microbes start at the same place, so different positions after the start of the hunt
    // show that they were moved to the spawn points.
    std::vector<Engine::Ref<Microbe>> microbes{Engine::Ref<Microbe>(&MakeMicrobe({9, 9, 0})), Engine::Ref<Microbe>(&MakeMicrobe({9, 9, 0}))};
    auto& panel = scene.AddComponent<SelectCharacterPanel>();
    auto& teeth = scene.AddComponent<ToothAnimator>();
    Engine::Entity& counter = Engine::Entity::Create("Counter", nullptr, true);
    teeth._counter = Engine::Ref<Engine::Text>(&counter.AddComponent<Engine::Text>());
    Engine::Entity& timer = Engine::Entity::Create("Timer", nullptr, true);
    auto& core = scene.AddComponent<MicrobeHuntingSceneCore>();
    core._hunters = {Engine::Ref<Hunter>(&dravo), Engine::Ref<Hunter>(&qub)};
    core._microbes = microbes;
    for (int i = 0; i < 2; ++i) core._microbesSpawnPoints.emplace_back(&Engine::Entity::Create("Spawn"));
    core._microbesSpawnPoints[0]->GetTransform().SetPosition({6, 0, 0});
    core._microbesSpawnPoints[1]->GetTransform().SetPosition({-6, 0, 0});
    core._selectCharacterPanel = Engine::Ref<SelectCharacterPanel>(&panel);
    core._toothAnimator = Engine::Ref<ToothAnimator>(&teeth);
    core._minutes = 0;
    core._seconds = 5;
    core._bonusSeconds = 10;
    core._showTime = 0.2f;
    core.timerText = Engine::Ref<Engine::Text>(&timer.AddComponent<Engine::Text>());
    scene.SetActive(true);
    h.Step();

    // Two buttons tapped within the press time both report: only the first choice counts.
    Engine::Entity& a = Engine::Entity::Create("DravoButton");
    Engine::Entity& b = Engine::Entity::Create("QubButton");
    auto& qubButton = b.AddComponent<SelectCharacterButton>();
    qubButton._character = Characters::QUB;
    // Its character is left at the default, as is that of the first hunter.
    auto& dravoButton = a.AddComponent<SelectCharacterButton>();
    panel.SelectCharacterHandler(&qubButton);
    panel.SelectCharacterHandler(&dravoButton);
    // The third report goes straight to the scene core, past the panel, so the core too must hold
    // to the first choice.
    core.SelectCharacterhandler(Characters::DRAVO);
    EXPECT_EQ(core.ChosenHunter(), &qub);
    EXPECT_FALSE(dravo.GetEntity().IsActiveSelf());
    h.Advance(0.25);  // the reveal: no elements, one step
    ASSERT_TRUE(core.IsPlaying());
    EXPECT_NE(microbes[0]->GetTransform().Position().x, microbes[1]->GetTransform().Position().x) << "one spawn point each";
    EXPECT_EQ(core.SecondsLeft(), 5);
    EXPECT_EQ(timer.GetComponent<Engine::Text>()->GetText(), "00:05");
    h.Advance(1.0);
    // Two countdowns running side by side would show 3 here.
    EXPECT_EQ(core.SecondsLeft(), 4) << "one countdown, not two";

    // A catch with no flying tooth left still counts; bonus seconds show at the next tick.
    microbes[0]->Capture();
    microbes[0]->CaptureComplete();
    EXPECT_EQ(counter.GetComponent<Engine::Text>()->GetText(), "1/2");
    EXPECT_EQ(timer.GetComponent<Engine::Text>()->GetText(), "00:04");
    h.Advance(1.0);
    // The bonus and the tick meet in one step: 4 + 10 - 1 = 13. Until then the text kept showing
    // 00:04.
    EXPECT_EQ(timer.GetComponent<Engine::Text>()->GetText(), "00:13");
    microbes[1]->Capture();
    microbes[1]->CaptureComplete();
    // The second catch ends the hunt before another tick, so its bonus does not reach the text,
    // which stays at 00:13.
    EXPECT_TRUE(core.IsCompleted());
    EXPECT_EQ(counter.GetComponent<Engine::Text>()->GetText(), "2/2");
    h.Advance(2.0);
    EXPECT_EQ(timer.GetComponent<Engine::Text>()->GetText(), "00:13") << "the countdown stopped with the last catch";
}

TEST_F(MicrobeHunting, PhrasesWaitForTheirGatesAndNeverRepeatALineWhenThereIsAnother) {
    auto& sounds = Engine::Entity::Create("Sounds").AddComponent<MicrobeHuntingSounds>();
    // Two pauses gate a phrase: this one holds back any phrase after the last, and the one in each
    // entry holds back just its own kind.
    sounds._frazeCooldown = 2.0f;
    CharacterFraze dravo;
    dravo._character = Characters::DRAVO;
    TypedSound capture;
    capture._soundType = SoundType::captureSound;
    capture._sounds = {"Sounds/A", "Sounds/A", "Sounds/B"};
    capture._frazeCoodown = 10.0f;
    TypedSound target;
    target._soundType = SoundType::getTargetSound;
    target._sounds = {"Sounds/T"};
    target._frazeCoodown = 0.5f;
    dravo._sounds = {capture, target};
    sounds._frazesData = {dravo};
    h.Step();
    EXPECT_TRUE(sounds.GetFraze(SoundType::captureSound, Characters::DRAVO).has_value());
    h.Advance(5.0);
    // After 5 s the global pause of 2 s is over, so the entry's own 10 s are what refuses the
    // phrase.
    EXPECT_FALSE(sounds.GetFraze(SoundType::captureSound, Characters::DRAVO).has_value()) << "its own pause is 10 s";
    h.Advance(1.0);
    // Granted one second after a refusal, although the global pause is two. A refused request
    // therefore must not restart the pause.
    EXPECT_TRUE(sounds.GetFraze(SoundType::getTargetSound, Characters::DRAVO).has_value());
    EXPECT_FALSE(sounds.GetFraze(SoundType::getTargetSound, Characters::DRAVO).has_value()) << "the global pause";
    // A kind without an entry, or a character without data, gives an empty result and no error.
    EXPECT_FALSE(sounds.GetFraze(SoundType::introSound, Characters::DRAVO).has_value());
    EXPECT_FALSE(sounds.GetFraze(SoundType::captureSound, Characters::QUB).has_value());

    Engine::Random::SetSeed(7);
    TypedSound lines;
    // The same text stands in the list three times, so comparing positions would not be enough:
    // "A" could follow "A". Compared by text, the picks have to alternate between "A" and "B".
    lines._sounds = {"A", "A", "A", "B"};
    std::string last = lines.GetRandomSound();
    for (int i = 0; i < 20; ++i) {
        const std::string next = lines.GetRandomSound();
        EXPECT_NE(next, last);
        last = next;
    }
    TypedSound single;
    single._sounds = {"only"};
    // With a single line there is nothing else to choose, so it is repeated and not withheld.
    EXPECT_EQ(single.GetRandomSound(), "only");
    EXPECT_EQ(single.GetRandomSound(), "only");
}

TEST_F(MicrobeHunting, CameraRecordsPickTheScreensProportionAndIgnoreAZeroHeight) {
    CameraSizeSettings settings;
    // Each record starts with width, height and size. The one without a height comes first, so the
    // search meets it before the matching ones and must pass over it without dividing by zero.
    settings._items = {{16, 0, 1, {}}, {16, 9, 5, {}}, {19.5f, 9, 4, {}}};
    ASSERT_NE(settings.GetItem(19.5f / 9.0f), nullptr);
    EXPECT_EQ(settings.GetItem(19.5f / 9.0f)->Size(), 4.0f);
    EXPECT_EQ(settings.GetItem(16.0f / 9.0f)->Size(), 5.0f);
    // A screen of 4:3 has no record, and the search returns null instead of the nearest one, so a
    // caller has to handle null.
    EXPECT_EQ(settings.GetItem(4.0f / 3.0f), nullptr);
}

TEST_F(MicrobeHunting, AFleeingMicrobeReflectsOffWallsAndTurnsAsideWhenABounceWouldSendItBack) {
    auto& ai = Engine::Entity::Create("AI").AddComponent<MicrobeAI>();
    ai._minOvercomeAngle = 60.0f;
    struct Case {
        Engine::Vector2 dir, normal, expected;
    };
    const float s = 0.70710678f;
    // A reflection is the direction less twice its part along the normal: (s, -s) on a floor with
    // normal (0, 1) becomes (s, s), a turn of 90 degrees, which is kept. Head-on, the reflection
    // of (1, 0) would be (-1, 0), straight back, so the old direction is turned by the 60 degrees
    // set above, giving (0.5, 0.866).
    const Case cases[] = {{{1, 0}, {-1, 0}, {0.5f, 0.8660254f}},  // head-on: turned from the wall-ward way
                          {{s, -s}, {0, 1}, {s, s}},             // shallow: a plain reflection
                          {{s, s}, {-1, 0}, {-s, s}}};
    for (const Case& c : cases) {
        const Engine::Vector2 got = ai.BounceDirection(c.dir, c.normal);
        EXPECT_NEAR(got.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(got.y, c.expected.y, 1e-3f);
    }
    EXPECT_TRUE(MicrobeAI::CheckAngle({0, 0}, {1, 0})) << "a zero direction counts as turning back";
}

TEST_F(MicrobeHunting, ACutSceneMicrobeReportsItsWholeWalkAndTheFinaleShowsQubWithoutAChoice) {
    Engine::Entity& e = Engine::Entity::Create("Microbe");
    auto& skeleton = e.AddComponent<Engine::SkeletonAnimation>();
    skeleton.SetDataPath("MicrobeHunting/Microbes/Microbe");
    auto& microbe = e.AddComponent<Start_Cutscene::CutSceneMicrobe>();
    microbe._skeleton = Engine::Ref<Engine::SkeletonAnimation>(&skeleton);
    microbe._walkStartAnimation = "walk_start";  // 0.5 s
    microbe._walkEndAnimation = "walk_end";      // 0.5 s
    microbe._walkAnimation = "walk";
    microbe._idleAnimation = "idle";
    microbe._walkSpeed = 2.0f;
    h.Step();
    // The returned time covers the whole walk: 0.5 s of start animation, 6 units at speed 2 for 3
    // s and 0.5 s of end animation.
    EXPECT_NEAR(microbe.WalkTo({6, 0}), 4.0f, 1e-4f);
    h.Advance(0.4);
    EXPECT_NEAR(e.GetTransform().Position().x, 0.0f, 1e-4f) << "it starts moving after its start animation";
    h.Advance(3.2);
    // At 3.6 s the way is done, since moving ends at 3.5 s, while the end animation still runs
    // until 4 s.
    EXPECT_NEAR(e.GetTransform().Position().x, 6.0f, 1e-3f);
    microbe.FaceTo(3);
    EXPECT_EQ(e.GetTransform().LocalScale().x, 1.0f) << "only 1 and -1 turn it";

    Engine::Entity& scene = Engine::Entity::Create("Finale");
    scene.SetActive(false);
    auto& finale = scene.AddComponent<End_Cutscene::MicrobeHuntingCompleteCutScene>();
    for (Characters c : {Characters::DRAVO, Characters::QUB}) {
        auto& hunter = Engine::Entity::Create("Hunter").AddComponent<End_Cutscene::CutSceneHunter>();
        hunter._character = c;
        finale._hunters.emplace_back(&hunter);
    }
    finale._zoomTime = 100.0f;  // the test leaves before the scene would switch
    scene.SetActive(true);
    h.Step();
    // No choice was made before the finale starts, so it has to fall back to one character. The
    // other hunter, first in the list, is switched off.
    EXPECT_EQ(finale.CurrentCharacter(), Characters::QUB);
    EXPECT_FALSE(finale._hunters[0]->GetEntity().IsActiveSelf());
    EXPECT_TRUE(finale._hunters[1]->GetEntity().IsActiveSelf());
}

TEST_F(MicrobeHunting, TheContentCheckRefusesStuckCutScenesSmallShotPoolsAndMicrobesRemovedBeforeTheirDrops) {
    // Every call collects into a new list, so the counts below belong to one root and do not add
    // up.
    auto problemsOf = [](Engine::Entity& root) {
        std::vector<Engine::DataError> problems;
        CheckMicrobeHuntingScenes("scene", {&root}, problems);
        return problems;
    };
    Engine::Entity& intro = Engine::Entity::Create("Intro");
    intro.AddComponent<Start_Cutscene::MicrobeHuntingCutScene>()._nextScene = Vorn::Scenes::None;
    // A cut scene without a next scene would leave the player stuck at its end.
    EXPECT_EQ(problemsOf(intro).size(), 1u);

    Hunter& hunter = MakeHunter({0, 0, 0}, 2);  // a shot every 0.5 s flying up to 1 s needs 3
    // The need is the life divided by the pause between shots, plus one: 1 / 0.5 + 1 = 3. Two
    // shots give one problem, and the third added below clears it.
    EXPECT_EQ(problemsOf(hunter.GetEntity()).size(), 1u);
    hunter.CaptureModule()->_bullets.emplace_back(&Engine::Entity::Create("Shot").AddComponent<HunterBullet>());
    EXPECT_TRUE(problemsOf(hunter.GetEntity()).empty());

    Microbe& microbe = MakeMicrobe({0, 0, 0});
    auto& drops = microbe.GetEntity().AddComponent<DropModule>();
    drops.dropQueueDelay = 0.5f;
    // Three drops 0.5 s apart: the first comes at once, the last a second later, so the microbe
    // has to stay that long.
    drops.possibleDrop.resize(3);
    microbe._dropModule = Engine::Ref<DropModule>(&drops);
    // Even an empty call attached to the end of the capture animation is taken as the microbe's
    // removal; clearing the calls below makes the same drops acceptable.
    microbe.OnCaptureAnimationComplete.AddPersistentCall({});
    EXPECT_EQ(problemsOf(microbe.GetEntity()).size(), 1u) << "removed at once, while two drops are still to come";
    microbe.OnCaptureAnimationComplete.PersistentCalls().clear();
    EXPECT_TRUE(problemsOf(microbe.GetEntity()).empty());
}

}  // namespace
