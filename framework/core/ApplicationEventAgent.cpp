#include "framework/core/ApplicationEventAgent.h"

#include "engine/core/Prefs.h"

namespace Vorn {

void ApplicationEventAgent::OnApplicationPause(bool paused) { applicationPause.Invoke(paused); }

void ApplicationEventAgent::OnApplicationFocus(bool focused) { applicationFocus.Invoke(focused); }

void ApplicationEventAgent::OnApplicationQuit() {
    applicationQuit.Invoke();
    // Not queued: there is no next frame.
    Engine::Prefs::Save();
}

}  // namespace Vorn
