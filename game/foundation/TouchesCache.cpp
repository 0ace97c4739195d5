#include "game/foundation/TouchesCache.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Velmora {

bool TouchesCache::GetTouchByFingerId(int fingerId, Engine::Touch& touch) {
    touch = Engine::Touch{};
    touch.phase = Engine::TouchPhase::Began;
    touch.tapCount = 0;
    if (fingerId < 0) return false;
    // The cache object is what marks the snapshot stale each frame, so it must exist.
    if (!Instance()) return false;
    // The frame stamp keeps a lookup made between frames (after the late frame) from
    // serving the next frame a snapshot older than its input.
    const long long frame = Engine::Time::FrameCount();
    if (m_requireUpdate || frame != m_snapshotFrame) {
        m_touches = Engine::Input::Touches();
        m_requireUpdate = false;
        m_snapshotFrame = frame;
    }
    for (const Engine::Touch& candidate : m_touches) {
        if (candidate.fingerId == fingerId) {
            touch = candidate;
            return true;
        }
    }
    return false;
}

void TouchesCache::Awake() {
    UndestroyableSingleton::Awake();
    if (UnsafeInstance() != this) return;
    // A new instance (a new runtime, or one that came back) starts from a fresh snapshot.
    m_touches.clear();
    m_requireUpdate = true;
    m_snapshotFrame = -1;
}

void TouchesCache::LateUpdate() { m_requireUpdate = true; }

void TouchesCache::OnInstanceCreated() { Engine::KeepAcrossSceneLoads(GetEntity()); }

}  // namespace Velmora
