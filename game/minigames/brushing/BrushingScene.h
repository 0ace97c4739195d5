#pragma once
// The tooth brushing scene's frame: the camera's close-ups, the foam and water overlays of a
// tooth, the instrument panel and the lead-in zoom of the scene that opens the game.
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/render/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "framework/core/SafeEvent.h"
#include "game/foundation/CameraFocusAnimator.h"
#include "game/minigames/brushing/BadParts.h"
#include "game/scripting/ActionNode.h"

namespace Engine {
class Camera;
class ClipPlayer;
class Image;
class TypeRegistry;
}  // namespace Engine

namespace Velmora {

class DandruffCameraFocus : public Engine::Behaviour {
public:
    static constexpr float kBadPartZoom = 0.8f;

    // Closes in on the teeth, shifted by the offset (and `_orthoYOffset` up).
    void FocusToNextTooth(Engine::Vector3 offset);
    void FocusToBadPart();
    // Back to the whole mouth, and on to the spray phase's nodes.
    void UnFocuToMouth();

    static void Register(Engine::TypeRegistry& registry);

    Engine::Ref<CameraFocusAnimator> _cameraAnimator;
    Engine::Ref<Engine::Entity> _posTeeth;
    Engine::Ref<Engine::Entity> _nextFocusObject;
    float _orthoYOffset = 0.0f;
    Engine::Ref<Doable::ActionNode> _deactiveBarParticle;
    Engine::Ref<Doable::Custom::PlayLocalizedSoundNode> _voiceController;
    Engine::Ref<Doable::ActionNode> _startNextTask;
    float m_orthoSize = 1.0f;
};

// Foam and water over one tooth, each grown in and animated once when shown.
class BubbleWash : public Engine::Behaviour {
public:
    static constexpr float kMaxDelay = 0.5f;
    static constexpr float kGrownScale = 1.5f;

    void OnDestroy() override;
    void ActiveBubble();
    void DeActiveBubble();
    void ActiveWater();
    void DeActiveWater();

    static void Register(Engine::TypeRegistry& registry);

    Engine::Ref<Engine::Entity> _spriteBubble;
    Engine::Ref<Engine::Entity> _spriteWater;
    std::string _tagToothBrush, _tagWaterSpray;
    bool isBubbleActive = false;
    bool isWaterActive = false;
    Engine::Ref<Engine::ClipPlayer> BubbleAnim;

private:
    void Grow(Engine::Entity& sprite, const char* clip, Engine::Tween& tween);

    Engine::Tween m_bubbleTween, m_waterTween;
    Engine::RoutineHandle m_bubbleDelay;
};

// One instrument button of the panel: a press shows its instrument while the button is on.
class Instruments : public Engine::Behaviour {
public:
    static inline Vorn::SafeEvent<void()> OnNextToothBrush;

    void Start() override;
    void SelectInstrument();
    // The kind's turn: the button of that kind is done (ticked), the others come on.
    void ChangeInstrument(int type);

    static void Register(Engine::TypeRegistry& registry);

    Engine::Color complete{83.0f / 255.0f, 226.0f / 255.0f, 71.0f / 255.0f, 1.0f};
    Engine::Ref<Engine::Entity> _instrument;
    Engine::Ref<Engine::Image> _shadow;
    bool _isActive = false;
    TypeBadPart _type = TypeBadPart::none;
};

// The instrument panel slides out and back when the next instrument's turn comes.
class MovePanelToothBrush : public Engine::Behaviour {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { m_tween.Kill(); }
    void MovePanel();

    static void Register(Engine::TypeRegistry& registry);

    Engine::Ref<Engine::Entity> _posEnd;
    std::vector<Engine::Ref<Engine::Image>> _shadows;
    Engine::Color close{174.0f / 255.0f, 174.0f / 255.0f, 174.0f / 255.0f, 1.0f};

private:
    void ChangeColorShadows();
    Engine::Routine MoveBackPanel();

    Engine::Vector3 _posStart;
    Engine::Tween m_tween;
};

// A lead-in: 2 s after the start the camera closes in (to size 2.5 over 3 s) and the brushing
// game opens.
class StartBrushingTeeth : public Engine::Behaviour {
public:
    static constexpr float kWait = 2.0f;
    static constexpr float kZoomSize = 2.5f;
    static constexpr float kZoomTime = 3.0f;

    void Start() override;
    void OnDestroy() override { m_zoom.Kill(); }

    static void Register(Engine::TypeRegistry& registry);

    Engine::Ref<Engine::Camera> _mainCamera;

private:
    Engine::Routine StartScale();

    Engine::Tween m_zoom;
};

}  // namespace Velmora
