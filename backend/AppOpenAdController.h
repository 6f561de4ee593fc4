#pragma once
// The app-open advertisement (off in our scene) and the application-state listener: going to the
// background pauses the break clock; coming back after the tutorial, outside the launch scene,
// resumes it and reloads an expired rewarded advertisement.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/Routine.h"

namespace platform {
class AdNetwork;
class SimulatedAd;
enum class AppState;
}  // namespace platform

class AppOpenAdController : public engine::Component {
  public:
    std::string _adUnitId_android = "brimvale-android-app-open";
    std::string _adUnitId_Ios = "brimvale-ios-app-open";
    std::string _adUnitId = "test-app-open";
    engine::TimeSpan TIMEOUT = engine::TimeSpan::FromHours(4);
    engine::DateTime _expireTime;  // device local time

    void LoadAd();
    void ShowAd();
    void OnAppStateChanged(platform::AppState state);

    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Routine ShownEvent(bool shown);
    void RegisterEventHandlers();
    std::shared_ptr<platform::SimulatedAd> ad_;
    engine::EventToken stateToken_ = 0;
    platform::AdNetwork* subscribedTo_ = nullptr;  // kept for the process by the network
};
