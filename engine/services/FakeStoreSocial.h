#pragma once
// Store and social service for tests: every call recorded, answers scripted.
#include <atomic>
#include <memory>
#include <string>

#include "engine/services/FakeCallLog.h"
#include "engine/services/Social.h"
#include "engine/services/Store.h"

namespace Engine::Services {

// Records "OpenStorePage(id)" / "OpenLink(url)" and answers the id check of the current
// platform (StorePageUrl) and SetOpens; opens nothing.
class FakeStore final : public IStore {
public:
    bool OpenStorePage(std::string_view appId) override;
    bool OpenLink(std::string_view url) override;
    void SetOpens(bool opens) { opens_ = opens; }
    FakeCallLog& CallLog() { return calls_; }

private:
    std::atomic<bool> opens_{true};
    FakeCallLog calls_;
};

// Sign-in and reports succeed unless scripted otherwise; a successful sign-in makes
// IsAuthenticated true when its callback is delivered.
class FakeSocial final : public ISocial {
public:
    void Authenticate(Callback done) override;
    bool IsAuthenticated() const override { return authenticated_; }
    void ShowAchievementsUI() override { calls_.Add("ShowAchievementsUI()"); }
    void ShowLeaderboardUI() override { calls_.Add("ShowLeaderboardUI()"); }
    void ReportScore(std::string_view leaderboardId, std::int64_t value, Callback done) override;
    void ReportProgress(std::string_view achievementId, double percent, Callback done) override;

    void SetAuthenticationSucceeds(bool succeeds) { authenticationSucceeds_ = succeeds; }
    void SetReportsSucceed(bool succeed) { reportsSucceed_ = succeed; }
    void SetAuthenticated(bool authenticated) { authenticated_ = authenticated; }
    FakeCallLog& CallLog() { return calls_; }

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    bool authenticationSucceeds_ = true;
    bool reportsSucceed_ = true;
    bool authenticated_ = false;
    FakeCallLog calls_;
};

}  // namespace Engine::Services
