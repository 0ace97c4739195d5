/*
 * A Do counts the distinct live nodes and subscribes to the completion broadcast; OnNodeCompleted
 * then gathers those that finish and starts the inherited wait when the condition is met.
 * Completion, Cancel and disabling all unsubscribe through StopListening.
 */
#include "game/scripting/WaitForNode.h"

#include <algorithm>

namespace Doable {

void WaitForNode::Awake() {
    WaitNode::Awake();
    m_cachedNodes.reserve(m_waitForNodes.size());
}

void WaitForNode::DoNode() {
    // A repeated Do drops the old subscription first, so the handler is not added twice.
    if (m_active) Cancel();
    // A node listed twice is one node to wait for, and a destroyed one is none: counting entries
    // instead would leave the join waiting for good.
    m_cachedNodes.clear();
    for (const auto& entry : m_waitForNodes) {
        DoableNode* node = entry.Get();
        if (node && std::find(m_cachedNodes.begin(), m_cachedNodes.end(), node) == m_cachedNodes.end())
            m_cachedNodes.push_back(node);
    }
    // m_cachedNodes has two uses: here it has gathered the distinct nodes, and once cleared it
    // collects the completed ones. One node listed twice plus another gives a count of 2.
    m_cachedCount = static_cast<int>(m_cachedNodes.size());
    m_cachedNodes.clear();
    if (m_cachedCount == 0) {
        WaitNode::DoNode();
        return;
    }
    m_active = true;
    Completed.Add(Engine::Event<NodeGuid>::Handler::Bind(this, &WaitForNode::OnNodeCompleted));
}

void WaitForNode::OnNodeCompleted(NodeGuid guid) {
    if (!m_active) return;
    auto entry = std::find_if(m_waitForNodes.begin(), m_waitForNodes.end(),
                              [&](const Engine::Ref<DoableNode>& n) { return n != nullptr && n->guid() == guid; });
    if (entry == m_waitForNodes.end()) return;
    DoableNode* node = entry->Get();
    // A node that completes again counts once, so it cannot stand in for another under All.
    if (std::find(m_cachedNodes.begin(), m_cachedNodes.end(), node) != m_cachedNodes.end()) return;
    m_cachedNodes.push_back(node);
    if (m_waitCondition == WaitType::Any || static_cast<int>(m_cachedNodes.size()) >= m_cachedCount)
        WaitNode::DoNode();
}

void WaitForNode::StopListening() {
    if (m_active) Completed.Remove(Engine::Event<NodeGuid>::Handler::Bind(this, &WaitForNode::OnNodeCompleted));
    m_active = false;
}

void WaitForNode::OnComplete() {
    // Unsubscribed before the base completes; the other way round, a Do started by that completion
    // would lose its new subscription.
    StopListening();
    WaitNode::OnComplete();
}

bool WaitForNode::Cancel() {
    const bool wasListening = m_active;
    StopListening();
    // StopDelay comes first so that it runs even when the node was listening.
    return StopDelay() || wasListening;
}

void WaitForNode::OnDisable() {
    WaitNode::OnDisable();
    StopListening();
}

}  // namespace Doable
