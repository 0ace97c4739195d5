// Script commands for the clinic's mini-games whose targets are drawn at random: they find
// the target the game armed and move a finger there, the way a child would.
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/GameScript.h"
#include "app/Script.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/MouseMessages.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Screen.h"
#include "engine/render/Camera.h"
#include "game/cabinet/Gingivitis.h"
#include "game/minigames/pharmacy/MicrobePharmacy.h"
#include "game/minigames/toothscanner/ToothScanner.h"
#include "game/minigames/xray/XRayDifferences.h"

namespace App {
namespace {

std::optional<Engine::Vector2> ScreenPoint(const Engine::Vector3& world) {
    Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) return std::nullopt;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return Engine::Vector2{screen.x, screen.y};
}

double TimeLimit(const ScriptLine& line, size_t index, double fallback) {
    return line.args.size() > index ? std::strtod(line.args[index].c_str(), nullptr) : fallback;
}

ScriptCommands::Check OptionalTime(const std::string& command) {
    return [command](const ScriptLine& line) -> std::string {
        if (line.args.size() > 1 || (line.args.size() == 1 && !ParseScriptNumber(line.args[0])))
            return command + " takes an optional time";
        return {};
    };
}

// A finger that goes down at one point, glides to a (possibly moving) target over `glide`
// frames, rests on it for `rest` frames and lifts.
struct Glide {
    long long start = -1;
    Engine::Vector2 from{};
    static constexpr long long kGlide = 40;
    static constexpr long long kRest = 30;

    // True once the finger is up.
    bool Step(long long frame, Engine::Vector2 to) {
        const long long t = frame - start;
        if (t == 0) {
            Engine::Input::InjectTouchBegin(0, from);
            return false;
        }
        if (t <= kGlide + kRest) {
            const float k = t >= kGlide ? 1.0f : static_cast<float>(t) / static_cast<float>(kGlide);
            Engine::Input::InjectTouchMove(0, {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
            return false;
        }
        Engine::Input::InjectTouchEnd(0, to);
        return true;
    }
};

// "scan-armed-tooth [S]": once the scanner may be dragged, a finger drags it onto a tooth
// the game armed and lets go there; the tooth must be photographed within S seconds
// (default 10).
bool ScanArmedTooth(ScriptStep& step) {
    using Velmora::ToothScanner::Scaner;
    using Velmora::ToothScanner::ToothXray;
    static Engine::Ref<ToothXray> target;
    static Glide finger;
    static bool lifted = false;
    if (step.frames == 0) {
        target = nullptr;
        finger = {};
        lifted = false;
    }
    const double within = TimeLimit(step.line, 0, 10.0);
    if (step.elapsed >= within) {
        step.failure = target == nullptr ? "no armed tooth could be scanned" : "the scanned tooth took no photo";
        return false;
    }
    if (target == nullptr) {
        Scaner* scanner = nullptr;
        for (Scaner* s : Engine::FindObjectsOfType<Scaner>())
            if (s->IsActiveAndEnabled() && s->IsDragable()) scanner = s;
        if (scanner == nullptr) return false;
        for (ToothXray* tooth : Engine::FindObjectsOfType<ToothXray>())
            if (tooth->IsActiveAndEnabled() && tooth->IsArmed()) target = Engine::Ref<ToothXray>(tooth);
        if (target == nullptr) return false;
        auto from = ScreenPoint(scanner->GetTransform().Position());
        if (!from) return false;
        finger.from = *from;
        finger.start = step.frames;
    }
    ToothXray* tooth = target.Get();
    if (tooth == nullptr) {
        step.failure = "the tooth being scanned is gone";
        return false;
    }
    if (!lifted) {
        auto to = ScreenPoint(tooth->GetTransform().Position());
        if (!to) return false;
        lifted = finger.Step(step.frames, *to);
    }
    if (tooth->IsArmed()) return false;
    if (!lifted) return false;
    Engine::Log::Info("script: scanned " + tooth->GetEntity().GetName());
    return true;
}

// The screen point of an entity's collider when a finger there would reach that entity: on
// screen, away from the edges, and not covered by another shape.
std::optional<Engine::Vector2> TappablePoint(Engine::Entity& entity) {
    const Engine::Collider2D* collider = entity.GetComponent<Engine::Collider2D>();
    if (collider == nullptr || !collider->IsEnabled()) return std::nullopt;
    auto point = ScreenPoint(collider->GetBounds().center);
    const float margin = 20.0f;
    if (!point || point->x < margin || point->y < margin || point->x > static_cast<float>(Engine::Screen::Width()) - margin ||
        point->y > static_cast<float>(Engine::Screen::Height()) - margin)
        return std::nullopt;
    if (Engine::detail::TopShapeAt(point->x, point->y) != &entity) return std::nullopt;
    return point;
}

// A difference of an x-ray photo on screen still to be found, with the point to tap.
Velmora::XRay::BadTooth* FindableDifference(Engine::Vector2& point) {
    for (Velmora::XRay::BadTooth* tooth : Engine::FindObjectsOfType<Velmora::XRay::BadTooth>()) {
        if (!tooth->IsActiveAndEnabled() || tooth->isOriginal || !tooth->IsInteractable()) continue;
        if (auto at = TappablePoint(tooth->GetEntity())) {
            point = *at;
            return tooth;
        }
    }
    return nullptr;
}

// "solve-photo [S]": a finger taps the differences of the x-ray photo on screen one by one,
// each of which must count as found, until the photo has none left (within S seconds,
// default 10).
bool SolvePhoto(ScriptStep& step) {
    using Velmora::XRay::BadTooth;
    using Velmora::XRay::PhotoController;
    static Engine::Ref<PhotoController> photo;
    static Engine::Ref<BadTooth> target;
    static Engine::Vector2 point;
    static long long downFrame = -1;
    if (step.frames == 0) {
        photo = nullptr;
        target = nullptr;
        downFrame = -1;
    }
    if (step.elapsed >= TimeLimit(step.line, 0, 10.0)) {
        step.failure = photo == nullptr ? "no difference could be tapped" : "the photo was not solved in time";
        return false;
    }
    if (downFrame < 0) {
        BadTooth* tooth = FindableDifference(point);
        if (tooth == nullptr) return false;
        Engine::Transform* parent = tooth->GetTransform().GetParent();
        PhotoController* owner = parent != nullptr ? parent->GetEntity().GetComponent<PhotoController>() : nullptr;
        if (photo == nullptr) photo = Engine::Ref<PhotoController>(owner);
        if (owner != photo.Get()) return false;  // the next photo is rising already
        target = Engine::Ref<BadTooth>(tooth);
        downFrame = step.frames;
        Engine::Input::InjectTouchBegin(0, point);
        return false;
    }
    if (step.frames == downFrame + 1) {
        Engine::Input::InjectTouchEnd(0, point);
        return false;
    }
    BadTooth* tooth = target.Get();
    if (tooth == nullptr || tooth->IsInteractable()) {
        step.failure = "the tapped difference was not found";
        return false;
    }
    Engine::Log::Info("script: found " + tooth->GetEntity().GetName());
    downFrame = -1;
    target = nullptr;
    for (const Engine::Ref<BadTooth>& left : photo->_badToothList)
        if (left != nullptr && !left->isOriginal && left->IsInteractable()) return false;
    Engine::Log::Info("script: solved " + photo->GetEntity().GetName());
    return true;
}

// Microbes of the anti-microbe games that died, and gum spots healed, since the run began.
long long g_microbeDeaths = 0;
long long g_spotsHealed = 0;

// What a finger works on with an instrument: the instrument to take, the things its working
// end must rest on, and the count that grows as they are done.
struct InstrumentWork {
    const char* things;  // "microbes", "gum spots"
    const char* doneWith;  // the log's words between the count and the instrument
    std::function<Engine::Entity*()> instrument;
    std::function<std::vector<Engine::Transform*>()> targets;
    const long long* done;
};

// The instrument the anti-microbe games have in play: the stage's type on the instrument
// panel, else the type last chosen on the spray and swab panel.
Engine::Entity* InstrumentInPlay() {
    using namespace Velmora::MicrobePharmacy;
    for (PanelMicrobeInstruments* panel : Engine::FindObjectsOfType<PanelMicrobeInstruments>())
        for (SelectMicrobeInstrument* tool : Engine::FindObjectsOfType<SelectMicrobeInstrument>())
            if (tool->IsActiveAndEnabled() && tool->_typeInstrument == panel->StageType()) return &tool->GetEntity();
    for (PharmacyInstruments* panel : Engine::FindObjectsOfType<PharmacyInstruments>())
        for (SelectPharmacyInstrument* tool : Engine::FindObjectsOfType<SelectPharmacyInstrument>())
            if (tool->IsActiveAndEnabled() && tool->_typeInstrument == panel->CurrentType()) return &tool->GetEntity();
    return nullptr;
}

std::vector<Engine::Transform*> LiveMicrobes() {
    std::vector<Engine::Transform*> out;
    for (Velmora::MicrobePharmacy::Microbe* microbe : Engine::FindObjectsOfType<Velmora::MicrobePharmacy::Microbe>())
        if (microbe->IsActiveAndEnabled() && !microbe->IsFrozen()) out.push_back(&microbe->GetTransform());
    return out;
}

std::vector<Engine::Transform*> SpotsOnGums() {
    std::vector<Engine::Transform*> out;
    for (Gingivitis* spot : Engine::FindObjectsOfType<Gingivitis>())
        if (spot->IsActiveAndEnabled()) out.push_back(&spot->GetTransform());
    return out;
}

// The working end of an instrument: its child tagged "InstrumentHead", else its first child
// with a trigger.
Engine::Transform* WorkingEnd(Engine::Entity& instrument) {
    Engine::Transform* trigger = nullptr;
    for (size_t i = 0; i < instrument.GetTransform().ChildCount(); ++i) {
        Engine::Transform* child = instrument.GetTransform().GetChild(i);
        if (child->GetEntity().CompareTag("InstrumentHead")) return child;
        const Engine::Collider2D* collider = child->GetEntity().GetComponent<Engine::Collider2D>();
        if (trigger == nullptr && collider != nullptr && collider->IsTrigger()) trigger = child;
    }
    return trigger;
}

// "kill-microbes N [S]" and "heal-gum-spots N [S]": a finger takes the instrument in play and
// holds its working end on one target after another, following each as it drifts, until N are
// done (within S seconds, default 20); then it lets go.
bool WorkWithInstrument(ScriptStep& step, const InstrumentWork& work) {
    static Engine::Ref<Engine::Entity> instrument;
    static Engine::Vector2 finger;
    static long long doneAtStart = 0;
    if (step.frames == 0) {
        instrument = nullptr;
        doneAtStart = *work.done;
    }
    const long long wanted = std::atoll(step.line.args[0].c_str());
    if (step.elapsed >= TimeLimit(step.line, 1, 20.0)) {
        step.failure = "only " + std::to_string(*work.done - doneAtStart) + " of " + std::to_string(wanted) + " " + work.things + " were done in time";
        return false;
    }
    if (instrument == nullptr) {
        Engine::Entity* tool = work.instrument();
        if (tool == nullptr) return false;
        auto at = ScreenPoint(tool->GetTransform().Position());
        if (!at) return false;
        instrument = Engine::Ref<Engine::Entity>(tool);
        finger = *at;
        Engine::Input::InjectTouchBegin(0, finger);
        return false;
    }
    if (*work.done - doneAtStart >= wanted) {
        Engine::Input::InjectTouchEnd(0, finger);
        Engine::Log::Info("script: " + std::to_string(wanted) + " " + work.doneWith + " " + instrument->GetName());
        return true;
    }
    Engine::Transform& tool = instrument->GetTransform();
    Engine::Transform* head = WorkingEnd(*instrument);
    const Engine::Vector3 reach = head != nullptr ? head->Position() - tool.Position() : Engine::Vector3{};
    Engine::Transform* nearest = nullptr;
    float best = 0.0f;
    for (Engine::Transform* target : work.targets()) {
        const Engine::Vector3 d = target->Position() - (tool.Position() + reach);
        const float distance = d.x * d.x + d.y * d.y;
        if (nearest == nullptr || distance < best) {
            nearest = target;
            best = distance;
        }
    }
    if (nearest == nullptr) return false;
    auto goal = ScreenPoint(nearest->Position() - reach);
    if (!goal) return false;
    const float dx = goal->x - finger.x, dy = goal->y - finger.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    const float stride = 12.0f;  // pixels a frame: a child's steady hand
    if (length > stride) finger = {finger.x + dx / length * stride, finger.y + dy / length * stride};
    else finger = *goal;
    Engine::Input::InjectTouchMove(0, finger);
    return false;
}

ScriptCommands::Check CountAndTime(const std::string& command) {
    return [command](const ScriptLine& line) -> std::string {
        if (line.args.empty() || line.args.size() > 2) return command + " takes a count and an optional time";
        for (const std::string& arg : line.args)
            if (!ParseScriptNumber(arg)) return command + ": '" + arg + "' is not a number";
        return {};
    };
}

}  // namespace

void RegisterClinicGamesScriptCommands() {
    ScriptCommands::Register("solve-photo", SolvePhoto, OptionalTime("solve-photo"));
    Velmora::MicrobePharmacy::Microbe::OnDeathMicrobe +=
        Vorn::SafeEvent<void()>::Callback::Lambda([] { ++g_microbeDeaths; });
    Gingivitis::OnDeathGingivitis().Add(Engine::Event<>::Handler::Lambda([] { ++g_spotsHealed; }));
    static const InstrumentWork microbes{"microbes", "microbes died under the", InstrumentInPlay, LiveMicrobes, &g_microbeDeaths};
    static const InstrumentWork spots{"gum spots", "gum spots healed with the", InstrumentInPlay, SpotsOnGums, &g_spotsHealed};
    ScriptCommands::Register(
        "kill-microbes", [](ScriptStep& step) { return WorkWithInstrument(step, microbes); }, CountAndTime("kill-microbes"));
    ScriptCommands::Register(
        "heal-gum-spots", [](ScriptStep& step) { return WorkWithInstrument(step, spots); }, CountAndTime("heal-gum-spots"));
    ScriptCommands::Register("scan-armed-tooth", ScanArmedTooth, OptionalTime("scan-armed-tooth"));
}

}  // namespace App
