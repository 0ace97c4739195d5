/*
 * Steps a scroll view from item to item. Awake finds the view, rewinds it and counts the items,
 * OnEnable starts the first step, and each Step starts one move and one wait whose end calls Step
 * again. OnDisable breaks that loop by killing both tweens.
 */
#include "game/scripting/AutoScroll.h"

#include "engine/core/Entity.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace Velmora::UI {

void AutoScroll::Awake() {
    scrollRect = GetEntity().GetComponent<Engine::ScrollRect>();
    if (!scrollRect) return;
    scrollRect->SetHorizontalNormalizedPosition(0.0f);
    Engine::RectTransform* content = scrollRect->Content();
    if (!content) return;
    Engine::Entity& holder = content->GetEntity();
    itemAmount = static_cast<int>(holder.ChildCount());
    if (!oneWay || itemAmount == 0) return;
    const size_t copies = showMultiple ? static_cast<size_t>(itemAmount) : 1;
    // Copies are appended behind the originals, while itemAmount keeps the count taken before
    // them.
    for (size_t i = 0; i < copies; ++i) Engine::Instantiate(*holder.GetChild(i), &holder);
}

void AutoScroll::OnEnable() {
    if (resetOnEnable) currentItem = 0;
    if (itemAmount < 2) {
        Engine::Log::Error("AutoScroll: " + GetEntity().GetName() + " needs at least two items to scroll");
        return;
    }
    Step();
}

void AutoScroll::OnDisable() {
    m_move.Kill();
    m_wait.Kill();
}

void AutoScroll::Step() {
    if (!scrollRect || itemAmount < 2) return;
    // Without oneWay, three items give the targets 0, 0.5 and 1. The guard above keeps the divisor
    // at one or more.
    const float target = static_cast<float>(currentItem) / static_cast<float>(itemAmount - 1);
    Engine::Ref<Engine::ScrollRect> view = scrollRect;
    // The last step of a one-way run ends on the copy of the first item and starts again from
    // the real one, so the view never runs back.
    const bool wraps = oneWay && currentItem == itemAmount - 1;
    m_move = Engine::Tweens::To([view] { return view ? view->NormalizedPosition().x : 0.0f; },
                                [view](float x) {
                                    if (view) view->SetHorizontalNormalizedPosition(x);
                                },
                                target, animationDuration)
                 .SetTarget(this);
    if (wraps) m_move.OnComplete([view] {
        if (view) view->SetHorizontalNormalizedPosition(0.0f);
    });
    onScroll.Invoke(currentItem);
    // After a wrap the view already stands on the first item, so the next is 1: three items run 0,
    // 1, 2, 1, 2.
    if (oneWay) currentItem = wraps ? 1 : currentItem + 1;
    else currentItem = (currentItem + 1) % itemAmount;
    // The wait starts together with the move, so the default times leave one second of rest.
    m_wait = Engine::Tweens::DelayedCall(this, interval, [this] { Step(); }, true);
}

}  // namespace Velmora::UI
