// Script commands of the microbe hunt. They play through the same input a child gives: a
// finger on the stick steers the hunter, a second finger presses the capture button.
#include <cstdlib>
#include <string>

#include "app/GameScript.h"
#include "app/Script.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/minigames/microbehunting/HuntedMicrobe.h"
#include "game/minigames/microbehunting/HuntingCapture.h"
#include "game/minigames/microbehunting/HuntingHud.h"
#include "game/minigames/microbehunting/HuntingInput.h"
#include "game/minigames/microbehunting/HuntingMotion.h"
#include "game/minigames/microbehunting/MicrobeHuntingSceneCore.h"

namespace App {
namespace {

using namespace Tamsel::MicrobeHunting;

// Two touch ids keep the drag on the stick and the press of the button apart as separate fingers.
constexpr int kStickFinger = 0;
constexpr int kFireFinger = 1;

// Converts without testing the text; OptionalTime has to accept the line first.
double TimeLimit(const ScriptStep& step, double fallback) {
    return step.line.args.empty() ? fallback : std::strtod(step.line.args[0].c_str(), nullptr);
}

std::string OptionalTime(const ScriptLine& line, const std::string& command) {
    if (line.args.size() > 1) return command + " takes an optional time";
    if (line.args.size() == 1) {
        char* end = nullptr;
        std::strtod(line.args[0].c_str(), &end);
        // An empty argument needs its own test: the parse stops at its start, which is also its
        // end, so the comparison alone would let it through.
        if (line.args[0].empty() || end != line.args[0].c_str() + line.args[0].size())
            return command + ": '" + line.args[0] + "' is not a number";
    }
    return {};
}

// Null unless a hunt is in play and has a hunter, so a caller that gets a core may use
// ChosenHunter() without a test of its own.
MicrobeHuntingSceneCore* PlayingHunt() {
    MicrobeHuntingSceneCore* core = Engine::FindObjectOfType<MicrobeHuntingSceneCore>();
    return core && core->IsPlaying() && core->ChosenHunter() ? core : nullptr;
}

// Drops z, so depth does not count in distances or steering directions.
Engine::Vector2 Flat(const Engine::Vector3& v) { return {v.x, v.y}; }

// The nearest microbe still free, seen from the hunter.
Microbe* NearestFreeMicrobe(const MicrobeHuntingSceneCore& core, Engine::Vector2 from) {
    Microbe* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& ref : core._microbes) {
        Microbe* microbe = ref.Get();
        // A reference whose microbe is gone yields null and is skipped like a captured or inactive
        // one.
        if (microbe == nullptr || microbe->IsCaptured() || !microbe->IsActiveAndEnabled()) continue;
        const float d = (Flat(microbe->GetTransform().Position()) - from).Magnitude();
        // The first candidate is taken whatever its distance, since bestDistance means nothing
        // until then. Equal distances keep the earlier one: of 5, 3 and 3 the second wins.
        if (best == nullptr || d < bestDistance) {
            best = microbe;
            bestDistance = d;
        }
    }
    return best;
}

Engine::Vector2 ScreenCentreOf(Engine::RectTransform& rect) {
    Engine::Canvas* canvas = rect.GetEntity().GetComponentInParent<Engine::Canvas>();
    if (canvas == nullptr) return {};
    const Engine::Rect r = canvas->ScreenRectOf(rect);
    // A rectangle at x 100 with width 60 gives 130. Without a canvas the result is the point (0,
    // 0).
    return {r.x + r.width / 2.0f, r.y + r.height / 2.0f};
}

// "hunt-microbe [S]": a finger drags the stick towards the nearest free microbe until the hunter
// has one as its target, lets go, and a second finger presses the capture button; the command
// passes when the catch is counted (within S seconds, default 20).
bool HuntMicrobe(ScriptStep& step) {
    // The handler does one small step per call and keeps its place in these statics. The usual
    // path is Look, Steer, Press, Lift, Wait; Look goes straight to Press when a target is already
    // held, and Wait falls back to Look when no catch follows.
    enum class Phase { Look, Steer, Press, Lift, Wait };
    static Phase phase = Phase::Look;
    static int caughtBefore = 0;
    static Engine::Vector2 finger;
    static long long phaseFrame = 0;
    // The statics outlive a command, so a new one must not resume in the phase where the last one
    // stopped.
    if (step.frames == 0) phase = Phase::Look;
    auto fail = [&](const std::string& why) {
        // The stick finger is down just during Steer; lifting it here keeps a failed command from
        // leaving the stick held for later ones.
        if (phase == Phase::Steer) Engine::Input::InjectTouchEnd(kStickFinger, finger);
        step.failure = why;
        return false;
    };
    if (step.elapsed >= TimeLimit(step, 20.0))
        return fail(phase == Phase::Look ? "no hunt is being played" : "no microbe was caught in time");
    const auto caught = [](const MicrobeHuntingSceneCore& hunt) {
        Engine::Log::Info("script: caught microbe " + std::to_string(hunt.CapturedCount()) + " of " +
                          std::to_string(hunt._microbes.size()));
        return true;
    };
    // The last catch ends the hunt in the same moment.
    if (phase == Phase::Wait)
        if (const auto* hunt = Engine::FindObjectOfType<MicrobeHuntingSceneCore>(); hunt && hunt->CapturedCount() > caughtBefore)
            return caught(*hunt);
    MicrobeHuntingSceneCore* core = PlayingHunt();
    if (core == nullptr) {
        // Before the first step a missing hunt is simply waited for, until the time limit; once an
        // attempt has begun it is a failure. The catch test above has to come first, or a last
        // catch that ends the hunt would be reported as this failure.
        if (phase != Phase::Look) return fail("the hunt ended before a microbe was caught");
        return false;
    }
    Hunter* hunter = core->ChosenHunter();
    Tamsel::Joystick* stick = core->_joystick.Get();
    CaptureButton* button = core->_capturButton.Get();
    MicrobeCaptureModule* capture = hunter->CaptureModule();
    if (stick == nullptr || button == nullptr || capture == nullptr) return fail("the hunt has no stick, capture button or capture module");
    // Pressing makes sense just when the module has a free target and is ready too.
    const auto targeted = [capture] {
        const Microbe* target = capture->CurrentTarget();
        return target != nullptr && !target->IsCaptured() && capture->IsReady();
    };
    switch (phase) {
        case Phase::Look: {
            // Taken anew for each attempt: with 2 caught at this point, Wait passes once the count
            // is 3.
            caughtBefore = core->CapturedCount();
            if (targeted()) {
                phase = Phase::Press;
                return false;
            }
            finger = stick->StickCenterScreenPosition();
            // The finger goes down at the stick's centre, and the pull towards a microbe starts
            // with the moves in Steer.
            Engine::Input::InjectTouchBegin(kStickFinger, finger);
            phase = Phase::Steer;
            phaseFrame = step.frames;
            return false;
        }
        case Phase::Steer: {
            const Engine::Vector2 at = Flat(hunter->GetTransform().Position());
            // Chosen again on each call, so the steering follows whichever microbe is nearest now.
            Microbe* prey = NearestFreeMicrobe(*core, at);
            if (prey == nullptr) return fail("no free microbe is left");
            // With the finger put down on frame 10, the earliest release is frame 13, so the stick
            // gets moves on frames 11 and 12 even if a target shows up at once.
            if (targeted() && step.frames > phaseFrame + 2) {
                Engine::Input::InjectTouchEnd(kStickFinger, finger);
                phase = Phase::Press;
                return false;
            }
            const Engine::Canvas* canvas = stick->GetEntity().GetComponentInParent<Engine::Canvas>();
            const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
            const Engine::Vector2 dir = (Flat(prey->GetTransform().Position()) - at).Normalized();
            // The radius is scaled by the canvas to match screen pixels, and 0.9 keeps the finger
            // just inside the rim: radius 100 at scale 2 puts it 180 pixels from the centre.
            finger = stick->StickCenterScreenPosition() + dir * (stick->radius() * scale * 0.9f);
            Engine::Input::InjectTouchMove(kStickFinger, finger);
            return false;
        }
        case Phase::Press: {
            Engine::RectTransform* rect = button->GetEntity().GetRectTransform();
            if (rect == nullptr) return fail("the capture button has no rectangle");
            // The stick finger is already up, so `finger` can be reused; Lift needs this same
            // point to release the button where it was pressed.
            finger = ScreenCentreOf(*rect);
            Engine::Input::InjectTouchBegin(kFireFinger, finger);
            phase = Phase::Lift;
            return false;
        }
        case Phase::Lift:
            // The release waits for a call of its own, so that press and release do not fall into
            // the same frame.
            Engine::Input::InjectTouchEnd(kFireFinger, finger);
            phase = Phase::Wait;
            phaseFrame = step.frames;
            return false;
        // A counted catch has already returned above the switch. With the button released on frame
        // 200, frame 291 is the first to go back to Look.
        case Phase::Wait:
            // A shot at a target always catches it; without one, steer again.
            if (step.frames > phaseFrame + 90) phase = Phase::Look;
            return false;
    }
    return false;
}

// "expect-hunt-over [S]": the hunt has ended on its window within S seconds (default 90).
bool ExpectHuntOver(ScriptStep& step) {
    // Looks for the scene core directly, because PlayingHunt accepts just a hunt still in play.
    // Completion is tested before the time limit, so a hunt that ends right at the limit passes.
    const MicrobeHuntingSceneCore* core = Engine::FindObjectOfType<MicrobeHuntingSceneCore>();
    if (core && core->IsCompleted()) {
        Engine::Log::Info("script: the hunt is over with " + std::to_string(core->CapturedCount()) + " microbes caught");
        return true;
    }
    if (step.elapsed >= TimeLimit(step, 90.0)) step.failure = "the hunt did not end in time";
    return false;
}

}  // namespace

void RegisterMicrobeHuntingScriptCommands() {
    // The check receives just the line, so each lambda adds the command's name for the error text.
    ScriptCommands::Register("hunt-microbe", HuntMicrobe, [](const ScriptLine& line) { return OptionalTime(line, "hunt-microbe"); });
    ScriptCommands::Register("expect-hunt-over", ExpectHuntOver,
                             [](const ScriptLine& line) { return OptionalTime(line, "expect-hunt-over"); });
}

}  // namespace App
