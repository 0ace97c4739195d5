#include "game/scripting/SkeletalAnimationNode.h"

namespace Doable {

void SkeletalAnimationNode::Awake() {
    WaitNode::Awake();
    sceneSkeleton_ = GetComponent<Engine::SkeletonAnimation>();
    uiSkeleton_ = GetComponent<Engine::SkeletonGraphic>();
}

Engine::AnimationState* SkeletalAnimationNode::State() const {
    if (auto* skeleton = sceneSkeleton_.Get()) return skeleton->GetAnimationState();
    if (auto* skeleton = uiSkeleton_.Get()) return skeleton->GetAnimationState();
    return nullptr;
}

void SkeletalAnimationNode::OnComplete() {
    WaitNode::OnComplete();
    Engine::AnimationState* state = State();
    if (!state) return;
    if (m_animation.empty()) state->SetEmptyAnimation(m_trackIndex, kEmptyMix);
    else m_trackEntry = state->SetAnimation(m_trackIndex, m_animation, m_loop);
}

bool SkeletalAnimationNode::Cancel() {
    if (IsWaiting()) return StopDelay();
    Engine::AnimationState* state = State();
    if (!state) return false;
    // An entry the track has replaced since stays alive here, so only the current one tells
    // whether the track still plays this node's animation.
    m_trackEntry = state->GetCurrent(m_trackIndex);
    Engine::TrackEntry* entry = m_trackEntry.Get();
    if (!entry || entry->GetAnimationName() != m_animation) return false;
    state->SetEmptyAnimation(m_trackIndex, kEmptyMix);
    m_trackEntry = nullptr;
    return true;
}

}  // namespace Doable
