#include "game/minigames/Register.h"

#include "engine/core/ContentChecker.h"

#include "game/minigames/common/MiniGameSceneController.h"
#include "game/minigames/pharmacy/MicrobePharmacy.h"
#include "game/minigames/pharmacy/PharmacyContentCheck.h"
#include "game/minigames/popobjects/MicroGameItem.h"
#include "game/minigames/popobjects/MicroGamesController.h"
#include "game/minigames/popobjects/PopObjectsContentCheck.h"
#include "game/minigames/popobjects/PopObjectsSceneController.h"
#include "game/minigames/skittles/Skittles.h"
#include "game/minigames/toothscanner/TaskPanels.h"
#include "game/minigames/toothscanner/ToothScanner.h"
#include "game/minigames/toothscanner/ToothScannerContentCheck.h"
#include "game/minigames/xray/XRayContentCheck.h"
#include "game/minigames/xray/XRayDifferences.h"

namespace Velmora::MiniGames {

void Register(Engine::TypeRegistry& registry) {
    MicroGamesController::Register(registry);
    MicroGameItem::Register(registry);
    PopObjectsSceneController::Register(registry);
    Engine::AddBuiltContentCheck("Velmora.PopObjects", &CheckPopObjectScenes);
    MiniGameSceneController::Register(registry);
    Game::Bowling::SkittleLoader::Register(registry);
    ToothScanner::RegisterToothScanner(registry);
    ToothScanner::TaskPanel::Register(registry);
    ToothScanner::TaskPanelCounter::Register(registry);
    Engine::AddBuiltContentCheck("Velmora.ToothScanner", &ToothScanner::CheckToothScannerScenes);
    XRay::RegisterXRayDifferences(registry);
    MicrobePharmacy::RegisterMicrobePharmacy(registry);
    Engine::AddBuiltContentCheck("Velmora.MicrobePharmacy", &MicrobePharmacy::CheckMicrobePharmacyScenes);
    Engine::AddBuiltContentCheck("Velmora.XRayDifferences", &XRay::CheckXRayScenes);
}

}  // namespace Velmora::MiniGames
