#pragma once
// One snapshot of the touches per frame, so that several components can look a finger up
// without asking the input system each time. The cache component runs after every ordinary
// component; its late frame marks the snapshot stale, and the first query after that copies
// the engine's touches once. It lives for the process and comes back if destroyed.
#include <vector>

#include "engine/input/Input.h"
#include "game/foundation/Singleton.h"

namespace Velmora {

class TouchesCache : public UndestroyableSingleton<TouchesCache> {
public:
    static constexpr int kExecutionOrder = 2147482647;  // the largest int minus 1000

    // True and the touch of that finger from this frame's snapshot; false and an all-zero
    // touch for a negative id or one the snapshot does not hold.
    static bool GetTouchByFingerId(int fingerId, Engine::Touch& touch);

    void Awake() override;
    void LateUpdate() override;

protected:
    void OnInstanceCreated() override;

private:
    static inline std::vector<Engine::Touch> m_touches;
    static inline bool m_requireUpdate = true;
    static inline long long m_snapshotFrame = -1;
};

}  // namespace Velmora
