#pragma once
// The host's set-up for its start phrase: it shows the host and starts its idle or walk
// animation node when the scene's events say so.
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "game/scripting/SkeletalAnimationNode.h"

class DQStartPhrase : public Engine::Behaviour {
public:
    void Awake() override;
    void OnIdle();
    void OnWalk();

    Engine::Ref<Engine::Entity> m_dravo;
    Engine::Ref<Doable::SkeletalAnimationNode> m_dravoIdleNode;
    Engine::Ref<Doable::SkeletalAnimationNode> m_dravoWalkNode;

private:
    Engine::Ref<Doable::SkeletalAnimationNode> m_curIdleNode;
    Engine::Ref<Doable::SkeletalAnimationNode> m_curWalkNode;
};
