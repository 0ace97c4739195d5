// Reading the stores' pages for the house advert, and one analytics event through the game's
// back end. Targets: a 1 MB app or developer page in under 20 ms each; a 20-field event in
// under 20 µs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/services/Analytics.h"
#include "engine/services/Registry.h"
#include "framework/core/AnalyticsManager.h"
#include "services/AnalyticsBackend.h"
#include "services/StorePages.h"

namespace {

// Feeds generated pages and a generated event to the game's services, without network access or a
// real analytics SDK. The pages are repeated markup around the few tags the parsers look for,
// placed far into the text so that a search has to cross most of it. The event goes through the
// game's back end into a counting receiver that is registered for the length of the benchmark.
std::string Filler(size_t bytes) {
    std::string text;
    while (text.size() < bytes) text += "<div class=\"c\">Кариес &amp; teeth <span>text</span></div>\n";
    // Cuts by bytes, even inside a line. In UTF-8 a line takes 64 bytes, so 700,000 bytes end
    // halfway through one, while 800,000 end after exactly 12,500 lines.
    text.resize(bytes);
    return text;
}

std::string AppPage() {
    return Filler(700000) + "<img src=\"https://img.example/icon=w240-h240\"><h1 itemprop=\"name\"><span>Tooth</span></h1>" +
           "<a href=\"/store/apps/dev?id=5700313618786177705\">Dev</a><div data-screenshot-item-index=\"0\">" +
           "<img srcset=\"https://img.example/s.png 2x\"></div><meta itemprop=\"description\" content=\"" +
           std::string(300, 'd') + "\"><span>>Current Version<</span><span>2.4.1</span>" + Filler(300000);
}

void ParseAndroidAppPage(benchmark::State& state) {
    const std::string page = AppPage();
    for (auto _ : state) benchmark::DoNotOptimize(Vorn::ADS::StorePages::ParseAndroidAppPage(page));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}
BENCHMARK(ParseAndroidAppPage)->Unit(benchmark::kMillisecond);

void FindAppOnDeveloperPage(benchmark::State& state) {
    const std::string page = Filler(800000) + "x<a href=\"/store/apps/details?id=com.velmora.brushing\">" + Filler(224000);
    for (auto _ : state) benchmark::DoNotOptimize(Vorn::ADS::StorePages::FindAndroidApp(page));
}
BENCHMARK(FindAppOnDeveloperPage)->Unit(benchmark::kMillisecond);

// Counts the events, as a cheap stand-in for an SDK.
class CountingAnalytics final : public Engine::Services::IAnalytics {
public:
    // Adds the number of parameters, so an event with 20 of them adds 20. Name and values are
    // ignored, which keeps the receiver's share of the time small.
    void LogEvent(std::string_view, const std::vector<Engine::Services::AnalyticsParameter>& parameters) override {
        count += parameters.size();
    }
    void SetUserProperty(std::string_view, std::string_view) override {}
    void SetEnabled(bool) override {}
    size_t count = 0;
};

void TwentyFieldEvent(benchmark::State& state) {
    // The receiver registered before is kept and put back at the end, so later benchmarks in this
    // process do not log into the counter.
    auto previous = Engine::Services::Registry::SetAnalytics(std::make_shared<CountingAnalytics>());
    Vorn::AnalyticsFields fields;
    for (int i = 0; i < 20; ++i) {
        // Gives 7 texts, 7 whole numbers and 6 fractions. The whole numbers are widened before
        // multiplying, since 19 * 1,000,000,000 does not fit in 32 bits.
        if (i % 3 == 0) fields.emplace_back("text" + std::to_string(i), std::string("  a value of some length  "));
        else if (i % 3 == 1) fields.emplace_back("whole" + std::to_string(i), int64_t{i} * 1'000'000'000);
        else fields.emplace_back("number" + std::to_string(i), 0.5 * i);
    }
    const std::optional<Vorn::AnalyticsFields> table = fields;
    for (auto _ : state) Vorn::AnalyticsLog::AnalyticsBackend::Log("LevelComplete", table);
    Engine::Services::Registry::SetAnalytics(previous);
}
BENCHMARK(TwentyFieldEvent)->Unit(benchmark::kMicrosecond);

}  // namespace
