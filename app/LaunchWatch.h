#pragma once
// Watches the launch scene for the headless front end: a line whenever the launch's status text
// changes, and the panel that stops the launch, with what stopped it and what would end it.
#include <optional>
#include <ostream>
#include <string>

#include "engine/Object.h"
#include "engine/World.h"

class SplashSceneLoader;

namespace app {

// Exit codes of a run that the launch could not finish.
enum LaunchExit {
    kExitNoInternet = 3,   // the no-internet panel
    kExitForceUpdate = 4,  // the force-update panel
    kExitRetry = 5,        // the retry panel (sign-in or data sets failed)
    kExitNoStore = 6,      // the device store cannot be opened: nothing would be saved
};

class LaunchWatch {
  public:
    // stopAtPanel false: a panel is told once each time it shows, and the launch waits on it.
    explicit LaunchWatch(bool stopAtPanel = true) : stop_at_panel_(stopAtPanel) {}

    // Prints to out; call after every frame. Returns an exit code once the launch has stopped.
    std::optional<int> AfterFrame(engine::World& world, std::ostream& out);
    bool reachedFarm() const { return reached_farm_; }

  private:
    engine::Ref<SplashSceneLoader> loader_;
    std::string last_status_;
    bool reached_farm_ = false;
    bool stop_at_panel_ = true;
    bool panel_told_ = false;
};

}  // namespace app
