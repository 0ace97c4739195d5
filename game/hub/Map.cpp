/*
 * Runs the level map and the small components placed on it. Map::Awake works out which buttons are
 * blocked and which level comes next; Start then plays the opening sound or the diploma and sets
 * the delayed opening, so it relies on what Awake left. A tap and the automatic opening both go
 * through SelectSceneMap::OnLevelClicked to GotoSceneMap, which claims the map, writes the level's
 * keys to BufferManager and switches scene. Those keys carry the visit, the level record and the
 * follow-up scene across the switch.
 */
#include "game/hub/Map.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/PauseManager.h"
#include "framework/media/AudioController.h"
#include "framework/scenes/SceneLoaderBase.h"

using Vorn::BufferManager;
using Vorn::DelayedCallHandler;
using Vorn::SceneManagement::SceneLoaderBase;

namespace {

bool FirstRun() { return Engine::Prefs::GetInt(Constants::firstTimeMap, 0) == 0; }

bool Completed(const Engine::Ref<Velmora::DB::LevelObject>& level) { return level && level->IsCompleted(); }

}  // namespace

// ---------------------------------------------------------------- Map

bool Map::Usable() const {
    // The two lists are read in parallel by position, so unequal lengths would pair a button with
    // another level's record or run past the end.
    if (_levels.size() < static_cast<size_t>(kMinimumLevels) || _levels.size() != _mapLevels.size()) {
        Engine::Log::Error("Map: needs at least " + std::to_string(kMinimumLevels) + " level records and one button each, has " +
                           std::to_string(_levels.size()) + " records and " + std::to_string(_mapLevels.size()) +
                           " buttons; the levels stay as authored");
        return false;
    }
    return true;
}

void Map::Awake() {
    if (FirstRun()) return;
    instance_ = this;
    if (!Usable()) return;
    const size_t count = _levels.size();
    const bool allDone = Completed(_levels[count - 1]);
    for (size_t a = 0; a < count; ++a) {
        // Example: with levels 0 and 1 completed, 2 is open because 1 is done, and 3 is blocked.
        // The a > 0 test keeps a - 1 from wrapping below zero.
        const bool blocked = a > 0 && !Completed(_levels[a]) && !Completed(_levels[a - 1]);
        SelectSceneMap* button = _mapLevels[a].Get();
        if (!button) continue;
        button->Initialize(static_cast<int>(a) + 1, _levels[a], blocked);
        if (allDone) button->DeActiveButton();
        // The last open button wins, so in that example _startLevel ends at 2.
        if (!blocked) _startLevel = static_cast<int>(a);
    }
    // The last record alone decides this. Clearing _isAutoLoad drops the highlight, and _isPressed
    // makes AutoLoad return at once.
    if (allDone) {
        _isAutoLoad = false;
        _isPressed = true;
        Engine::Prefs::SetInt(Constants::firstShowCertificate, 1);
    }
    if (_startLevel != -1 && _isAutoLoad) {
        highlightCall_ = DelayedCallHandler::Invoke(
            this,
            [this] {
                SelectSceneMap* start = _mapLevels[static_cast<size_t>(_startLevel)].Get();
                if (!start) return;
                start->PlayEffects();
                _autoLoadScene = start->sceneName;
            },
            kHighlightDelay, true);
    }
}

void Map::Start() {
    if (FirstRun()) return;
    // Values left by an earlier visit are removed first, even when the lists turn out to be
    // unusable.
    BufferManager::RemoveVar(Constants::nextSceneKey);
    BufferManager::RemoveVar(Constants::taskKey);
    if (!Usable()) return;
    if (Completed(_levels.back())) {
        if (_diplomaNode) _diplomaNode->Do();
        return;
    }
    if (!Completed(_levels[1]) && !Completed(_levels[0]) && !Completed(_levels[10]) && _localizedSoundNode)
        _localizedSoundNode->Do();
    // Reached only while the last level is not completed; ClaimOpening and OnDestroy stop the call
    // through this handle.
    _autoLoadTween = DelayedCallHandler::Invoke(this, [this] { AutoLoad(); }, kAutoLoadDelay, true);
}

void Map::AutoLoad() {
    if (_isPressed || levelOpening_ || _startLevel < 0) return;
    _isPressed = true;
    if (SelectSceneMap* start = _mapLevels[static_cast<size_t>(_startLevel)].Get()) start->OnLevelClicked();
}

void Map::OnDestroy() {
    StopAutoLoad();
    DelayedCallHandler::StopDelayedCall(highlightCall_);
    // Another map may have registered itself by now, and its pointer must survive.
    if (instance_ == this) instance_ = nullptr;
}

void Map::StopAutoLoad() { DelayedCallHandler::StopDelayedCall(_autoLoadTween); }

void Map::SwitchToPatientsReception() { SceneLoaderBase::SwitchToScene(Vorn::SceneName(Vorn::Scenes::PatientsReception)); }

bool Map::ClaimOpening() {
    if (levelOpening_) return false;
    levelOpening_ = true;
    StopAutoLoad();
    return true;
}

// ---------------------------------------------------------------- SelectSceneMap

void SelectSceneMap::Initialize(int number, Engine::Ref<Velmora::DB::LevelObject> level, bool blocked) {
    _index = number;
    _level = std::move(level);
    _isBlocked = blocked;
    if (Engine::Entity* key = _key.Get()) key->SetActive(blocked);
}

void SelectSceneMap::OnLevelClicked() {
    if (Vorn::PauseManager::IsPaused() || _isBlocked) return;
    GotoSceneMap();
}

void SelectSceneMap::GotoSceneMap() {
    // Instance is null on the first run, and the claim is then skipped. The loading test runs
    // before ClaimOpening, which changes state, so an opening refused because a scene is loading
    // leaves the map unclaimed.
    Map* map = Map::Instance();
    // Another road (the back button, an earlier level) is already under way.
    if (SceneLoaderBase::IsLoadingLevel() || (map && !map->ClaimOpening())) {
        Engine::Log::Info("Map: a level is already opening; " + sceneName + " is not opened");
        return;
    }
    // A visit with no follow-up (the first checkout) leaves this set; the level opened here
    // must save its progress.
    BufferManager::RemoveVar(Constants::ignoreNextSceneProgressKey);
    if (_taskName) {
        BufferManager::SetVar(Constants::taskKey, _taskName);
        // The record's own levelIndex decides here, not the button's _index; a missing record
        // leads back to the map.
        const bool toReception = _newLevelObject && _newLevelObject->levelIndex() == 11;
        BufferManager::SetVar(Constants::nextSceneKey,
                              std::string(toReception ? Vorn::SceneName(Vorn::Scenes::PatientsReception) : "Map"));
    }
    if (_newLevelObject) BufferManager::SetVar(Constants::levelObjectKey, _newLevelObject);
    SceneLoaderBase::SwitchToScene(sceneName);
}

void SelectSceneMap::PlayEffects() {
    Engine::ParticleSystem* star = _star.Get();
    // Without a star the sound and the pulsation are skipped too.
    if (!star) return;
    if (_levelOpenClip && _levelOpenClip->Clip())
        Vorn::AudioController::PlaySound(_levelOpenClip->Clip(), Vorn::StreamGroup::FX, 1.0f, false);
    if (_pulsationEffect) _pulsationEffect->StartPulsation();
    star->GetTransform().SetPosition(GetTransform().Position());
    star->Play();
}

void SelectSceneMap::DeActiveButton() {
    if (_button) _button->SetInteractable(false);
}

// ---------------------------------------------------------------- BackToMap, CarsMoveDirection

void BackToMap::Start() {
    if (auto* button = GetEntity().GetComponent<Engine::Button>()) button->OnClick().AddListener([this] { BackToScene(); }, this);
}

void BackToMap::BackToScene() { SceneLoaderBase::SwitchToScene(Vorn::SceneName(_scene)); }

void CarsMoveDirection::Start() { m_rb = Engine::Ref<Engine::Rigidbody2D>(GetEntity().GetComponent<Engine::Rigidbody2D>()); }

void CarsMoveDirection::FixedUpdate() {
    Engine::Rigidbody2D* body = m_rb.Get();
    if (!body) return;
    // The direction is not normalised, so its length scales the speed: speed 2, direction (1, 0)
    // and a step of 0.02 s move the body 0.04 units.
    body->MovePosition(body->GetPosition() + m_targetDirection * (m_speed * Engine::Time::FixedDeltaTime()));
}
