/*
 * Answers a component's questions from the entity that owns it and passes changes on to that
 * entity's runtime. Destroying, enabling and routines all go through there, so a component must be
 * attached to an entity before these methods are used. A behaviour's own enabled flag is only half
 * of being active; the other half is the entity's place in the hierarchy.
 */
#include "engine/core/Component.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return entity_->GetTransform(); }
const std::string& Component::GetTag() const { return entity_->GetTag(); }
bool Component::CompareTag(std::string_view tag) const { return entity_->CompareTag(tag); }

void Component::DestroyNow() {
    if (!IsAlive()) return;
    Entity& entity = *entity_;
    if (static_cast<Component*>(&entity.GetTransform()) == this) {
        if (!entity.destroying_) {
            Log::Error("Destroy: a transform cannot be destroyed on its own; destroy entity '" + entity.GetName() + "'");
            return;
        }
    }
    // The shutdown comes before the mark and the detach, so it still finds the behaviour attached
    // to its entity.
    if (auto* behaviour = dynamic_cast<Behaviour*>(this)) entity.runtime_->ShutDownBehaviour(*behaviour);
    MarkDestroyed();
    entity.DetachComponent(*this);
}

Behaviour::~Behaviour() = default;

bool Behaviour::IsActiveAndEnabled() const { return enabled_ && IsAlive() && GetEntity().IsActiveInHierarchy(); }

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled || !IsAlive()) return;
    enabled_ = enabled;
    Entity& entity = GetEntity();
    // On an inactive entity only the flag changes; the runtime is not told.
    if (!entity.IsActiveInHierarchy() || entity.destroying_) return;
    Runtime& runtime = *entity.runtime_;
    if (enabled) {
        runtime.Activate({this});
    } else {
        runtime.Deactivate({this});
    }
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return GetEntity().runtime_->Routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) { GetEntity().runtime_->Routines().Stop(handle.Lock()); }

void Behaviour::StopAllRoutines() { GetEntity().runtime_->Routines().StopAll(*this); }

}  // namespace Engine
