#pragma once
// The finger demo: every hint kind in one 22-step tutorial over the points of its scene. A left
// click hides or shows the finger, a right click skips to the next step; a touch does both.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/scripting/FingerTutorial.h"

namespace Vorn_Tutorials {

class Test : public Engine::Behaviour {
public:
    static constexpr int kLoops = 1000;

    std::vector<Engine::Ref<Engine::Transform>> array, array2, array3;

    void Awake() override;
    void OnDestroy() override { finger.reset(); }
    FingerTutorial* tutorial() const { return finger.get(); }

private:
    void Check();

    std::unique_ptr<FingerTutorial> finger;
};

}  // namespace Vorn_Tutorials
