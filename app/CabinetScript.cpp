// Script commands of the dentist cabinet:
//   play-visit PATH   stores the visit record at Resources/PATH (a DentistTask) under
//                     "SelectedTask" and opens the cabinet, as the map or the reception does
//   pick-tooth STATE[,STATE...] [S]
//                     waits (S seconds, default 10) for a tooth of the patient in one of the
//                     states and stores its name in the variable $tooth (the lowest number
//                     first) and the next one's in $tooth2 (the same when there is one), so
//                     a script reaches the teeth a visit picked whatever the draw
//   scrub-teeth ITEM STATE [S]
//                     a finger takes ITEM where it stands and rubs it in small circles over
//                     each tooth in STATE in turn until none is left (within S s, default 30)
//   chase ITEM TARGET [S]
//                     a finger takes ITEM and keeps it on an entity named TARGET, moving to
//                     the next one as they go, until ITEM is put away (within S s, default 30)
//   pick-bracket [S]  the first bracket outline still waiting for its bracket: its name in
//                     $bracket, the kind it wants in $kind and another kind in $wrongkind
//   expect-text NAME TEXT [S]
//                     waits (S seconds, default 10) until the active entity NAME shows TEXT in
//                     its UI text (a counter that reads right)
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>
#include <string>

#include "app/GameScript.h"
#include "app/Script.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "engine/core/Entity.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/cabinet/BracketsTaskController.h"
#include "engine/core/Runtime.h"
#include "game/cabinet/DentistTask.h"
#include "game/cabinet/Tooth.h"

namespace App {
namespace {

// Matches the whole text with its capitals and underscore, so "black" or "Broken" gives nullopt
// and the caller decides what an unknown name means.
std::optional<Velmora::ToothState> StateNamed(const std::string& name) {
    using S = Velmora::ToothState;
    static const std::pair<const char*, S> names[] = {{"Empty", S::Empty},   {"Normal", S::Normal},       {"Broken_Root", S::Broken_Root},
                                                      {"Broken_End", S::Broken_End}, {"Black", S::Black}, {"Yellow", S::Yellow},
                                                      {"Caries", S::Caries}};
    for (const auto& [text, state] : names)
        if (name == text) return state;
    return std::nullopt;
}

// Cuts the list at its commas and keeps the order given. A name that is no state is left out of
// the result and put in bad, where a later one replaces it; known names leave bad untouched.
std::vector<Velmora::ToothState> StatesOf(const std::string& list, std::string& bad) {
    std::vector<Velmora::ToothState> states;
    size_t start = 0;
    // The test is <= because start may equal the size when the list ends in a comma. With
    // "Empty,Black" (11 characters) the first comma is at 5, so the next name starts at 6; no
    // further comma is found, the end is clamped to 11, and start becomes 12, which ends the loop.
    while (start <= list.size()) {
        const size_t comma = std::min(list.find(',', start), list.size());
        const std::string name = list.substr(start, comma - start);
        auto state = StateNamed(name);
        if (!state) bad = name;
        else states.push_back(*state);
        start = comma + 1;
    }
    return states;
}

// Looks at the teeth afresh on each call, since a visit may set their states some frames after the
// command begins. Returning false with no failure set means "not yet"; the script variables are
// written only when a tooth was found.
bool PickTooth(ScriptStep& step) {
    std::string bad;
    // The names were already tested by the check registered with the command, so bad is not read
    // here.
    const auto states = StatesOf(step.line.args[0], bad);
    std::vector<std::string> names;
    for (auto* tooth : Engine::Runtime::Current().FindObjectsOfType<Velmora::PatientTooth>()) {
        if (!tooth->GetEntity().IsActiveInHierarchy()) continue;
        if (std::find(states.begin(), states.end(), tooth->toothState()) == states.end()) continue;
        names.push_back(tooth->GetEntity().GetName());
    }
    if (!names.empty()) {
        // Sorting by name makes the pick independent of the order in which the runtime lists its
        // objects. The comparison is that of text, character by character.
        std::sort(names.begin(), names.end());
        ScriptCommands::SetVariable("tooth", names[0]);
        ScriptCommands::SetVariable("tooth2", names.size() > 1 ? names[1] : names[0]);
        Engine::Log::Info("script: picked " + names[0] + (names.size() > 1 ? " and " + names[1] : std::string()));
        return true;
    }
    const double within = step.line.args.size() > 1 ? std::stod(step.line.args[1]) : 10.0;
    // The time is tested only after the search came up empty, so a tooth that turns up on the very
    // last call still counts.
    if (step.elapsed >= within) step.failure = "no tooth in the state " + step.line.args[0];
    return false;
}

// Drops the depth and keeps the screen x and y that the touch input takes. Without a main camera
// there is no answer, and callers must handle that.
std::optional<Engine::Vector2> ScreenOf(Engine::Vector3 world) {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return std::nullopt;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return Engine::Vector2{screen.x, screen.y};
}

// Returns the tooth with the lowest name among the active ones in the given states, or null when
// none is left. The fixed choice keeps a finger on one tooth from frame to frame instead of
// letting it jump about.
Velmora::PatientTooth* FirstToothIn(const std::vector<Velmora::ToothState>& states) {
    Velmora::PatientTooth* first = nullptr;
    for (auto* tooth : Engine::Runtime::Current().FindObjectsOfType<Velmora::PatientTooth>()) {
        if (!tooth->GetEntity().IsActiveInHierarchy()) continue;
        if (std::find(states.begin(), states.end(), tooth->toothState()) == states.end()) continue;
        if (!first || tooth->GetEntity().GetName() < first->GetEntity().GetName()) first = tooth;
    }
    return first;
}

// One touch spans many calls: the first call puts the finger down on the item, later ones move it,
// and success or running out of time lifts it. The tooth is chosen anew on each call, so as soon
// as one leaves the wanted states the finger heads for the next by name.
bool ScrubTeeth(ScriptStep& step) {
    // Static because the finger's place must survive from one call to the next; the first frame of
    // each run sets it again.
    static Engine::Vector2 finger;
    constexpr float kStep = 20.0f, kRadius = 14.0f;
    std::string bad;
    const auto states = StatesOf(step.line.args[1], bad);
    if (step.frames == 0) {
        Engine::Entity* item = Engine::Entity::Find(step.line.args[0]);
        // The middle of the collider is used, not the entity's position, because the touch has to
        // land on the item's shape and the two may differ.
        Engine::Collider2D* collider = item ? item->GetComponent<Engine::Collider2D>() : nullptr;
        auto at = collider ? ScreenOf(collider->GetBounds().center) : std::nullopt;
        if (!at) {
            // No touch has begun at this point, so unlike the later exits this one has nothing to
            // lift.
            step.failure = "scrub-teeth: no active entity named '" + step.line.args[0] + "' with a collider and a camera";
            return false;
        }
        finger = *at;
        Engine::Input::InjectTouchBegin(0, finger);
        return false;
    }
    Velmora::PatientTooth* tooth = FirstToothIn(states);
    if (!tooth) {
        // The touch must be ended before the command finishes, or finger 0 would stay down for the
        // commands that follow.
        Engine::Input::InjectTouchEnd(0, finger);
        Engine::Log::Info("script: no tooth left in the state " + step.line.args[1]);
        return true;
    }
    const double within = step.line.args.size() > 2 ? std::stod(step.line.args[2]) : 30.0;
    if (step.elapsed >= within) {
        Engine::Input::InjectTouchEnd(0, finger);
        step.failure = "scrub-teeth: " + tooth->GetEntity().GetName() + " is still " + step.line.args[1] + " after " +
                       std::to_string(within) + " s";
        return false;
    }
    auto centre = ScreenOf(tooth->GetTransform().Position());
    // With no camera the finger stays down where it is, and the time limit above still ends the
    // wait.
    if (!centre) return false;
    // The angle grows by 9 radians a second, about 0.7 s for a full circle. At radius 14 the goal
    // moves some 126 pixels a second, roughly 2 a frame at 60 frames a second, so a finger that
    // has arrived keeps up with it easily.
    const float angle = static_cast<float>(step.elapsed * 9.0);
    const Engine::Vector2 goal{centre->x + kRadius * std::cos(angle), centre->y + kRadius * std::sin(angle)};
    const Engine::Vector2 delta = goal - finger;
    const float length = delta.Magnitude();
    // Moves at most kStep pixels a call: with the goal 100 pixels away the finger covers a fifth
    // of the way, 20 pixels. The division is reached only when length is above kStep, so it cannot
    // divide by zero.
    finger = length > kStep ? finger + delta * (kStep / length) : goal;
    Engine::Input::InjectTouchMove(0, finger);
    return false;
}

// Uses the same single held touch as ScrubTeeth, but ends when the item disappears or turns
// inactive, however many targets remain. Item and target are both looked up again on each call, so
// no pointer is held to an entity that may be destroyed in between.
bool Chase(ScriptStep& step) {
    static Engine::Vector2 finger;
    constexpr float kStep = 20.0f;
    Engine::Entity* item = Engine::Entity::Find(step.line.args[0]);
    // This has to come before the test for a put-away item: an item missing from the start is a
    // failure, while one that goes missing later is the success waited for.
    if (step.frames == 0) {
        Engine::Collider2D* collider = item ? item->GetComponent<Engine::Collider2D>() : nullptr;
        auto at = collider ? ScreenOf(collider->GetBounds().center) : std::nullopt;
        if (!at) {
            step.failure = "chase: no active entity named '" + step.line.args[0] + "' with a collider and a camera";
            return false;
        }
        finger = *at;
        Engine::Input::InjectTouchBegin(0, finger);
        return false;
    }
    if (!item || !item->IsActiveInHierarchy()) {
        Engine::Input::InjectTouchEnd(0, finger);
        Engine::Log::Info("script: " + step.line.args[0] + " was put away");
        return true;
    }
    const double within = step.line.args.size() > 2 ? std::stod(step.line.args[2]) : 30.0;
    if (step.elapsed >= within) {
        Engine::Input::InjectTouchEnd(0, finger);
        step.failure = "chase: " + step.line.args[0] + " is still out after " + std::to_string(within) + " s";
        return false;
    }
    Engine::Entity* target = Engine::Entity::Find(step.line.args[1]);
    // Between two targets the finger rests where it is, still holding the item, until another
    // entity of that name turns up or the time runs out.
    if (!target) return false;
    auto goal = ScreenOf(target->GetTransform().Position());
    if (!goal) return false;
    const Engine::Vector2 delta = *goal - finger;
    const float length = delta.Magnitude();
    finger = length > kStep ? finger + delta * (kStep / length) : *goal;
    Engine::Input::InjectTouchMove(0, finger);
    return false;
}

// Reads the outlines without touching anything; the script does the dragging with the names and
// kinds stored here.
bool PickBracket(ScriptStep& step) {
    Velmora::DentistCabinet::BracketPlaceholder* first = nullptr;
    for (auto* outline : Engine::Runtime::Current().FindObjectsOfType<Velmora::DentistCabinet::BracketPlaceholder>()) {
        // Finished outlines and those with a negative bracket id are passed over, so $kind is
        // never negative.
        if (!outline->GetEntity().IsActiveInHierarchy() || outline->isFinished() || outline->bracketId() < 0) continue;
        if (!first || outline->GetEntity().GetName() < first->GetEntity().GetName()) first = outline;
    }
    if (first) {
        ScriptCommands::SetVariable("bracket", first->GetEntity().GetName());
        ScriptCommands::SetVariable("kind", std::to_string(first->bracketId()));
        // Any kind but the wanted one will do: kind 0 gives "1", and kind 3 gives "0".
        ScriptCommands::SetVariable("wrongkind", first->bracketId() == 0 ? "1" : "0");
        return true;
    }
    const double within = step.line.args.empty() ? 10.0 : std::stod(step.line.args[0]);
    if (step.elapsed >= within) step.failure = "no bracket outline waits for its bracket";
    return false;
}

// The whole text must be equal, not just contain the words. The match is tried before the time, so
// a limit of 0 still passes when the text is right on the first call.
bool ExpectText(ScriptStep& step) {
    const std::string& name = step.line.args[0];
    Engine::Entity* entity = Engine::Entity::Find(name);
    // An inactive entity counts as having no text, and the failure message below then says so
    // instead of quoting what it would show.
    const Engine::Text* text = entity && entity->IsActiveInHierarchy() ? entity->GetComponent<Engine::Text>() : nullptr;
    if (text && text->GetText() == step.line.args[1]) {
        Engine::Log::Info("script: " + name + " shows '" + step.line.args[1] + "'");
        return true;
    }
    const double within = step.line.args.size() > 2 ? std::stod(step.line.args[2]) : 10.0;
    if (step.elapsed >= within)
        step.failure = "expected " + name + " to show '" + step.line.args[1] + "', but " +
                       (text ? "it shows '" + text->GetText() + "'" : std::string("it has no active text"));
    return false;
}

}  // namespace

// Each command is registered with its step and a check of its arguments, which returns an empty
// string to accept the line or else the message to report. The steps index their arguments and
// call std::stod, which throws on text that is no number, so they rely on these checks; change
// both together.
void RegisterCabinetScriptCommands() {
    ScriptCommands::Register("expect-text", ExpectText, [](const ScriptLine& line) -> std::string {
        if (line.args.size() < 2 || line.args.size() > 3) return "expect-text takes an entity name, a text and an optional time";
        if (line.args.size() == 3 && !ParseScriptNumber(line.args[2])) return "expect-text: '" + line.args[2] + "' is not a number";
        return {};
    });
    ScriptCommands::Register("scrub-teeth", ScrubTeeth, [](const ScriptLine& line) -> std::string {
        if (line.args.size() < 2 || line.args.size() > 3) return "scrub-teeth takes an item, tooth states and an optional time";
        std::string bad;
        StatesOf(line.args[1], bad);
        if (!bad.empty()) return "scrub-teeth: '" + bad + "' is no tooth state";
        if (line.args.size() == 3 && !ParseScriptNumber(line.args[2])) return "scrub-teeth: '" + line.args[2] + "' is not a number";
        return {};
    });
    ScriptCommands::Register("chase", Chase, [](const ScriptLine& line) -> std::string {
        if (line.args.size() < 2 || line.args.size() > 3) return "chase takes an item, a target name and an optional time";
        if (line.args.size() == 3 && !ParseScriptNumber(line.args[2])) return "chase: '" + line.args[2] + "' is not a number";
        return {};
    });
    ScriptCommands::Register("pick-bracket", PickBracket, [](const ScriptLine& line) -> std::string {
        if (line.args.size() > 1 || (line.args.size() == 1 && !ParseScriptNumber(line.args[0])))
            return "pick-bracket takes an optional time";
        return {};
    });
    ScriptCommands::Register("pick-tooth", PickTooth, [](const ScriptLine& line) -> std::string {
        if (line.args.empty() || line.args.size() > 2) return "pick-tooth takes tooth states and an optional time";
        std::string bad;
        StatesOf(line.args[0], bad);
        if (!bad.empty()) return "pick-tooth: '" + bad + "' is no tooth state";
        if (line.args.size() == 2 && !ParseScriptNumber(line.args[1])) return "pick-tooth: '" + line.args[1] + "' is not a number";
        return {};
    });
    ScriptCommands::Register(
        "play-visit",
        [](ScriptStep& step) {
            // The buffer holds the visit weakly; the last visit played is kept here.
            static std::shared_ptr<Velmora::DentistTask> kept;
            // Replacing kept drops this hold on the visit played before, even when the new path
            // loads nothing.
            kept = Engine::Resources::Load<Velmora::DentistTask>(step.line.args[0]);
            if (!kept) {
                step.failure = "no visit record at '" + step.line.args[0] + "'";
                return false;
            }
            // The record is stored before the scene is switched, so that it is already in place
            // when the cabinet looks for it.
            Vorn::BufferManager::SetVar(Constants::taskKey, Engine::Ref<Velmora::DentistTask>(kept.get()));
            Vorn::SceneManagement::SceneLoaderBase::SwitchToScene("NewDentistCabinet");
            Engine::Log::Info("script: playing the visit " + step.line.args[0]);
            return true;
        },
        [](const ScriptLine& line) -> std::string {
            return line.args.size() == 1 ? std::string() : "play-visit takes the path of a visit record";
        });
}

}  // namespace App
