/*
 * Passes plain messages straight to the engine's debug log, while design events go to
 * GameAnalytics behind an initialisation check that discards them without a log line.
 */
#include "core/Logger.h"

#include "core/GameAnalytics.h"
#include "engine/Debug.h"

void Logger::Log(const std::string& message) {
    engine::Debug::Log(message);
}
void Logger::LogError(const std::string& message) {
    engine::Debug::LogError(message);
}

void Logger::LogDesignEvent(const std::string& message) {
    if (!GameAnalytics::IsInitialized()) return;
    GameAnalytics::NewDesignEvent(message);
}

void Logger::LogDesignEvent(const std::string& eventName, float eventValue) {
    if (!GameAnalytics::IsInitialized()) return;
    GameAnalytics::NewDesignEvent(eventName, eventValue);
}
