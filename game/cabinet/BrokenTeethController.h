#pragma once
// Broken teeth: the picked teeth show only their roots and their crowns stand in a tray at the
// side. The child drags each crown onto its own tooth; the right tooth takes it and heals.
// A crown held for a while shows a faint ghost of itself where it belongs.
#include <string>
#include <vector>

#include "engine/core/EntityTemplate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/media/PlayingSound.h"
#include "game/cabinet/DentistTaskController.h"
#include "game/cabinet/ToothItem.h"
#include "game/foundation/TweenParams.h"
#include "game/scripting/DoableNode.h"

namespace Velmora::DentistCabinet {

class BrokenTeethController : public TeethTaskController {
public:
    DentistTaskType taskType() const override { return DentistTaskType::BrokenTeeth; }
    ToothState m_toothState() const override { return ToothState::Broken_Root; }

    void OnDisable() override;
    void OnDestroy() override;

    // Sets the tray's x, keeping its y.
    void UpdateHolderAnchoredPosition(float x);
    const std::vector<Engine::Ref<ToothItem>>& items() const { return m_items; }

    // A template whose root carries a ToothItem.
    Engine::Ref<Engine::EntityTemplate> m_template;
    float m_heightOffset = 1.0f;
    // The tray: it slides from its x to minus its x when the task starts, and back at the end.
    Engine::Ref<Engine::Entity> m_holderSprite;
    std::vector<Engine::Ref<Engine::Entity>> m_listTeethPos;
    float m_holderMoveTime = 0.5f;
    TweenParams m_holderMoveParams;
    float m_helperDelay = 3.0f;
    Engine::Ref<Engine::SpriteRenderer> m_helperRenderer;
    float m_helperFadeTime = 0.5f;
    float m_helperFadeAmount = 0.5f;
    TweenParams m_helperFadeParams;
    std::string m_audioClips;
    Engine::Ref<Doable::DoableNode> m_rndPhrase;

protected:
    // No more teeth than the tray has places for.
    int MaxTeeth() const override;
    void OnTaskStarted() override;
    void OnTaskFinished() override;
    void OnToothRemovedFromList(PatientTooth& tooth) override;

private:
    void Slide();
    void ShowGhostOnNextTooth();
    void ShowGhost(PatientTooth& tooth, const Engine::Vector3& localPosition, ToothState state, float delay);
    void HideGhost();
    void OnPartPicked();
    void OnPartReleased();

    Vorn::Audio::PlayingSound m_intro;
    std::vector<Engine::Ref<ToothItem>> m_items;
    std::vector<Engine::Ref<ReceiveZone2D>> m_zones;
    Engine::Tween m_slide;
    Engine::Tween m_fade;
    Engine::RoutineHandle m_ghostCall;
};

}  // namespace Velmora::DentistCabinet
