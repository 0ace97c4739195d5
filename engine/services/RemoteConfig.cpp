/*
 * Keeps three sets of texts under one mutex: the defaults, fetched values waiting to be activated,
 * and the active values. A fetch runs on the worker, which calls the derived class's Fetch without
 * holding the mutex, and its result either waits in fetched_ or goes straight to active_. GetValue
 * copies a text out, and it is parsed only when a caller asks for a type. Results are reported
 * through Complete, which queues them for the main thread.
 */
#include "engine/services/RemoteConfig.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace Engine::Services {

namespace {

// The unsigned char parameter matters: std::tolower is undefined for negative values, which a
// plain char can hold in non-ASCII text.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Accepts the text only if the number fills it: "5" parses, while "5px", " 5" and "+5" give
// nothing, as does a value out of range for T.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

bool ConfigValue::AsBool() const {
    static const std::array<std::string_view, 6> truthy{"1", "true", "t", "yes", "y", "on"};
    const std::string lower = Lower(text);
    return std::find(truthy.begin(), truthy.end(), lower) != truthy.end();
}

// Integer parsing comes first so that large values stay exact. "1e+06" stops at the 'e', goes
// through AsDouble and gives 1000000; "-2.9" gives -2. The bound keeps the cast within int64
// range.
std::int64_t ConfigValue::AsLong() const {
    if (auto whole = ParseWhole<std::int64_t>(text)) return *whole;
    const double real = AsDouble();
    if (!std::isfinite(real) || std::fabs(real) >= 9.2e18) return 0;
    return static_cast<std::int64_t>(real);
}

double ConfigValue::AsDouble() const {
    // from_chars also reads "inf" and "nan", so those are turned into 0 here.
    if (auto real = ParseWhole<double>(text); real && std::isfinite(*real)) return *real;
    return 0.0;
}

std::string ConfigText(const ConfigDefault& value) {
    if (auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (auto* i = std::get_if<std::int64_t>(&value)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&value)) {
        char buffer[32];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, *d);
        return error == std::errc() ? std::string(buffer, end) : std::string("0");
    }
    return std::get<std::string>(value);
}

RemoteConfigBase::RemoteConfigBase() = default;

RemoteConfigBase::~RemoteConfigBase() { worker_.Stop(); }

void RemoteConfigBase::SetDefaults(const std::map<std::string, ConfigDefault>& defaults) {
    Record("SetDefaults(" + std::to_string(defaults.size()) + ")");
    std::map<std::string, std::string, std::less<>> texts;
    for (const auto& [key, value] : defaults) texts[key] = ConfigText(value);
    std::lock_guard lock(mutex_);
    defaults_ = std::move(texts);
}

void RemoteConfigBase::FetchAsync(Completion done) {
    Record("FetchAsync()");
    worker_.Post([this, done = std::move(done)]() mutable {
        auto values = Fetch();
        const bool succeeded = values.has_value();
        // A failed fetch leaves values from an earlier one waiting for ActivateAsync.
        if (succeeded) {
            std::lock_guard lock(mutex_);
            fetched_ = std::move(values);
        }
        Complete(std::move(done), succeeded);
    });
}

void RemoteConfigBase::ActivateAsync(Completion done) {
    Record("ActivateAsync()");
    bool activated = false;
    {
        std::lock_guard lock(mutex_);
        // An empty map that was fetched still counts: active_ becomes empty and reads go back to
        // the defaults.
        if (fetched_) {
            active_ = {fetched_->begin(), fetched_->end()};
            fetched_.reset();
            activated = true;
        }
    }
    Complete(std::move(done), activated);
}

void RemoteConfigBase::FetchAndActivateAsync(Completion done) {
    Record("FetchAndActivateAsync()");
    worker_.Post([this, done = std::move(done)]() mutable {
        auto values = Fetch();
        const bool succeeded = values.has_value();
        if (succeeded) {
            std::lock_guard lock(mutex_);
            active_ = {values->begin(), values->end()};
            // Without this, a later ActivateAsync would put older waiting values over these.
            fetched_.reset();
        }
        Complete(std::move(done), succeeded);
    });
}

ConfigValue RemoteConfigBase::GetValue(std::string_view key) const {
    std::lock_guard lock(mutex_);
    if (auto it = active_.find(key); it != active_.end()) return {it->second, ConfigSource::Remote};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ConfigSource::Default};
    return {};
}

void RemoteConfigBase::Complete(Completion done, bool succeeded) {
    if (!done) return;
    PostToMainThread("RemoteConfig completion", [alive = std::weak_ptr<int>(alive_), done = std::move(done), succeeded] {
        // The queued action can outlive this object; alive_ expires with it, and done is then
        // skipped.
        if (alive.lock()) done(succeeded);
    });
}

}  // namespace Engine::Services
