/*
 * Shows and hides one panel, with the two paths mirroring each other: banner, listed objects, the
 * panel's own entity, then a static event carrying the panel type. The event goes last, so a
 * listener finds everything already switched.
 */
#include "game/scripting/PanelController.h"

#include "framework/scenes/SceneLoader.h"

namespace Velmora::UI {

namespace {
bool KeepsBanner() { return Vorn::SceneLoader::GetCurrentSceneName() == PanelController::kSceneKeepingBanner; }
}  // namespace

void PanelController::Show() {
    if (!KeepsBanner() && Vorn::SceneLoader::advertising.hideBanner) Vorn::SceneLoader::advertising.hideBanner();
    for (auto& object : list_ObjsToHide)
        if (object) object->SetActive(false);
    GetEntity().SetActive(true);
    panelShown.Invoke(type);
}

void PanelController::Hide() {
    if (!KeepsBanner() && Vorn::SceneLoader::advertising.showBanner) Vorn::SceneLoader::advertising.showBanner();
    for (auto& object : list_ObjsToHide)
        if (object) object->SetActive(true);
    GetEntity().SetActive(false);
    panelHidden.Invoke(type);
}

}  // namespace Velmora::UI
