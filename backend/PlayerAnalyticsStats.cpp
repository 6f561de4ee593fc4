#include "backend/PlayerAnalyticsStats.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"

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
    if (userSyncedTheState) return;
    static bool said = false;
    if (said) return;
    said = true;
    engine::Debug::LogWarning(
        "PlayerAnalyticsStats.GetUserStatsData: player statistics are not built yet; nothing is read");
}

void PlayerAnalyticsStats::ResetData() {
    userSyncedTheState = false;
    currentStats = {};
}
