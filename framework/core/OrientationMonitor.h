#pragma once
// Tells its listeners when the screen turns between landscape and portrait. The agent lives
// on the service container and polls the orientation only while it has listeners; an
// application that cannot rotate between the two never adds a listener. Main thread only.
//
//   OrientationMonitor::OnOrientationChanged() += Engine::Delegate<void()>::Bind(this, &Panel::Relayout);
#include "framework/core/AgentObject.h"
#include "framework/core/SafeEvent.h"

namespace Vorn {

class OrientationMonitor : public AgentObject<OrientationMonitor> {
public:
    using Callback = Engine::Delegate<void()>;

    class Subscription {
    public:
        Subscription& operator+=(Callback callback);
        Subscription& operator-=(const Callback& callback);
    };
    static Subscription OnOrientationChanged() { return {}; }
    // Creates the agent when needed; the state follows the screen only while listeners exist.
    static bool IsLandscape();
    // Whether the allowed rotations include both a landscape and a portrait one.
    static bool CanRotate();

    bool landscape = true;

    void Update() override;

private:
    void OnAgentAwake() override;
    static bool ScreenIsLandscape();

    static inline SafeEvent<void()> changed;
};

}  // namespace Vorn
