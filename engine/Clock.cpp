/*
 * Supplies time in 100 ns ticks from the system clock or from a simulated one, plus a calendar
 * conversion to the same scale.
 */
#include "engine/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

int64_t WallClock::UtcTicks() const {
    using namespace std::chrono;
    auto ns = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return kUnixEpochTicks + ns / 100;
}

int WallClock::LocalOffsetMinutes() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC with daylight saving included: 19800 gives 330.
    return static_cast<int>(local.tm_gmtoff / 60);
}

double WallClock::MonotonicSeconds() const {
    using namespace std::chrono;
    // The starting point is arbitrary, so only differences between readings mean anything.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int64_t SimulatedClock::UtcTicks() const {
    double rt = realtime_ ? realtime_() : 0.0;
    return start_ + jump_ + static_cast<int64_t>(rt * kTicksPerSecond);
}

// Shifts by the difference, so simulated time runs on from the new instant.
void SimulatedClock::SetUtcTicks(int64_t ticks) { jump_ += ticks - UtcTicks(); }

int64_t UtcTicksFromCivil(int y, int m, int d, int hh, int mm, int ss) {
    // Days from civil (H. Hinnant's algorithm), then shift to year 1.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Years here begin in March, which puts the leap day last. For 1970-01-01: era 4, yoe 369, doy
    // 306, doe 135080, and 584388 + 135080 - 719468 = 0 days.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t days_since_unix = era * 146097 + doe - 719468;
    const int64_t secs = days_since_unix * 86400 + hh * 3600 + mm * 60 + ss;
    return kUnixEpochTicks + secs * kTicksPerSecond;
}

}  // namespace engine
