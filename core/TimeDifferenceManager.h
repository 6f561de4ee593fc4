#pragma once
// The game clock: the game server's UTC time at the last synchronisation plus the device time
// run since. Cooldowns, booster ends, day changes and save stamps all come from it, so moving the
// device's clock or time zone does not move them. Both marks are taken on the device's UTC clock,
// so a daylight-saving or time-zone change never shifts the game clock.
//
// The launch makes it on a kept object, so the farm has the same clock. A second clock destroys
// its own object and sends no request. The time endpoint is the game server's (GameDataApi's
// host setting, else the embedded server).
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class TimeDifferenceManager : public engine::Component {
public:
    // The endpoint's answer.
    struct ServerTimeResponse {
        std::string utcTime;  // round-trip date-time text
    };
    using TimeResultDelegate = std::function<void(engine::DateTime)>;
    using TimeResultWithHoursAndMin = std::function<void(std::string)>;

    static engine::Ref<TimeDifferenceManager> instance;

    std::string TimeApiUrl;  // the game server's base followed by "/api/utcDateTime"
    engine::DateTime serverTimeAtLastSync;
    engine::DateTime localTimeAtLastSync;  // device UTC when that answer was taken
    bool isTimeSynced = false;
    engine::DateTime lastLocalTimeBeforePause;  // device UTC at the last pause; minimum before any

    // The corrected UTC now; device UTC with a warning until the first synchronisation ends.
    engine::DateTime GetDateTimeUtcNow() const;
    void GetUtcDateTime(const TimeResultDelegate& callback) const;
    // "{d}D {h}H" from 24 hours left, else "{h}H {m}M"; "Synchronization pending..." before the
    // first synchronisation. endTime is round-trip text.
    void CalculateTimeDifference(const std::string& endTime, const TimeResultWithHoursAndMin& callback) const;
    engine::Routine GetUtcDateTimeFromServer();

    // The game clock's now through the instance; device UTC with the not-synchronised warning
    // when there is no clock.
    static engine::DateTime UtcNow();

    void Awake() override;
    void OnApplicationPause(bool paused) override;
};
