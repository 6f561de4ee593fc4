#pragma once
// The simulated services' settings, read from one JSON object (the settings file's "platform"
// member, or a test's text). Missing members keep their defaults; a member of the wrong type keeps
// its default with a log line. Layout:
//   {"offline": false, "gameServerBaseUrl": "",
//    "backend": {"latencySeconds": 0.1, "countryCode": "US", "titleDataDir": "data/titledata",
//                "forcedErrors": {"LinkApple": 1184}},
//    "social": {"latencySeconds": 0.1, "answers": [{"answer": "user", "user": "fb-1"}]},
//    "gamesService": {"latencySeconds": 0.1, "answers": [...]}, "apple": {"answers": [...]},
//    "gameServer": {"bundleId": "...", "latestVersion": "...", "clockAheadSeconds": 0, ...},
//    "ads": {...} (see AdNetworkSettings), "notifications": {...} (see LocalNotificationSettings),
//    "analytics": {"remoteValues": {"PlayerUpgrades": "1"}},
//    "messaging": {"available": true, "token": "...", "latencySeconds": 0.2},
//    "review": {"requestError": "", "launchError": "", "latencySeconds": 0.2}}
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/ads/AdNetwork.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/identity/AppleSignIn.h"
#include "platform/identity/GamesService.h"
#include "platform/identity/SocialSdk.h"
#include "platform/net/GameServer.h"
#include "platform/notify/LocalNotifications.h"
#include "platform/services/CloudMessaging.h"
#include "platform/services/ReviewService.h"

namespace platform {

struct PlatformSettings {
    // The launch applies these two: Reachability::SetOffline and the game-server client's base URL.
    bool offline = false;
    std::string gameServerBaseUrl;  // empty: the embedded loopback server
    EmbeddedBackendSettings backend;
    SocialSdkSettings social;
    GamesServiceSettings gamesService;
    AppleSignInSettings apple;
    GameServerSettings gameServer;
    AdNetworkSettings ads;  // applied with AdNetwork::Configure
    LocalNotificationSettings notifications;  // applied with LocalNotifications::Configure
    // The analytics service's remote configuration values, by key.
    std::map<std::string, std::string> remoteValues = {{"PlayerUpgrades", "1"}};
    CloudMessagingSettings messaging;
    ReviewSettings review;

    static PlatformSettings FromJson(const nlohmann::json& j);
    // A missing file gives the defaults; an unreadable one the defaults with a log line.
    static PlatformSettings FromFile(const std::filesystem::path& path);
};

}  // namespace platform
