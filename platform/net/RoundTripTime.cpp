/*
 * Splits a tick count into whole days and a remainder, turns the days into a calendar date by
 * integer arithmetic and the remainder into a time of day; negative input is treated as tick 0.
 */
#include "platform/net/RoundTripTime.h"

#include <fmt/format.h>

#include "engine/Clock.h"

namespace platform {

std::string FormatRoundTripUtc(int64_t ticks) {
    if (ticks < 0) ticks = 0;
    constexpr int64_t kTicksPerDay = 86400LL * engine::kTicksPerSecond;
    int64_t days = ticks / kTicksPerDay;
    int64_t rem = ticks % kTicksPerDay;
    // Civil from days (H. Hinnant), shifted from 0001-01-01 to the 0000-03-01 era base.
    int64_t z = days + 306;  // days since 0000-03-01
    int64_t era = z / 146097;
    int64_t doe = z - era * 146097;
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t y = yoe + era * 400;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    int64_t d = doy - (153 * mp + 2) / 5 + 1;
    int64_t m = mp < 10 ? mp + 3 : mp - 9;
    // The computed year starts in March, so January and February belong to the next one. Tick 0
    // gives z 306, mp 10, d 1, m 1 and y 0 raised to 1: 0001-01-01.
    if (m <= 2) ++y;
    int64_t secs = rem / engine::kTicksPerSecond;
    int64_t frac = rem % engine::kTicksPerSecond;
    std::string out =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", y, m, d, secs / 3600, secs / 60 % 60, secs % 60);
    if (frac) {
        // The leading zeros must stay: 500 becomes "0000500", then "00005".
        std::string f = fmt::format("{:07}", frac);
        while (f.back() == '0') f.pop_back();
        out += "." + f;
    }
    return out + "Z";
}

}  // namespace platform
