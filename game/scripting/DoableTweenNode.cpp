#include "game/scripting/DoableTweenNode.h"

#include "engine/core/Log.h"

namespace Doable {

void DoableTweenNode::Install(Engine::Tween tween, bool isSequence) {
    // A tween left running beside the new one would escape Cancel and disabling, and complete
    // the node a second time.
    if (m_tween.IsActive()) m_tween.Kill();
    m_tween = tween;
    if (!tween.IsActive()) return;
    tween.SetTarget(this);
    if (!isSequence) m_params.Fill(tween);
    tween.OnComplete([this] { Complete(); });
}

void DoableTweenNode::OnComplete() {
    m_tween = {};
    DoableNode::OnComplete();
}

bool DoableTweenNode::Cancel() {
    if (!m_tween.IsActive()) {
        m_tween = {};
        return false;
    }
    Engine::Tween running = m_tween;
    m_tween = {};
    running.Kill();
    return true;
}

void DoableTweenNode::Flip() {
    if (m_tween.IsActive()) m_tween.Flip();
}

OperationType DoableTweenNode::OperationWithoutMultiply() {
    if (m_operationType != OperationType::Multiply) return m_operationType;
    Engine::Log::Error("Unexpected operation provided. Doing default 'Set' operation.");
    return OperationType::Set;
}

}  // namespace Doable
