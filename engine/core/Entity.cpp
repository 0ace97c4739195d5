/*
 * Keeps the entity tree consistent while entities are activated, moved, given components,
 * destroyed and searched for. An entity is linked from its parent's child list or, without a
 * parent, from its scene's roots, and the transform's parent pointer mirrors that link. Changes
 * that can switch entities on or off first update the cached active flags down the subtree,
 * gathering the affected behaviours, and only then hand them to the runtime, which owns callbacks,
 * registration and final release. Destruction runs callbacks while the tree is still linked, then
 * unlinks, marks everything dead and releases it.
 */
#include "engine/core/Entity.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace Engine {

// The transform pointer and the scene are still null after construction; both must be filled in
// before the hierarchy methods are used.
Entity::Entity(std::string name, Runtime& runtime) : Object(std::move(name)), runtime_(&runtime) {}

Entity::~Entity() = default;

Entity& Entity::Create(std::string name, Entity* parent, bool withRect) {
    return Runtime::Current().CreateEntity(std::move(name), parent, withRect);
}

RectTransform* Entity::GetRectTransform() const { return dynamic_cast<RectTransform*>(transform_); }

void Entity::SetLayer(int layer) {
    // The range matches the 32 bits of the masks that Layers::GetMask builds.
    if (layer < 0 || layer > 31) throw std::out_of_range("layer must be 0..31");
    layer_ = layer;
}

// ---- active state ----

void Entity::SetActive(bool active) {
    if (activeSelf_ == active || !IsAlive()) return;
    activeSelf_ = active;
    // A dying entity records the flag but triggers no callbacks, since DestroyNow issues its own.
    if (destroying_) return;
    std::vector<Behaviour*> enabling, disabling;
    RefreshActiveInHierarchy(enabling, disabling);
    // Callbacks run only after the walk has finished, so one that adds or moves children cannot
    // disturb the lists being iterated.
    runtime_->Deactivate(std::move(disabling));
    runtime_->Activate(std::move(enabling));
}

void Entity::RefreshActiveInHierarchy(std::vector<Behaviour*>& enabling, std::vector<Behaviour*>& disabling) {
    // Reads the parent's cached flag instead of climbing the chain, so a parent must be refreshed
    // before its children. An entity with its own flag on under an inactive parent yields false.
    bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        for (auto& c : components_) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (!b || !b->IsAlive()) continue;
            // Every live behaviour is offered for enabling, but only those whose enableCalled_ is
            // set are disabled, so disabling stays paired with an earlier enable.
            if (now)
                enabling.push_back(b);
            else if (b->enableCalled_)
                disabling.push_back(b);
        }
    }
    for (Entity* child : children_) child->RefreshActiveInHierarchy(enabling, disabling);
}

// ---- hierarchy ----

namespace {
// The setter is passed in because scene_ is private: a lambda written inside a member function may
// touch it, this free function may not.
void SetSceneRecursive(Entity& entity, Scene* scene, auto& setter) {
    setter(entity, scene);
    for (Entity* child : entity.Children()) SetSceneRecursive(*child, scene, setter);
}
}  // namespace

void Entity::SetParent(Entity* parent, bool worldPoseStays) {
    if (!IsAlive()) return;
    if (parent == parent_ && (parent || scene_)) return;
    // IsChildOf walks up from the new parent; accepting one of this entity's descendants would
    // close a loop, and walks such as Root would never end.
    if (parent && (!parent->IsAlive() || parent == this || parent->IsChildOf(*this))) {
        Log::Error("SetParent: '" + GetName() + "' cannot be placed under '" + (parent ? parent->GetName() : "") +
                   "' (itself, one of its children, or destroyed)");
        return;
    }
    // The world pose has to be read before the parent pointers change, because afterwards it would
    // be computed through the new parent.
    const Vector3 worldPosition = transform_->Position();
    const Quaternion worldRotation = transform_->Rotation();
    const Vector3 worldScale = transform_->LossyScale();

    if (parent_)
        std::erase(parent_->children_, this);
    else if (scene_)
        std::erase(scene_->roots_, this);
    parent_ = parent;
    transform_->parent_ = parent ? parent->transform_ : nullptr;
    if (parent) {
        parent->children_.push_back(this);
        // Descendants always follow into the new parent's scene. Moving to the root leaves the
        // scene as it is, so no pass is needed there.
        if (parent->scene_ != scene_) {
            auto setter = [](Entity& e, Scene* s) { e.scene_ = s; };
            SetSceneRecursive(*this, parent->scene_, setter);
        }
    } else if (scene_) {
        scene_->roots_.push_back(this);
    }
    if (worldPoseStays) transform_->KeepWorldPoseUnder(parent ? &parent->GetTransform() : nullptr, worldPosition,
                                                        worldRotation, worldScale);

    if (destroying_) return;
    std::vector<Behaviour*> enabling, disabling;
    RefreshActiveInHierarchy(enabling, disabling);
    runtime_->Deactivate(std::move(disabling));
    runtime_->Activate(std::move(enabling));
}

Entity* Entity::GetChild(size_t index) const {
    if (index >= children_.size()) throw std::out_of_range("GetChild: index " + std::to_string(index) + " of " + GetName());
    return children_[index];
}

// Each round matches one path segment among the live children, inactive ones included. For "A/B"
// the first round takes "A" and sets start to 2, the second finds "B" with no slash left and
// returns it. The first child of a given name is final: if two are called "A" and only the second
// holds "B", the result is null.
Entity* Entity::FindChild(std::string_view nameOrPath) const {
    const Entity* at = this;
    size_t start = 0;
    while (at) {
        size_t slash = nameOrPath.find('/', start);
        std::string_view segment = nameOrPath.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        const Entity* next = nullptr;
        for (Entity* child : at->children_) {
            if (child->IsAlive() && child->GetName() == segment) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        if (slash == std::string_view::npos) return const_cast<Entity*>(next);
        at = next;
        start = slash + 1;
    }
    return nullptr;
}

int Entity::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Entity::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // The index counts positions after removal: moving a in [a, b, c] to 2 gives [b, c, a].
    // Clamping to the shortened size permits insertion at the very end, which SetAsLastSibling
    // relies on when it passes the full count.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Entity::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent_ ? parent_->children_.size() : scene_->roots_.size())); }

bool Entity::IsChildOf(const Entity& ancestor) const {
    for (const Entity* e = this; e; e = e->parent_)
        if (e == &ancestor) return true;
    return false;
}

Entity& Entity::Root() {
    Entity* e = this;
    while (e->parent_) e = e->parent_;
    return *e;
}

void Entity::CollectSubtree(std::vector<Entity*>& out) {
    // Parents before children, children in order; without recursion, so a chain built by
    // code as deep as it likes cannot overflow the stack.
    std::vector<Entity*> stack{this};
    while (!stack.empty()) {
        Entity* e = stack.back();
        stack.pop_back();
        out.push_back(e);
        // Pushed in reverse because the stack pops the last entry first, so the first child is
        // visited first.
        for (auto it = e->children_.rbegin(); it != e->children_.rend(); ++it)
            if ((*it)->IsAlive()) stack.push_back(*it);  // dead ones may stay listed in a destroy batch
    }
}

// ---- components ----

Component& Entity::AddComponent(std::unique_ptr<Component> component, int executionOrder, uint32_t callbacks) {
    if (!component) throw std::invalid_argument("AddComponent: component is null");
    if (dynamic_cast<Transform*>(component.get())) throw std::invalid_argument("AddComponent: every entity already has its transform");
    Component& ref = *component;
    AttachComponent(std::move(component), executionOrder, callbacks);
    return ref;
}

void Entity::AttachComponent(std::unique_ptr<Component> component, int executionOrder, uint32_t callbacks) {
    if (!IsAlive()) throw std::logic_error("AddComponent: entity '" + GetName() + "' was destroyed");
    Component& c = *component;
    c.entity_ = this;
    c.executionOrder_ = executionOrder;
    c.callbacks_ = callbacks;
    // Owner, order, callback mask and sequence are set before registration and activation, so the
    // runtime and any callback see a complete component.
    c.sequence_ = runtime_->NextSequence();
    components_.push_back(std::move(component));
    ++componentsVersion_;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        runtime_->RegisterBehaviour(*b);
        // On an inactive entity the behaviour waits until RefreshActiveInHierarchy collects it.
        if (activeInHierarchy_ && !destroying_) runtime_->Activate({b});
    }
}

void Entity::DetachComponent(Component& component) {
    auto it = std::find_if(components_.begin(), components_.end(), [&](const auto& c) { return c.get() == &component; });
    if (it == components_.end()) return;
    // Ownership is taken out before the erase, which would otherwise delete the component in place
    // instead of passing it to the runtime.
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    ++componentsVersion_;
    runtime_->ReleaseComponent(std::move(owned));
}

// ---- destruction ----

void Entity::DestroyNow() {
    // The flag also stops a callback that destroys this same entity from entering again.
    if (!IsAlive() || destroying_) return;
    destroying_ = true;

    // Callbacks may add children to the dying entities; those die with them, so the subtree
    // is collected again until nothing new turns up.
    std::unordered_set<Entity*> done;
    // If an OnDisable in round one adds a child, round two finds it as fresh and round three finds
    // nothing and stops. The limit ends callbacks that keep spawning; leftovers are shut down in
    // the final pass below.
    for (int round = 0; round < 8; ++round) {
        std::vector<Entity*> subtree;
        CollectSubtree(subtree);
        std::vector<Entity*> fresh;
        for (Entity* e : subtree)
            if (!done.count(e)) fresh.push_back(e);
        if (fresh.empty()) break;
        std::vector<Behaviour*> behaviours;
        for (Entity* e : fresh) {
            // Marked before any callback runs, so components added meanwhile are not activated by
            // AttachComponent.
            e->destroying_ = true;
            for (auto& c : e->components_)
                if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->IsAlive()) behaviours.push_back(b);
        }
        std::stable_sort(behaviours.begin(), behaviours.end(), Runtime::Earlier);
        // Every OnDisable of the dying subtree first, then every OnDestroy.
        runtime_->Deactivate(behaviours);
        for (Behaviour* b : behaviours) runtime_->ShutDownBehaviour(*b);
        done.insert(fresh.begin(), fresh.end());
    }

    // When the runtime defers the unlink, this entity stays listed for now, which is why walks
    // over children test IsAlive.
    if (runtime_->DeferUnlink(parent_, scene_)) {
    } else if (parent_) {
        std::erase(parent_->children_, this);
    } else if (scene_) {
        std::erase(scene_->roots_, this);
    }
    parent_ = nullptr;
    transform_->parent_ = nullptr;

    // Collected before anything is marked dead, since CollectSubtree skips dead children. The
    // reverse pass then marks descendants before their ancestors.
    std::vector<Entity*> subtree;
    CollectSubtree(subtree);
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        Entity* e = *it;
        e->destroying_ = true;
        for (auto& c : e->components_) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) runtime_->ShutDownBehaviour(*b);
            c->MarkDestroyed();
        }
        e->MarkDestroyed();
    }
    // Release comes last because the loop above still reads the entities and their components.
    for (Entity* e : subtree) runtime_->ReleaseEntity(*e);
}

// ---- finding ----

Entity* Entity::Find(std::string_view nameOrPath) {
    Runtime& runtime = Runtime::Current();
    Entity* found = nullptr;
    size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view rootName = nameOrPath.substr(0, slash);
        std::string_view rest = nameOrPath.substr(slash + 1);
        runtime.ForEachEntity([&](Entity& e) {
            // ForEachEntity visits everything, so testing found keeps the first match. Unlike
            // FindChild, a root of the right name without the rest of the path does not end the
            // search; the next such root is tried.
            if (found || e.parent_ || !e.activeInHierarchy_ || e.GetName() != rootName) return;
            Entity* child = e.FindChild(rest);
            if (child && child->activeInHierarchy_) found = child;
        });
        return found;
    }
    runtime.ForEachEntity([&](Entity& e) {
        if (!found && e.activeInHierarchy_ && e.GetName() == nameOrPath) found = &e;
    });
    return found;
}

Entity* Entity::FindContaining(std::string_view fragment) {
    Entity* found = nullptr;
    Runtime::Current().ForEachEntity([&](Entity& e) {
        // An empty fragment occurs in every name and so matches the first active entity.
        if (!found && e.activeInHierarchy_ && e.GetName().find(fragment) != std::string::npos) found = &e;
    });
    return found;
}

Entity* Entity::FindWithTag(std::string_view tag) {
    Entity* found = nullptr;
    Runtime::Current().ForEachEntity([&](Entity& e) {
        if (!found && e.activeInHierarchy_ && e.tag_ == tag) found = &e;
    });
    return found;
}

std::vector<Entity*> Entity::FindAllWithTag(std::string_view tag) {
    std::vector<Entity*> out;
    Runtime::Current().ForEachEntity([&](Entity& e) {
        if (e.activeInHierarchy_ && e.tag_ == tag) out.push_back(&e);
    });
    return out;
}

// ---- layers ----

namespace {
std::array<std::string, 32>& LayerNames() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    auto& names = LayerNames();
    // Unnamed slots are skipped, so an empty name gives -1. If two layers share a name, the lower
    // number wins.
    for (int i = 0; i < 32; ++i)
        if (!names[i].empty() && names[i] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) { return layer >= 0 && layer < 32 ? LayerNames()[layer] : std::string(); }

void Layers::SetName(int layer, std::string name) {
    if (layer < 0 || layer > 31) throw std::out_of_range("layer must be 0..31");
    LayerNames()[layer] = std::move(name);
}

// Unknown names add no bit. With the default names, "Default" and "UI" give 1 | 32 = 33.
uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (auto name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return mask;
}

}  // namespace Engine
