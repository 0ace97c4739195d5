/*
 * Sets one named animator bool on enable and swaps the attachment in the badge's skeleton slot; a
 * missing animator or skeleton is skipped silently.
 */
#include "game/foundation/CharacterParts.h"

#include "engine/core/Entity.h"

void AnimatorStart::OnEnable() {
    if (Engine::Animator* animator = GetComponent<Engine::Animator>()) animator->SetBool(AnimName, true);
}

void QuibbIconController::Show(const std::string& attachment) {
    Engine::SkeletonAnimation* skeleton = m_quibbSkeleton.Get();
    if (skeleton && skeleton->GetSkeleton()) skeleton->GetSkeleton()->SetAttachment(m_qIconSlot, attachment);
}
