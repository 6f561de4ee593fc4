#pragma once
// A point in time as the game stores it: 64-bit ticks (100 ns since 0001-01-01T00:00:00) and a
// kind. Comparison and equality look at the ticks alone, never the kind.
//
// Local conversions use the device's UTC offset from the current World's clock (the wall clock
// when no World exists). The clock knows one offset, the present one, so every conversion uses it.
//
// Stored forms:
//  - binary: ToBinary()/FromBinary(), kept as its decimal text in timers and claim stamps; "",
//    "0" (and a JSON null, which reads as "") mean "no stamp yet";
//  - round-trip text "yyyy-MM-ddTHH:mm:ss[.fffffff][Z|+hh:mm|-hh:mm]" for JSON members;
//  - culture text "MM/dd/yyyy HH:mm:ss", always written in UTC so it reads back after any
//    locale change;
//  - plain dates "yyyy-MM-dd".
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

// A signed duration in ticks.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : ticks_(days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute +
                 seconds * kTicksPerSecond) {}
    // Rounded to the nearest tick.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    constexpr int64_t Ticks() const { return ticks_; }
    // Components; each carries the sign of the whole span.
    constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }
    // Whole span in the unit, with fraction.
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ticks_ = 0;
};

class DateTime {
public:
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999

    // The minimum value, 0001-01-01T00:00:00, unspecified.
    constexpr DateTime() = default;
    // Ticks outside [0, kMaxTicks] are clamped.
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(ticks < 0           ? 0
                 : ticks > kMaxTicks ? kMaxTicks
                                     : ticks),
          kind_(kind) {}
    // A calendar instant; an impossible date gives the minimum value with an error log line.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }
    // From the device clock (World::current()->clock()).
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();  // Now().Date()
    // Minutes to add to UTC for the device's local time.
    static int DeviceOffsetMinutes();

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;        // day of the month, 1-31
    int DayOfYear() const;  // 1-366
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMillisecond % 1000); }
    // Midnight of the same day, same kind.
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::kTicksPerDay, kind_); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

    // Results past the minimum or maximum are clamped there, with a warning.
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double ms) const { return Add(TimeSpan::FromMilliseconds(ms)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }

    // Local stays; UTC and unspecified are taken as UTC.
    DateTime ToLocalTime() const;
    // UTC stays; local and unspecified are taken as local.
    DateTime ToUniversalTime() const;

    // Low 62 bits the ticks, top two bits the kind. A local value keeps its UTC ticks (wrapped
    // by 2^62 when negative) and reads back as local time.
    int64_t ToBinary() const;
    static DateTime FromBinary(int64_t data);
    // The decimal text of ToBinary().
    std::string ToBinaryText() const;
    // "", "0": no stamp. Anything else that is not a decimal 64-bit integer: no stamp, with a
    // warning.
    static std::optional<DateTime> FromBinaryText(std::string_view text);

    // "2024-05-01T10:00:00.1234567Z"; trailing fraction zeros dropped; "Z" for UTC, the device
    // offset for local, nothing for unspecified.
    std::string ToRoundTripText() const;
    // 0-7 fraction digits; "Z" gives UTC, an offset gives local (converted to the device offset),
    // no suffix gives unspecified. Quiet: the caller decides what a failure means.
    static std::optional<DateTime> TryParseRoundTrip(std::string_view text);

    // "MM/dd/yyyy HH:mm:ss" of the UTC instant.
    std::string ToCultureText() const;
    // Tries "MM/dd/yyyy HH:mm:ss", then the en-US "M/d/yyyy h:mm:ss AM|PM", then
    // "yyyy-MM-dd HH:mm:ss" (all read as UTC), then the round-trip text. "" is no stamp; anything else unreadable is no stamp with a warning.
    static std::optional<DateTime> FromCultureText(std::string_view text);

    // "yyyy-MM-dd" exactly; unspecified kind. Quiet.
    std::string ToDateText() const;
    static std::optional<DateTime> TryParseDate(std::string_view text);

    DateTime operator+(TimeSpan s) const { return Add(s); }
    DateTime operator-(TimeSpan s) const { return Add(-s); }
    TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    constexpr std::strong_ordering operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
