#pragma once
// Offers that set the screen's sleep time-out as scenes change: never for the listed scenes,
// 60 s for the others. They never show anything (priority 80).
#include <string>
#include <vector>

#include "framework/scenes/ISceneOffer.h"

namespace Vorn::SceneManagement {

class SleeplessSceneBaseOffer : public ISceneOffer {
public:
    static constexpr int kSleepTimeoutSeconds = 60;

    int priority() const override { return 80; }
    // With IsNeverSleepScreen the screen never sleeps from now on and the offer stays unlisted.
    bool IsEmpty() override;
    bool IsValid() override;
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    std::string OfferScene() override { return {}; }
    std::vector<std::string> ScenesList() override = 0;

    virtual bool IsNeverSleepScreen() { return false; }
    virtual bool IsNotSleep(const std::string& target_scene);

    // Never for true, 60 s for false.
    static void SetNeverSleep(bool neverSleep) { SetSleepTimeout(neverSleep); }
    static void SetSleepTimeout(bool neverSleep);
};

// The game's: the screen never sleeps while the game runs.
class SleeplessSceneOffer : public SleeplessSceneBaseOffer {
public:
    std::vector<std::string> slepless_scenes;

    std::vector<std::string> ScenesList() override { return slepless_scenes; }
    bool IsNeverSleepScreen() override { return true; }
};

}  // namespace Vorn::SceneManagement
