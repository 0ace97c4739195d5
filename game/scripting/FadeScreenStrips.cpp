#include "game/scripting/FadeScreenStrips.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "framework/scenes/ServiceFade.h"

namespace Velmora::UI {

void FadeScreenStrips::Awake() { Vorn::ServiceFade::AddReceiver(this); }

void FadeScreenStrips::OnDestroy() {
    Vorn::ServiceFade::RemoveReceiver(this);
    if (m_strips) Engine::Destroy(m_strips.Get());
}

void FadeScreenStrips::OnScreenBeganToGetDark() {
    using Vorn::ServiceFade;
    ServiceFade* layer = ServiceFade::Instance();
    if (!layer) return;  // no layer, no loading screen to add to
    if (m_strips && m_strips->GetParent() == &layer->GetEntity()) return;
    if (m_strips) Engine::Destroy(m_strips.Get());  // left behind by a layer that is gone
    auto source = Engine::Resources::LoadTemplate(m_template);
    if (!source) {
        if (!m_reportedMissing) Engine::Log::Error("FadeScreenStrips: no template '" + m_template + "'; the loading screen shows no strips");
        m_reportedMissing = true;
        return;
    }
    // Made as a root, so its controller wakes and subscribes while the layer is still dark
    // and inactive; then it joins the layer, hidden until the layer shows its loading widgets.
    Engine::Entity* made = Engine::Instantiate(*source);
    if (!made) return;
    made->SetActive(false);
    made->GetTransform().SetParent(&layer->GetEntity().GetTransform(), false);
    layer->children.emplace_back(made);
    m_strips = made;
}

}  // namespace Velmora::UI
