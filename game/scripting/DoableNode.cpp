/*
 * Runs the start and completion protocol shared by node kinds. Do leads to the kind's DoNode, the
 * kind later calls Complete, and OnComplete starts the next nodes and raises the events.
 */
#include "game/scripting/DoableNode.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"

namespace Doable {

DoableNode* DoableNode::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return m_nextNodes[static_cast<size_t>(index)].Get();
}

void DoableNode::Awake() {
    m_guid = NodeGuid::New();
    for (const auto& child : m_nextNodes) {
        // This only warns; the child keeps its own awake type.
        if (child != nullptr && child->awakeType() != AwakeType::None)
            Engine::Log::Warning(child->GetEntity().GetName() + " node is child of " + GetEntity().GetName() +
                                 " node, but it's Awake Type is not set to None.");
    }
}

void DoableNode::OnEnable() {
    if (m_awakeType == AwakeType::OnEnable) Do();
}

void DoableNode::Start() {
    if (m_awakeType == AwakeType::Once) Do();
}

void DoableNode::Do() {
    // If A starts B and B finishes at once and starts A, A is still completing, so its Do waits a
    // frame. Further calls meanwhile share that one pending start.
    if (!completing_) {
        DoNode();
        return;
    }
    if (!deferredDo_.IsRunning()) deferredDo_ = StartRoutine(DoNextFrame());
}

Engine::Routine DoableNode::DoNextFrame() {
    co_await Engine::NextFrame{};
    deferredDo_ = {};  // this start may put off the next one
    Do();
}

void DoableNode::Complete() {
    // A nested Complete leaves the flag for the outermost call to clear.
    const bool outer = !completing_;
    completing_ = true;
    try {
        OnComplete();
    } catch (...) {
        if (outer) completing_ = false;
        throw;
    }
    if (outer) completing_ = false;
}

void DoableNode::OnComplete() {
    ++m_useCount;
    StartAll(m_nextNodes);
    Completed.Invoke(m_guid);
    completed.Invoke();
}

void DoableNode::StartAll(const std::vector<Engine::Ref<DoableNode>>& nodes) {
    const size_t count = nodes.size();  // nodes started here may not grow the walk
    // Indexing survives reallocation, and the second test stops the walk if the list shrinks.
    for (size_t i = 0; i < count && i < nodes.size(); ++i) {
        if (DoableNode* node = nodes[i].Get()) node->Do();
    }
}

Engine::Routine DoableNode::DelayRoutine(std::function<void()> action, float time, bool realtime) {
    // An empty action ends the routine before any wait.
    if (!action) {
        Engine::Log::Error("Argument null exception: action");
        co_return;
    }
    if (time > 0.0f) {
        if (realtime) co_await Engine::WaitForSecondsRealtime{time};
        else co_await Engine::WaitForSeconds{time};
    }
    action();
}

}  // namespace Doable
