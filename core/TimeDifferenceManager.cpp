/*
 * Keeps a pair of time marks, one from the server and one from the device, and derives the current
 * time from them. Creation claims the shared instance and starts a request; the routine waits for
 * the answer, then replaces both marks and sets the synced flag. Readers add the device time
 * elapsed since the marks to the server mark, or use plain device time until the flag is set.
 * Coming back from a long pause runs the same request again, and the old marks stay in use until
 * it ends.
 */
#include "core/TimeDifferenceManager.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/GameDataApi.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/json/JsonShape.h"
#include "platform/net/HttpClient.h"

using engine::DateTime;
using engine::Debug;

engine::Ref<TimeDifferenceManager> TimeDifferenceManager::instance;

namespace {
constexpr const char* kNotSynced = "Time not yet synchronized. Please wait...";
constexpr const char* kFallback = "Failed to fetch server time, using device time as fallback.";
constexpr double kResyncAfterSeconds = 5 * 60;
}  // namespace

void TimeDifferenceManager::Awake() {
    // The first instance wins; a later one must return before touching the shared reference or the
    // address below.
    if (instance) {
        // A routine cannot start on an object being destroyed: the duplicate asks nothing.
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(&gameObject());
    // The routine reads this address for its request, so it has to be set before the routine
    // starts.
    TimeApiUrl = GameDataApi::resolvedBaseUrl() + "/api/utcDateTime";
    StartRoutine(GetUtcDateTimeFromServer());
}

engine::Routine TimeDifferenceManager::GetUtcDateTimeFromServer() {
    // The answer may outlive this routine (its object destroyed first): it writes to shared state.
    struct Pending {
        bool done = false;
        platform::HttpResponse result;
    };
    // The callback holds its own shared copy, so a late answer still has valid memory to write to.
    auto pending = std::make_shared<Pending>();
    gameObject().world().System<platform::HttpClient>().Get(TimeApiUrl,
                                                            [pending](const platform::HttpResponse& r) {
                                                                // The result is stored before the flag is raised,
                                                                // because the waiting routine reads the result as
                                                                // soon as it sees the flag.
                                                                pending->result = r;
                                                                pending->done = true;
                                                            });
    // A named awaitable: temporaries inside co_await are not safe with every compiler.
    const Pending* state = pending.get();
    engine::WaitUntil answered([state] { return state->done; });
    co_await answered;

    std::optional<DateTime> server;
    // A failed request, a body that is not an object, a missing or non-text "utcTime" and
    // unparsable text all leave the server time empty and end in the fallback below.
    if (pending->result.ok) {
        auto body = engine::json_shape::ParseOutside(pending->result.body, "server time answer");
        if (body.is_object() && body.contains("utcTime") && body["utcTime"].is_string()) {
            ServerTimeResponse response{body["utcTime"].get<std::string>()};
            server = DateTime::TryParseRoundTrip(response.utcTime);
        }
        if (!server) Debug::LogWarning("Server time answer is unreadable");
    }
    if (!server) Debug::LogWarning(kFallback);
    // Both marks are replaced in one step, so readers never see half a pair.
    localTimeAtLastSync = DateTime::UtcNow();
    // Without a server answer both marks are equal, so the clock simply reads as device time. The
    // synced flag is set in that case too, which ends the waiting messages.
    serverTimeAtLastSync = server ? *server : localTimeAtLastSync;
    isTimeSynced = true;
}

DateTime TimeDifferenceManager::GetDateTimeUtcNow() const {
    if (!isTimeSynced) {
        Debug::LogWarning(kNotSynced);
        return DateTime::UtcNow();
    }
    // With a server mark of 12:00, a device mark of 11:50 and a device clock now at 11:55, this
    // gives 12:00 plus 5 minutes, so 12:05.
    return serverTimeAtLastSync + (DateTime::UtcNow() - localTimeAtLastSync);
}

DateTime TimeDifferenceManager::UtcNow() {
    if (instance) return instance->GetDateTimeUtcNow();
    Debug::LogWarning(kNotSynced);
    return DateTime::UtcNow();
}

void TimeDifferenceManager::GetUtcDateTime(const TimeResultDelegate& callback) const {
    DateTime now = GetDateTimeUtcNow();
    if (callback) callback(now);
}

void TimeDifferenceManager::CalculateTimeDifference(const std::string& endTime,
                                                    const TimeResultWithHoursAndMin& callback) const {
    if (!isTimeSynced) {
        Debug::LogWarning(kNotSynced);
        if (callback) callback("Synchronization pending...");
        return;
    }
    auto end = DateTime::TryParseRoundTrip(endTime);
    // The callback is not called for unreadable text, so the caller's display keeps what it had.
    if (!end) {
        Debug::LogWarningf("Unreadable end time \"{}\"; no countdown", endTime);
        return;
    }
    engine::TimeSpan left = end->ToUniversalTime() - GetDateTimeUtcNow();
    std::string text;
    // With 30 hours 20 minutes left the text is "1D 6H"; with 5 hours 7 minutes it is "5H 7M".
    if (left.TotalHours() >= 24)
        text = fmt::format("{}D {}H", left.Days(), left.Hours());
    else
        text = fmt::format("{}H {}M", static_cast<int>(left.TotalHours()), left.Minutes());
    if (callback) callback(text);
}

void TimeDifferenceManager::OnApplicationPause(bool paused) {
    if (paused) {
        lastLocalTimeBeforePause = DateTime::UtcNow();
        return;
    }
    // The absolute value makes a clock set back during the pause count like one set forward. A gap
    // of exactly 300 seconds does not trigger a new request.
    double away = std::fabs((DateTime::UtcNow() - lastLocalTimeBeforePause).TotalSeconds());
    if (away > kResyncAfterSeconds) {
        Debug::Log("Significant system time change detected.");
        StartRoutine(GetUtcDateTimeFromServer());
    }
}
