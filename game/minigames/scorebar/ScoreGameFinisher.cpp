/*
 * Closes a score-bar level in one of two ways: directly through the win window for a game opened
 * by itself, or through SaveLevelProgress for a map level or a follow-up. Start must have picked
 * up the level record before FinishGame chooses between them.
 */
#include "game/minigames/scorebar/ScoreGameFinisher.h"

#include "engine/core/TypeRegistry.h"
#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"

namespace Velmora {

void ScoreGameFinisher::Start() {
    // A level opened from the map left its record in the buffer.
    if (_levelObject == nullptr) {
        auto level = Vorn::BufferManager::GetVar<Engine::Ref<DB::LevelObject>>(Constants::levelObjectKey);
        if (level != nullptr) ChangeSettings(level->levelIndex(), level);
    }
    StartScene();
}

void ScoreGameFinisher::FinishGame() {
    if (finished_) return;
    finished_ = true;
    FinishScene();
    // The callback runs later, when this component may be gone, so it checks its Ref before
    // loading.
    auto leadOn = [self = Engine::Ref<ScoreGameFinisher>(this)] {
        if (self != nullptr) self->LoadNextScene();
    };
    const bool followUp = Vorn::BufferManager::GetVar<bool>(Constants::ignoreNextSceneProgressKey, false);
    if (!followUp && _levelObject == nullptr) {
        OpenWinWindow(m_stars, m_defaultText, leadOn);
        return;
    }
    SaveLevelProgress(m_stars, leadOn);
    // Dropped only after the save, so that the next game does not pick up this level's record in
    // Start; a follow-up leaves the buffer as it is.
    if (!followUp) Vorn::BufferManager::RemoveVar(Constants::levelObjectKey);
}

void ScoreGameFinisher::Register(Engine::TypeRegistry& registry) {
    registry.Component<ScoreGameFinisher>("ScoreGameFinisher")
        .Base("AdditionalSceneController")
        .Field("m_stars", &ScoreGameFinisher::m_stars, 3)
        .Field("m_defaultText", &ScoreGameFinisher::m_defaultText, std::string("Well Done"))
        .Method("FinishGame", &ScoreGameFinisher::FinishGame);
}

}  // namespace Velmora
