/*
 * Counts a launch by reading the stored record, changing it in memory and writing it back whole.
 * GetUserStatsData starts the read, OnStatsData turns the answer into currentStats and repairs it,
 * and UpdateAnalytics counts and uploads. Two flags keep the count to one per launch: requesting_
 * while the read is under way, userSyncedTheState afterwards.
 */
#include "backend/PlayerAnalyticsStats.h"

#include "backend/BackendAuthService.h"
#include "backend/BackendFacilities.h"
#include "core/TimeDifferenceManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/json/Json.h"
#include "platform/backend/BackendClient.h"

engine::Ref<PlayerAnalyticsStats> PlayerAnalyticsStats::instance;

void PlayerAnalyticsStats::Start() {
    if (instance && instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void PlayerAnalyticsStats::GetUserStatsData() {
    if (userSyncedTheState || requesting_) return;
    requesting_ = true;
    engine::Ref<PlayerAnalyticsStats> self(this);
    BackendFacilities::client().GetUserData(
        BackendAuthService::BackendId, {kKey},
        [self](const std::map<std::string, platform::UserDataRecord>& data) {
            PlayerAnalyticsStats* stats = self.get();
            if (!stats) return;
            stats->requesting_ = false;
            auto it = data.find(kKey);
            // A missing key passes null, which means a player with no record yet and is not
            // reported as an error.
            stats->OnStatsData(it == data.end() ? nullptr : &it->second.value);
        },
        [self](const platform::BackendError& e) {
            // A failed read clears only the request flag, so a later call can try again and
            // nothing has been counted.
            if (PlayerAnalyticsStats* stats = self.get()) stats->requesting_ = false;
            engine::Debug::LogError("Got error retrieving user analytics data: " + e.report);
        });
}

void PlayerAnalyticsStats::OnStatsData(const std::string* text) {
    const std::string today = TimeDifferenceManager::UtcNow().ToDateText();
    currentStats = {};
    if (text) {
        // Parsed into a separate record, so a failed read cannot leave half-filled counts in
        // currentStats.
        PlayerStats read;
        if (engine::Json::Read(*text, read, kKey))
            currentStats = read;
        else
            engine::Debug::LogWarning("PlayerAnalyticsStats: the stored record cannot be read; counting starts anew");
    }
    // A first-play date that cannot be read is repaired from the last played day, else today.
    if (!engine::DateTime::TryParseDate(currentStats.firstTimePlayedDate)) {
        if (text)
            engine::Debug::LogWarningf("PlayerAnalyticsStats: first play date \"{}\" is unreadable; repaired",
                                       currentStats.firstTimePlayedDate);
        currentStats.firstTimePlayedDate =
            engine::DateTime::TryParseDate(currentStats.lastPlayedDate) ? currentStats.lastPlayedDate : today;
    }
    UpdateAnalytics();
}

void PlayerAnalyticsStats::UpdateAnalytics() {
    currentStats.sessionCount += 1;
    const engine::DateTime now = TimeDifferenceManager::UtcNow();
    const std::string today = now.ToDateText();
    // First day the 1st and today the 4th gives 3; on the first day itself it is 0.
    if (auto first = engine::DateTime::TryParseDate(currentStats.firstTimePlayedDate))
        if (auto day = engine::DateTime::TryParseDate(today)) currentStats.daysPassed = (*day - *first).Days();
    // A second launch on the same day raises sessionCount but not noOfDaysPlayed.
    if (today != currentStats.lastPlayedDate) {
        currentStats.lastPlayedDate = today;
        currentStats.noOfDaysPlayed += 1;
    }
    UpdateStatsOnBackend();
    // Set once the upload is handed over, without waiting for its answer.
    userSyncedTheState = true;
}

void PlayerAnalyticsStats::UpdateStatsOnBackend() {
    BackendFacilities::client().UpdateUserData(
        {{kKey, engine::Json::Write(currentStats)}},
        [](const platform::Empty&) { engine::Debug::Log("Player analytics stats updated"); },
        [](const platform::BackendError& e) {
            engine::Debug::LogError("Player analytics stats not updated: " + e.report);
        });
}

void PlayerAnalyticsStats::ResetData() {
    userSyncedTheState = false;
    currentStats = {};
}
