#pragma once
// The launch scene (0, "Splash"): the launch controller with its bar, texts and panels, and the
// launch components of the other folders, with the links the controller calls through.
#include "engine/World.h"

namespace app {

// Names of the interface objects that front ends, scripts and tests press or read.
struct SplashPaths {
    static constexpr const char* kRoot = "SplashCanvas";
    static constexpr const char* kForceUpdateButton = "SplashCanvas/ForceUpdatePopUp/UpdateButton";
    static constexpr const char* kNoInternetButton = "SplashCanvas/NoInternetPopUp/RetryButton";
};

void BuildSplashScene(engine::World& world);

}  // namespace app
