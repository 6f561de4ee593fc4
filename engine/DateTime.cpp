/*
 * Converts between tick counts, calendar fields and the stored text and binary forms of a date.
 * Dates become day numbers through DaysFromCivil and return through CivilFromDays; the time of day
 * is the remainder of the ticks. The parsers walk the text with a Reader, check the fields with
 * ValidCivil and only then call CivilTicks, which does no checks of its own. Local time depends on
 * the device offset at the moment of the call, not on anything kept in the value.
 */
#include "engine/DateTime.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/Debug.h"
#include "engine/World.h"

namespace engine {

namespace {

constexpr int64_t kTicksPerDay = TimeSpan::kTicksPerDay;
constexpr int64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFF;
constexpr uint64_t kLocalFlag = 0x8000'0000'0000'0000ull;
// 2^62, about 4.61e18, while kMaxTicks is about 3.16e18; the gap leaves room for wrapped negative
// ticks.
constexpr int64_t kTicksCeiling = 0x4000'0000'0000'0000;
constexpr int64_t kDaysToUnixEpoch = 719'162;  // 0001-01-01 to 1970-01-01

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month must already be 1 to 12, since it indexes the table directly.
int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Days since 0001-01-01 for a proleptic Gregorian date (H. Hinnant's days_from_civil).
int64_t DaysFromCivil(int y, int m, int d) {
    // January and February count as months of the previous year, so the leap day falls at the end
    // of a year and shifts no later month.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // With March as month 0, (153 * month + 2) / 5 gives the days before that month: 0, 31, 61, 92
    // and so on.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Moves the count from 0000-03-01 to 0001-01-01. For 0001-01-01 itself era is 0 and doe is
    // 306, so 306 - 719468 + 719162 gives day 0.
    return era * 146097 + doe - 719468 + kDaysToUnixEpoch;
}

struct Civil {
    int year, month, day;
};

Civil CivilFromDays(int64_t days) {
    int64_t z = days - kDaysToUnixEpoch + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. Day 1460 of an era is the leap day closing
    // its fourth year: 1459 / 365 gives 3, where 1460 / 365 would already give 4.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int y = static_cast<int>(yoe + era * 400 + (m <= 2));
    return {y, m, d};
}

// The month test must come before DaysInMonth, which would otherwise index outside its table.
// Second 60 is refused, so leap seconds cannot be expressed.
bool ValidCivil(int y, int mo, int d, int h, int mi, int s) {
    return y >= 1 && y <= 9999 && mo >= 1 && mo <= 12 && d >= 1 && d <= DaysInMonth(y, mo) && h >= 0 &&
           h < 24 && mi >= 0 && mi < 60 && s >= 0 && s < 60;
}

int64_t CivilTicks(int y, int mo, int d, int h, int mi, int s) {
    return DaysFromCivil(y, mo, d) * kTicksPerDay + h * TimeSpan::kTicksPerHour +
           mi * TimeSpan::kTicksPerMinute + s * TimeSpan::kTicksPerSecond;
}

int64_t SaturatingAdd(int64_t a, int64_t b, bool* clamped) {
    int64_t r;
    // Addition overflows only when both operands have the same sign, so the sign of b gives the
    // direction.
    if (__builtin_add_overflow(a, b, &r)) r = b > 0 ? INT64_MAX : INT64_MIN;
    *clamped = r < 0 || r > DateTime::kMaxTicks;
    return r < 0 ? 0 : r > DateTime::kMaxTicks ? DateTime::kMaxTicks : r;
}

int64_t OffsetTicks() {
    return DateTime::DeviceOffsetMinutes() * TimeSpan::kTicksPerMinute;
}

TimeSpan Scaled(double value, int64_t scale) {
    const double t = std::round(value * static_cast<double>(scale));
    // The range test is negated so that NaN lands here too; NaN > 0 is false, so it takes the
    // negative limit. The bounds lie just inside int64_t, which keeps the cast below defined.
    if (!(t > -9.2e18 && t < 9.2e18)) {
        Debug::LogWarningf("Time span of {} x {} ticks is out of range; clamped", value, scale);
        // Half the range can be negated, or added to a date's ticks, without overflowing.
        return TimeSpan(t > 0 ? INT64_MAX / 2 : INT64_MIN / 2);
    }
    return TimeSpan(static_cast<int64_t>(t));
}

// A small cursor over fixed-width date text.
class Reader {
public:
    explicit Reader(std::string_view t) : t_(t) {}
    // Reads exactly n digits or nothing: on failure pos_ and *out are untouched, so a caller can
    // retry with another width.
    bool Digits(int n, int* out) {
        if (pos_ + n > t_.size()) return false;
        int v = 0;
        for (int i = 0; i < n; ++i) {
            char c = t_[pos_ + i];
            if (c < '0' || c > '9') return false;
            v = v * 10 + (c - '0');
        }
        pos_ += n;
        *out = v;
        return true;
    }
    bool Char(char c) {
        if (pos_ < t_.size() && t_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool AtEnd() const { return pos_ == t_.size(); }
    bool Peek(char c) const { return pos_ < t_.size() && t_[pos_] == c; }

private:
    std::string_view t_;
    size_t pos_ = 0;
};

// "yyyy-MM-dd?HH:mm:ss" with the given separator between date and time.
bool ReadIsoDateTime(Reader& r, char sep, int64_t* ticks) {
    int y, mo, d, h, mi, s;
    // The chain stops at the first mismatch, so the fields are used only once all are assigned.
    // Text after the seconds is left for the caller.
    if (!(r.Digits(4, &y) && r.Char('-') && r.Digits(2, &mo) && r.Char('-') && r.Digits(2, &d) &&
          r.Char(sep) && r.Digits(2, &h) && r.Char(':') && r.Digits(2, &mi) && r.Char(':') &&
          r.Digits(2, &s)))
        return false;
    if (!ValidCivil(y, mo, d, h, mi, s)) return false;
    *ticks = CivilTicks(y, mo, d, h, mi, s);
    return true;
}

std::optional<DateTime> ParseSpaced(std::string_view text, bool usFirst) {
    Reader r(text);
    int y, mo, d, h, mi, s;
    bool ok = usFirst
                  ? (r.Digits(2, &mo) && r.Char('/') && r.Digits(2, &d) && r.Char('/') && r.Digits(4, &y))
                  : (r.Digits(4, &y) && r.Char('-') && r.Digits(2, &mo) && r.Char('-') && r.Digits(2, &d));
    ok = ok && r.Char(' ') && r.Digits(2, &h) && r.Char(':') && r.Digits(2, &mi) && r.Char(':') &&
         r.Digits(2, &s) && r.AtEnd();
    if (!ok || !ValidCivil(y, mo, d, h, mi, s)) return std::nullopt;
    return DateTime(CivilTicks(y, mo, d, h, mi, s), DateTimeKind::Utc);
}

// The en-US general form older devices wrote: "M/d/yyyy h:mm:ss AM|PM", month, day and hour with
// one or two digits.
std::optional<DateTime> ParseUsGeneral(std::string_view text) {
    Reader r(text);
    // Two digits are tried first; otherwise "12" would yield 1 and the separator test would fail
    // at the 2.
    auto number = [&r](int* out) { return r.Digits(2, out) || r.Digits(1, out); };
    int y, mo, d, h, mi, s;
    if (!(number(&mo) && r.Char('/') && number(&d) && r.Char('/') && r.Digits(4, &y) && r.Char(' ') &&
          number(&h) && r.Char(':') && r.Digits(2, &mi) && r.Char(':') && r.Digits(2, &s) && r.Char(' ')))
        return std::nullopt;
    const bool pm = r.Char('P');
    if (!(pm || r.Char('A')) || !r.Char('M') || !r.AtEnd() || h < 1 || h > 12) return std::nullopt;
    // 12 counts as 0 on the twelve-hour clock: 12 AM gives 0, 12 PM gives 12 and 1 PM gives 13.
    h = h % 12 + (pm ? 12 : 0);
    if (!ValidCivil(y, mo, d, h, mi, s)) return std::nullopt;
    return DateTime(CivilTicks(y, mo, d, h, mi, s), DateTimeKind::Utc);
}

}  // namespace

TimeSpan TimeSpan::FromDays(double v) {
    return Scaled(v, kTicksPerDay);
}
TimeSpan TimeSpan::FromHours(double v) {
    return Scaled(v, kTicksPerHour);
}
TimeSpan TimeSpan::FromMinutes(double v) {
    return Scaled(v, kTicksPerMinute);
}
TimeSpan TimeSpan::FromSeconds(double v) {
    return Scaled(v, kTicksPerSecond);
}
TimeSpan TimeSpan::FromMilliseconds(double v) {
    return Scaled(v, kTicksPerMillisecond);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : kind_(kind) {
    // On failure ticks_ keeps its default of 0, while kind_ stays as the caller asked.
    if (!ValidCivil(year, month, day, hour, minute, second)) {
        Debug::LogErrorf("No such date {:04}-{:02}-{:02} {:02}:{:02}:{:02}; using the minimum date", year,
                         month, day, hour, minute, second);
        return;
    }
    ticks_ = CivilTicks(year, month, day, hour, minute, second);
}

int DateTime::DeviceOffsetMinutes() {
    if (World* w = World::current()) return w->clock().LocalOffsetMinutes();
    static const WallClock wall;
    return wall.LocalOffsetMinutes();
}

DateTime DateTime::UtcNow() {
    if (World* w = World::current()) return DateTime(w->clock().UtcTicks(), DateTimeKind::Utc);
    static const WallClock wall;
    return DateTime(wall.UtcTicks(), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}
DateTime DateTime::Today() {
    return Now().Date();
}

int DateTime::Year() const {
    return CivilFromDays(ticks_ / kTicksPerDay).year;
}
int DateTime::Month() const {
    return CivilFromDays(ticks_ / kTicksPerDay).month;
}
int DateTime::Day() const {
    return CivilFromDays(ticks_ / kTicksPerDay).day;
}
int DateTime::DayOfYear() const {
    const int64_t days = ticks_ / kTicksPerDay;
    // January 1 minus itself is 0, hence the + 1.
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    bool clamped = false;
    int64_t r = SaturatingAdd(ticks_, ticks, &clamped);
    if (clamped)
        Debug::LogWarningf("Date-time {} + {} ticks is out of range; clamped", ToRoundTripText(), ticks);
    return DateTime(r, kind_);
}

DateTime DateTime::ToLocalTime() const {
    // Without this early return the offset would be added twice.
    if (kind_ == DateTimeKind::Local) return *this;
    bool clamped = false;
    return DateTime(SaturatingAdd(ticks_, OffsetTicks(), &clamped), DateTimeKind::Local);
}

// With a device offset of +120, an unspecified 10:00 becomes 08:00 UTC here but 12:00 local in
// ToLocalTime. Clamping at the ends of the range is silent in both.
DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    bool clamped = false;
    return DateTime(SaturatingAdd(ticks_, -OffsetTicks(), &clamped), DateTimeKind::Utc);
}

int64_t DateTime::ToBinary() const {
    if (kind_ == DateTimeKind::Local) {
        int64_t utc = ticks_ - OffsetTicks();
        // A local time close to the minimum date can give negative UTC ticks. At offset +60, 00:30
        // on the first day is -30 minutes, stored as 2^62 minus 30 minutes, which stays clear of
        // the kind bits.
        if (utc < 0) utc += kTicksCeiling;
        return static_cast<int64_t>(static_cast<uint64_t>(utc) | kLocalFlag);
    }
    // The unspecified minimum date encodes as 0, which FromBinaryText reads as no stamp.
    return static_cast<int64_t>(static_cast<uint64_t>(ticks_) | (static_cast<uint64_t>(kind_) << 62));
}

// A local stamp written at offset +60 and read at +120 names the same instant but shows a clock
// time one hour later.
DateTime DateTime::FromBinary(int64_t data) {
    int64_t ticks = data & kTicksMask;
    if (static_cast<uint64_t>(data) & kLocalFlag) {
        // Kinds 2 and 3 (local, local in an ambiguous hour): UTC ticks, read back as local.
        if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
        bool clamped = false;
        return DateTime(SaturatingAdd(ticks, OffsetTicks(), &clamped), DateTimeKind::Local);
    }
    // Bit 63 is clear on this path, so only kinds 0 and 1 can come out. The constructor clamps
    // ticks above kMaxTicks.
    const auto kind = static_cast<DateTimeKind>((static_cast<uint64_t>(data) >> 62) & 1);
    return DateTime(ticks, kind);
}

std::string DateTime::ToBinaryText() const {
    return std::to_string(ToBinary());
}

std::optional<DateTime> DateTime::FromBinaryText(std::string_view text) {
    if (text.empty() || text == "0") return std::nullopt;
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character it cannot use, so the end check rejects "12x"; ec
    // covers overflow and text without a number.
    if (ec != std::errc() || end != text.data() + text.size()) {
        Debug::LogWarningf("Unreadable time stamp \"{}\"; treated as no stamp", text);
        return std::nullopt;
    }
    return FromBinary(v);
}

std::string DateTime::ToRoundTripText() const {
    const Civil c = CivilFromDays(ticks_ / kTicksPerDay);
    std::string out = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", c.year, c.month, c.day, Hour(),
                                  Minute(), Second());
    int frac = static_cast<int>(ticks_ % TimeSpan::kTicksPerSecond);
    if (frac != 0) {
        // Padded to seven places before trimming, so 500 ticks become "0000500" and then "00005".
        std::string digits = fmt::format("{:07}", frac);
        digits.erase(digits.find_last_not_of('0') + 1);
        out += '.';
        out += digits;
    }
    if (kind_ == DateTimeKind::Utc) {
        out += 'Z';
    } else if (kind_ == DateTimeKind::Local) {
        const int off = DeviceOffsetMinutes();
        // The sign is split off so that -90 prints as "-01:30".
        const int a = off < 0 ? -off : off;
        out += fmt::format("{}{:02}:{:02}", off < 0 ? '-' : '+', a / 60, a % 60);
    }
    return out;
}

std::optional<DateTime> DateTime::TryParseRoundTrip(std::string_view text) {
    Reader r(text);
    int64_t ticks = 0;
    if (!ReadIsoDateTime(r, 'T', &ticks)) return std::nullopt;
    if (r.Char('.')) {
        int digits = 0, frac = 0, d = 0;
        // An eighth digit stays unread and makes the suffix checks below fail.
        while (digits < 7 && r.Digits(1, &d)) {
            frac = frac * 10 + d;
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        // Scales to ticks: ".5" reads as 5 and becomes 5,000,000.
        for (int i = digits; i < 7; ++i) frac *= 10;
        ticks += frac;
    }
    if (r.AtEnd()) return DateTime(ticks, DateTimeKind::Unspecified);
    if (r.Char('Z')) return r.AtEnd() ? std::optional(DateTime(ticks, DateTimeKind::Utc)) : std::nullopt;
    const bool minus = r.Peek('-');
    if (!r.Char('+') && !r.Char('-')) return std::nullopt;
    int oh, om;
    if (!(r.Digits(2, &oh) && r.Char(':') && r.Digits(2, &om) && r.AtEnd()) || oh > 14 || om > 59)
        return std::nullopt;
    const int64_t offset = (oh * 60 + om) * TimeSpan::kTicksPerMinute * (minus ? -1 : 1);
    // The text holds local time, so the offset is subtracted: 10:00+02:00 is 08:00 UTC.
    const int64_t utc = ticks - offset;
    // Refused here because the constructor would clamp such a value without a word.
    if (utc < 0 || utc > kMaxTicks) return std::nullopt;
    return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
}

std::string DateTime::ToCultureText() const {
    const DateTime u = ToUniversalTime();
    const Civil c = CivilFromDays(u.ticks_ / kTicksPerDay);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", c.month, c.day, c.year, u.Hour(), u.Minute(),
                       u.Second());
}

std::optional<DateTime> DateTime::FromCultureText(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // No text fits two of these forms, so their order does not change the result. Only the last
    // can return a kind other than UTC.
    if (auto d = ParseSpaced(text, true)) return d;
    if (auto d = ParseUsGeneral(text)) return d;
    if (auto d = ParseSpaced(text, false)) return d;
    if (auto d = TryParseRoundTrip(text)) return d;
    Debug::LogWarningf("Unreadable date \"{}\"; treated as no stamp", text);
    return std::nullopt;
}

std::string DateTime::ToDateText() const {
    const Civil c = CivilFromDays(ticks_ / kTicksPerDay);
    return fmt::format("{:04}-{:02}-{:02}", c.year, c.month, c.day);
}

std::optional<DateTime> DateTime::TryParseDate(std::string_view text) {
    Reader r(text);
    int y, mo, d;
    // Midnight is passed as the time, so just the date is tested; 2023-02-29 gives no value rather
    // than the constructor's minimum date.
    if (!(r.Digits(4, &y) && r.Char('-') && r.Digits(2, &mo) && r.Char('-') && r.Digits(2, &d) &&
          r.AtEnd()) ||
        !ValidCivil(y, mo, d, 0, 0, 0))
        return std::nullopt;
    return DateTime(CivilTicks(y, mo, d, 0, 0, 0));
}

}  // namespace engine
