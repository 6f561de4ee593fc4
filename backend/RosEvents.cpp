/*
 * Counts paid impressions and turns them into milestone events. ManualStart fills two lists of
 * rows from stored JSON; HandleEvent adds the impression to totals in PlayerPrefs, then tests both
 * lists against them. Rows of the first list send the accumulated revenue and clear it, rows of
 * the second send a bare name.
 */
#include "backend/RosEvents.h"

#include "backend/PlayerAnalyticsStats.h"
#include "core/BalanceJson.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/services/CloudAnalytics.h"

namespace {

void ReadRow(const balance_json::Json& j, RosEvents::RosEventData& r) {
    balance_json::Get(j, "eventName", r.eventName);
    balance_json::Get(j, "adCount", r.adCount);
    balance_json::Get(j, "dayCount", r.dayCount);
    balance_json::Get(j, "isGreator", r.isGreator);
}

}  // namespace

void RosEvents::ManualStart() {
    data = Data{};
    auto doc = balance_json::Parse(engine::PlayerPrefs::GetString(kDataJson), kDataJson);
    if (!doc) return;
    data.dataListWithRevenue = balance_json::ListMember<RosEventData>(*doc, "dataListWithRevenue", ReadRow);
    data.dataListWithoutRevenue =
        balance_json::ListMember<RosEventData>(*doc, "dataListWithoutRevenue", ReadRow);
}

void RosEvents::HandleEvent(int64_t adValue, const std::string& countryCode) {
    using engine::PlayerPrefs;
    PlayerPrefs::SetInt("AdsShownCount", PlayerPrefs::GetInt("AdsShownCount", 0) + 1);
    // Micros become currency units: 2500 adds 0.0025.
    PlayerPrefs::SetFloat("AdsShownRevenue",
                          PlayerPrefs::GetFloat("AdsShownRevenue", 0.0f) + static_cast<float>(adValue / 1'000'000.0));
    PlayerPrefs::SetInt("CurrentEventDay", PlayerPrefs::GetInt("CurrentEventDay", -1));

    // These values are read once, before anything is sent, so two rows due on the same impression
    // both go out, although the first already stores the day.
    const int e = PlayerPrefs::GetInt("CurrentEventDay", -1);
    const PlayerStats stats = PlayerAnalyticsStats::instance ? PlayerAnalyticsStats::instance->currentStats : PlayerStats{};
    const int d = stats.daysPassed;
    const int s = stats.sessionCount;
    const int n = PlayerPrefs::GetInt("AdsShownCount", 0);
    const float r = PlayerPrefs::GetFloat("AdsShownRevenue", 0.0f);
    auto due = [&](const RosEventData& row) {
        // The stored day starts at -1, so day 0 qualifies; after a send e equals d, and nothing
        // more is due until d grows.
        if (!(e < d && row.dayCount == d)) return false;
        // With adCount 10 a row matches at n = 10; with isGreator it also matches at n = 12.
        return (s == 1 && n == row.adCount) || (row.isGreator && n >= row.adCount) || n == row.adCount;
    };
    auto& cloud = platform::CloudAnalytics::Shared();
    for (const RosEventData& row : data.dataListWithRevenue) {
        if (!due(row)) continue;
        cloud.LogEvent(row.eventName, r, countryCode);
        PlayerPrefs::SetInt("CurrentEventDay", d);
        PlayerPrefs::SetFloat("AdsShownRevenue", 0.0f);
    }
    for (const RosEventData& row : data.dataListWithoutRevenue) {
        if (!due(row)) continue;
        cloud.LogEvent(row.eventName);
        PlayerPrefs::SetInt("CurrentEventDay", d);
    }
}
