/*
 * Answers every game service request on the desktop with failure. Each request is logged, and its
 * callback is passed to AnswerLater, which queues it for the main thread so that callers see the
 * same order of events as with a service that takes time.
 */
#include "engine/services/Social.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/ServiceThreads.h"

namespace Engine::Services {

void AnswerLater(const char* where, ISocial::Callback done, bool succeeded) {
    // Callers may pass no callback; calling an empty std::function would throw at the drain.
    if (!done) return;
    PostToMainThread(where, [done = std::move(done), succeeded] { done(succeeded); });
}

void DesktopSocial::Authenticate(Callback done) {
    Log::Info("Social: no game service on this platform; sign-in fails");
    AnswerLater("Social: authenticate callback", std::move(done), false);
}

void DesktopSocial::ShowAchievementsUI() { Log::Info("Social: no achievements view on this platform"); }

void DesktopSocial::ShowLeaderboardUI() { Log::Info("Social: no leaderboard view on this platform"); }

void DesktopSocial::ReportScore(std::string_view leaderboardId, std::int64_t value, Callback done) {
    Log::Info("Social: score " + std::to_string(value) + " for " + std::string(leaderboardId) +
              " not reported: no game service on this platform");
    AnswerLater("Social: report score callback", std::move(done), false);
}

void DesktopSocial::ReportProgress(std::string_view achievementId, double percent, Callback done) {
    // Infinity is refused as well as NaN. The throw comes before anything is logged or queued, so
    // the callback is not called in that case.
    if (!std::isfinite(percent)) throw std::invalid_argument("percent: progress must be a number");
    char shown[32];
    // Rounded for the log only: 99.96 is shown as 100.0.
    std::snprintf(shown, sizeof shown, "%.1f", percent);
    Log::Info("Social: progress " + std::string(shown) + "% of " + std::string(achievementId) +
              " not reported: no game service on this platform");
    AnswerLater("Social: report progress callback", std::move(done), false);
}

}  // namespace Engine::Services
