#pragma once
// Interstitial adverts appear only between scenes: the scene loader asks this offer once the
// screen is covered, and when the scene being left allows one and the SDK has one loaded the
// advert shows and the transition waits behind the fade until it is gone. How often is the
// SDK's interstitial interval (the preset's), not this code's. Adverts are a phone's: off
// the phone and the editor the offer stays silent.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/scenes/ISceneOffer.h"

namespace Vorn::ADS::Core {

class InterstitialAdsBaseOffer : public ISceneOffer {
public:
    bool IsEmpty() override { return false; }
    bool IsValid() override { return true; }
    int priority() const override { return -300; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    std::vector<std::string> ScenesList() override;
    std::string OfferScene() override { return {}; }

    // Scenes after which no interstitial shows; none: every scene allows one.
    virtual const std::set<std::string>* ExcludedScenes() = 0;
    virtual bool CanBeShown(const std::string& current_scene);
    virtual void OnShow(const std::string& /*current_scene*/) {}
};

}  // namespace Vorn::ADS::Core

namespace Vorn::SceneManagement {

class InterstitialAdsOffer : public ADS::Core::InterstitialAdsBaseOffer {
public:
    const std::set<std::string> not_allowed_interstitial{"None", "MainMenu", "RateMeScene"};
    const std::set<std::string>* ExcludedScenes() override { return &not_allowed_interstitial; }
};

}  // namespace Vorn::SceneManagement
