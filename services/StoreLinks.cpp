/*
 * Opens web addresses on a tap, picking the one for the running platform at that moment.
 */
#include "services/StoreLinks.h"

#include "engine/core/Entity.h"
#include "engine/core/Platform.h"
#include "framework/core/VornSettings.h"

namespace Vorn {

std::string OpenPolicyURL::URL() const {
    const auto& settings = VornSettings::settings();
    if (Engine::Platform::Kind() == Engine::PlatformKind::IOS)
        return openTermsOfUse ? settings.ios_terms_url : settings.ios_policy_url;
    return openTermsOfUse ? settings.android_terms_url : settings.android_policy_url;
}

// Asks the same URL() as Click, so the button is hidden exactly when a tap would have nothing to
// open.
void OpenPolicyURL::Start() {
    if (URL().empty()) GetEntity().SetActive(false);
}

void OpenPolicyURL::Click(Engine::PointerEventData&) {
    const std::string url = URL();
    if (!url.empty()) Engine::Platform::OpenURL(url);
}

void OpenURL::Click(Engine::PointerEventData&) {
    const bool ios = Engine::Platform::Kind() == Engine::PlatformKind::IOS;
    // An empty override falls back to URL on iOS too.
    Engine::Platform::OpenURL(ios && !overrideForIOS.empty() ? overrideForIOS : URL);
}

void UpdateAppButton::Awake() { GetEntity().SetActive(false); }

}  // namespace Vorn
