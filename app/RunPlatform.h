#pragma once
// The simulated platform of one headless run, from the data folder's "platform-settings.json"
// (platform/PlatformSettings.h; a missing file gives the defaults): the offline switch, the
// embedded backend service with its own settings, the game server the launch asks, and the
// analytics journal ("analytics-journal.jsonl" in the state folder).
#include <memory>

namespace platform {
class EmbeddedBackend;
}

namespace app {

class RunPlatform {
  public:
    RunPlatform();
    ~RunPlatform();
    RunPlatform(const RunPlatform&) = delete;
    RunPlatform& operator=(const RunPlatform&) = delete;

  private:
    std::unique_ptr<platform::EmbeddedBackend> backend_;
};

}  // namespace app
