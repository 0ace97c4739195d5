#pragma once
// A full-screen panel: showing it hides the listed objects and the advert banner (except in the
// dentist's cabinet, which manages its own banner), hiding it brings them back.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "framework/core/SafeEvent.h"

namespace Velmora::UI {

enum class PanelType { Default = 0, Rewarded = 1 };

class PanelController : public Engine::Behaviour {
public:
    static constexpr const char* kSceneKeepingBanner = "DentistsCabinet";

    std::vector<Engine::Ref<Engine::Entity>> list_ObjsToHide;
    PanelType type = PanelType::Default;

    static inline Vorn::SafeEvent<void(PanelType)> panelShown;
    static inline Vorn::SafeEvent<void(PanelType)> panelHidden;

    PanelType GetPanelType() const { return type; }
    void Show();
    void Hide();
};

}  // namespace Velmora::UI
