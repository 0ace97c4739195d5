/*
 * Checks DateTime and TimeSpan against known tick counts, calendar dates, Unix times and time zone
 * changes. A DateTime is a tick count plus a kind; equality looks at the ticks alone, so tests
 * that care about the kind check it separately. Most cases sit in tables and are run in both
 * directions, so that each conversion also proves its inverse. Tests that convert local times
 * first create a ScopedTimeZone, because the result depends on the TZ variable, which is shared by
 * the whole process.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
namespace {

// Local conversions follow TZ; each test that needs them names its zone and puts the old one
// back afterwards.
class ScopedTimeZone {
public:
    // The old value is copied before setenv runs, since that call may invalidate the pointer from
    // getenv. tzset must come after the change so that the C library picks up the new zone.
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    // Scopes may be nested: objects die in reverse order, so each one puts back what the one
    // before it had set.
    ~ScopedTimeZone() {
        if (old_)
            ::setenv("TZ", old_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    // Holds no value when TZ was not set at all; the destructor then removes the variable instead
    // of writing one.
    std::optional<std::string> old_;
};

// A local value is just a wall-clock reading. The zone matters when it is converted, not when it
// is built.
DateTime Local(int y, int mo, int d, int h, int mi = 0) { return DateTime(y, mo, d, h, mi, 0, 0, DateTimeKind::Local); }
DateTime Utc(int y, int mo, int d, int h, int mi = 0) { return DateTime(y, mo, d, h, mi, 0, 0, DateTimeKind::Utc); }

TEST(DateTimeTest, CalendarFieldsOfKnownTicks) {
    struct Case {
        std::int64_t ticks;
        int year, month, day, hour, minute, second, ms, weekday;
    };
    // Weekdays count from Sunday as 0, so 31 March 2024, a Sunday, expects 0 and the Thursdays
    // expect 4.
    for (Case c : {
             Case{0, 1, 1, 1, 0, 0, 0, 0, 1},  // year 1 began on a Monday
             Case{DateTime::UnixEpochTicks, 1970, 1, 1, 0, 0, 0, 0, 4},
             Case{599317056000000000, 1900, 3, 1, 0, 0, 0, 0, 4},  // 1900 had no 29 February
             Case{638448479999990000, 2024, 2, 29, 23, 59, 59, 999, 4},
             Case{638474490000000000, 2024, 3, 31, 2, 30, 0, 0, 0},
             Case{DateTime::MaxTicks, 9999, 12, 31, 23, 59, 59, 999, 5},
         }) {
        DateTime t(c.ticks);
        EXPECT_EQ(t.Year(), c.year) << c.ticks;
        EXPECT_EQ(t.Month(), c.month) << c.ticks;
        EXPECT_EQ(t.Day(), c.day) << c.ticks;
        EXPECT_EQ(t.Hour(), c.hour) << c.ticks;
        EXPECT_EQ(t.Minute(), c.minute) << c.ticks;
        EXPECT_EQ(t.Second(), c.second) << c.ticks;
        EXPECT_EQ(t.Millisecond(), c.ms) << c.ticks;
        EXPECT_EQ(t.DayOfWeek(), c.weekday) << c.ticks;
        // The field constructor is the inverse (to the millisecond).
        EXPECT_EQ(DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second, c.ms).Ticks(),
                  c.ticks - c.ticks % TimeSpan::TicksPerMillisecond);
    }
}

TEST(DateTimeTest, InvalidFieldsAndTicksThrow) {
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    // Paired with the leap day of 2024 below, this shows that the length of February depends on
    // the year.
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 4, 31), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24), std::out_of_range);
    // Milliseconds stop at 999; a larger value is refused and not carried into the seconds.
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), std::out_of_range);
    EXPECT_NO_THROW(DateTime(2024, 2, 29));
}

TEST(DateTimeTest, BinaryFormRoundTripsForEveryKind) {
    const std::int64_t ticks = 638474490000000000;  // 2024-03-31T02:30
    struct Case {
        DateTimeKind kind;
        std::int64_t binary;
        const char* text;
    };
    // The top two bits hold the kind and the lower 62 the ticks. Local sets the highest bit, which
    // makes the number negative: -9223372036854775808 + 638474490000000000 = -8584897546854775808.
    // The local ticks are stored unshifted, so the result does not depend on the machine's zone.
    for (Case c : {
             Case{DateTimeKind::Unspecified, ticks, "638474490000000000"},
             Case{DateTimeKind::Utc, 0x4000000000000000 | ticks, "5250160508427387904"},
             Case{DateTimeKind::Local, -8584897546854775808, "-8584897546854775808"},
         }) {
        DateTime t(ticks, c.kind);
        EXPECT_EQ(t.ToBinary(), c.binary);
        EXPECT_EQ(t.ToBinaryString(), c.text);
        for (DateTime back : {DateTime::FromBinary(c.binary), *DateTime::FromBinaryString(c.text)}) {
            EXPECT_EQ(back.Ticks(), ticks);
            EXPECT_EQ(back.Kind(), c.kind);
        }
    }
    // The ends of the range survive too.
    for (std::int64_t edge : {std::int64_t{0}, DateTime::MaxTicks}) {
        // With unshifted ticks, both ends of the range fit. A detour through UTC could push them
        // past the limits.
        auto back = DateTime::FromBinary(DateTime(edge, DateTimeKind::Local).ToBinary());
        EXPECT_EQ(back.Ticks(), edge);
        EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    }
}

TEST(DateTimeTest, DamagedBinaryTextIsRefused) {
    // Both kind bits are set, a pattern that none of the three kinds uses, with a valid tick count
    // of 5 beneath.
    const std::int64_t kind3 = static_cast<std::int64_t>((std::uint64_t{3} << 62) | 5);
    // The entry 9223372036854775808 is one more than a signed 64-bit integer can hold. MaxTicks +
    // 1 does parse as a number but lies beyond the last date. Signs, spaces and prefixes that
    // lenient number parsers accept are refused as well.
    for (const std::string& text : std::vector<std::string>{"", " 1", "1 ", "+1", "0x10", "12a", "1.5", "abc", "9223372036854775808",
                             std::to_string(kind3), std::to_string(DateTime::MaxTicks + 1)}) {
        EXPECT_EQ(DateTime::FromBinaryString(text), std::nullopt) << text;
    }
    // The numeric form throws for the same values for which the text form returns an empty
    // optional, so callers must handle the two differently.
    EXPECT_THROW(DateTime::FromBinary(kind3), std::invalid_argument);
    EXPECT_THROW(DateTime::FromBinary(DateTime::MaxTicks + 1), std::invalid_argument);
}

TEST(DateTimeTest, UnixMillisecondsOfKnownInstants) {
    struct Case {
        DateTime utc;
        std::int64_t ms;
    };
    for (Case c : {
             Case{Utc(1970, 1, 1, 0), 0},
             Case{Utc(2000, 1, 1, 0), 946684800000},
             Case{DateTime(2024, 2, 29, 12, 34, 56, 789, DateTimeKind::Utc), 1709210096789},
             Case{DateTime(1969, 12, 31, 23, 59, 59, 999, DateTimeKind::Utc), -1},
         }) {
        EXPECT_EQ(c.utc.UnixMilliseconds(), c.ms);
        DateTime back = DateTime::FromUnixMilliseconds(c.ms);
        EXPECT_EQ(back, c.utc);
        EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    }
    // Below a millisecond rounds down, also before 1970.
    EXPECT_EQ(DateTime(DateTime::UnixEpochTicks - 1, DateTimeKind::Utc).UnixMilliseconds(), -1);
    // 9999 ticks are one short of a millisecond, so the count stays at 0.
    EXPECT_EQ(DateTime(DateTime::UnixEpochTicks + 9999, DateTimeKind::Utc).UnixMilliseconds(), 0);
    // Milliseconds are multiplied by 10,000 to become ticks, which would overflow here; the range
    // has to be checked before the multiplication.
    EXPECT_THROW(DateTime::FromUnixMilliseconds(std::numeric_limits<std::int64_t>::max()), std::out_of_range);
    // Year 1 begins at -62135596800000 ms, so this is one millisecond too early.
    EXPECT_THROW(DateTime::FromUnixMilliseconds(-62135596800001), std::out_of_range);

    // From here on the readings are local and need a fixed zone. Both expected values are midnight
    // UTC, reached from 01:00 in winter and from 02:00 in summer.
    ScopedTimeZone berlin("Europe/Berlin");
    EXPECT_EQ(Local(2024, 1, 1, 1).UnixMilliseconds(), 1704067200000);  // +1 h in winter
    EXPECT_EQ(Local(2024, 7, 1, 2).UnixMilliseconds(), 1719792000000);  // +2 h in summer
}

TEST(DateTimeTest, TextFormRoundTripsAndParseIsStrict) {
    // The text has no place for milliseconds, and 999 of them are cut off rather than rounded up
    // to the next second. The month comes first.
    EXPECT_EQ(DateTime(2024, 3, 5, 7, 8, 9, 999).ToString(), "03/05/2024 07:08:09");
    EXPECT_EQ(DateTime().ToString(), "01/01/0001 00:00:00");
    for (const char* text : {"03/05/2024 07:08:09", "02/29/2024 23:59:59", "01/01/0001 00:00:00",
                             "12/31/9999 23:59:59"}) {
        auto parsed = DateTime::Parse(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(parsed->ToString(), text);
        EXPECT_EQ(parsed->Kind(), DateTimeKind::Unspecified);
    }
    // Each entry breaks one rule: digit counts, separators, field ranges, calendar dates, or stray
    // characters at either end. The year "+024" fills its four places, yet a sign is not a digit,
    // so a general number parser would let it through.
    for (const char* text : {"", "3/05/2024 07:08:09", "03/05/24 07:08:09", "02/30/2024 00:00:00",
                             "02/29/2023 00:00:00", "13/01/2024 00:00:00", "00/01/2024 00:00:00",
                             "01/00/2024 00:00:00", "01/01/0000 00:00:00", "01/01/2024 24:00:00",
                             "01/01/2024 00:60:00", "01/01/2024 00:00:60", "01/01/2024T00:00:00",
                             "01-01-2024 00:00:00", "01/01/2024 00:00:00 ", " 01/01/2024 00:00:00",
                             "01/01/2024 00:00:0x", "01/01/+024 00:00:00"}) {
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << '"' << text << '"';
    }
}

TEST(DateTimeTest, ArithmeticKeepsKindAndChecksRange) {
    DateTime t(2024, 2, 28, 12, 0, 0, 0, DateTimeKind::Local);
    // Noon plus 36 hours is the end of 29 February. The expected value has another kind and still
    // compares equal, which is why the kind gets its own check.
    EXPECT_EQ(t.AddDays(1.5), DateTime(2024, 3, 1, 0, 0, 0, 0));  // through 29 February
    EXPECT_EQ(t.AddDays(1.5).Kind(), DateTimeKind::Local);
    EXPECT_EQ(t.AddHours(-12), DateTime(2024, 2, 28));
    EXPECT_EQ(t.AddMinutes(90).Minute(), 30);
    EXPECT_EQ(t.AddSeconds(0.5).Millisecond(), 500);
    // One tick is 0.0001 ms, so 0.00006 ms is 0.6 of a tick.
    EXPECT_EQ(t.AddMilliseconds(0.00006).Ticks(), t.Ticks() + 1);  // rounded to the nearest tick
    EXPECT_EQ(t.Date(), DateTime(2024, 2, 28));
    EXPECT_EQ(t.Date().Kind(), DateTimeKind::Local);

    EXPECT_THROW(DateTime().AddMilliseconds(-1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks).AddMilliseconds(1), std::out_of_range);
    // Converting a double this large to a 64-bit integer is undefined in C++, so the range must be
    // tested while it is still a double.
    EXPECT_THROW(t.AddDays(1e300), std::out_of_range);
    // NaN compares false with every limit, so a test that merely asks whether the value is too
    // large or too small would let it pass.
    EXPECT_THROW(t.AddDays(std::nan("")), std::out_of_range);
    EXPECT_THROW(DateTime() - TimeSpan(1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks) + TimeSpan(1), std::out_of_range);
    // The plain sum of the two tick counts would overflow a signed 64-bit integer.
    EXPECT_THROW(t + TimeSpan(std::numeric_limits<std::int64_t>::max()), std::out_of_range);
    // The smallest 64-bit value has no positive counterpart, so subtraction cannot be done by
    // negating the span and adding it.
    EXPECT_THROW(t - TimeSpan(std::numeric_limits<std::int64_t>::min()), std::out_of_range);
    EXPECT_EQ(t + TimeSpan::FromDays(1) - TimeSpan::FromHours(24), t);

    // Comparison is by ticks alone.
    EXPECT_EQ(DateTime(5, DateTimeKind::Utc), DateTime(5, DateTimeKind::Local));
    EXPECT_LT(DateTime(4, DateTimeKind::Local), DateTime(5, DateTimeKind::Utc));
}

TEST(DateTimeTest, TimeSpanPartsAndTotals) {
    // The span is 1 day 13:30:15.250. The parts each give one field of that reading, while the
    // totals express the whole span in one unit, so Hours() is 13 and TotalHours() about 37.5.
    TimeSpan span = DateTime(2024, 3, 2, 13, 30, 15, 250) - DateTime(2024, 3, 1);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 13);
    EXPECT_EQ(span.Minutes(), 30);
    EXPECT_EQ(span.Seconds(), 15);
    EXPECT_EQ(span.Milliseconds(), 250);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 37.50423611111111);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), span.TotalHours() * 60);
    EXPECT_DOUBLE_EQ(span.TotalMilliseconds(), 135015250.0);

    TimeSpan negative = -TimeSpan::FromMinutes(90);
    // Parts are cut toward zero and share the sign: -90 minutes is -1 hour and -30 minutes, not -2
    // hours and +30 minutes.
    EXPECT_EQ(negative.Hours(), -1);
    EXPECT_EQ(negative.Minutes(), -30);
    EXPECT_DOUBLE_EQ(negative.TotalDays(), -1.0 / 16);
    EXPECT_EQ(TimeSpan::FromSeconds(1.5), TimeSpan::FromMilliseconds(1500));
    // As ticks this many days would not fit in 64 bits.
    EXPECT_THROW(TimeSpan::FromDays(1e20), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::infinity()), std::out_of_range);
}

// Day differences compare wall-clock readings; elapsed time needs UTC.
TEST(DateTimeTest, DayDifferencesAcrossDaylightSavingChanges) {
    ScopedTimeZone berlin("Europe/Berlin");
    struct Case {
        DateTime from, to;
        double wallDays, elapsedHours;
    };
    // The last case crosses both clock changes, which cancel out, so wall days and elapsed hours
    // agree again.
    for (Case c : {
             Case{Local(2024, 3, 30, 12), Local(2024, 3, 31, 12), 1.0, 23.0},   // spring forward
             Case{Local(2024, 10, 26, 12), Local(2024, 10, 27, 12), 1.0, 25.0}, // fall back
             Case{Local(2024, 3, 31, 12), Local(2024, 3, 30, 12), -1.0, -23.0},
             Case{Local(2024, 1, 1, 0), Local(2024, 12, 31, 12), 365.5, 365.5 * 24},
         }) {
        EXPECT_DOUBLE_EQ(DateTime::TotalDaysBetween(c.from, c.to), c.wallDays);
        EXPECT_DOUBLE_EQ((c.to.ToUniversalTime() - c.from.ToUniversalTime()).TotalHours(), c.elapsedHours);
    }
    // Local midnight and weekday of the day the clocks go forward.
    DateTime afternoon = Local(2024, 3, 31, 15);
    EXPECT_EQ(afternoon.Date(), Local(2024, 3, 31, 0));
    EXPECT_EQ(afternoon.DayOfWeek(), 0);
    // Midnight still has the winter offset of one hour, although the afternoon already has two.
    // Reusing the afternoon's offset would give 22:00.
    EXPECT_EQ(afternoon.Date().ToUniversalTime(), Utc(2024, 3, 30, 23));
}

TEST(DateTimeTest, LocalConversionsAroundClockChanges) {
    struct Case {
        const char* zone;
        DateTime utc;
        DateTime local;
    };
    // Each pair converts both ways.
    for (Case c : {
             Case{"Europe/Berlin", Utc(2024, 3, 31, 0, 30), Local(2024, 3, 31, 1, 30)},
             Case{"Europe/Berlin", Utc(2024, 3, 31, 1, 30), Local(2024, 3, 31, 3, 30)},
             Case{"Europe/Berlin", Utc(2024, 10, 26, 23, 30), Local(2024, 10, 27, 1, 30)},
             Case{"Europe/Berlin", Utc(2024, 10, 27, 1, 30), Local(2024, 10, 27, 2, 30)},  // second 02:30
             Case{"America/New_York", Utc(2024, 3, 10, 6, 30), Local(2024, 3, 10, 1, 30)},
             Case{"America/New_York", Utc(2024, 3, 10, 7, 30), Local(2024, 3, 10, 3, 30)},
             Case{"America/New_York", Utc(2024, 11, 3, 6, 30), Local(2024, 11, 3, 1, 30)},  // second 01:30
             Case{"UTC", Utc(2024, 6, 1, 12), Local(2024, 6, 1, 12)},
         }) {
        // Each case gets its own zone, and the earlier setting returns at the end of the
        // iteration.
        ScopedTimeZone zone(c.zone);
        EXPECT_EQ(c.utc.ToLocalTime(), c.local) << c.zone << " " << c.utc.ToString();
        EXPECT_EQ(c.utc.ToLocalTime().Kind(), DateTimeKind::Local);
        // A reading that occurs twice converts back to its second occurrence, the one in standard
        // time. That is why the table lists just the later instant: 02:30 in Berlin on 27 October
        // gives 01:30 UTC, not 00:30.
        EXPECT_EQ(c.local.ToUniversalTime(), c.utc) << c.zone << " " << c.local.ToString();
        EXPECT_EQ(c.local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    }
    // The first 02:30 of a fall-back night also reads as 02:30, and a skipped local time lands
    // just after the gap.
    ScopedTimeZone berlin("Europe/Berlin");
    // Checked in one direction alone, because converting this reading back gives the later
    // instant.
    EXPECT_EQ(Utc(2024, 10, 27, 0, 30).ToLocalTime(), Local(2024, 10, 27, 2, 30));
    // 02:30 does not exist on this night. Read with the winter offset it is 01:30 UTC, which shows
    // as 03:30 in summer time.
    EXPECT_EQ(Local(2024, 3, 31, 2, 30).ToUniversalTime().ToLocalTime(), Local(2024, 3, 31, 3, 30));
    // Created while the Berlin scope is alive and destroyed before it, so the variable steps back
    // through Berlin to its original state.
    ScopedTimeZone newYork("America/New_York");
    EXPECT_EQ(Local(2024, 3, 10, 2, 30).ToUniversalTime().ToLocalTime(), Local(2024, 3, 10, 3, 30));
}

TEST(DateTimeTest, UnspecifiedConvertsOnceAndRangeEndsClamp) {
    ScopedTimeZone berlin("Europe/Berlin");
    // With no kind given, a value is taken to be in whichever form the conversion starts from. The
    // result carries a kind, so repeating the same conversion does not shift it again, as the two
    // checks on values already converted show.
    DateTime plain(2024, 1, 1, 12);
    EXPECT_EQ(plain.ToLocalTime(), Local(2024, 1, 1, 13));   // read as UTC
    EXPECT_EQ(plain.ToUniversalTime(), Utc(2024, 1, 1, 11)); // read as local
    EXPECT_EQ(Utc(2024, 1, 1, 12).ToUniversalTime(), Utc(2024, 1, 1, 12));
    EXPECT_EQ(Local(2024, 1, 1, 12).ToLocalTime(), Local(2024, 1, 1, 12));
    // Berlin is ahead of UTC, so the shift would go past the last tick here and below zero in the
    // next check. The result stops at the limit and does not throw.
    EXPECT_EQ(DateTime(DateTime::MaxTicks, DateTimeKind::Utc).ToLocalTime().Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime(0, DateTimeKind::Local).ToUniversalTime().Ticks(), 0);
}

TEST(DateTimeTest, NowAndUtcNowAgree) {
    ScopedTimeZone berlin("Europe/Berlin");
    DateTime utc = DateTime::UtcNow();
    DateTime local = DateTime::Now();
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_GE(utc.Year(), 2024);
    // Generous: only a stall of minutes between the two calls could break it.
    EXPECT_LT(std::fabs((local.ToUniversalTime() - utc).TotalMinutes()), 10.0);
    // Subtraction ignores the kind, so the difference of the two readings is the zone offset
    // itself: about 60 minutes in winter and 120 in summer.
    std::int64_t offsetMinutes = std::llround((local - utc).TotalMinutes());
    EXPECT_TRUE(std::abs(offsetMinutes - 60) < 10 || std::abs(offsetMinutes - 120) < 10) << offsetMinutes;
}

}  // namespace
}  // namespace Engine
