#pragma once
// The ad-mediation service: its settings and the builder of its manager. Game code reaches
// the current one through Registry::Ads() and is written only against these classes:
//
//   auto& ads = Engine::Services::Registry::Ads();
//   ads.Settings().SetEventsOnMainThread(true);
//   auto& builder = ads.Builder();
//   builder.SetInitialBannerSize(AdSize::None);
//   for (auto& extra : ConsentExtras(ads.Settings().UserConsent()))
//       builder.WithMediationExtras(extra.key, extra.value);
//   AdInitResult result = builder.WithCompletionListener(onReady).Initialize();
//   if (result.manager) result.manager->Events().RewardedCompleted.Add(...);
#include "engine/services/AdManagerBuilder.h"
#include "engine/services/AdSettings.h"
#include "engine/services/MediationManager.h"

namespace Engine::Services {

class IAdMediation {
public:
    virtual ~IAdMediation() = default;
    virtual AdSettings& Settings() = 0;
    // The builder of the build's preset; the same object on every call.
    virtual AdManagerBuilder& Builder() = 0;
};

}  // namespace Engine::Services
