/*
 * Turns game events into calls on the analytics service. Subscribe hooks Log to the manager's
 * event and draws the sampling flag; after that an event passes through Log, which shortens its
 * name, converts its fields through Parameter and gives "LogScreen" a path of its own.
 * RefreshCollectScreenViewEvent sets the flag, at subscription and again when the remote settings
 * change, and Log reads it for screen events.
 */
#include "services/AnalyticsBackend.h"

#include "engine/core/Random.h"
#include "engine/services/Registry.h"
#include "framework/core/VornDebug.h"

namespace Vorn::AnalyticsLog {
namespace {

using Utility::VornDebug;
using Debug = Utility::VornDebugExtensions;

using Handler = Engine::Delegate<void(const std::string&, const std::optional<AnalyticsFields>&)>;

std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

void OnSettingsUpdated() { AnalyticsBackend::RefreshCollectScreenViewEvent(); }

}  // namespace

// Counts the bytes that start a character and cuts just before the one that would exceed the
// limit. With limit 2, "aéb" (4 bytes) becomes "aé" (3 bytes). Text within the limit comes back
// whole.
std::string AnalyticsBackend::CutCharacters(std::string_view text, size_t limit) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // A byte that is not a continuation byte starts a character.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (count == limit) return std::string(text.substr(0, i));
            ++count;
        }
    }
    return std::string(text);
}

void AnalyticsBackend::Subscribe() {
    Debug::Log(VornDebug::Analytics, "Initialization of the analytics and remote configuration services");
    auto& subscribers = AnalyticsManager::OnLogEvent();
    // Removing the handler before adding it keeps a single subscription when Subscribe runs again;
    // with two, each event would be sent twice.
    subscribers -= Handler::Static(&AnalyticsBackend::Log);
    subscribers += Handler::Static(&AnalyticsBackend::Log);
    RefreshCollectScreenViewEvent();
    auto& updated = Engine::Services::Registry::RemoteSettings().Updated();
    updated.Remove(Engine::Delegate<void()>::Static(&OnSettingsUpdated));
    updated.Add(Engine::Delegate<void()>::Static(&OnSettingsUpdated));
}

void AnalyticsBackend::RefreshCollectScreenViewEvent() {
    const int divisor = Engine::Services::Registry::RemoteSettings().GetInt(reduceFactorKey, screenViewReduceFactor);
    // A divisor of 1 or less skips the draw altogether. With 10 the upper argument is 11, and only
    // a drawn 1 turns collection on.
    collectScreenView_ = divisor <= 1 || Engine::Random::Range(1, divisor + 1) == 1;
}

Engine::Services::AnalyticsParameter AnalyticsBackend::Parameter(const std::string& key, const AnalyticsValue& value) {
    if (const auto* whole = std::get_if<int64_t>(&value)) return {key, *whole};
    if (const auto* number = std::get_if<double>(&value)) return {key, *number};
    // Trimming comes before the cut, so leading blanks do not use up the 100 characters.
    return {key, CutCharacters(Trim(std::get<std::string>(value)), textLimit)};
}

void AnalyticsBackend::Log(const std::string& eventName, const std::optional<AnalyticsFields>& fields) {
    try {
        const std::string name = CutCharacters(eventName, nameLimit);
        auto& analytics = Engine::Services::Registry::Analytics();
        if (!fields || fields->empty()) {
            analytics.LogEvent(name);
            return;
        }
        std::vector<Engine::Services::AnalyticsParameter> parameters;
        if (name != "LogScreen") {
            for (const auto& [key, value] : *fields) parameters.push_back(Parameter(key, value));
            analytics.LogEvent(name, parameters);
            return;
        }
        // Sampling applies from here on: a "LogScreen" event without fields has already gone out
        // above under its own name.
        if (!collectScreenView_) return;
        std::string screen;
        // The default field names the screen only when it holds text; with a number in it, or
        // without the field, the name stays empty.
        for (const auto& [key, value] : *fields)
            if (key == AnalyticsManager::default_field_name)
                if (const auto* text = std::get_if<std::string>(&value)) screen = *text;
        parameters.push_back({std::string(Engine::Services::IAnalytics::kScreenClassParameter), std::string("game.scene")});
        parameters.push_back({std::string(Engine::Services::IAnalytics::kScreenNameParameter), screen});
        for (const auto& [key, value] : *fields)
            if (key != AnalyticsManager::default_field_name) parameters.push_back(Parameter(key, value));
        analytics.LogEvent(Engine::Services::IAnalytics::kScreenViewEvent, parameters);
    } catch (...) {
        Debug::Exception(VornDebug::Analytics, "Log Event", std::current_exception());
    }
}

// The flag returns to its initial value; a later Subscribe hooks Log again and makes a new draw.
void AnalyticsBackend::ResetState() {
    AnalyticsManager::OnLogEvent() -= Handler::Static(&AnalyticsBackend::Log);
    collectScreenView_ = true;
}

}  // namespace Vorn::AnalyticsLog
