#pragma once
// The platform's game service: sign-in, achievements and leaderboards. Main thread; every
// callback arrives on the main thread at a later frame, never inside the call.
#include <cstdint>
#include <functional>
#include <string_view>

namespace Engine::Services {

class ISocial {
public:
    using Callback = std::function<void(bool succeeded)>;

    virtual ~ISocial() = default;
    virtual void Authenticate(Callback done) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual void ReportScore(std::string_view leaderboardId, std::int64_t value, Callback done) = 0;
    // percent 0..100; throws std::invalid_argument ("percent") when it is not a number.
    virtual void ReportProgress(std::string_view achievementId, double percent, Callback done) = 0;
};

// No game service on the desktop: never authenticated; each call is logged and answered
// with failure.
class DesktopSocial final : public ISocial {
public:
    void Authenticate(Callback done) override;
    bool IsAuthenticated() const override { return false; }
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;
    void ReportScore(std::string_view leaderboardId, std::int64_t value, Callback done) override;
    void ReportProgress(std::string_view achievementId, double percent, Callback done) override;
};

// Runs the callback with the answer on the main thread at the next drain; a throwing
// callback is logged with `where`.
void AnswerLater(const char* where, ISocial::Callback done, bool succeeded);

}  // namespace Engine::Services
