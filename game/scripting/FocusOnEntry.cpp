/*
 * Plays one highlight's show and reset animations. Play and Stop each cancel the other's nodes
 * before starting their own, and m_routine holds the single delayed call that ends a stop.
 */
#include "game/scripting/FocusOnEntry.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/tween/Tweens.h"

namespace Velmora {

void FocusOnEntry::CancelAll(const std::vector<Engine::Ref<Doable::DoableNode>>& nodes) {
    for (const auto& node : nodes)
        if (node) node->Cancel();
}

void FocusOnEntry::StopRoutine() {
    if (m_routine.IsActive()) m_routine.Kill();
    m_routine = {};
}

void FocusOnEntry::Play() {
    StopRoutine();
    CancelAll(m_resetNodes);
    for (const auto& node : m_animationNodes)
        if (node) node->Do();
}

void FocusOnEntry::Stop() {
    CancelAll(m_animationNodes);
    float longest = 0.0f;
    for (const auto& node : m_resetNodes) {
        if (!node) continue;
        node->Do();
        // Reset nodes run together, so the longest sets the wait: 0.2 and 0.5 seconds give 0.5,
        // and no nodes give 0.
        longest = std::max(longest, node->totalTime());
    }
    StopRoutine();
    Engine::Ref<FocusOnEntry> self(this);
    m_routine = Engine::Tweens::DelayedCall(this, longest, [self] {
        if (!self) return;
        // Callback and handle are cleared before the call, so the callback may itself start a new
        // Stop without its state being wiped afterwards.
        auto stopped = std::move(self->m_stopped);
        self->m_stopped = nullptr;
        self->m_routine = {};
        if (stopped) stopped();
    });
}

void FocusOnEntry::Stop(std::function<void()> stopped) {
    // A newer Stop drops the callback of an unfinished one; only the latest runs.
    m_stopped = nullptr;
    Stop();
    m_stopped = std::move(stopped);
}

void FocusOnEntry::SetOrder(const SortingOrderParams& order) {
    for (const auto& renderer : m_renderers)
        if (renderer) order.Fill(*renderer);
}

void FocusOnEntry::Disable() { GetEntity().SetActive(false); }

void FocusOnEntry::OnDestroy() {
    CancelAll(m_resetNodes);
    CancelAll(m_animationNodes);
    StopRoutine();
}

}  // namespace Velmora
