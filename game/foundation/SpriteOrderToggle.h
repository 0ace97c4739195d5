#pragma once
// Switches a sprite between its own sorting (taken at creation, or by Collect) and an
// alternative one: state false shows the default, true the toggled sorting.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/SortingOrderParams.h"

namespace Velmora {

class SpriteOrderToggle : public Engine::Behaviour {
public:
    using RequiredComponents = std::tuple<Engine::SpriteRenderer>;

    void Awake() override;

    bool state() const { return m_state; }
    // A different value toggles; the current value applies nothing.
    void SetState(bool value) {
        if (value != m_state) Toggle();
    }
    void Toggle();
    // Take the renderer's current layer and order as the default.
    void Collect();
    // Set the state and apply its sorting, whatever the state was.
    void Active();
    void Inactive();

    SortingOrderParams m_toggleData;

private:
    void Apply();

    Engine::Ref<Engine::SpriteRenderer> m_renderer;
    SortingOrderParams m_defaultData;
    bool m_state = false;
};

}  // namespace Velmora
