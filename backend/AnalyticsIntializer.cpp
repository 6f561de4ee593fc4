/*
 * Both methods forward to GameAnalytics; the component keeps no state.
 */
#include "backend/AnalyticsIntializer.h"

#include "core/GameAnalytics.h"

void AnalyticsIntializer::Awake() {
    GameAnalytics::Initialize();
}

void AnalyticsIntializer::Test() {
    GameAnalytics::NewDesignEvent("test", 4);
}
