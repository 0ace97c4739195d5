#pragma once
// A calendar moment: 100-ns ticks since 0001-01-01T00:00:00 plus a kind telling whether the
// ticks count UTC, local wall-clock time or were never said. Local conversions use the C
// library's time zone (TZ). Nothing here depends on the locale.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TimeSpan.h"

namespace Engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // 0001-01-01T00:00:00, Unspecified.
    constexpr DateTime() = default;
    // Throws std::out_of_range for ticks outside [0, MaxTicks].
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws std::out_of_range naming the first field outside its range (month 13, February 30).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Now();     // Local
    static DateTime UtcNow();  // Utc

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }

    // The 64-bit stored form: bits 62-63 hold the kind (0 Unspecified, 1 Utc, 2 Local), bits
    // 0-61 the ticks as they are (a Local value keeps its local ticks, so it reads back
    // unchanged on the same machine). Local values are negative.
    std::int64_t ToBinary() const;
    // Throws std::invalid_argument for kind bits 3 or ticks above MaxTicks.
    static DateTime FromBinary(std::int64_t binary);
    // The stored form in decimal, e.g. for a preference value.
    std::string ToBinaryString() const;
    // Nothing unless text is exactly a decimal 64-bit integer that FromBinary accepts.
    static std::optional<DateTime> FromBinaryString(std::string_view text);

    // Milliseconds since 1970-01-01T00:00:00Z, rounded down; local and unspecified values are
    // converted to UTC first.
    std::int64_t UnixMilliseconds() const;
    // A Utc value; throws std::out_of_range outside years 1-9999.
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);

    // Midnight of the same day, same kind (for a Local value: local midnight).
    DateTime Date() const;
    int DayOfWeek() const;  // 0 = Sunday ... 6 = Saturday
    int Year() const;
    int Month() const;  // 1-12
    int Day() const;    // 1-31
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;

    // Rounded to the nearest tick; the kind is kept. Throw std::out_of_range when the result
    // leaves years 1-9999 or the value is not finite.
    DateTime AddDays(double days) const;
    DateTime AddHours(double hours) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMilliseconds(double milliseconds) const;

    // Days from a to b (positive when b is later), fractions included. Like operator-, this
    // compares the ticks as they are: two Local values a calendar day apart are 1.0 apart even
    // across a daylight-saving change. Convert both to UTC first for elapsed time.
    static double TotalDaysBetween(DateTime a, DateTime b);

    // Unspecified counts as UTC here (and as local in ToUniversalTime), so a value of unknown
    // kind converts at most once. Results are clamped to years 1-9999. A local time that a
    // clock change skipped maps to the moment after the gap; one that occurs twice maps to
    // its standard-time (later) instant.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    // "MM/dd/yyyy HH:mm:ss", zero-padded, the same on every machine; milliseconds are dropped.
    std::string ToString() const;
    // Exactly the ToString form with a valid date and time, as an Unspecified value.
    static std::optional<DateTime> Parse(std::string_view text);

    // Moments compare by their ticks alone, as they were stored; the kind is not consulted.
    friend bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks_ - b.ticks_); }
    // Throw std::out_of_range when the result leaves years 1-9999.
    friend DateTime operator+(DateTime a, TimeSpan b);
    friend DateTime operator-(DateTime a, TimeSpan b);

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace Engine
