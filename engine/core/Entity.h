#pragma once
// A scene object: a transform, ordered children, components, an active flag, a tag, a layer
// and the scene it belongs to. Entities are created and owned by the runtime; game code
// keeps Ref<Entity>, never an owning pointer.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Engine {

class Scene;
class Runtime;
class RectTransform;

class Entity final : public Object {
public:
    // Creates an active entity in the active scene, or under `parent` (keeping a local
    // identity pose). With `withRect` it carries a RectTransform, as UI entities do.
    static Entity& Create(std::string name = "New Entity", Entity* parent = nullptr, bool withRect = false);

    ~Entity() override;

    Transform& GetTransform() const { return *transform_; }
    // The rect transform of a UI entity, or none.
    RectTransform* GetRectTransform() const;

    // ---- active state ----
    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Activates several entities as one: the Awake and OnEnable calls of everything that
    // becomes active run in execution order across all of them (loading a scene).
    static void SetActiveTogether(std::span<Entity* const> entities);

    // ---- tag and layer ----
    const std::string& GetTag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int GetLayer() const { return layer_; }
    void SetLayer(int layer);

    Scene* GetScene() const { return scene_; }

    // ---- hierarchy ----
    Entity* GetParent() const { return parent_; }
    // Re-parents; null moves to the root of the entity's scene. With `worldPoseStays` the
    // world position, rotation and scale are kept, otherwise the local ones.
    void SetParent(Entity* parent, bool worldPoseStays = true);
    const std::vector<Entity*>& Children() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    Entity* GetChild(size_t index) const;  // throws std::out_of_range
    // A direct child by name, or a path of names "A/B/C" below this entity.
    Entity* FindChild(std::string_view nameOrPath) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the valid range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // True for this entity itself and every entity below `ancestor`.
    bool IsChildOf(const Entity& ancestor) const;
    Entity& Root();

    // ---- components ----
    // Adds a component; types listed in T::RequiredComponents (a std::tuple) are added
    // first when missing.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    // Adds a component made elsewhere (factories of the type registry).
    Component& AddComponent(std::unique_ptr<Component> component, int executionOrder, uint32_t callbacks);
    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    T& RequireComponent() {
        if (T* c = GetComponent<T>()) return *c;
        return AddComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
    // Live components in order; index 0 is the transform.
    std::span<const std::unique_ptr<Component>> Components() const { return components_; }
    // Changes whenever a component is added or removed, so that what a lookup over the
    // components found can be kept until then.
    uint64_t ComponentsVersion() const { return componentsVersion_; }

    // ---- finding (active entities of every loaded scene and the persistent scene) ----
    // By exact name, or by path "Parent/Child" from a root.
    static Entity* Find(std::string_view nameOrPath);
    static Entity* FindContaining(std::string_view fragment);
    static Entity* FindWithTag(std::string_view tag);
    static std::vector<Entity*> FindAllWithTag(std::string_view tag);

private:
    friend class Runtime;
    friend class Component;
    friend class Behaviour;
    friend class Transform;
    Entity(std::string name, Runtime& runtime);
    void DestroyNow() override;
    void AttachComponent(std::unique_ptr<Component> component, int executionOrder, uint32_t callbacks);
    void DetachComponent(Component& component);
    void RefreshActiveInHierarchy(std::vector<Behaviour*>& enabling, std::vector<Behaviour*>& disabling);
    void CollectSubtree(std::vector<Entity*>& out);

    Runtime* runtime_;
    Scene* scene_ = nullptr;
    Entity* parent_ = nullptr;
    std::vector<Entity*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool unlinkQueued_ = false;  // the runtime compacts children_ when a destroy batch ends
    size_t registryIndex_ = 0;
    uint64_t componentsVersion_ = 0;
};

// Named layers 0..31. The defaults name 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
// 4 "Water" and 5 "UI"; the project settings name the others.
class Layers {
public:
    static int NameToLayer(std::string_view name);  // -1 when unknown
    static std::string LayerToName(int layer);      // empty when unnamed
    static void SetName(int layer, std::string name);
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
};

// ---------------------------------------------------------------------------------------
// Templates

namespace detail {
template <class T>
struct RequiredComponentsOf {
    using type = std::tuple<>;
};
template <class T>
    requires requires { typename T::RequiredComponents; }
struct RequiredComponentsOf<T> {
    using type = typename T::RequiredComponents;
};
template <class Tuple>
struct AddRequired;
template <class... Required>
struct AddRequired<std::tuple<Required...>> {
    static void Apply(Entity& entity) { ((void)entity.RequireComponent<Required>(), ...); }
};
}  // namespace detail

template <class T, class... Args>
T& Entity::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    static_assert(!std::is_base_of_v<Transform, T>, "every entity already has its transform");
    detail::AddRequired<typename detail::RequiredComponentsOf<T>::type>::Apply(*this);
    auto component = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
    T& ref = *component;
    AttachComponent(std::move(component), detail::ExecutionOrderOf<T>(), detail::CallbackMaskOf<T>());
    return ref;
}

template <class T>
T* Entity::GetComponent() const {
    for (const auto& c : components_)
        if (c->IsAlive())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Entity::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (c->IsAlive())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* Entity::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Entity* child : children_)
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Entity::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Entity* child : children_)
        for (T* t : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* Entity::GetComponentInParent(bool includeInactive) const {
    for (const Entity* e = this; e; e = e->parent_) {
        if (!includeInactive && !e->activeInHierarchy_) continue;
        if (T* t = e->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Entity::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const Entity* e = this; e; e = e->parent_) {
        if (!includeInactive && !e->activeInHierarchy_) continue;
        for (T* t : e->GetComponents<T>()) out.push_back(t);
    }
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return entity_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return entity_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return entity_->GetComponentInParent<T>(includeInactive);
}

}  // namespace Engine
