#pragma once
// Loads, shows and reloads the rewarded advertisement. The reward action of a show runs one
// frame after that show's reward event, and never without one. Only the first failed load after
// launch is retried on its own.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Routine.h"

namespace platform {
class SimulatedAd;
}

class RewardedAdController : public engine::Component {
  public:
    std::string _adUnitId_android = "brimvale-android-rewarded";
    std::string _adUnitId_Ios = "brimvale-ios-rewarded";
    std::string _adUnitId = "test-rewarded";  // the unit in use; the test unit until a load chooses

    engine::DateTime adLoadedTime;  // device UTC of the last successful load
    engine::TimeSpan adExpiryDuration = engine::TimeSpan::FromMinutes(20);
    std::function<void(int64_t micros, const std::string& currency)> onAdPaid;  // not set by the game
    bool firstFailed = false;
    bool loadingEnumCheck = false;

    void LoadAd();
    void ShowAd(std::function<void()> action);
    bool adStatus() const;
    bool IsAdExpired() const;
    void CheckAndLoadAdIfExpired();
    const std::shared_ptr<platform::SimulatedAd>& heldAd() const { return ad_; }

    void OnDestroy() override;

  private:
    engine::Routine LoadAdCheckDelay();
    engine::Routine OnLoadedRoutine();
    engine::Routine waitforMainThread(std::function<void()> action);
    engine::Routine deleyReseter();
    void RegisterEventHandlers();
    std::shared_ptr<platform::SimulatedAd> ad_;
};
