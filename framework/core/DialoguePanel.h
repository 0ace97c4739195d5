#pragma once
// The framework's modal panel: shown by growing its body from nothing to full size over a
// short real-time animation (so it works while the game is paused), with a full-screen
// blocker behind it that closes it when tapped. With `contains_external_links` it also takes
// part in the ordered overlay views, yielding to views placed above it. Every panel starts
// hidden at its first start. Main thread only.
//
//   panel.ShowPannel(true, true);   // grow in
//   panel.TogglePannel();           // and out again
//
// Blocker taps count only once the show or hide animation (plus one frame) is over, so the
// tap that opened a panel never closes it.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/EventList.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "framework/core/OrderedViewsManager.h"

namespace Engine {
class PointerEventData;
}

namespace Vorn {

class PointerClickHandler;

class DialoguePanel : public Engine::Behaviour, public IOrderedView {
public:
    // Raised with the new state whenever the panel's objects are switched on or off.
    Engine::EventList<bool> OnVisibleChanged;
    Engine::Ref<Engine::RectTransform> pannel;
    Engine::Ref<Engine::Entity> blocker;
    float anim_duration = 0.2f;
    bool contains_external_links = false;
    // Covered by a higher ordered view: close for good (true), or hide and come back (false).
    bool disable_on_overlap_view = true;
    // 0: one above the current top.
    int order_of_view = 0;

    bool isVisible() const { return pannelVisible; }
    void TogglePannel() { ShowPannel(!pannelVisible, true); }
    void OpenSettingsPannel() { TogglePannel(); }
    // Shows or hides the panel, animated with use_tween.
    virtual void ShowPannel(bool param, bool use_tween);

    void CreateLink();
    void DestroyLink();
    void ActivateView();
    void DeactivateView();

    void OnVisibilityChanged(bool visible) override;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // Run state, readable for tools and tests.
    bool pannelVisible = false;
    Engine::Ref<PointerClickHandler> blocker_handler;
    float timeAllowBlocker = 0.0f;
    Engine::RoutineHandle showRoutine;

protected:
    virtual void OnBlockerClick();
    virtual void TweenAnimation(bool show, std::function<void()> complete);
    virtual void NoTweenAction(bool show);
    virtual void ActivatePanelObjects(bool param);

private:
    void BlockerClick(Engine::PointerEventData& data);
};

}  // namespace Vorn
