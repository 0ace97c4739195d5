#pragma once
// Shows a placeholder object while the device is offline, refreshed every second of scaled
// time while enabled. With forAssetBundlesOnly it acts only when downloadable content storage
// is enabled in the settings.
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Routine.h"
#include "engine/input/EventHandlers.h"

namespace Vorn::Utility {

class NoInternetPlug : public Engine::Behaviour, public Engine::IPointerDownHandler {
public:
    Engine::Ref<Engine::Entity> plug;
    bool forAssetBundlesOnly = false;
    Engine::RoutineHandle action;

    void OnEnable() override;
    void OnDisable() override;
    // While offline a press selects this object in the event system.
    void OnPointerDown(Engine::PointerEventData& data) override;

private:
    void Refresh();
};

}  // namespace Vorn::Utility
