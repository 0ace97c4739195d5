#pragma once
// The nippers of the black-teeth task. Taken empty they open; a black tooth touched by their
// head is captured (the nippers jump onto it and close), pulled out along a short line (down
// for an upper tooth, up for a lower one) and, once the pull is over, carried freely; dropped
// on the area tagged "PlayZone" the tooth flies to the tray.
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/media/PlayingSound.h"
#include "game/cabinet/Tooth.h"
#include "game/foundation/DraggableBy2DLineItem.h"
#include "game/foundation/InputRelays.h"
#include "game/foundation/SpriteOrderToggle.h"
#include "game/scripting/ActionNode.h"
#include "game/scripting/SoundNodes.h"

namespace Velmora::DentistCabinet {

class Nippers : public DraggableBy2DLineItem {
public:
    static constexpr const char* playZoneTag = "PlayZone";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Engine::Vector3 GetExpectedPosition(const Engine::Vector3& pointerWorld) override;

    Engine::Transform* flipSpace() const { return m_flipSpace.Get(); }
    void setFlipSpace(Engine::Transform* space) { m_flipSpace = space; }
    void DeActiveBorder();

    PatientTooth* selectedTooth() const { return m_selectedTooth.Get(); }
    bool canCapture() const { return m_canCapture; }
    bool isPickedUpperTooth() const { return m_isPickedUpperTooth; }
    bool pullFree() const { return m_canPullTooth; }
    float lastOffset() const { return m_lastOffset; }

    Engine::Event<PatientTooth*> toothCaptured;
    Engine::Event<PatientTooth*> toothRemoved;
    Engine::Event<Engine::SpriteRenderer*> toothPutOnTray;

    Engine::Ref<Engine::Transform> m_topNipper;
    Engine::Ref<Engine::Transform> m_bottomNipper;
    Engine::Ref<Engine::Transform> m_toothRendererParent;
    Engine::Ref<Engine::SpriteRenderer> m_toothRenderer;
    Engine::Ref<SpriteOrderToggle> m_toothOrder;
    Engine::Ref<Physics2DCallbackProvider> m_headProvider;
    Engine::Ref<SpriteOrderToggle> m_headOrder;
    float m_openAngle = -5.0f;
    float m_closedAngle = 11.0f;
    float m_animationTime = 0.25f;
    Engine::Ref<Doable::ActionNode> _deActiveBorderNode;
    Engine::Ref<Engine::Transform> m_flipSpace;
    float m_worldY = -1.0f;
    std::shared_ptr<Engine::AudioClipAsset> m_closeNippersSound;
    std::shared_ptr<Engine::AudioClipAsset> m_pickToothSound;
    std::shared_ptr<Engine::AudioClipAsset> m_removeToothSound;
    Engine::Ref<Doable::VornSoundNode> m_dqPhraseClip;

private:
    void ListenHead(bool listen);
    void OnHeadEnter(Engine::Collider2D& other);
    void OnPicked();
    void OnReleased();
    void OnPickedWithTooth();
    void ListenPicked(bool listen);
    void ListenReleased(bool listen);
    void ListenPickedWithTooth(bool listen);
    void AnimateSquash(float angle);
    void Capture(PatientTooth& tooth);
    void Drop();
    void PlayEffect(const std::shared_ptr<Engine::AudioClipAsset>& clip);
    void StopCalls();
    // The rest position in world space (it is kept in the rest parent's space).
    Engine::Vector3 RestWorld() const;
    void SetRestWorld(const Engine::Vector3& world);

    Engine::Ref<PatientTooth> m_selectedTooth;
    Engine::Vector3 m_originalPosition;
    bool m_canCapture = false;
    bool m_captureScheduled = false;
    bool m_isPickedUpperTooth = false;
    bool m_canRemoveTooth = false;
    bool m_canPullTooth = false;
    bool m_pullScheduled = false;
    float m_lastOffset = 0.0f;
    Engine::Tween m_topTween, m_bottomTween, m_move, m_flip;
    Vorn::Audio::PlayingSound m_effect;
    Engine::RoutineHandle m_captureCall, m_phraseCall, m_capturedCall, m_takeOutCall, m_pullCall;
};

}  // namespace Velmora::DentistCabinet
