#pragma once
// The scripted node: one step of a designer's sequence wired in scene data. Code starts a node
// with Do, stops it with Cancel and listens to its completion, on the node's own event or on
// the broadcast every node raises with its identity.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/foundation/AwakeType.h"
#include "game/scripting/NodeGuid.h"

namespace Doable {

class DoableNode : public Engine::Behaviour {
public:
    // Raised by every node of the process when it completes, with that node's identity.
    static inline Engine::Event<NodeGuid> Completed;
    // This node's own completion, raised after its next nodes were started.
    Engine::Event<> completed;

    // Starts the node. A node reached again while it is running its own completion (a ring of
    // nodes that finish at once) starts on the next frame instead, so such a ring loops once a
    // frame rather than without end.
    void Do();
    // Stops the node without completing it; true when there was something to stop.
    virtual bool Cancel() = 0;
    // Whether the node is busy; each kind says what that means.
    virtual bool isUsed() const = 0;

    AwakeType awakeType() const { return m_awakeType; }
    float time() const { return m_time; }
    void SetTime(float seconds) { m_time = seconds; }
    virtual float totalTime() const { return m_time; }
    int childCount() const { return static_cast<int>(m_nextNodes.size()); }
    DoableNode* GetChild(int index) const;
    int useCount() const { return m_useCount; }
    bool wasUsed() const { return m_useCount > 0; }
    const NodeGuid& guid() const { return m_guid; }

    // Runs `action` once after `time` seconds (real time when `realtime`), at once for a time
    // of 0 or less. Start it on the component that owns the wait.
    static Engine::Routine DelayRoutine(std::function<void()> action, float time, bool realtime);

    AwakeType m_awakeType = AwakeType::OnEnable;
    std::vector<Engine::Ref<DoableNode>> m_nextNodes;
    float m_time = 1.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    // The kind's own start.
    virtual void DoNode() = 0;
    // The completion step: use count, next nodes, broadcast, own event. Kinds that add work do
    // it after calling this, unless they say otherwise.
    virtual void OnComplete();
    // What a node calls on itself when it is done; marks the node as completing around
    // OnComplete so that a ring reaching it again is put off to the next frame.
    void Complete();
    // Starts every live node of `nodes` in order.
    static void StartAll(const std::vector<Engine::Ref<DoableNode>>& nodes);

private:
    Engine::Routine DoNextFrame();

    NodeGuid m_guid;
    int m_useCount = 0;
    bool completing_ = false;
    Engine::RoutineHandle deferredDo_;
};

}  // namespace Doable
