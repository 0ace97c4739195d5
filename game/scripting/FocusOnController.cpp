/*
 * Shows highlights from a pool used as a ring. Awake fills the pool with inactive copies of the
 * template, the Focus overloads all end in the one that takes position, scale and order, and that
 * one activates the next slot and returns its index. Unfocus takes that index back, lets the entry
 * play its reset animation and then disables it. A change of active scene stops all entries and
 * restarts the ring at slot 0.
 */
#include "game/scripting/FocusOnController.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace Velmora {

namespace {
using SceneHandler = Engine::Delegate<void(const Engine::SceneInfo&, const Engine::SceneInfo&)>;
}

void FocusOnController::Awake() {
    Singleton<FocusOnController>::Awake();
    // A controller that is not the singleton's instance builds no pool and does not listen for
    // scene changes.
    if (UnsafeInstance() != this) return;
    // The floor of 4 also guards the cast: a count of -1 would turn into an enormous size_t and
    // the reserve would throw.
    m_instances.reserve(static_cast<size_t>(std::max(m_defaultCount, 4)));
    Grow(m_defaultCount);
    m_nextIndex = 0;
    Engine::SceneManager::ActiveSceneChanged().Add(SceneHandler::Bind(this, &FocusOnController::OnActiveSceneChanged));
}

void FocusOnController::OnDestroy() {
    Engine::SceneManager::ActiveSceneChanged().Remove(SceneHandler::Bind(this, &FocusOnController::OnActiveSceneChanged));
    Singleton<FocusOnController>::OnDestroy();
}

void FocusOnController::OnActiveSceneChanged(const Engine::SceneInfo&, const Engine::SceneInfo&) { UnfocusAll(); }

void FocusOnController::Grow(int count) {
    if (count <= 0) return;
    const Engine::EntityTemplate* source = m_prefab.Get();
    if (!source) {
        // While the pool is empty every Focus calls Grow again, so the flag keeps this to one
        // message.
        if (!m_reportedNoTemplate)
            Engine::Log::Error("FocusOnController '" + GetEntity().GetName() + "' has no highlight template");
        m_reportedNoTemplate = true;
        return;
    }
    for (int i = 0; i < count; ++i) {
        Engine::Entity* copy = Engine::Instantiate(*source, &GetEntity());
        if (!copy) continue;
        copy->SetActive(false);
        FocusOnEntry* focusEntry = copy->GetComponent<FocusOnEntry>();
        // The other copies would come from the same template and fail alike, so growing ends here.
        if (!focusEntry) {
            Engine::Log::Error("FocusOnController: the highlight template has no FocusOnEntry");
            Engine::Destroy(copy);
            m_reportedNoTemplate = true;
            return;
        }
        m_instances.emplace_back(focusEntry);
    }
}

FocusOnEntry* FocusOnController::entry(int index) const {
    if (index < 0 || index >= poolCount()) return nullptr;
    return m_instances[static_cast<size_t>(index)].Get();
}

int32_t FocusOnController::Focus(Engine::Transform* target) { return Focus(target, m_defaultOrder); }

int32_t FocusOnController::Focus(Engine::Transform* target, const SortingOrderParams& order) {
    if (!target) return -1;
    // Position and scale are read once, so the highlight does not follow a moving target. Only a
    // scale equal to the default vector is replaced by one.
    Engine::Vector3 scale = target->LossyScale();
    if (scale == Engine::Vector3()) scale = Engine::Vector3(1, 1, 1);
    return Focus(target->Position(), scale, order);
}

int32_t FocusOnController::Focus(Engine::Vector3 position) { return Focus(position, Engine::Vector3(1, 1, 1), m_defaultOrder); }

int32_t FocusOnController::Focus(Engine::Vector3 position, Engine::Vector3 scale) {
    return Focus(position, scale, m_defaultOrder);
}

int32_t FocusOnController::Focus(Engine::Vector3 position, const SortingOrderParams& order) {
    return Focus(position, Engine::Vector3(1, 1, 1), order);
}

int32_t FocusOnController::Focus(Engine::Vector3 position, Engine::Vector3 scale, const SortingOrderParams& order) {
    // m_nextIndex stays below the pool count once there are entries, so this grows only an empty
    // pool. A full ring wraps instead.
    if (m_nextIndex >= poolCount()) Grow(4);
    if (m_nextIndex >= poolCount()) return -1;
    const int32_t index = m_nextIndex;
    // In a pool of 8, slot 7 is followed by (7 + 1) % 8 = 0.
    m_nextIndex = (index + 1) % poolCount();
    FocusOnEntry* shown = m_instances[static_cast<size_t>(index)].Get();
    if (!shown) return index;  // destroyed by someone else: the ring keeps its place
    Engine::Entity& object = shown->GetEntity();
    object.SetActive(true);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetLocalScale(scale);
    shown->SetOrder(order);
    // The slot may still be fading from an Unfocus. Play cancels that pending stop, which would
    // otherwise disable the object under its new target.
    shown->Play();
    return index;
}

// An index names a slot, not one showing: once the ring has wrapped, an old index refers to the
// newer highlight there.
void FocusOnController::Unfocus(int32_t index) {
    FocusOnEntry* hidden = entry(index);
    if (!hidden) return;
    Engine::Ref<FocusOnEntry> ref(hidden);
    // The object is disabled only after the reset animation; switching it off now would cut that
    // short.
    hidden->Stop([ref] {
        if (ref) ref->Disable();
    });
}

void FocusOnController::UnfocusAll() {
    for (const auto& instance : m_instances)
        if (instance) instance->Stop();
    m_nextIndex = 0;
}

}  // namespace Velmora
