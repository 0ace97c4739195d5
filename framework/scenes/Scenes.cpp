/*
 * Translates between Scenes values and scene names through one table, searched from the top in
 * both directions.
 */
#include "framework/scenes/Scenes.h"

#include <array>
#include <utility>

#include "framework/scenes/SceneNames.h"

namespace Vorn {
namespace {

// A new Scenes value needs a row here and a larger array size. Without the row, SceneName gives
// its digits and SceneFromName cannot find it.
constexpr std::array<std::pair<Scenes, std::string_view>, 18> kNames{{
    {Scenes::None, "None"},
    {Scenes::MainMenu, "MainMenu"},
    {Scenes::NewDentistCabinet, "NewDentistCabinet"},
    {Scenes::DentistsCabinetPatients, "DentistsCabinetPatients"},
    {Scenes::RateMeScene, "RateMeScene"},
    {Scenes::Reception, "Reception"},
    {Scenes::Map, "Map"},
    {Scenes::SuitCase_1_Collect, "SuitCase_1_Collect"},
    {Scenes::ToothScanner, "ToothScanner"},
    {Scenes::BrushingTeeth, "BrushingTeeth"},
    {Scenes::ProductsSorter, "ProductsSorter"},
    {Scenes::SearchMicrobe, "SearchMicrobe"},
    {Scenes::XRayDifferences, "XRayDifferences"},
    {Scenes::MicrobePharmacy, "MicrobePharmacy"},
    {Scenes::PatientsReception, "PatientsReception"},
    {Scenes::MicrobeHunting, "MicrobeHunting"},
    {Scenes::MicrobeHunting_CutScene, "MicrobeHunting_CutScene"},
    {Scenes::MicrobeHunting_CompleteCutscene, "MicrobeHunting_CompleteCutscene"},
}};

}  // namespace

std::string SceneName(Scenes scene) {
    for (const auto& [value, name] : kNames)
        if (value == scene) return std::string(name);
    return std::to_string(static_cast<int32_t>(scene));
}

// "mainmenu" gives MainMenu. Digits are not parsed, so the "8" that SceneName returns for value 8
// comes back as None, which is also the result for the text "None".
Scenes SceneFromName(std::string_view name) {
    for (const auto& [value, text] : kNames)
        if (SceneManagement::EqualsIgnoreCase(text, name)) return value;
    return Scenes::None;
}

}  // namespace Vorn
