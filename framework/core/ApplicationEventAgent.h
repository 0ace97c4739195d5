#pragma once
// The application's own changes (going to the background and back, focus, quitting) as safe
// events any code can subscribe to. The agent on the service container hears them from the
// engine; the first subscriber creates it. Quitting also saves the preferences at once.
//
//   ApplicationEventAgent::OnPause() += Engine::Delegate<void(bool)>::Static(&OnAppPause);
#include "framework/core/AgentObject.h"
#include "framework/core/SafeEvent.h"

namespace Vorn {

class ApplicationEventAgent : public AgentObject<ApplicationEventAgent> {
public:
    // True when the application goes to the background.
    static SafeEventAccess<void(bool)> OnPause() { return {applicationPause, &CheckAgent}; }
    // The new focus state.
    static SafeEventAccess<void(bool)> OnFocus() { return {applicationFocus, &CheckAgent}; }
    static SafeEventAccess<void()> OnQuit() { return {applicationQuit, &CheckAgent}; }

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    static inline SafeEvent<void(bool)> applicationPause;
    static inline SafeEvent<void(bool)> applicationFocus;
    static inline SafeEvent<void()> applicationQuit;
};

}  // namespace Vorn
