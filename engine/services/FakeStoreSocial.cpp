/*
 * Logs each store or social call first, then answers from the flags the test set. Store answers
 * return at once; social answers are posted to arrive later through the callback.
 */
#include "engine/services/FakeStoreSocial.h"

#include <cmath>
#include <stdexcept>

#include "engine/services/ServiceThreads.h"

namespace Engine::Services {

bool FakeStore::OpenStorePage(std::string_view appId) {
    calls_.Add("OpenStorePage(" + std::string(appId) + ")");
    return StorePageUrl(Platform::Kind(), appId).has_value() && opens_;
}

bool FakeStore::OpenLink(std::string_view url) {
    calls_.Add("OpenLink(" + std::string(url) + ")");
    return opens_;
}

void FakeSocial::Authenticate(Callback done) {
    calls_.Add("Authenticate()");
    const bool succeeds = authenticationSucceeds_;
    // The outcome is fixed when the call is made, not at delivery. The weak pointer guards `this`:
    // if the fake is gone by then, the task ends without calling done.
    PostToMainThread("Social: authenticate callback", [this, alive = std::weak_ptr<int>(alive_), succeeds, done = std::move(done)] {
        if (!alive.lock()) return;
        // Set before done runs, so the callback already sees IsAuthenticated() true. A failure
        // leaves the earlier state as it was.
        if (succeeds) authenticated_ = true;
        if (done) done(succeeds);
    });
}

void FakeSocial::ReportScore(std::string_view leaderboardId, std::int64_t value, Callback done) {
    calls_.Add("ReportScore(" + std::string(leaderboardId) + ", " + std::to_string(value) + ")");
    AnswerLater("Social: report score callback", std::move(done), reportsSucceed_);
}

void FakeSocial::ReportProgress(std::string_view achievementId, double percent, Callback done) {
    // Checked before logging, so a rejected value leaves no entry. A percent of 50 is logged as
    // "50.000000".
    if (!std::isfinite(percent)) throw std::invalid_argument("percent: progress must be a number");
    calls_.Add("ReportProgress(" + std::string(achievementId) + ", " + std::to_string(percent) + ")");
    AnswerLater("Social: report progress callback", std::move(done), reportsSucceed_);
}

}  // namespace Engine::Services
