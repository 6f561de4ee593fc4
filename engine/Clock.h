#pragma once
// The device's clock. Ticks are 100 ns since 0001-01-01T00:00:00 UTC.
// Headless runs and tests use SimulatedClock (a start instant plus the engine's real time, which
// only moves when frames are stepped), so cooldowns and day changes follow --seconds. Terminal
// play uses WallClock.
#include <cstdint>
#include <functional>

namespace engine {

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t UtcTicks() const = 0;
    // Minutes to add to UTC for the device's local time.
    virtual int LocalOffsetMinutes() const = 0;
    // Seconds on a clock that never jumps.
    virtual double MonotonicSeconds() const = 0;
};

class WallClock final : public Clock {
public:
    int64_t UtcTicks() const override;
    int LocalOffsetMinutes() const override;
    double MonotonicSeconds() const override;
};

class SimulatedClock final : public Clock {
public:
    // realtime: the engine's unscaled seconds since start.
    SimulatedClock(int64_t startUtcTicks, std::function<double()> realtime)
        : start_(startUtcTicks), realtime_(std::move(realtime)) {}
    int64_t UtcTicks() const override;
    int LocalOffsetMinutes() const override { return offset_minutes_; }
    double MonotonicSeconds() const override { return realtime_ ? realtime_() : 0.0; }

    // Tests move the device clock forward or back without stepping frames.
    void Jump(double seconds) { jump_ += static_cast<int64_t>(seconds * kTicksPerSecond); }
    void SetUtcTicks(int64_t ticks);
    void SetLocalOffsetMinutes(int minutes) { offset_minutes_ = minutes; }

private:
    int64_t start_;
    int64_t jump_ = 0;
    int offset_minutes_ = 0;
    std::function<double()> realtime_;
};

// Ticks for a calendar instant in UTC (proleptic Gregorian).
int64_t UtcTicksFromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

}  // namespace engine
