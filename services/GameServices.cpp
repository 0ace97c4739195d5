/*
 * Keeps achievements and leaderboards in two static maps filled by Init, writes their numbers to
 * the preferences and passes them to the social service when the player is signed in. A report
 * goes first into the map and the preferences, then to the service, whose answer comes back
 * through a callback and is raised as an event. Init has to run before any report, since an
 * unknown id is only logged. The rest forwards older advert calls to AdsManager and ties a
 * rewarded button to its events.
 */
#include "services/GameServices.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/services/Registry.h"
#include "framework/core/NextFrameCall.h"
#include "services/AdsManager.h"

namespace Vorn::GameServices {
namespace {

// Errors are logged in any case, plain messages only in debug mode.
void AuthLog(const std::string& text, bool error = false) {
    if (error) Engine::Log::Error("GameServices.AuthManager :: " + text);
    else if (AuthManager::debug_mode) Engine::Log::Info("GameServices.AuthManager :: " + text);
}

void AchievementsLog(const std::string& text, bool error = false) {
    if (error) Engine::Log::Error("GameServices.AchievementsManager :: " + text);
    else if (AchievementsManager::debug_mode) Engine::Log::Info("GameServices.AchievementsManager :: " + text);
}

// Takes the text only if all of it is one number that fits T. "12" gives 12; "12x", " 12", an
// empty string and a value too large for T give nothing, so callers can tell a missing number from
// a stored 0.
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

namespace Common {

void Achievement::Load() { progress = ParseNumber<int>(Engine::Prefs::GetString(PrefKey())).value_or(0); }
void Achievement::Store() const { Engine::Prefs::SetString(PrefKey(), std::to_string(progress)); }

void Leaderboard::Load() {
    auto stored = ParseNumber<int64_t>(Engine::Prefs::GetString(PrefKey()));
    is_set = stored.has_value();
    value = stored.value_or(0);
}

// An unset board is written as an empty string, which Load reads back as unset; writing 0 would
// turn it into a real score.
void Leaderboard::StoreScore() const { Engine::Prefs::SetString(PrefKey(), is_set ? std::to_string(value) : std::string()); }

bool Leaderboard::SaveScore(int64_t score) {
    // An equal score is not better and is not stored again. With more_is_better false and 30 held,
    // 25 is taken while 30 and 35 are refused; an unset board takes any of them.
    const bool better = !is_set || (more_is_better ? score > value : score < value);
    if (!better) return false;
    value = score;
    is_set = true;
    StoreScore();
    return true;
}

bool Leaderboard::TryGetValue(int64_t& out) const {
    // A real score can be -1 too, so callers must go by the return value and not by out.
    out = is_set ? value : -1;
    return is_set;
}

}  // namespace Common

void AuthManager::Authenticate() {
    AuthLog("Authenticate");
    Engine::Services::Registry::Social().Authenticate([](bool signedIn) {
        AuthLog(std::string("Authentication result = ") + (signedIn ? "True" : "False"));
        // Only a successful sign-in turns the automatic one on; a failed attempt leaves the
        // setting as it was. It is set before the listeners are called, so they see the new value.
        if (signedIn) SetAuthenticateOnStart(true);
        authenticated.Invoke(signedIn);
    });
}

bool AuthManager::IsAuthenticated() { return Engine::Services::Registry::Social().IsAuthenticated(); }

void AuthManager::Activate() {
    if (authenticate_on_start) Authenticate();
}

void AuthManager::SetAuthenticateOnStart(bool value) {
    authenticate_on_start = value;
    Engine::Prefs::SetInt(authenticate_on_start_param, value ? 1 : 0);
    NextFrameCall::SavePrefs();
}

// A preference that was never written reads as 0, so automatic sign-in counts as off.
bool AuthManager::GetAuthenticateOnStart() { return Engine::Prefs::GetInt(authenticate_on_start_param, 0) == 1; }

void AchievementsManager::Init(const std::vector<AchievementProperty>& achievementList,
                               const std::vector<LeaderboardProperty>& boards) {
    AchievementsLog("Init");
    if (achievementList.empty()) AchievementsLog("Init is called without achievements");
    // A repeated id overwrites the earlier entry, and a second Init puts both counters of the
    // listed achievements back to 0 in memory.
    for (const auto& property : achievementList)
        achievements[property.id] = Common::Achievement{property.id, property.is_incremental, 0, 0};
    if (boards.empty()) AchievementsLog("Init is called without leader boards");
    for (const auto& property : boards) {
        Common::Leaderboard board;
        // The identifier has to be set before Load, because the preference key is built from it.
        board.identifier = property.id;
        board.more_is_better = property.more_is_better;
        board.Load();
        leaderboards[property.id] = board;
    }
    // Sign-in comes last, so whoever hears its result finds both maps filled.
    AuthManager::Activate();
}

void AchievementsManager::ShowAchievementsUI() {
    AchievementsLog("ShowAchievementsUI");
    Engine::Services::Registry::Social().ShowAchievementsUI();
}

void AchievementsManager::ShowLeaderboardUI() {
    AchievementsLog("ShowLeaderboardUI");
    Engine::Services::Registry::Social().ShowLeaderboardUI();
}

// The pointer leads into the map itself: it stays good when other ids are added, but not after
// ResetState.
Common::Leaderboard* AchievementsManager::GetSavedScores(const std::string& id) {
    auto it = leaderboards.find(id);
    if (it != leaderboards.end()) return &it->second;
    AchievementsLog("GetSavedScores: no scores available [" + id + "]");
    return nullptr;
}

Common::Achievement* AchievementsManager::GetSavedProgress(const std::string& id) {
    auto it = achievements.find(id);
    if (it != achievements.end()) return &it->second;
    AchievementsLog("GetSavedProgress: no progress available [" + id + "]");
    return nullptr;
}

void AchievementsManager::ReportScore(int64_t score, const std::string& id) {
    auto it = leaderboards.find(id);
    if (it == leaderboards.end()) {
        AchievementsLog("ReportScore failed, leader board was not initialized [" + id + "]", true);
        return;
    }
    auto& board = it->second;
    board.SaveScore(score);
    if (!board.is_set) {
        AchievementsLog("ReportScore failed, SaveScore didn't work as it should [" + id + "]", true);
        return;
    }
    if (!AuthManager::IsAuthenticated()) {
        AchievementsLog("ReportScore: not authenticated, score stored locally");
        return;
    }
    // Sends the best score held, not the one passed in: with 100 held, reporting 80 sends 100
    // again. That also delivers a record made while signed out. The callback keeps its own copy of
    // id, as the answer may come after this call has returned.
    Engine::Services::Registry::Social().ReportScore(id, board.value, [id](bool ok) { scoreReported.Invoke(ok, id); });
}

void AchievementsManager::ReportProgress(const std::string& id, int steps) {
    auto it = achievements.find(id);
    if (it == achievements.end()) {
        AchievementsLog("ReportProgress: no achievement [" + id + "]", true);
        return;
    }
    auto& achievement = it->second;
    // Incremental achievements add the steps to what is waiting; for the others the steps are the
    // new total.
    achievement.progress = achievement.is_incremental ? achievement.progress + steps : steps;
    achievement.Store();
    if (achievement.progress <= 0) return;
    if (!AuthManager::IsAuthenticated()) {
        AchievementsLog("ReportProgress: not authenticated, progress stored locally");
        return;
    }
    const int value = achievement.progress;
    // Moves the amount from waiting to in flight before the call, so an answer that comes at once
    // finds it in cached_progress. For an incremental achievement with 3 waiting, 2 more steps
    // give value 5, cached_progress 5 and progress 0.
    achievement.cached_progress += value;
    achievement.progress = 0;
    achievement.Store();
    const double percent = std::min(100.0, static_cast<double>(value));
    Engine::Services::Registry::Social().ReportProgress(id, percent, [id, value](bool ok) { ProgressReported(ok, id, value); });
}

void AchievementsManager::ProgressReported(bool success, const std::string& id, int value) {
    auto it = achievements.find(id);
    if (it == achievements.end()) {
        AchievementsLog("ProgressReported: Something went wrong, no achievement found [" + id + "]", true);
    } else if (auto& achievement = it->second; achievement.cached_progress >= value) {
        if (!success) {
            achievement.progress = achievement.is_incremental ? achievement.progress + value : value;
            achievement.Store();
        }
        achievement.cached_progress -= value;
    }
    // Raised in every case, even for an id no longer in the map.
    progressReported.Invoke(success, id);
}

// Empties only the maps. The preferences and the event listeners stay, so the next Init reads the
// leaderboard scores back.
void AchievementsManager::ResetState() {
    achievements.clear();
    leaderboards.clear();
}

}  // namespace Vorn::GameServices

namespace Vorn {

bool ManagerGoogle::Show(Engine::Services::AdFormat format, int) { return AdsManager::Show(format); }
bool ManagerGoogle::IsAdmobEnabled() { return AdsManager::IsAdsEnabled(); }
void ManagerGoogle::HideSmallBanner() { AdsManager::HideSmallBanner(); }
void ManagerGoogle::ShowSmallBanner(Engine::Services::BannerPosition position) { AdsManager::ShowSmallBanner(position); }
void ManagerGoogle::ShowInterstitial() { AdsManager::ShowInterstitial(false); }
void ManagerGoogle::ShowFullscreenBanner() { AdsManager::ShowInterstitial(); }
bool ManagerGoogle::ShowRewardedVideoAd() { return AdsManager::ShowRewardedVideoAd(); }

// Subscribed until destruction, not just while enabled: RewardedVideoShown switches the parent off
// as the advert opens, and the completion that gives the reward is still to come.
void RewardedVideo::Awake() {
    AdsManager::OnRewardedComplete() += AdsManager::Callback::Bind(this, &RewardedVideo::RewardedVideoComplete);
    AdsManager::OnRewardedClosed() += AdsManager::Callback::Bind(this, &RewardedVideo::RewardedVideoClosed);
    AdsManager::OnRewardedShown() += AdsManager::Callback::Bind(this, &RewardedVideo::RewardedVideoShown);
}

void RewardedVideo::OnDestroy() {
    AdsManager::OnRewardedComplete() -= AdsManager::Callback::Bind(this, &RewardedVideo::RewardedVideoComplete);
    AdsManager::OnRewardedClosed() -= AdsManager::Callback::Bind(this, &RewardedVideo::RewardedVideoClosed);
    AdsManager::OnRewardedShown() -= AdsManager::Callback::Bind(this, &RewardedVideo::RewardedVideoShown);
}

void RewardedVideo::RewardedVideoShow() {
    // With no advert ready the press does nothing, and no event follows from it.
    if (AdsManager::IsRewardedReady()) AdsManager::ShowRewardedVideoAd();
}

void RewardedVideo::RewardedVideoComplete() {
    Engine::Log::Info("Give Reward!");
    GiveReward();
}

void RewardedVideo::RewardedVideoShown() { Close(); }

void RewardedVideo::Close() {
    // Switches off the parent, and with it this object and its siblings; an object at the root
    // stays as it is.
    if (Engine::Entity* parent = GetEntity().GetParent()) parent->SetActive(false);
}

}  // namespace Vorn
