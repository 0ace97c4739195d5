#pragma once
// Components that make a scene object an ordered overlay (OrderedViewsManager): enabling the
// object puts it on top of the stack, disabling it takes it out, and the stack shows and
// hides the object as views above it come and go.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "framework/core/OrderedViewsManager.h"

namespace Vorn {

class OrderedObject : public Engine::Behaviour, public IOrderedView {
public:
    // Authored but not used for registration: the object always goes on top of the stack.
    int order = 0;
    // Set only while the stack itself switches the object, so that the enable and disable
    // steps it causes do not register or unregister it again.
    bool ignoreNext = false;
    Engine::EventList<> OnShown;
    Engine::EventList<> OnHide;

    void OnVisibilityChanged(bool visible) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

// The older form of an ordered overlay (obsolete: use OrderedObject); it registers at -100
// when static.
class ExternalLinkComponent : public Engine::Behaviour, public IOrderedView, public IExternalLinkView {
public:
    static constexpr int kStaticOrder = -100;

    bool is_static = false;
    Engine::EventList<> OnExternalLinkHide;
    Engine::EventList<> OnExternalLinkShow;

    void OnEnable() override { CreateLink(); }
    void OnDisable() override { DestroyLink(); }
    void OnVisibilityChanged(bool visible) override { Show(visible); }
    bool IsStatic() const override { return is_static; }
    void Show(bool visible) override;

    void CreateLink();
    void DestroyLink();
    // Opens a link (the store, a web page) from the overlay's authored buttons.
    void OpenLink(std::string url);
};

}  // namespace Vorn
