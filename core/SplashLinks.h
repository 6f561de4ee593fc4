#pragma once
// The calls the launch controller makes into components that live above the core (the backend
// folder) or that this build does not hold yet. The folder that owns a component fills its slot
// when the launch scene is built, so the core never includes a higher folder. A slot that nobody
// filled is logged once when it is first needed.
#include <functional>
#include <optional>
#include <string>

#include "engine/Routine.h"

struct SplashLinks {
    // Replaces GameDataApi.Instance.FetchGameVersion(bundleId, done) when set (tests answer the
    // version request themselves): done gets the answer's body, or nothing when it failed.
    static inline std::function<void(const std::string&, std::function<void(std::optional<std::string>)>)>
        fetchGameVersion;
    // PushNotifications.notificationPermission on its single instance.
    static inline std::function<void()> notificationPermission;
    // PlayerAnalyticsStats.GetUserStatsData on its single instance.
    static inline std::function<void()> getUserStatsData;
    // TitleDataVersionHandler.instance.waitForDownloadingData(): the routine the launch runs on
    // itself, and the handler's AllDataDownloadedFromBackend.
    static inline std::function<engine::Routine()> waitForDownloadingData;
    static inline std::function<bool()> allDataDownloadedFromBackend;
    // Opens an https: address (the store page, the community link, terms, privacy policy).
    static inline std::function<void(const std::string&)> openUrl;

    static void Clear() {
        fetchGameVersion = nullptr;
        notificationPermission = nullptr;
        getUserStatsData = nullptr;
        waitForDownloadingData = nullptr;
        allDataDownloadedFromBackend = nullptr;
        openUrl = nullptr;
    }
};
