#pragma once
// Static logging and analytics design events. Design events are colon-separated paths
// ("Area Unlocked:Cow"); they are sent only once the analytics client is initialised, so events
// raised during start-up before that are dropped, not queued.
#include <string>

class Logger {
public:
    Logger() = delete;

    static void Log(const std::string& message);
    static void LogError(const std::string& message);
    static void LogDesignEvent(const std::string& message);
    static void LogDesignEvent(const std::string& eventName, float eventValue);
};
