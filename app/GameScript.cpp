/*
 * Registers the script commands that wait on game state and calls the registration of the other
 * command groups. A command pairs a handler with a check of its arguments; the handlers index and
 * convert arguments without testing them, so the check has to accept a line first. A handler that
 * returns false with no failure set is still waiting and reads the state afresh when it is next
 * run.
 */
#include "app/GameScript.h"

#include <cstdlib>
#include <functional>
#include <string>

#include "app/Script.h"
#include "app/TapScript.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/MouseMessages.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/minigames/popobjects/MicroGameItem.h"
#include "game/scripting/DoableNode.h"
#include "game/scripting/Wallet.h"

namespace App {
namespace {

bool IsNumber(const std::string& text) {
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    // The empty test is needed because on "" the parse stops at the start, which is also the end.
    // "12x" stops at the "x" and is refused.
    return !text.empty() && end == text.c_str() + text.size();
}

// "NAME N [S]" or "N [S]": the count and the optional time limit must be numbers.
ScriptCommands::Check CountAndTime(const std::string& command, size_t names) {
    // `names` is how many arguments come before the count: with 1, a line has two or three
    // arguments, with 0 one or two. Both values are captured by copy because the check outlives
    // this call.
    return [command, names](const ScriptLine& line) -> std::string {
        if (line.args.size() < names + 1 || line.args.size() > names + 2)
            return command + (names ? " takes a name, a count" : " takes a count") + " and an optional time";
        for (size_t i = names; i < line.args.size(); ++i)
            if (!IsNumber(line.args[i])) return command + ": '" + line.args[i] + "' is not a number";
        return {};
    };
}

// Passes once `value` reaches the count; fails with `describe` after the time limit.
bool WaitForCount(ScriptStep& step, size_t names, const std::function<long long()>& value, const std::string& what) {
    const long long wanted = std::atoll(step.line.args[names].c_str());
    const long long now = value();
    // The count is tested before the time limit, so one reached just as time runs out still
    // passes.
    if (now >= wanted) {
        Engine::Log::Info("script: " + what + " reached " + std::to_string(now));
        return true;
    }
    // For "expect-gold 50 3" `names` is 0, so the limit is the second argument, 3 seconds;
    // "expect-gold 50" gets 10.
    const double within = step.line.args.size() > names + 1 ? std::strtod(step.line.args[names + 1].c_str(), nullptr) : 10.0;
    if (step.elapsed >= within)
        step.failure = "expected " + what + " to reach " + std::to_string(wanted) + ", but it is " + std::to_string(now);
    return false;
}

}  // namespace

void RegisterGameScriptCommands() {
    RegisterCabinetScriptCommands();
    RegisterDemoScriptCommands();
    RegisterScoreGamesScriptCommands();
    RegisterClinicGamesScriptCommands();
    ScriptCommands::Register(
        "expect-use-count",
        [](ScriptStep& step) {
            const std::string& name = step.line.args[0];
            Engine::Entity* entity = Engine::Entity::Find(name);
            Doable::DoableNode* node = entity ? entity->GetComponent<Doable::DoableNode>() : nullptr;
            // A missing entity or node counts as -1, so the command keeps waiting for it to
            // appear, and even a wanted count of 0 does not pass without it.
            return WaitForCount(step, 1, [node] { return node ? node->useCount() : -1LL; }, "the use count of node '" + name + "'");
        },
        CountAndTime("expect-use-count", 1));
    ScriptCommands::Register(
        "expect-gold", [](ScriptStep& step) { return WaitForCount(step, 0, [] { return Velmora::Wallet::Gold(); }, "the gold"); },
        CountAndTime("expect-gold", 0));
    // A finger taps a pop object of the pop-object game as soon as one can be tapped; it must pop.
    ScriptCommands::Register(
        "pop-object",
        TapHandler({"pop object",
                    [](Engine::Vector2& point) {
                        // Popped objects are filtered out, since a tap on one could not show that
                        // this tap did the popping.
                        return FirstTappable<Velmora::MicroGameItem>(
                            point, [](Velmora::MicroGameItem& item) { return !item.IsPopped(); });
                    },
                    [](Engine::Entity& entity) {
                        auto* item = entity.GetComponent<Velmora::MicroGameItem>();
                        return item && item->IsPopped();
                    },
                    [](Engine::Entity& entity) {
                        auto* item = entity.GetComponent<Velmora::MicroGameItem>();
                        return "popped " + entity.GetName() + " " + std::to_string(item ? item->ObjectIndex() : -1);
                    }}),
        OptionalTime);
    RegisterMicrobeHuntingScriptCommands();
    RegisterKitScriptCommands();
}

}  // namespace App
