#pragma once
// The launch scene (0, "Splash"): the launch controller with its bar, texts and panels, and the
// launch components of the other folders that it calls.
#include <string>

#include "engine/World.h"
#include "platform/net/GameServer.h"

namespace app {

// Names of the interface objects that front ends, scripts and tests press or read.
struct SplashPaths {
    static constexpr const char* kRoot = "SplashCanvas";
    static constexpr const char* kForceUpdateButton = "SplashCanvas/ForceUpdatePopUp/UpdateButton";
    static constexpr const char* kNoInternetButton = "SplashCanvas/NoInternetPopUp/RetryButton";
};

void BuildSplashScene(engine::World& world);

// Where the launch asks for the latest version: baseUrl (the game server's "https://host:7000"),
// or, when it is empty, the embedded loopback server started with these settings.
void UseGameServer(const std::string& baseUrl, const platform::GameServerSettings& embedded);

// Starts the embedded game server when it is the one asked, then the game clock, which asks it
// for its time at once; the clock is kept across scenes, and a second call makes no other.
void StartGameClock(engine::World& world);

}  // namespace app
