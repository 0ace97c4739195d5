/*
 * Holds two sortings and writes the one m_state selects to the sprite renderer. Awake comes first,
 * as it finds the renderer and captures the default.
 */
#include "game/foundation/SpriteOrderToggle.h"

#include "engine/core/Entity.h"

namespace Velmora {

void SpriteOrderToggle::Awake() {
    m_renderer = GetComponent<Engine::SpriteRenderer>();
    Collect();
}

// Reads what the renderer shows now, toggled sorting included.
void SpriteOrderToggle::Collect() {
    if (m_renderer) m_defaultData = SortingOrderParams(*m_renderer);
}

void SpriteOrderToggle::Apply() {
    if (!m_renderer) return;
    (m_state ? m_toggleData : m_defaultData).Fill(*m_renderer);
}

void SpriteOrderToggle::Toggle() {
    m_state = !m_state;
    Apply();
}

void SpriteOrderToggle::Active() {
    m_state = true;
    Apply();
}

void SpriteOrderToggle::Inactive() {
    m_state = false;
    Apply();
}

}  // namespace Velmora
