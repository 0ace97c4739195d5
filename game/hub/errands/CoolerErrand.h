#pragma once
// The water cooler errand: the child touches the glass holder to get a glass, drags it under
// the tap and presses the cooler's button; water pours for 2 s and the errand is done.
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/input/MouseMessages.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/media/PlayingSound.h"
#include "game/foundation/DragableObject.h"
#include "game/hub/errands/MiniGameReceptionController.h"
#include "game/scripting/SoundNodes.h"
#include "game/scripting/TransformTweenNodes.h"

// The glass of the cooler errand.
class WaterGlass : public Velmora::DragableObject {};

namespace Velmora::Reception {

// The cooler's button: pressable once the glass stands under the tap; it pulses every 1.5 s
// until it has been released once.
class CoolerButton : public Engine::Behaviour, public Engine::MouseMessages {
public:
    void OnDestroy() override;
    void OnMouseDown() override;
    void OnMouseUp() override;

    void Activated();
    bool isActive() const { return m_isActive; }
    bool isComplite() const { return m_isComplite; }

    Engine::EventList<> OnButtonUp;
    Engine::Ref<Engine::SpriteRenderer> _offState;
    Engine::Ref<Engine::SpriteRenderer> _onState;
    Engine::Ref<Doable::ScaleNode> _pulsationButton;

private:
    void Pulsation();
    void ShowPressed(bool pressed);

    bool m_isActive = false;
    bool m_isComplite = false;
    Engine::RoutineHandle m_pulse;
};

// Touched by the pointer once, it shows the glass with a voice and a pulse.
class GlassHolder : public Engine::Behaviour, public Engine::MouseMessages {
public:
    void Awake() override;
    void OnMouseEnter() override;
    void OnMouseDown() override { OnMouseEnter(); }

    Engine::Ref<Engine::Entity> m_glass;
    Engine::Ref<Doable::ScaleNode> m_glassPulsation;
    Engine::Ref<Doable::VornSoundNode> m_soundNode;

private:
    Engine::Ref<Engine::Collider2D> m_collider;
};

class CoolerMiniGameController : public MiniGameTaskController {
public:
    TypeMiniGameTask taskType() const override { return TypeMiniGameTask::cooler; }
    void OnDestroy() override;

    void SpawnMiniGame();
    void AnimChange(int index, bool loop);
    bool isPouring() const { return m_isActive; }

    Engine::Ref<CoolerButton> m_button;
    Engine::Ref<Engine::Entity> m_blocker;
    Engine::Ref<Doable::ScaleNode> m_scaleStartNode;
    Engine::Ref<Doable::ScaleNode> m_scaleEndNode;
    Engine::Ref<Engine::Entity> m_glassStroke;
    Engine::Ref<WaterGlass> m_glass;
    Engine::Ref<Engine::Transform> m_glassPos;
    Engine::Ref<Engine::SkeletonAnimation> m_waterAnim;
    std::vector<std::string> m_animations;
    std::shared_ptr<Engine::AudioClipAsset> m_waterClip;
    std::shared_ptr<Engine::AudioClipAsset> m_endClip;

protected:
    void OnTaskStarted() override;
    void OnTaskFinished() override;

private:
    void SuccesDraggedWater();
    void OnButtonUp();

    bool m_isActive = false;
    Vorn::Audio::PlayingSound _soundEffect;
    Engine::Event<>::Handler m_droppedHandler;
    Engine::Tween m_place;
};

}  // namespace Velmora::Reception
