#pragma once
// The end of the caries chain: the sealing tool paints the filling into the drilled tooth,
// then the UV lamp paints the seal over it. Each task ends when the drawing its instrument
// paints has completed.
#include <string>
#include <unordered_set>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/UnorderedList.h"
#include "framework/media/PlayingSound.h"
#include "game/cabinet/DentistTaskController.h"
#include "game/cabinet/DrawingSprite.h"
#include "game/foundation/DraggableItem2D.h"
#include "game/foundation/InputRelays.h"
#include "game/scripting/DoableTweenNode.h"

namespace Velmora::DentistCabinet {

// What the sealing tool and the UV lamp share: a head that paints the drawings carrying the
// instrument's tag while it rests on them.
class PaintingInstrument : public DraggableItem2D {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Stops the working particles and any instrument sound.
    void StopBoring();
    DrawingSprite* drawing() const { return m_drawing.Get(); }

    Engine::Event<> OnFinishedTask;

    Engine::Ref<Physics2DCallbackProvider> m_headCollider;
    Engine::Ref<Engine::ParticleSystem> m_particles;
    bool m_touchStarted = false;

protected:
    virtual const std::string& tag() const = 0;
    // The sealing tool works visibly while it paints.
    virtual void OnPainting() {}
    virtual void OnLeft() {}
    virtual void OnDrawingCompleted() {}

    Vorn::Audio::PlayingSound m_sound;

private:
    void Listen(bool listen);
    void OnPicked();
    void OnHeadStay(Engine::Collider2D& other);
    void OnHeadExit(Engine::Collider2D& other);
    void OnDrawed();

    Engine::Ref<DrawingSprite> m_drawing;
    std::vector<Engine::Ref<DrawingSprite>> m_subscribed;
};

class SealingTool : public PaintingInstrument {
public:
    std::string m_sealingTag;
    Engine::Ref<Engine::SkeletonAnimation> m_animator;

protected:
    const std::string& tag() const override { return m_sealingTag; }
    void OnPainting() override;
    void OnLeft() override;
};

class UFLight : public PaintingInstrument {
public:
    std::string m_UFLightTag;

protected:
    const std::string& tag() const override { return m_UFLightTag; }
    void OnDrawingCompleted() override;
};

// A two-ended probe of the sealing kit: it is only dragged.
class SealProbe : public DraggableItem2D {
public:
    Engine::Ref<Physics2DCallbackProvider> m_headProvider;
    Engine::Ref<Engine::ParticleSystem> m_particles;
    Zarn::UnorderedList<Engine::Ref<Engine::Entity>> m_enteredItems;
};

// The two tasks: the same but for their type, their instrument and when the holder comes in.
class PaintingTaskController : public DentistTaskController {
public:
    // Not needed without an entry of its type, or without caries to seal (nothing would be
    // painted): Completed before the first frame.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    PaintingInstrument* instrument() const { return m_instrument.Get(); }

    Engine::Ref<Engine::Entity> m_instrumentHolderSpace;
    Engine::Ref<Doable::DoableTweenNode> m_showNode;
    Engine::Ref<Doable::DoableTweenNode> m_hideNode;
    Engine::Ref<Engine::EntityTemplate> m_defaultTemplate;
    std::string m_key;
    std::string m_audioClip;

protected:
    void OnTaskStarted() override;
    void OnTaskFinished() override;
    virtual PaintingInstrument* Place() = 0;
    // Seconds (real time) before the holder comes in.
    virtual float showDelay() const = 0;

private:
    void Listen(bool listen);
    void OnInstrumentPicked();
    void OnInstrumentFinished();

    Vorn::Audio::PlayingSound m_sound;
    Engine::Ref<PaintingInstrument> m_instrument;
    bool m_picked = false;
    Engine::RoutineHandle m_delayRoutine, m_showCall;
};

class SealingTaskController : public PaintingTaskController {
public:
    DentistTaskType taskType() const override { return DentistTaskType::SealingTool; }

protected:
    PaintingInstrument* Place() override;
    float showDelay() const override { return 3.0f; }
};

class UFLightController : public PaintingTaskController {
public:
    DentistTaskType taskType() const override { return DentistTaskType::UFLight; }

protected:
    PaintingInstrument* Place() override;
    float showDelay() const override { return 0.0f; }
};

}  // namespace Velmora::DentistCabinet
