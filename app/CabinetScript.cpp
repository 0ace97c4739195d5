// Script commands of the dentist cabinet:
//   play-visit PATH   stores the visit record at Resources/PATH (a DentistTask) under
//                     "SelectedTask" and opens the cabinet, as the map or the reception does
#include <memory>
#include <string>

#include "app/GameScript.h"
#include "app/Script.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "game/cabinet/DentistTask.h"

namespace App {

void RegisterCabinetScriptCommands() {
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
