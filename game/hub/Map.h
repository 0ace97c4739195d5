#pragma once
// The map of levels: numbered buttons along a road, each opening the cabinet with a fixed visit
// or a mini-game. A level can be played when it is the first, when it is completed, or when the
// one before it is completed. The map lights the next level to play after 1.1 s and opens it by
// itself after 25 s (real time). Once a level is opening, the map opens no other: a second tap
// or the pending automatic opening would otherwise rewrite the level's buffered keys while its
// transition runs. With the last level completed every button is disabled and the diploma
// sequence runs. On the first run ("FirstTimeMap" 0) the map leaves everything to its intro.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector2.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "framework/scenes/Scenes.h"
#include "game/cabinet/DentistTask.h"
#include "game/scripting/ActionNode.h"
#include "game/scripting/LevelObject.h"
#include "game/scripting/PulsationObject.h"
#include "game/scripting/SoundNodes.h"

class SelectSceneMap;

class Map : public Engine::Behaviour {
public:
    static constexpr float kHighlightDelay = 1.1f;
    static constexpr float kAutoLoadDelay = 25.0f;
    // Its start reads the records at positions 0, 1 and 10.
    static constexpr int kMinimumLevels = 11;

    // The map of the current scene; none on the first run or once it is gone.
    static Map* Instance() { return instance_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StopAutoLoad();
    void SwitchToPatientsReception();
    int GetStartLevel() const { return _startLevel; }
    const std::vector<Engine::Ref<Velmora::DB::LevelObject>>& Levels() const { return _levels; }
    // True once a level has been opened (by a tap or by the map itself): later openings are
    // refused. A level claims the map here before it writes its keys.
    bool ClaimOpening();
    bool IsLevelOpening() const { return levelOpening_; }

    std::vector<Engine::Ref<SelectSceneMap>> _mapLevels;
    std::vector<Engine::Ref<Velmora::DB::LevelObject>> _levels;
    Engine::Ref<Doable::ActionNode> _diplomaNode;
    Engine::Ref<Engine::ParticleSystem> _dentistParticle;
    Engine::Ref<Doable::Custom::PlayLocalizedSoundNode> _localizedSoundNode;

private:
    void AutoLoad();
    bool Usable() const;

    static inline Map* instance_ = nullptr;
    bool _isPressed = false;
    int _startLevel = -1;
    Engine::RoutineHandle _autoLoadTween;
    Engine::RoutineHandle highlightCall_;
    std::string _autoLoadScene;
    bool _isAutoLoad = true;
    bool levelOpening_ = false;
};

class SelectSceneMap : public Engine::Behaviour {
public:
    void Initialize(int number, Engine::Ref<Velmora::DB::LevelObject> level, bool blocked);
    // The level button's action and the map's own opening: nothing while the game is paused, on
    // a blocked level, or once the map has opened a level.
    void OnLevelClicked();
    void GotoSceneMap();
    void PlayEffects();
    void DeActiveButton();

    int Index() const { return _index; }
    bool IsBlocked() const { return _isBlocked; }

    Engine::Ref<Engine::Entity> _key;
    Engine::Ref<Engine::ParticleSystem> _star;
    Engine::Ref<Velmora::DentistTask> _taskName;
    Engine::Ref<Velmora::DB::LevelObject> _newLevelObject;
    Engine::Ref<Velmora::UI::PulsationObject> _pulsationEffect;
    Engine::Ref<Engine::Button> _button;
    std::shared_ptr<Engine::AudioClipAsset> _levelOpenClip;
    std::string sceneName;

private:
    int _index = 0;
    Engine::Ref<Velmora::DB::LevelObject> _level;
    bool _isBlocked = false;
};

// Switches to a fixed scene when the button on its own object is clicked.
class BackToMap : public Engine::Behaviour {
public:
    void Start() override;
    void BackToScene();

    Vorn::Scenes _scene = Vorn::Scenes::Map;
};

// A decoration driving across the map: every physics step its body moves by speed x direction.
class CarsMoveDirection : public Engine::Behaviour {
public:
    void Start() override;
    void FixedUpdate() override;

    float m_speed = 1.0f;
    Engine::Vector2 m_targetDirection{1.0f, 0.0f};

private:
    Engine::Ref<Engine::Rigidbody2D> m_rb;
};
