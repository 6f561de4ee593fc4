#pragma once
// The game clock: the game server's UTC time at the last synchronisation plus the device time
// run since. Cooldowns, booster ends, day changes and save stamps all come from it, so moving the
// device's clock or time zone does not move them. Both marks are taken on the device's UTC clock,
// so a daylight-saving or time-zone change never shifts the game clock.
//
// Lives on a kept object (valid in the launch and farm scenes). A second clock destroys its own
// object and sends no request.
#include <functional>
#include <memory>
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
    // One finished GET: ok is false on a connection or HTTP error; body is the response text.
    struct FetchResult {
        bool ok = false;
        std::string body;
    };
    // Sends a GET of url and calls done once, on the main thread. Wired by the game-server
    // client; the clock falls back to device time while none is wired.
    using TextRequest = std::function<void(const std::string& url, std::function<void(FetchResult)> done)>;
    using TimeResultDelegate = std::function<void(engine::DateTime)>;
    using TimeResultWithHoursAndMin = std::function<void(std::string)>;

    static engine::Ref<TimeDifferenceManager> instance;
    // Base URL of the game server (a setting: HTTPS on port 7000 of its host); the endpoint is
    // this followed by "/api/utcDateTime".
    static std::string serverBaseUrl;
    static void SetServerRequest(TextRequest request);

    std::string TimeApiUrl;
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

private:
    static TextRequest& Request();
};
