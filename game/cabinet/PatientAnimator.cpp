/*
 * Plays one face state on up to three skeletons at once and, for a state that doesn't loop,
 * schedules the return to an idle face. The single m_returnCall belongs to the latest accepted
 * state.
 */
#include "game/cabinet/PatientAnimator.h"

#include <algorithm>

#include "framework/core/DelayedCallHandler.h"

namespace Velmora {

namespace {

constexpr float kEmptyMix = 0.2f;

bool Valid(const std::string& name) { return !name.empty() && name != "<None>"; }

// Sets the named animation (or the empty one) on track 0; the length of what now plays.
float Play(Engine::SkeletonAnimation* animation, const std::string& name, bool loop) {
    if (!animation) return 0.0f;
    Engine::AnimationState* state = animation->GetAnimationState();
    if (!state) return 0.0f;
    // A part with no animation is blended to empty, so it doesn't keep the previous face's pose.
    Engine::TrackEntry* entry = Valid(name) ? state->SetAnimation(0, name, loop) : state->SetEmptyAnimation(0, kEmptyMix);
    return entry && Valid(name) ? entry->GetDuration() : 0.0f;
}

}  // namespace

void PatientAnimator::Start() {
    // Marked different first, so the default face is always applied.
    m_state = static_cast<PatientAnimationState>(-1);
    SetState(m_defaultState, true);
}

void PatientAnimator::OnDestroy() { Vorn::DelayedCallHandler::StopDelayedCall(m_returnCall); }

void PatientAnimator::SetState(PatientAnimationState state, bool loop) {
    // Asking for the current state does nothing, even with another loop value; a state without a
    // pair leaves the face and any pending return alone.
    if (state == m_state) return;
    const auto pair = std::find_if(m_pairs.begin(), m_pairs.end(), [state](const auto& p) { return p.state == state; });
    if (pair == m_pairs.end()) return;
    float longest = 0.0f;
    longest = std::max(longest, Play(m_headAnim.Get(), pair->headAnim, loop));
    longest = std::max(longest, Play(m_mouthAnim.Get(), pair->mouthAnim, loop));
    longest = std::max(longest, Play(m_tongueAnim.Get(), pair->tongueAnim, loop));
    Vorn::DelayedCallHandler::StopDelayedCall(m_returnCall);
    m_returnCall = {};
    const int value = static_cast<int>(state);
    if (!loop && value > 0) {
        const bool open = value >= static_cast<int>(PatientAnimationState::OpenMouth);
        // The return waits for the longest part: 1.2 s for a head of 1.2 and a mouth of 0.8. The
        // handle is cleared first, because the idle call re-enters SetState, which stops whatever
        // the handle holds.
        m_returnCall = Vorn::DelayedCallHandler::Invoke(
            this,
            [this, open] {
                m_returnCall = {};
                if (open)
                    IdleOpenState();
                else
                    IdleClosedState();
            },
            longest);
    }
    m_state = state;
}

}  // namespace Velmora
