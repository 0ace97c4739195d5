#pragma once
// The tray the pulled teeth fly onto: it slides in and out, gives each tooth the next free
// place and plays a shuffled clip for it, never two within 4 seconds.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/media/PlayingSound.h"
#include "game/scripting/TransformTweenNodes.h"

class TrayPanel : public Engine::Behaviour {
public:
    void OnDisable() override;
    void OnDestroy() override;

    void ShowTrayPanel();
    void HideTrayPanel();
    void PlacingTooth(Engine::SpriteRenderer* tooth);

    int placeCount() const { return static_cast<int>(_spriteTeethList.size()); }
    int numActivePlace() const { return _numActivePlace; }
    int soundsPlayed() const { return m_soundsPlayed; }

    Engine::Ref<Doable::MoveNode> _startMoveNode;
    Engine::Ref<Doable::MoveNode> _endMoveNode;
    Engine::Ref<Doable::ScaleNode> _scaleTrayNode;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _spriteTeethList;
    std::vector<Engine::Ref<Engine::Transform>> _posTeethList;
    std::vector<std::string> _clips;

private:
    void Shuffle();

    int _numActivePlace = 0;
    Vorn::Audio::PlayingSound _sound;
    int _counter = 0;
    std::vector<std::string> _rndClips;
    bool _shuffled = false;
    bool _isAllowedSound = true;
    int m_soundsPlayed = 0;
    Engine::RoutineHandle m_allowCall;
};
