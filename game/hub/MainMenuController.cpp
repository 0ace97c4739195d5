/*
 * Sets up the main menu around one stored family member. The controller keeps the member found
 * under the person key or draws one, and the full-size character then reads that key and shows the
 * skin of the same name, so the controller has to start first. The controller also draws a visit
 * and picks the scene that follows. MainMenuTargetScene only redirects a home button.
 */
#include "game/hub/MainMenuController.h"

#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"

using Vorn::BufferManager;

namespace Velmora {

std::string MainMenuPersonName(MainMenuPersonType person) {
    static const char* const kNames[kMainMenuPersonCount] = {
        "CatDaughter", "CatPapa",  "RufoMama",    "RufoPapa",      "RufoSon",  "PandaDaughter", "PandaMama", "PandaPapa",
        "PandaSon",    "PigDaughter", "PigMama", "PigPapa", "RhinoDaughter", "RhinoPapa", "RhinoMama",    "RhinoSon"};
    const int value = static_cast<int>(person);
    return value >= 0 && value < kMainMenuPersonCount ? kNames[value] : std::string();
}

void FullSizePatientLoader::Start() {
    const auto person = BufferManager::GetVar<MainMenuPersonType>(Constants::personKey, m_defaultPerson);
    if (person == m_defaultPerson) BufferManager::SetVar(Constants::personKey, m_defaultPerson);
    Engine::SkeletonAnimation* animation = m_skelAnim.Get();
    Engine::Skeleton* skeleton = animation ? animation->GetSkeleton() : nullptr;
    if (!skeleton) return;
    std::string skin = MainMenuPersonName(person);
    // A skeleton without that skin shows the default member's instead; the stored member stays as
    // it was, so the picture and the key can differ.
    if (!skeleton->FindSkin(skin)) skin = MainMenuPersonName(m_defaultPerson);
    skeleton->SetSkin(skin);
    skeleton->SetToSetupPose();
    skeleton->UpdateWorldTransform();
}

}  // namespace Velmora

namespace Velmora::MainMenu {

MainMenuPersonType MainMenuController::GetRandomPerson() {
    // The upper bound is left out of the range, which gives 0 to 15.
    return static_cast<MainMenuPersonType>(Engine::Random::Range(0, kMainMenuPersonCount));
}

void MainMenuController::Start() {
    if (!BufferManager::GetVar<bool>(Constants::firstTimeMainMenuKey, false)) {
        BufferManager::SetVar(Constants::firstTimeMainMenuKey, true);
        if (m_firstPhraseNode) m_firstPhraseNode->Do();
    }
    if (m_button) m_button->OnClick().AddListener([this] { LoadNextScene(); }, this);
    // The fallback argument is evaluated first, so a random member is drawn even when one is
    // already stored; the stored one still wins.
    const auto person = BufferManager::GetVar<MainMenuPersonType>(Constants::personKey, GetRandomPerson());
    BufferManager::SetVar(Constants::personKey, person);
    if (m_tasks.empty())
        Engine::Log::Warning("MainMenuController: no visits to draw from; \"SelectedTask\" is left as it is");
    else
        BufferManager::SetVar(Constants::taskKey, m_tasks[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(m_tasks.size())))]);
    // A missing last-level record counts as not completed and leads to the map.
    m_nextScene = m_lastMapLevel && m_lastMapLevel->IsCompleted() ? "PatientsReception" : "Map";
}

}  // namespace Velmora::MainMenu

void MainMenuTargetScene::Start() {
    if (Vorn::BufferManager::GetVar<bool>(Constants::ignoreNextSceneProgressKey, false) && _menuButton)
        _menuButton->safeTarget = "MainMenu";
}
