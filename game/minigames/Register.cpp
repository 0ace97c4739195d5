/*
 * Enters the mini-games' component types into the caller's TypeRegistry and hands their scene
 * checks to the engine in one pass. Control runs straight down a single function, which gives the
 * same registry reference to the static Register functions of classes and to free functions that
 * stand for a game. The content checks travel apart from it, as a name and a function address
 * passed to an engine call that does not take the registry. No state is kept here and nothing is
 * returned.
 */
#include "game/minigames/Register.h"

#include "engine/core/ContentChecker.h"

#include "game/minigames/brushing/BrushingRegister.h"
#include "game/minigames/lasersearch/LaserController.h"
#include "game/minigames/lasersearch/LazerMicrobeSpawner.h"
#include "game/minigames/lasersearch/MicrobeArea.h"
#include "game/minigames/lasersearch/MicrobeFan.h"
#include "game/minigames/lasersearch/MicrobeTutorial.h"
#include "game/minigames/lasersearch/SearchMicrobe.h"
#include "game/minigames/common/MiniGameSceneController.h"
#include "game/minigames/microbehunting/MicrobeHuntingRegister.h"
#include "game/minigames/pharmacy/MicrobePharmacy.h"
#include "game/minigames/pharmacy/PharmacyContentCheck.h"
#include "game/minigames/popobjects/MicroGameItem.h"
#include "game/minigames/popobjects/MicroGamesController.h"
#include "game/minigames/popobjects/PopObjectsContentCheck.h"
#include "game/minigames/popobjects/PopObjectsSceneController.h"
#include "game/minigames/scorebar/ScoreGameFinisher.h"
#include "game/minigames/scorebar/ScoreGamesContentCheck.h"
#include "game/minigames/scorebar/ScoreProduct.h"
#include "game/minigames/skittles/Skittles.h"
#include "game/minigames/toothscanner/TaskPanels.h"
#include "game/minigames/toothscanner/ToothScanner.h"
#include "game/minigames/toothscanner/ToothScannerContentCheck.h"
#include "game/minigames/xray/XRayContentCheck.h"
#include "game/minigames/xray/XRayDifferences.h"
#include "game/minigames/sorter/SorterRegister.h"

namespace Velmora::MiniGames {

void Register(Engine::TypeRegistry& registry) {
    MicroGamesController::Register(registry);
    MicroGameItem::Register(registry);
    PopObjectsSceneController::Register(registry);
    // Only the address of the check is passed, under a name used once in this function; the check
    // is not called from here.
    Engine::AddBuiltContentCheck("Velmora.PopObjects", &CheckPopObjectScenes);
    ScoreProduct::Register(registry);
    ScoreGameFinisher::Register(registry);
    SearchMicrobe::Register(registry);
    LazerMicrobeSpawner::Register(registry);
    LaserController::Register(registry);
    MicrobeTutorial::Register(registry);
    MicrobeFan::Register(registry);
    MicrobeArea::Register(registry);
    Engine::AddBuiltContentCheck("Velmora.ScoreGames", &CheckScoreGameScenes);
    // A game with a function of its own needs one line here, while a class with a static Register
    // needs a line for itself, or this function leaves it out.
    RegisterBrushing(registry);
    MiniGameSceneController::Register(registry);
    Game::Bowling::SkittleLoader::Register(registry);
    ToothScanner::RegisterToothScanner(registry);
    ToothScanner::TaskPanel::Register(registry);
    Engine::AddBuiltContentCheck("Velmora.ToothScanner", &ToothScanner::CheckToothScannerScenes);
    XRay::RegisterXRayDifferences(registry);
    MicrobePharmacy::RegisterMicrobePharmacy(registry);
    Engine::AddBuiltContentCheck("Velmora.MicrobePharmacy", &MicrobePharmacy::CheckMicrobePharmacyScenes);
    Engine::AddBuiltContentCheck("Velmora.XRayDifferences", &XRay::CheckXRayScenes);
    // The full qualification matters: a bare Register(registry) in this namespace would call this
    // very function again.
    Tamsel::MicrobeHunting::Register(registry);
    Engine::AddBuiltContentCheck("Tamsel.MicrobeHunting", &Tamsel::MicrobeHunting::CheckMicrobeHuntingScenes);
    RegisterSorter(registry);
}

}  // namespace Velmora::MiniGames
