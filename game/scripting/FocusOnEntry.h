#pragma once
// One attention highlight of the focus pool: its show nodes run on Play, its reset nodes on
// Stop, and the hide ends after the longest reset node's time in scaled time.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "game/foundation/SortingOrderParams.h"
#include "game/scripting/DoableNode.h"

namespace Velmora {

class FocusOnEntry : public Engine::Behaviour {
public:
    void Play();
    void Stop();
    // Hides, then runs `stopped` when this hide ends (a callback of an earlier hide is dropped).
    void Stop(std::function<void()> stopped);
    void SetOrder(const SortingOrderParams& order);
    void Disable();
    // Whether a hide is still running.
    bool isHiding() const { return m_routine.IsActive(); }

    void OnDestroy() override;

    std::vector<Engine::Ref<Engine::Renderer>> m_renderers;
    std::vector<Engine::Ref<Doable::DoableNode>> m_animationNodes;
    std::vector<Engine::Ref<Doable::DoableNode>> m_resetNodes;

private:
    void StopRoutine();
    static void CancelAll(const std::vector<Engine::Ref<Doable::DoableNode>>& nodes);

    Engine::Tween m_routine;
    std::function<void()> m_stopped;
};

}  // namespace Velmora
