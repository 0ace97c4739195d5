#pragma once
// A length of time in 100-ns ticks: the difference of two DateTimes and what they are moved by.
#include <cmath>
#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace Engine {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    // Rounded to the nearest tick; throw std::out_of_range for values that are not finite or
    // do not fit in 64 bits of ticks.
    static TimeSpan FromDays(double days) { return FromUnits(days, TicksPerDay, "days"); }
    static TimeSpan FromHours(double hours) { return FromUnits(hours, TicksPerHour, "hours"); }
    static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute, "minutes"); }
    static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond, "seconds"); }
    static TimeSpan FromMilliseconds(double ms) { return FromUnits(ms, TicksPerMillisecond, "milliseconds"); }

    constexpr std::int64_t Ticks() const { return ticks_; }

    // The parts of the span, each truncated towards zero and carrying the span's sign:
    // -1.5 hours has Hours() == -1 and Minutes() == -30.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

    // The whole span in one unit, fractions included.
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    friend constexpr bool operator==(TimeSpan a, TimeSpan b) = default;
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks_ + b.ticks_); }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks_ - b.ticks_); }
    friend constexpr TimeSpan operator-(TimeSpan a) { return TimeSpan(-a.ticks_); }

private:
    static TimeSpan FromUnits(double value, std::int64_t ticksPerUnit, const char* name) {
        double ticks = std::round(value * static_cast<double>(ticksPerUnit));
        // 2^63 is exactly representable; anything at or beyond it does not fit.
        if (!std::isfinite(ticks) || ticks >= 9223372036854775808.0 || ticks < -9223372036854775808.0)
            throw std::out_of_range(std::string("TimeSpan: ") + name + " out of range");
        return TimeSpan(static_cast<std::int64_t>(ticks));
    }

    std::int64_t ticks_ = 0;
};

}  // namespace Engine
