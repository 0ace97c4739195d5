#pragma once
// The base of offers that show a scene of their own between two scenes (a rate-me scene): it
// acts at most once per interval of game time (65 s), only with a network, only after the
// scenes it lists, and never when the requested scene is its own. When its scene is done it
// calls OnComplete, which opens the scene it displaced.
#include <limits>
#include <string>
#include <vector>

#include "framework/scenes/ISceneOffer.h"

namespace Vorn::SceneManagement {

class SceneOfferBase : public ISceneOffer {
public:
    static constexpr float default_interval = 65.0f;

    // Game time of the last completion; the lowest value, so the first check passes.
    float last_show_time = std::numeric_limits<float>::lowest();
    // The offer may act when the requested scene is the current one.
    bool allowOnSameScene = false;

    int priority() const override = 0;
    std::string OfferScene() override = 0;
    std::vector<std::string> ScenesList() override = 0;

    // Its scene list is empty, or its scene is none or not in the build.
    bool IsEmpty() override;
    bool IsValid() override { return true; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;

    // A network is reachable and the current scene is listed.
    virtual bool CanBeShown(const std::string& current_scene);
    virtual float Interval(const std::string& /*current_scene*/) { return default_interval; }
    // ShownNoAds shows the offer's scene; Skipped lets the transition go on.
    virtual OfferReply OnShow(const std::string& /*current_scene*/) { return OfferReply::ShownNoAds; }
    // The offer's scene is done: notes the time and opens the displaced scene.
    virtual void OnComplete();
    virtual bool OnClose() { return false; }

    bool IsDelayShowPassed(const std::string& current_scene);
    static bool IsInvalidScenesList(const std::vector<std::string>& scenes_list) { return scenes_list.empty(); }
    bool IsInvalidOfferScene(const std::string& scene_name);
    bool SceneExistInBuild(const std::string& scene_name);
    // The scene the running transition goes to.
    static std::string target_scene();
};

}  // namespace Vorn::SceneManagement
