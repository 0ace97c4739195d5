#pragma once
// Keeps a scene value and an auto-load flag for the whole process on the service container
// (one instance: later ones remove themselves). Nothing reads them back yet. The value is a
// scene number of the game's scene list (framework/scenes' Scenes), kept as its number so
// that this layer does not depend on that list.
#include <cstdint>
#include <type_traits>

#include "framework/core/AgentObject.h"

namespace Vorn {

class SceneSwitcher : public SceneHelper<SceneSwitcher> {
public:
    static inline int32_t previouslyScene = 0;
    static inline bool autoload = false;
    static inline int32_t lvl = 0;

    // Creates the instance on the service container when there is none, then stores both.
    static void SetScene(int32_t scene, bool autoLoad);
    template <class E>
        requires std::is_enum_v<E>
    static void SetScene(E scene, bool autoLoad) {
        SetScene(static_cast<int32_t>(scene), autoLoad);
    }

protected:
    void OnHelperAwake() override { autoload = false; }
};

}  // namespace Vorn
