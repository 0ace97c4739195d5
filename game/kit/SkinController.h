#pragma once
// The suitcase scene's controller: it reads the visit, asks the list screen for one button
// per instrument the visit needs, and finishes the scene when every instrument has its skin.
// It also owns sprite views of the variants that can fly out of the suitcase (MoveNext), be
// tapped, and fly back, the chosen one landing in the case.
#include <string>
#include <vector>

#include "engine/core/EntityTemplate.h"
#include "engine/core/EventList.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/core/SEnumExtensions.h"
#include "game/cabinet/DentistTask.h"
#include "game/foundation/BaseSceneController.h"
#include "game/foundation/TransformParams.h"
#include "game/foundation/TweenParams.h"
#include "game/kit/ItemDatabase.h"
#include "game/kit/SuitCaseItems.h"
#include "game/scripting/SoundNodes.h"

namespace Velmora::SuitCaseCollect {

// A sprite view of one variant; tapping it reports its index, whether the view is switched on
// or off (the tap comes through the object's mouse relay, made when missing).
class SkinView : public Engine::Behaviour {
public:
    static Engine::Event<int>& clicked();

    void Awake() override;
    void OnDestroy() override;

    // Each kind of tween replaces the running one of its kind.
    void MoveTo(const Engine::Vector3& world, float time);
    void RotateSpriteTo(const Engine::Vector3& euler, float time);
    void ScaleSpriteTo(const Engine::Vector3& scale, float time);
    void KillTweens();
    void Fill(int index, const std::shared_ptr<Engine::Sprite>& icon, const std::shared_ptr<Engine::Sprite>& lock);

    int index() const { return m_index; }
    Engine::SpriteRenderer* sprite() const { return m_renderer.Get(); }

    Engine::Ref<Engine::Component> m_collider;
    Engine::Ref<Engine::SpriteRenderer> m_renderer;
    Engine::Ref<Engine::SpriteRenderer> m_additionalRenderer;
    TweenParams m_moveParams;
    TweenParams m_rotateParams;
    TweenParams m_scaleParams;
    int m_index = 0;

private:
    Engine::Transform& SpriteTransform() const;
    void OnTapped() { clicked().Invoke(m_index); }
    Engine::Tween m_moveTween;
    Engine::Tween m_rotateTween;
    Engine::Tween m_scaleTween;
};

class SkinController : public BaseSceneController {
public:
    struct ItemControllerPair {
        DentistTaskType taskType = DentistTaskType::BrokenTeeth;
        std::string key;
        float scale = 1.0f;
    };

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    void StartSequence(const Engine::Ref<DentistTask>& visit);
    // Shows the variants of the next instrument the visit needs; finishes the scene when none
    // is left. True while a variant set is showing.
    bool MoveNext();
    void ShowItems();
    void HideItems();
    // A view was tapped.
    void OnItemSelected(int index);
    void OnRewardedComplete();
    void OnRewardedCanceled();

    std::string GetKeyByType(DentistTaskType type) const;
    float GetScaleByKey(const std::string& key) const;
    bool Contains(DentistTaskType type) const;

    ToggleState state() const { return m_state; }
    const std::vector<Engine::Ref<SkinView>>& views() const { return m_skinViews; }
    int currentCaseIndex() const { return m_currentCaseIndex; }

    Engine::EventList<> itemsShown;
    Engine::EventList<> itemsStartedShowing;
    Engine::EventList<> itemsHidden;
    Engine::EventList<> itemsStartedHiding;
    Engine::EventList<> finished;

    Engine::Ref<InstrumentSkinManager> m_skinManager;
    Engine::Ref<Engine::EntityTemplate> m_viewTemplate;
    Engine::Ref<Engine::EntityTemplate> m_movableTemplate;
    std::vector<ItemControllerPair> m_itemPairs;
    bool m_startOnAwake = true;
    Engine::Vector3 m_startPosition;
    std::vector<TransformParams> m_itemPositions;
    std::vector<TransformParams> m_casePositions;
    float m_animationTime = 0.5f;
    bool m_createInstrumentShadows = true;
    float m_gizmoScale = 0.2f;
    Engine::Ref<DentistTask> m_defaultTask;

private:
    void OnShowComplete();
    void OnHideComplete();
    void Choose();
    void CreateAndAnimateSelectedItem(int itemPositionIndex, int casePositionIndex);
    void ReplaceDelayedCall(void (SkinController::*call)());
    const ItemEntry* CurrentEntry() const;

    std::vector<Engine::Ref<SkinView>> m_skinViews;
    ItemDatabase* m_database = nullptr;
    Engine::Ref<DentistTask> m_currentTask;
    std::string m_currentKey;
    int m_currentCaseIndex = 0;
    int m_currentTaskIndex = -1;
    int m_currentItemIndex = -1;
    Engine::Ref<Engine::Entity> m_flyingCopy;
    ToggleState m_state = ToggleState::Hidden;
    Engine::RoutineHandle m_delayedCall;
    Engine::Event<int>::Handler m_clickHandler;
};

// Starts a sound node on each of the controller's events.
class SkinControllerSounds : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<SkinController> m_controller;
    Engine::Ref<Doable::VornSoundNode> m_itemsShowingNode;
    Engine::Ref<Doable::VornSoundNode> m_itemsHidingNode;
    Engine::Ref<Doable::VornSoundNode> m_itemsShownNode;
    Engine::Ref<Doable::VornSoundNode> m_itemsHiddenNode;
    Engine::Ref<Doable::VornSoundNode> m_finishedNode;

private:
    std::vector<std::pair<Engine::EventList<>*, Engine::EventList<>::Handler>> m_subscriptions;
};

}  // namespace Velmora::SuitCaseCollect
