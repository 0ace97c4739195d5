#pragma once
// Sign-in, achievements and leaderboards over the platform's social service, with progress
// and best scores kept in the preferences ("Vorn_Achievements_<id>", "Vorn_Leaderboards_<id>"),
// and the older advert entry points. The game carries these but calls none of them.
// Decided where the design left it open: a leaderboard's first score is recorded and stored
// (an unset board takes any score), every better score is stored too, and signed-in progress
// is submitted to the social service (as a percentage, capped at 100), its answer handled by
// ProgressReported. Main thread only.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/services/AdTypes.h"
#include "framework/core/SafeEvent.h"

namespace Vorn::GameServices {

namespace Common {

struct Achievement {
    std::string identifier;
    bool is_incremental = false;
    int progress = 0;         // not yet reported
    int cached_progress = 0;  // being reported
    std::string PrefKey() const { return "Vorn_Achievements_" + identifier; }
    void Load();
    void Store() const;
};

struct Leaderboard {
    bool is_set = false;
    std::string identifier;
    bool more_is_better = true;
    int64_t value = 0;
    std::string PrefKey() const { return "Vorn_Leaderboards_" + identifier; }
    void Load();
    void StoreScore() const;
    // Takes the score when the board has none yet or it is strictly better; stores it then.
    bool SaveScore(int64_t score);
    bool TryGetValue(int64_t& out) const;
};

}  // namespace Common

struct AchievementProperty {
    std::string id;
    bool is_incremental = false;
};
struct LeaderboardProperty {
    std::string id;
    bool more_is_better = true;
};

class AuthManager {
public:
    static constexpr const char* authenticate_on_start_param = "AUTHENTICATE_GPGS_AUTOMATICALLY";
    static inline bool debug_mode = false;
    static inline bool authenticate_on_start = false;
    static SafeEventAccess<void(bool)> OnAuthenticated() { return {authenticated}; }

    static void Authenticate();
    static bool IsAuthenticated();
    static void Activate();
    static void SetAuthenticateOnStart(bool value);
    static bool GetAuthenticateOnStart();
    static void SignOut() {}

private:
    static inline SafeEvent<void(bool)> authenticated;
};

class AchievementsManager {
public:
    static inline bool debug_mode = false;
    static SafeEventAccess<void(bool, std::string)> OnScoreReported() { return {scoreReported}; }
    static SafeEventAccess<void(bool, std::string)> OnProgressReported() { return {progressReported}; }

    static void Init(const std::vector<AchievementProperty>& achievementList, const std::vector<LeaderboardProperty>& boards);
    static void ShowAchievementsUI();
    static void ShowLeaderboardUI();
    static Common::Leaderboard* GetSavedScores(const std::string& id);
    static Common::Achievement* GetSavedProgress(const std::string& id);
    static void ReportScore(int64_t score, const std::string& id);
    static void ReportProgress(const std::string& id, int steps);
    static void ProgressReported(bool success, const std::string& id, int value);
    static void ResetState();

private:
    static inline std::map<std::string, Common::Achievement> achievements;
    static inline std::map<std::string, Common::Leaderboard> leaderboards;
    static inline SafeEvent<void(bool, std::string)> scoreReported;
    static inline SafeEvent<void(bool, std::string)> progressReported;
};

}  // namespace Vorn::GameServices

namespace Vorn {

// An older front of AdsManager; the parameters beside those named are ignored.
class ManagerGoogle {
public:
    static bool Show(Engine::Services::AdFormat format, int /*network*/ = 0);
    static bool IsAdmobEnabled();
    static void HideSmallBanner();
    static void ShowSmallBanner(Engine::Services::BannerPosition position);
    static void ShowInterstitial();
    static void ShowFullscreenBanner();
    static bool ShowRewardedVideoAd();
};

// Shows a rewarded advert for a button and hears every rewarded advert of the game.
class RewardedVideo : public Engine::Behaviour {
public:
    void RewardedVideoShow();
    virtual void RewardedVideoComplete();
    virtual void RewardedVideoClosed() {}
    virtual void RewardedVideoShown();
    virtual void Close();
    virtual void GiveReward() {}

protected:
    void Awake() override;
    void OnDestroy() override;
};

// A static event bridge towards and from a Windows advert network's native side.
class AdDuplexInterop {
public:
    using Event = SafeEvent<void()>;
    static inline Event LoadInterstitialEvent, ShowInterstitialEvent, AdControlShow, AdControlHide, OnAdControlClicked,
        OnInterstitialClosed, OnInterstitialLoaded, OnInterstitialError, OnInterstitialNoAd, OnInterstitialClicked;
    static void LoadInterstitialAd() { LoadInterstitialEvent.Invoke(); }
    static void ShowInterstitialAd() { ShowInterstitialEvent.Invoke(); }
    static void ShowAdControl() { AdControlShow.Invoke(); }
    static void HideAdControl() { AdControlHide.Invoke(); }
    static void AdControlClicked() { OnAdControlClicked.Invoke(); }
    static void InterstitialClose() { OnInterstitialClosed.Invoke(); }
    static void InterstitialClicked() { OnInterstitialClicked.Invoke(); }
    static void InterstitialError() { OnInterstitialError.Invoke(); }
    static void InterstitialNoAd() { OnInterstitialNoAd.Invoke(); }
    static void InterstitialLoaded() { OnInterstitialLoaded.Invoke(); }
};

}  // namespace Vorn
