/*
 * Checks how time stamps are written, read back and calculated with, and how numbers are shortened
 * for display. The date tests run on a simulated clock whose UTC time and local offset are set by
 * hand, so conversions between local and UTC have fixed answers. Conversions follow the offset in
 * force when they are made, which is why some tests change it halfway. Unreadable text gives no
 * value and, for the stamp and culture forms, a log entry, so the log capture is cleared before
 * each such attempt.
 */
#include <gtest/gtest.h>

#include "engine/DateTime.h"
#include "engine/Format.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class DateTimeTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // Noon UTC with an offset of +120 minutes makes the local time 14:00.
        w().simulatedClock()->SetUtcTicks(UtcTicksFromCivil(2024, 3, 10, 12, 0, 0));
        w().simulatedClock()->SetLocalOffsetMinutes(120);
    }
};

TEST_F(DateTimeTest, BinaryFormOfKnownInstantsAndKinds) {
    const DateTime utc(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    // The low 62 bits hold the ticks and the top two the kind; UTC sets bit 62, so this is 2^62 +
    // 638396640000000000.
    EXPECT_EQ(utc.ToBinaryText(), "5250082658427387904");
    EXPECT_EQ(DateTime::FromBinaryText("5250082658427387904")->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromBinaryText("5250082658427387904")->Ticks(), utc.Ticks());
    // Unspecified keeps plain ticks; local stores UTC ticks with the top bit and reads back local.
    EXPECT_EQ(DateTime(utc.Ticks()).ToBinary(), utc.Ticks());
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Hour(), 2);
    const int64_t bin = local.ToBinary();
    // The top bit marks a local value, which makes the signed number negative.
    EXPECT_LT(bin, 0);
    // Masking off the two kind bits leaves the ticks of 00:00 UTC, not those of 02:00 local, so
    // the stamp names the same instant under any offset.
    EXPECT_EQ(bin & 0x3FFF'FFFF'FFFF'FFFF, utc.Ticks());
    const DateTime back = DateTime::FromBinary(bin);
    EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    EXPECT_EQ(back.Ticks(), local.Ticks());
    // A local value near the minimum wraps its negative UTC ticks by 2^62 and comes back.
    w().simulatedClock()->SetLocalOffsetMinutes(-300);
    const DateTime early(60 * TimeSpan::kTicksPerSecond, DateTimeKind::Local);
    // With the offset now +300 minutes, 00:01 local is 60 - 18000 = -17940 seconds in UTC, below
    // the smallest tick.
    w().simulatedClock()->SetLocalOffsetMinutes(300);
    EXPECT_EQ(DateTime::FromBinary(early.ToBinary()).Ticks(), early.Ticks());
    // Kind 3 (local in an ambiguous hour) reads as local.
    const int64_t ambiguous =
        static_cast<int64_t>(0xC000'0000'0000'0000ull | static_cast<uint64_t>(utc.Ticks()));
    EXPECT_EQ(DateTime::FromBinary(ambiguous).Kind(), DateTimeKind::Local);
}

TEST_F(DateTimeTest, NoStampTextsAndUnreadableStamps) {
    // Empty text and "0" mean that no stamp was saved, so they give no value and log nothing.
    EXPECT_FALSE(DateTime::FromBinaryText(""));
    EXPECT_FALSE(DateTime::FromBinaryText("0"));
    EXPECT_FALSE(Logged("stamp"));
    // The long number exceeds 64 bits, and even a leading space is refused.
    for (const char* bad : {"abc", "12x", "99999999999999999999", " 5"}) {
        Debug::ClearCapture();
        EXPECT_FALSE(DateTime::FromBinaryText(bad)) << bad;
        EXPECT_TRUE(Logged("Unreadable time stamp")) << bad;
    }
}

TEST_F(DateTimeTest, RoundTripText) {
    struct Case {
        DateTime value;
        const char* text;
    };
    const int64_t base = UtcTicksFromCivil(2024, 5, 1, 10, 0, 0);
    // A tick is 100 nanoseconds, so a fraction has up to seven digits and trailing zeros are
    // dropped: 1000000 ticks print as .1 and 10 as .000001. A local value keeps its own hour and
    // adds the offset.
    const Case cases[] = {
        {DateTime(base + 1234567, DateTimeKind::Utc), "2024-05-01T10:00:00.1234567Z"},
        {DateTime(base + 1000000, DateTimeKind::Utc), "2024-05-01T10:00:00.1Z"},
        {DateTime(base + 10, DateTimeKind::Utc), "2024-05-01T10:00:00.000001Z"},
        {DateTime(base, DateTimeKind::Utc), "2024-05-01T10:00:00Z"},
        {DateTime(base), "2024-05-01T10:00:00"},
        {DateTime(base, DateTimeKind::Local), "2024-05-01T10:00:00+02:00"},
        {DateTime::MinValue(), "0001-01-01T00:00:00"},
        {DateTime::MaxValue(), "9999-12-31T23:59:59.9999999"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToRoundTripText(), c.text);
        auto parsed = DateTime::TryParseRoundTrip(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->Ticks(), c.value.Ticks()) << c.text;
        // The ending decides the kind read back: Z is UTC, an offset is local, and no ending is
        // unspecified.
        EXPECT_EQ(parsed->Kind(), c.value.Kind()) << c.text;
    }
    w().simulatedClock()->SetLocalOffsetMinutes(-90);
    // The minus sign covers hours and minutes together: -90 minutes is -01:30.
    EXPECT_EQ(DateTime(base, DateTimeKind::Local).ToRoundTripText(), "2024-05-01T10:00:00-01:30");

    // Another offset is converted to the device's local time.
    auto other = DateTime::TryParseRoundTrip("2024-05-01T10:00:00.5+05:00");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->Kind(), DateTimeKind::Local);
    // 10:00:00.5 at +05:00 is 05:00:00.5 UTC; the device's own -01:30 cancels out on the way
    // through local time.
    EXPECT_EQ(other->ToUniversalTime().ToRoundTripText(), "2024-05-01T05:00:00.5Z");
    // Refused are missing parts, a fraction of no or eight digits, a day or hour that does not
    // exist, a one-digit offset hour, trailing text and a space in place of the T.
    for (const char* bad : {"", "2024-05-01", "2024-05-01T10:00", "2024-05-01T10:00:00.",
                            "2024-05-01T10:00:00.12345678", "2024-02-30T10:00:00", "2024-05-01T24:00:00",
                            "2024-05-01T10:00:00+2:00", "2024-05-01T10:00:00Zx", "2024-05-01 10:00:00"}) {
        EXPECT_FALSE(DateTime::TryParseRoundTrip(bad)) << bad;
    }
}

TEST_F(DateTimeTest, CultureTextReadsTheUsGeneralFormOlderDevicesWrote) {
    struct Case {
        const char* text;
        int month, day, hour, minute, second;
    };
    // The month comes first. In the 12-hour form 2 PM is hour 14, 12 AM is hour 0 and 12 PM stays
    // 12.
    for (const Case& c : {Case{"3/5/2024 2:05:09 PM", 3, 5, 14, 5, 9}, Case{"3/5/2024 12:00:00 AM", 3, 5, 0, 0, 0},
                          Case{"12/31/2024 12:59:59 PM", 12, 31, 12, 59, 59},
                          Case{"03/05/2024 11:30:00 AM", 3, 5, 11, 30, 0}}) {
        auto d = DateTime::FromCultureText(c.text);
        ASSERT_TRUE(d) << c.text;
        EXPECT_EQ(d->Ticks(), UtcTicksFromCivil(2024, c.month, c.day, c.hour, c.minute, c.second)) << c.text;
        // That form pads every field, as in 03/05/2024 14:05:09, which is 10 + 1 + 8 characters.
        EXPECT_EQ(d->ToCultureText().size(), 19u) << "written back in the one invariant form";
    }
    // The hour must lie within 1 to 12, AM or PM must follow, minutes need two digits, and nothing
    // may come after.
    for (const char* bad : {"3/5/2024 13:05:09 PM", "3/5/2024 0:05:09 AM", "3/5/2024 2:05:09", "3/5/2024 2:5:09 PM",
                            "2/30/2024 1:00:00 PM", "3/5/2024 2:05:09 PMx"}) {
        Debug::ClearCapture();
        EXPECT_FALSE(DateTime::FromCultureText(bad)) << bad;
        EXPECT_TRUE(Logged("Unreadable date")) << bad;
    }
}

TEST_F(DateTimeTest, CultureTextIsUtcAndParsesInOrder) {
    const DateTime local(2024, 12, 31, 23, 30, 5, DateTimeKind::Local);
    // Local 23:30:05 less the 120 minutes of offset is 21:30:05 UTC.
    EXPECT_EQ(local.ToCultureText(), "12/31/2024 21:30:05");
    const int64_t expected = UtcTicksFromCivil(2024, 12, 31, 21, 30, 5);
    for (const char* text : {"12/31/2024 21:30:05", "2024-12-31 21:30:05", "2024-12-31T21:30:05Z"}) {
        auto d = DateTime::FromCultureText(text);
        ASSERT_TRUE(d) << text;
        EXPECT_EQ(d->Ticks(), expected) << text;
        EXPECT_EQ(d->Kind(), DateTimeKind::Utc) << text;
    }
    EXPECT_FALSE(DateTime::FromCultureText(""));
    // Empty text is not reported as unreadable, and neither were the three texts read above.
    EXPECT_FALSE(Logged("Unreadable date"));
    // The en-US general form older devices wrote reads back too.
    struct UsCase {
        const char* text;
        int month, day, hour, minute, second;
    };
    for (UsCase c : {UsCase{"3/5/2024 2:05:09 PM", 3, 5, 14, 5, 9}, UsCase{"12/31/2024 12:05:09 AM", 12, 31, 0, 5, 9},
                     UsCase{"1/1/2024 12:00:00 PM", 1, 1, 12, 0, 0}}) {
        auto d = DateTime::FromCultureText(c.text);
        ASSERT_TRUE(d) << c.text;
        EXPECT_EQ(d->Ticks(), UtcTicksFromCivil(2024, c.month, c.day, c.hour, c.minute, c.second)) << c.text;
    }
    // 31/12 is refused because 31 is no month; the parser does not fall back to reading the day
    // first.
    for (const char* bad : {"31/12/2024 21:30:05", "12/31/2024", "tomorrow", "3/5/2024 13:05:09 PM",
                            "3/5/2024 0:05:09 AM", "3/5/2024 2:05:09"}) {
        Debug::ClearCapture();
        EXPECT_FALSE(DateTime::FromCultureText(bad)) << bad;
        EXPECT_TRUE(Logged("Unreadable date")) << bad;
    }
    auto day = DateTime::TryParseDate("2024-02-29");
    ASSERT_TRUE(day);
    EXPECT_EQ(day->ToDateText(), "2024-02-29");
    // 2023 is not a leap year, and the next check shows that a date may not carry a time.
    EXPECT_FALSE(DateTime::TryParseDate("2023-02-29"));
    EXPECT_FALSE(DateTime::TryParseDate("2024-02-29 00:00:00"));
}

TEST_F(DateTimeTest, ArithmeticCalendarAndClock) {
    const DateTime d(2024, 2, 28, 22, 0, 0, DateTimeKind::Utc);
    // 22:00 plus 3 hours is 01:00 on 29 February; 1.5 minutes and 2 seconds make it 01:01:32, and
    // one day more reaches 1 March.
    const DateTime later = d.AddHours(3).AddMinutes(1.5).AddSeconds(2).AddDays(1);
    EXPECT_EQ(later.ToRoundTripText(), "2024-03-01T01:01:32Z");
    // 31 days of January, 29 of February and 1 of March.
    EXPECT_EQ(later.DayOfYear(), 61);
    EXPECT_EQ(later.Day(), 1);
    EXPECT_EQ(later.Date().ToRoundTripText(), "2024-03-01T00:00:00Z");
    const TimeSpan span = later - d;
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 3);
    EXPECT_EQ(span.Minutes(), 1);
    EXPECT_EQ(span.Seconds(), 32);
    // Hours() is only the part left after whole days, 3, while TotalHours() covers the whole span:
    // 24 + 3 hours and 92 seconds.
    EXPECT_DOUBLE_EQ(span.TotalHours(), 27 + 92.0 / 3600);
    // The parts of a negative span carry its sign: minus 1 day 3:01:32 has -3 hours, not 20.
    EXPECT_EQ((d - later).Hours(), -3);
    // Comparison ignores the kind.
    EXPECT_EQ(DateTime(d.Ticks(), DateTimeKind::Local), d);
    EXPECT_LT(d, later);
    EXPECT_EQ(DateTime(2024, 12, 31, 0, 0, 0).DayOfYear(), 366);

    EXPECT_EQ(DateTime::UtcNow().ToRoundTripText(), "2024-03-10T12:00:00Z");
    EXPECT_EQ(DateTime::Now().ToRoundTripText(), "2024-03-10T14:00:00+02:00");
    EXPECT_EQ(DateTime::Now().ToUniversalTime().Ticks(), DateTime::UtcNow().Ticks());
    w().simulatedClock()->Jump(3600);
    // The jump moves noon to 13:00, and a second of frames stays within that hour.
    Seconds(1);
    EXPECT_EQ(DateTime::UtcNow().Hour(), 13);
    // Unspecified values count as UTC going local and as local going UTC.
    EXPECT_EQ(DateTime(d.Ticks()).ToLocalTime().Hour(), 0);
    EXPECT_EQ(DateTime(d.Ticks()).ToUniversalTime().Hour(), 20);

    // A result before the first instant becomes 0 ticks and is logged; a date that does not exist
    // also gives 0 ticks.
    EXPECT_EQ(DateTime::MinValue().AddDays(-1).Ticks(), 0);
    EXPECT_TRUE(Logged("out of range"));
    EXPECT_EQ(DateTime(2023, 2, 29, 0, 0, 0).Ticks(), 0);
}

TEST(FormatTest, CompactNumbers) {
    struct Case {
        double n;
        const char* text;
    };
    // Halves round away from zero: 1250 is 1.25K and prints 1.3K, and -3.5 prints -4. The unit is
    // chosen before rounding, so 999.5 prints 1000 and not 1K.
    const Case cases[] = {{0, "0"},         {999, "999"},       {999.5, "1000"}, {1000, "1K"},
                          {1250, "1.3K"},   {1260, "1.3K"},     {1249, "1.2K"},  {1050, "1.1K"},
                          {12500, "12.5K"}, {999949, "999.9K"}, {2000000, "2M"}, {1550000, "1.6M"},
                          {-3.5, "-4"}};
    for (const Case& c : cases) EXPECT_EQ(Format::Compact(c.n), c.text) << c.n;
    EXPECT_EQ(Format::OneDecimal(0.25), "0.3");
    EXPECT_EQ(Format::OneDecimal(-0.25), "-0.3");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(Format::OneDecimal(-0.04), "0");
    EXPECT_EQ(Format::OneDecimal(3.0), "3");
}

}  // namespace
