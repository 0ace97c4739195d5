/*
 * Launches a pooled body with a randomly picked look and plays out its end on mouse up. One index
 * drawn at spawn ties the skin, idle and death lists together, so names at the same position must
 * belong to the same look. The death animation replaces the idle loop on track 0, and its
 * completion destroys the entity; when no such animation can play, the entity is destroyed at
 * once.
 */
#include "game/minigames/lasersearch/MicrobeFan.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/AdvancedRandom.h"
#include "framework/core/PauseManager.h"
#include "game/scripting/SoundNodes.h"

namespace Velmora {

void ThrowUp(Engine::Entity& entity, float upForce, float externalInterval, float excludedInterval) {
    Engine::Rigidbody2D* body = entity.GetComponent<Engine::Rigidbody2D>();
    if (body == nullptr) return;
    // Setting the velocity discards whatever motion the body had before, so reuse does not add up
    // speeds. With an up force of 10 the body starts at 5 to 10 upwards, and the impulse of 5
    // below adds 5 more at mass 1.
    body->SetVelocity({AdvancedRandom::Range(externalInterval, excludedInterval), Engine::Random::Range(upForce / 2.0f, upForce)});
    body->AddForce({0.0f, upForce / 2.0f}, Engine::ForceMode2D::Impulse);
}

namespace {
// Gives null for an index outside the list and for an empty name, so the animation lists may be
// shorter than m_skins; the caller then skips that part of the look. The pointer refers into the
// list and must not outlive a change to it.
const std::string* Entry(const std::vector<std::string>& names, int index) {
    if (index < 0 || static_cast<size_t>(index) >= names.size() || names[static_cast<size_t>(index)].empty()) return nullptr;
    return &names[static_cast<size_t>(index)];
}
}  // namespace

void MicrobeFan::OnObjectSpawn(const std::string&) {
    m_dying = false;
    _index = m_skins.empty() ? 0 : Engine::Random::Range(0, static_cast<int>(m_skins.size()));
    if (Engine::SkeletonAnimation* skeleton = m_skeleton.Get()) {
        if (const std::string* idle = Entry(m_idleAnimations, _index))
            if (Engine::AnimationState* state = skeleton->GetAnimationState()) state->SetAnimation(0, *idle, true);
        if (Engine::Skeleton* bones = skeleton->GetSkeleton()) {
            if (const std::string* skin = Entry(m_skins, _index)) bones->SetSkin(*skin);
            // A new skin does not by itself replace attachments already shown in the slots;
            // resetting them makes the chosen skin visible.
            bones->SetSlotsToSetupPose();
        }
    }
    ThrowUp(GetEntity(), _upForce, _externalInterval, _excludediInterval);
}

void MicrobeFan::OnMouseUp() {
    if (Vorn::PauseManager::IsPaused() || m_dying) return;
    // Set before the effects start, so a second release during the death animation cannot replay
    // them or register another completion handler.
    m_dying = true;
    if (Engine::ParticleSystem* particles = _endParticle.Get()) particles->Play();
    if (Doable::Custom::PlayVornSoundNode* clip = _microbeKillClipList.Get()) clip->Do();
    Engine::SkeletonAnimation* skeleton = m_skeleton.Get();
    Engine::AnimationState* state = skeleton ? skeleton->GetAnimationState() : nullptr;
    Engine::Skeleton* bones = skeleton ? skeleton->GetSkeleton() : nullptr;
    const std::string* death = Entry(m_deathAnimation, _index);
    Engine::TrackEntry* entry =
        (state && bones && death && bones->FindAnimation(*death)) ? state->SetAnimation(0, *death, false) : nullptr;
    // Without a track entry no completion would ever arrive, so the entity has to go here.
    if (entry == nullptr) {
        MicrobeDestroy();
        return;
    }
    entry->Completed().Add(Engine::Delegate<void(Engine::TrackEntry&)>::Bind(this, &MicrobeFan::Disable));
}

void MicrobeFan::Disable(Engine::TrackEntry&) { MicrobeDestroy(); }

void MicrobeFan::MicrobeDestroy() { Engine::Destroy(&GetEntity()); }

void MicrobeFan::Register(Engine::TypeRegistry& registry) {
    registry.Component<MicrobeFan>("MicrobeFan")
        .Base("Behaviour")
        .Field("_upForce", &MicrobeFan::_upForce, 10.0f)
        .Field("_externalInterval", &MicrobeFan::_externalInterval, 4.0f)
        .Field("_excludediInterval", &MicrobeFan::_excludediInterval, 0.5f)
        .Field("_endParticle", &MicrobeFan::_endParticle)
        .Field("m_skeleton", &MicrobeFan::m_skeleton)
        .Field("m_skins", &MicrobeFan::m_skins)
        .Field("_microbeKillClipList", &MicrobeFan::_microbeKillClipList)
        .Field("_microbeIdleClip", &MicrobeFan::_microbeIdleClip)
        .Field("m_idleAnimations", &MicrobeFan::m_idleAnimations)
        .Field("m_deathAnimation", &MicrobeFan::m_deathAnimation);
}

}  // namespace Velmora
