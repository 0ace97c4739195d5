#pragma once
// The game's scenes by number. Each value's name is exactly the scene's name in the build;
// the numbers are stored in scene data, so they never change. Value 8 is reserved and names
// no scene.
#include <cstdint>
#include <string>
#include <string_view>

namespace Vorn {

enum class Scenes : int32_t {
    None = 0,
    MainMenu = 1,
    NewDentistCabinet = 2,
    DentistsCabinetPatients = 3,
    RateMeScene = 4,
    Reception = 5,
    Map = 6,
    SuitCase_1_Collect = 7,
    ToothScanner = 9,
    BrushingTeeth = 10,
    ProductsSorter = 11,
    SearchMicrobe = 12,
    XRayDifferences = 13,
    MicrobePharmacy = 14,
    PatientsReception = 15,
    MicrobeHunting = 16,
    MicrobeHunting_CutScene = 17,
    MicrobeHunting_CompleteCutscene = 18,
};

// The scene name of a value; a value without a name gives its decimal text ("8").
std::string SceneName(Scenes scene);
// The value whose name matches ignoring case; None for any other name.
Scenes SceneFromName(std::string_view name);

}  // namespace Vorn
