#pragma once
// The scene offer that detours a transition through "RateMeScene" after the scenes it names,
// at most once per 65 s of play and never in the first 65 s of a run, only online, only while
// the dialog's answers allow it, only on a phone or in the editor. When the dialog closes the
// transition goes on to the scene first asked for.
#include <string>
#include <vector>

#include "framework/scenes/SceneOfferBase.h"

namespace RateMePlugin {

class RataMeBaseOffer : public Vorn::SceneManagement::SceneOfferBase {
public:
    static constexpr int offer_priority = 50;

    RataMeBaseOffer() { allowOnSameScene = true; }
    ~RataMeBaseOffer() override;

    bool IsEmpty() override;
    int priority() const override { return offer_priority; }
    Vorn::OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    bool CanBeShown(const std::string& current_scene) override;
    Vorn::OfferReply OnShow(const std::string& current_scene) override;

    virtual bool ExtraConditions(const std::string& /*current*/, const std::string& /*target*/) { return true; }
    virtual void OnShowDialog(const std::string& /*current*/, const std::string& /*target*/) {}
    virtual bool IsCanBeShown(const std::string& /*current*/) { return true; }

private:
    void OnCloseDialog(bool positive);
    std::string target_;
    bool listening_ = false;
};

}  // namespace RateMePlugin

namespace Vorn {

class RateMeOffer : public RateMePlugin::RataMeBaseOffer {
public:
    const std::vector<std::string> rate_me_after_end{"BrushingTeeth", "ProductsSorter"};
    // No detour in the first 65 s of a run.
    RateMeOffer() { last_show_time = 0.0f; }
    std::vector<std::string> ScenesList() override { return rate_me_after_end; }
    std::string OfferScene() override { return "RateMeScene"; }
};

}  // namespace Vorn
