// Script commands of the dentist cabinet:
//   play-visit PATH   stores the visit record at Resources/PATH (a DentistTask) under
//                     "SelectedTask" and opens the cabinet, as the map or the reception does
//   pick-tooth STATE[,STATE...] [S]
//                     waits (S seconds, default 10) for a tooth of the patient in one of the
//                     states and stores its name in the variable $tooth (the lowest number
//                     first), so a script reaches the teeth a visit picked whatever the draw
#include <algorithm>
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
#include "engine/core/Runtime.h"
#include "game/cabinet/DentistTask.h"
#include "game/cabinet/Tooth.h"

namespace App {
namespace {

std::optional<Velmora::ToothState> StateNamed(const std::string& name) {
    using S = Velmora::ToothState;
    static const std::pair<const char*, S> names[] = {{"Empty", S::Empty},   {"Normal", S::Normal},       {"Broken_Root", S::Broken_Root},
                                                      {"Broken_End", S::Broken_End}, {"Black", S::Black}, {"Yellow", S::Yellow},
                                                      {"Caries", S::Caries}};
    for (const auto& [text, state] : names)
        if (name == text) return state;
    return std::nullopt;
}

std::vector<Velmora::ToothState> StatesOf(const std::string& list, std::string& bad) {
    std::vector<Velmora::ToothState> states;
    size_t start = 0;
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

bool PickTooth(ScriptStep& step) {
    std::string bad;
    const auto states = StatesOf(step.line.args[0], bad);
    Velmora::PatientTooth* best = nullptr;
    for (auto* tooth : Engine::Runtime::Current().FindObjectsOfType<Velmora::PatientTooth>()) {
        if (!tooth->GetEntity().IsActiveInHierarchy()) continue;
        if (std::find(states.begin(), states.end(), tooth->toothState()) == states.end()) continue;
        if (!best || tooth->GetEntity().GetName() < best->GetEntity().GetName()) best = tooth;
    }
    if (best) {
        ScriptCommands::SetVariable("tooth", best->GetEntity().GetName());
        Engine::Log::Info("script: picked " + best->GetEntity().GetName());
        return true;
    }
    const double within = step.line.args.size() > 1 ? std::stod(step.line.args[1]) : 10.0;
    if (step.elapsed >= within) step.failure = "no tooth in the state " + step.line.args[0];
    return false;
}

}  // namespace

void RegisterCabinetScriptCommands() {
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
            kept = Engine::Resources::Load<Velmora::DentistTask>(step.line.args[0]);
            if (!kept) {
                step.failure = "no visit record at '" + step.line.args[0] + "'";
                return false;
            }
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
