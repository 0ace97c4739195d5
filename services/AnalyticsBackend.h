#pragma once
// Forwards every validated event of the game's AnalyticsManager to the analytics service,
// with typed parameters. "LogScreen" becomes the service's standard screen-view event, and
// only a sampled share of runs reports screen views at all: one run in d, d being the remote
// setting "СuttingScreenViewEvent" (Cyrillic first letter; default 10; 1 or less: every run).
// The draw holds for the run until the remote settings update. Main thread only; an event
// that cannot be sent is logged and lost, never thrown to game code.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Analytics.h"
#include "framework/core/AnalyticsManager.h"

namespace Vorn::AnalyticsLog {

class AnalyticsBackend {
public:
    // "С" is U+0421, not the Latin C.
    static constexpr const char* reduceFactorKey = "\xD0\xA1uttingScreenViewEvent";
    static constexpr int screenViewReduceFactor = 10;
    static constexpr size_t nameLimit = 40;
    static constexpr size_t textLimit = 100;

    // The after-first-scene hook: subscribes once, draws the sampling and follows its updates.
    static void Subscribe();
    static void RefreshCollectScreenViewEvent();
    static void Log(const std::string& name, const std::optional<AnalyticsFields>& fields);
    static bool collectScreenView() { return collectScreenView_; }

    // The service parameter of one field: integers as 64 bits, numbers as doubles, texts
    // trimmed and cut to 100 characters (never inside a character).
    static Engine::Services::AnalyticsParameter Parameter(const std::string& key, const AnalyticsValue& value);
    // The first `limit` characters of UTF-8 text.
    static std::string CutCharacters(std::string_view text, size_t limit);

    static void ResetState();

private:
    static inline bool collectScreenView_ = true;
};

}  // namespace Vorn::AnalyticsLog
