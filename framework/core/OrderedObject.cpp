#include "framework/core/OrderedObject.h"

#include "engine/core/Entity.h"
#include "engine/core/Platform.h"

namespace Vorn {

void OrderedObject::OnVisibilityChanged(bool visible) {
    // The flag covers only the enable or disable step this activation runs at once. Left set
    // it would swallow a later disable by other code, keeping a hidden object on top of the
    // stack where it hides every overlay below it.
    ignoreNext = true;
    GetEntity().SetActive(visible);
    ignoreNext = false;
    if (visible) OnShown.Invoke();
    else OnHide.Invoke();
}

void OrderedObject::OnEnable() {
    if (ignoreNext) return;
    OrderedViewsManager::AddView(this, 0);
    ignoreNext = false;
}

void OrderedObject::OnDisable() {
    if (ignoreNext) return;
    OrderedViewsManager::RemoveView(this);
    ignoreNext = false;
}

void OrderedObject::OnDestroy() { OrderedViewsManager::RemoveView(this); }

void ExternalLinkComponent::Show(bool visible) {
    if (visible) OnExternalLinkShow.Invoke();
    else OnExternalLinkHide.Invoke();
}

void ExternalLinkComponent::CreateLink() { OrderedViewsManager::AddView(this, is_static ? kStaticOrder : 0); }

void ExternalLinkComponent::DestroyLink() { OrderedViewsManager::RemoveView(this); }

void ExternalLinkComponent::OpenLink(std::string url) { Engine::Platform::OpenURL(url); }

}  // namespace Vorn
