#pragma once
// Small parts of the clinic's characters: an animator bool switched on with its object, two
// markers that carry only scene data, and the host's badge that turns with the host.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AnimatorStart : public Engine::Behaviour {
public:
    // Sets the animator bool AnimName of this object to true whenever it is enabled.
    void OnEnable() override;
    std::string AnimName;
};

namespace Velmora {
class SelectAnimation : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Animator> m_animator;
    std::string m_animationName;
};
}  // namespace Velmora

class RufoHairOn : public Engine::Behaviour {};

class QuibbIconController : public Engine::Behaviour {
public:
    void FlipRightQIcon() { Show(m_QRightAtachment); }
    void FlipLeftQIcon() { Show(m_QLeftAtachment); }

    Engine::Ref<Engine::SkeletonAnimation> m_quibbSkeleton;
    std::string m_qIconSlot;
    std::string m_QRightAtachment;
    std::string m_QLeftAtachment;

private:
    void Show(const std::string& attachment);
};
