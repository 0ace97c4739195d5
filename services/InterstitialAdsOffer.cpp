#include "services/InterstitialAdsOffer.h"

#include "framework/core/VornDebug.h"
#include "services/AdsManager.h"

namespace Vorn::ADS::Core {

std::vector<std::string> InterstitialAdsBaseOffer::ScenesList() {
    const auto* scenes = ExcludedScenes();
    if (!scenes) return {};
    return {scenes->begin(), scenes->end()};
}

bool InterstitialAdsBaseOffer::CanBeShown(const std::string& current_scene) {
    if (current_scene == "InitScene") return false;
    const auto* scenes = ExcludedScenes();
    return !scenes || !scenes->contains(current_scene);
}

OfferReply InterstitialAdsBaseOffer::TryShow(const std::string& current_scene, const std::string& /*target_scene*/) {
    // On the desktop the simulated panel would stop every scene change of a child's play.
    if (!AdsManager::IsAdsEnabled()) return OfferReply::Skipped;
    if (!CanBeShown(current_scene)) return OfferReply::Skipped;
    // In the first seconds of a run the SDK is not started yet: a normal state, not an error.
    if (!AdsManager::current()) {
        Utility::VornDebugExtensions::Log(Utility::VornDebug::ADS, "Interstitial skipped: the advert SDK is not started yet");
        return OfferReply::Skipped;
    }
    if (!AdsManager::ShowInternal(Engine::Services::AdFormat::Interstitial, AdsManager::current().get()))
        return OfferReply::Skipped;
    OnShow(current_scene);
    return OfferReply::ShowWithAds;
}

}  // namespace Vorn::ADS::Core
