/*
 * Shares one observer per camera through a static map and turns polled camera values into events.
 * Get looks in the map first, then on the camera itself, and adds a component only when both fail;
 * Awake registers the component and ties a value observer to each of the four events. After that,
 * the update callback that matches m_whenUpdate polls the values switched on in the settings. The
 * map has no lock, so calls belong on one thread.
 */
#include "game/foundation/CameraObserver.h"

#include <unordered_map>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"

namespace Velmora {

namespace {

struct Entry {
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<CameraObserver> observer;
};

// Keyed by the camera's address; an entry whose camera died is treated as absent, so a new
// camera at the same address starts clean.
std::unordered_map<const Engine::Camera*, Entry>& Registry() {
    static std::unordered_map<const Engine::Camera*, Entry> registry(2);
    return registry;
}

// The result points into the map. It survives later insertions, but not the erasure of its own
// entry, so use it at once and don't store it.
Entry* Find(const Engine::Camera* camera) {
    auto it = Registry().find(camera);
    if (it == Registry().end()) return nullptr;
    // The key is a bare address, so only the Ref can tell whether the camera that registered is
    // still the one living there.
    if (!it->second.camera) {
        Registry().erase(it);
        return nullptr;
    }
    return &it->second;
}

}  // namespace

CameraObserver* CameraObserver::Registered(const Engine::Camera* camera) {
    if (!camera) return nullptr;
    Entry* entry = Find(camera);
    return entry ? entry->observer.Get() : nullptr;
}

CameraObserver* CameraObserver::Get(Engine::Camera* camera) {
    if (!camera) return nullptr;
    if (CameraObserver* live = Registered(camera)) return live;
    // Release erases the map entry but leaves the component, so a released observer is found here
    // and registered again with its settings intact.
    if (CameraObserver* own = camera->GetComponent<CameraObserver>()) {
        own->Register();
        return own;
    }
    return &camera->GetEntity().AddComponent<CameraObserver>();
}

bool CameraObserver::Release(Engine::Camera* camera) {
    if (!camera) return false;
    Entry* entry = Find(camera);
    if (!entry) return false;
    if (!entry->observer) {
        entry->observer = nullptr;
        return false;
    }
    // Callers must remove their own handlers first. If two objects listen and one leaves, its
    // Release returns false and the entry stays for the other.
    if (entry->observer->hasListeners()) return false;
    Registry().erase(camera);
    return true;
}

void CameraObserver::Register() {
    Engine::Camera* camera = m_camera.Get();
    if (!camera) return;
    Entry* entry = Find(camera);
    if (entry && entry->observer && entry->observer.Get() != this) return;  // another one lives
    Registry()[camera] = Entry{camera, this};
}

void CameraObserver::Awake() {
    m_camera = GetComponent<Engine::Camera>();
    Register();
    Engine::Transform* transform = &GetTransform();
    Engine::Camera* camera = m_camera.Get();
    // The lambdas hold the event by reference. That works because the events and the value
    // observers are members of the same object, and the events, declared first, are destroyed
    // last.
    auto raise = [](Engine::Event<Engine::Vector3, Engine::Vector3>& event) {
        return ValueObserver<Engine::Vector3>::Listener::Lambda([&event](Engine::Vector3 a, Engine::Vector3 b) { event.Invoke(a, b); });
    };
    auto raiseFloat = [](Engine::Event<float, float>& event) {
        return ValueObserver<float>::Listener::Lambda([&event](float a, float b) { event.Invoke(a, b); });
    };
    // The getters read through raw pointers fetched once in Awake, so the transform and camera
    // must stay in place for as long as polling goes on.
    m_position.emplace([transform] { return transform->Position(); }, raise(translated));
    m_rotation.emplace([transform] { return transform->EulerAngles(); }, raise(rotated));
    m_orthoSize.emplace([camera] { return camera ? camera->OrthographicSize() : 0.0f; }, raiseFloat(orthoSize));
    m_fov.emplace([camera] { return camera ? camera->FieldOfView() : 0.0f; }, raiseFloat(fov));
}

void CameraObserver::OnDestroy() {
    // The unchecked pointers serve only as a key and for comparison, since either object may
    // already count as dead during teardown and a checked Get could then miss the entry.
    auto it = Registry().find(m_camera.GetUnchecked());
    if (it != Registry().end() && it->second.observer.GetUnchecked() == this) Registry().erase(it);
}

bool CameraObserver::hasListeners() const {
    return !translated.Empty() || !rotated.Empty() || !orthoSize.Empty() || !fov.Empty();
}

void CameraObserver::Poll(UpdateType when) {
    // Awake fills all four value observers together, so testing m_position covers a poll that
    // comes before Awake.
    if (when != m_whenUpdate || !m_position) return;
    if (m_settings.m_watchPosition) m_position->Observe();
    if (m_settings.m_watchRotation) m_rotation->Observe();
    if (m_settings.m_watchOrthoScale) m_orthoSize->Observe();
    if (m_settings.m_watchFOV) m_fov->Observe();
}

void CameraObserver::Update() { Poll(UpdateType::Normal); }
void CameraObserver::LateUpdate() { Poll(UpdateType::Late); }
void CameraObserver::FixedUpdate() { Poll(UpdateType::Fixed); }

bool CameraObserver::AddUnique(Engine::Event<Engine::Vector3, Engine::Vector3>& event, const VectorHandler& handler) {
    if (event.Contains(handler)) return false;
    event.Add(handler);
    return true;
}

bool CameraObserver::AddUnique(Engine::Event<float, float>& event, const FloatHandler& handler) {
    if (event.Contains(handler)) return false;
    event.Add(handler);
    return true;
}

}  // namespace Velmora
