/*
 * Implements a date and time as a count of 100-nanosecond ticks since 0001-01-01 together with a
 * kind. Calendar fields are not stored: they are worked out from the ticks when asked for, through
 * a pair of conversions between day counts and dates. Ticks stay between 0 and MaxTicks:
 * constructors and arithmetic throw outside that range, text parsing returns nothing, and the
 * current time and zone conversions clamp. Local time depends on the C library's zone offset at
 * the instant in question.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace Engine {
namespace {

constexpr std::int64_t DaysTo1970 = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;  // 719162

// Rounds down, where C++ division rounds towards zero: -7 / 2 is -3 with a remainder, so the
// result is -4. Instants before 1970 and years before an era's start need this.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, as it indexes the table; both callers test it before they ask.
int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Days since 0001-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms,
// shifted from the 1970 epoch).
std::int64_t DaysFromCivil(int year, int month, int day) {
    // The year is taken to start in March, so the leap day falls at its end. January and February
    // therefore belong to the year before.
    std::int64_t y = year - (month <= 2 ? 1 : 0);
    std::int64_t era = FloorDiv(y, 400);
    std::int64_t yoe = y - era * 400;
    // Counts days from 1 March. With March as month 0, (153 * m + 2) / 5 is the number of days
    // before month m: for April, m is 1 and 155 / 5 gives the 31 days of March.
    std::int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years, or 146097 days. For 1970-01-01 the era is 4 and the day within it
    // 135080, so 584388 + 135080 - 719468 is 0, and the shift makes it 719162.
    return era * 146097 + doe - 719468 + DaysTo1970;
}

struct Civil {
    int year, month, day;
};

// The inverse of DaysFromCivil, by the same eras and March-based years.
Civil CivilFromDays(std::int64_t days) {
    std::int64_t z = days - DaysTo1970 + 719468;
    std::int64_t era = FloorDiv(z, 146097);
    std::int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. The last term matters only on the era's
    // final day: for 146096 it gives 145999 / 365 = 399, where 146000 would give a year 400 that
    // the era does not have.
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months from March: 0 to 9 are March to December, while 10 and 11 are January and February of
    // the next calendar year, hence the added year below.
    std::int64_t mp = (5 * doy + 2) / 153;
    int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

std::int64_t ClampTicks(std::int64_t ticks) {
    if (ticks < 0) return 0;
    if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
    return ticks;
}

// The local zone's offset from UTC at a UTC instant, in ticks; 0 when the C library cannot say.
std::int64_t UtcOffsetAt(std::int64_t utcTicks) {
    // Rounding down keeps an instant before 1970 in its own second: half a second before the epoch
    // is second -1, not 0.
    auto seconds = static_cast<std::time_t>(FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond));
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

void CheckTicks(std::int64_t ticks, const char* what) {
    if (ticks < 0 || ticks > DateTime::MaxTicks) throw std::out_of_range(std::string("DateTime: ") + what + " out of range");
}

DateTime AddUnits(DateTime t, double value, std::int64_t ticksPerUnit, const char* name) {
    // Rounds to the nearest tick, so half a day adds exactly 432000000000.
    double delta = std::round(value * static_cast<double>(ticksPerUnit));
    double result = static_cast<double>(t.Ticks()) + delta;
    // Checked in double first: the delta alone may not fit in 64 bits.
    if (!std::isfinite(delta) || result < 0.0 || result > static_cast<double>(DateTime::MaxTicks))
        throw std::out_of_range(std::string("DateTime: ") + name + " out of range");
    // The sum is made in integers because doubles near the top of the range are 512 ticks apart.
    // That coarseness can also let a result just past the limit through the test above, so it is
    // checked again.
    std::int64_t ticks = t.Ticks() + static_cast<std::int64_t>(delta);
    CheckTicks(ticks, name);
    return DateTime(ticks, t.Kind());
}

// Field values here are never negative and never wider than `width`.
void AppendPadded(std::string& text, int value, int width) {
    char digits[10];
    for (int i = width - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    text.append(digits, static_cast<std::size_t>(width));
}

// Reads exactly `count` decimal digits at text[pos].
bool ReadDigits(std::string_view text, std::size_t pos, std::size_t count, int& out) {
    // Does no bounds check: the caller makes sure that the text reaches pos + count, as Parse does
    // with its length test.
    out = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) { CheckTicks(ticks, "ticks"); }

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    if (year < 1 || year > 9999) throw std::out_of_range("DateTime: year out of range");
    if (month < 1 || month > 12) throw std::out_of_range("DateTime: month out of range");
    if (day < 1 || day > DaysInMonth(year, month)) throw std::out_of_range("DateTime: day out of range");
    if (hour < 0 || hour > 23) throw std::out_of_range("DateTime: hour out of range");
    if (minute < 0 || minute > 59) throw std::out_of_range("DateTime: minute out of range");
    if (second < 0 || second > 59) throw std::out_of_range("DateTime: second out of range");
    if (millisecond < 0 || millisecond > 999) throw std::out_of_range("DateTime: millisecond out of range");
    ticks_ = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
             millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::UtcNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // The system clock may count finer than a tick; the remainder is dropped downwards.
    auto sinceEpoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(ClampTicks(UnixEpochTicks + sinceEpoch.count()), DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

std::int64_t DateTime::ToBinary() const {
    // The kind takes the top two bits and the ticks the lower 62, which MaxTicks fits into. A kind
    // of value 2 sets the sign bit, so its binary form is a negative number.
    auto kindBits = static_cast<std::uint64_t>(kind_) << 62;
    return static_cast<std::int64_t>(kindBits | static_cast<std::uint64_t>(ticks_));
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    auto bits = static_cast<std::uint64_t>(binary);
    auto kind = bits >> 62;
    auto ticks = static_cast<std::int64_t>(bits & ((std::uint64_t{1} << 62) - 1));
    // Two bits can hold 0 to 3, but only 0 to 2 are kinds.
    if (kind > 2) throw std::invalid_argument("DateTime::FromBinary: binary holds an unknown kind");
    if (ticks > MaxTicks) throw std::invalid_argument("DateTime::FromBinary: binary holds ticks beyond year 9999");
    return DateTime(ticks, static_cast<DateTimeKind>(kind));
}

std::string DateTime::ToBinaryString() const { return std::to_string(ToBinary()); }

std::optional<DateTime> DateTime::FromBinaryString(std::string_view text) {
    std::int64_t binary = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, binary);
    // The number must fill the whole text: "12x", "+12", a leading space and values beyond 64 bits
    // are all refused.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    // Makes the tests of FromBinary beforehand, so that damaged text gives no value instead of an
    // exception.
    auto bits = static_cast<std::uint64_t>(binary);
    if ((bits >> 62) > 2 || static_cast<std::int64_t>(bits & ((std::uint64_t{1} << 62) - 1)) > MaxTicks)
        return std::nullopt;
    return FromBinary(binary);
}

std::int64_t DateTime::UnixMilliseconds() const {
    std::int64_t utc = kind_ == DateTimeKind::Utc ? ticks_ : ToUniversalTime().ticks_;
    // Rounds down, so one tick before 1970 is millisecond -1.
    return FloorDiv(utc - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t minMs = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr std::int64_t maxMs = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    // Checked in milliseconds, since multiplying a large argument first could overflow.
    if (milliseconds < minMs || milliseconds > maxMs)
        throw std::out_of_range("DateTime::FromUnixMilliseconds: milliseconds out of range");
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }

int DateTime::DayOfWeek() const {
    // Sunday is 0. Day 0 gives 1, and 1970-01-01, day 719162, gives 719163 % 7 = 4, a Thursday.
    return static_cast<int>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);  // 0001-01-01 was a Monday
}

// Year, Month and Day each repeat the whole conversion; ToString needs all three and converts
// once.
int DateTime::Year() const { return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).day; }
int DateTime::Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }

DateTime DateTime::AddDays(double days) const { return AddUnits(*this, days, TimeSpan::TicksPerDay, "days"); }
DateTime DateTime::AddHours(double hours) const { return AddUnits(*this, hours, TimeSpan::TicksPerHour, "hours"); }
DateTime DateTime::AddMinutes(double minutes) const {
    return AddUnits(*this, minutes, TimeSpan::TicksPerMinute, "minutes");
}
DateTime DateTime::AddSeconds(double seconds) const {
    return AddUnits(*this, seconds, TimeSpan::TicksPerSecond, "seconds");
}
DateTime DateTime::AddMilliseconds(double milliseconds) const {
    return AddUnits(*this, milliseconds, TimeSpan::TicksPerMillisecond, "milliseconds");
}

// Signed: negative when b is earlier than a.
double DateTime::TotalDaysBetween(DateTime a, DateTime b) { return (b - a).TotalDays(); }

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    // Any kind but Local is read as UTC here. At the ends of the range the offset can lead outside
    // it: five hours behind UTC, 0001-01-01 03:00 is clamped to 00:00 that day.
    return DateTime(ClampTicks(ticks_ + UtcOffsetAt(ticks_)), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // Near a clock change a local reading belongs to the offset before or the one after it.
    // Try both (a day either side is clear of any change at the moment itself) and keep the
    // later instant that reads back as these ticks; in a skipped hour neither does, and the
    // later one reads as just after the gap.
    std::int64_t before = ticks_ - UtcOffsetAt(ticks_ - TimeSpan::TicksPerDay);
    std::int64_t after = ticks_ - UtcOffsetAt(ticks_ + TimeSpan::TicksPerDay);
    auto readsBack = [this](std::int64_t utc) { return utc + UtcOffsetAt(utc) == ticks_; };
    std::int64_t later = std::max(before, after);
    std::int64_t earlier = std::min(before, after);
    // Say the offset falls from +2 to +1 hours at 01:00 UTC. A local 02:30 then occurs twice, at
    // 00:30 and 01:30 UTC, and the later is kept; for 01:30 only the earlier candidate, 23:30 UTC,
    // reads back. When the offset rises from +1 to +2 instead, 02:30 is skipped and becomes 01:30
    // UTC, which reads as 03:30.
    std::int64_t utc = readsBack(later) || !readsBack(earlier) ? later : earlier;
    return DateTime(ClampTicks(utc), DateTimeKind::Utc);
}

std::string DateTime::ToString() const {
    // Milliseconds and the kind are not written, so Parse cannot bring them back.
    Civil c = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
    std::string text;
    text.reserve(19);
    AppendPadded(text, c.month, 2);
    text += '/';
    AppendPadded(text, c.day, 2);
    text += '/';
    AppendPadded(text, c.year, 4);
    text += ' ';
    AppendPadded(text, Hour(), 2);
    text += ':';
    AppendPadded(text, Minute(), 2);
    text += ':';
    AppendPadded(text, Second(), 2);
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // MM/dd/yyyy HH:mm:ss
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    int month, day, year, hour, minute, second;
    if (!ReadDigits(text, 0, 2, month) || !ReadDigits(text, 3, 2, day) || !ReadDigits(text, 6, 4, year) ||
        !ReadDigits(text, 11, 2, hour) || !ReadDigits(text, 14, 2, minute) || !ReadDigits(text, 17, 2, second))
        return std::nullopt;
    // Digits alone cannot make a negative number, so the time fields need only an upper limit.
    // Testing here returns nothing for values on which the constructor would throw.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59)
        return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

// The result keeps the kind of a. With a at 100 ticks, a span of -100 gives tick 0 and -101
// throws.
DateTime operator+(DateTime a, TimeSpan b) {
    // Both fit in 62 bits of magnitude only for the DateTime; check before adding.
    if (b.Ticks() > DateTime::MaxTicks - a.Ticks() || b.Ticks() < -a.Ticks())
        throw std::out_of_range("DateTime: sum out of range");
    return DateTime(a.Ticks() + b.Ticks(), a.Kind());
}

DateTime operator-(DateTime a, TimeSpan b) {
    // The smallest 64-bit value has no positive counterpart, so it cannot be negated below.
    if (b.Ticks() == INT64_MIN) throw std::out_of_range("DateTime: difference out of range");
    return a + (-b);
}

}  // namespace Engine
