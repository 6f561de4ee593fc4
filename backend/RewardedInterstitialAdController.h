#pragma once
// Loads and shows the rewarded interstitial of the commercial break. A loaded ad brings up the
// break's countdown window; its reward runs the action at once; its close restarts the break
// interval. A failed load is not retried.
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace platform {
class SimulatedAd;
}

class RewardedInterstitialAdController : public engine::Component {
  public:
    std::string _adUnitId_android = "brimvale-android-rewarded-interstitial";
    std::string _adUnitId_Ios = "brimvale-ios-rewarded-interstitial";
    std::string _adUnitId = "test-rewarded-interstitial";
    bool loadingEnumCheck = false;

    void LoadAd();
    void ShowAd(std::function<void()> action);
    bool adStatus() const;

    void OnDestroy() override;

  private:
    engine::Routine LoadAdCheckDelay();
    engine::Routine deleyReseter();
    void RegisterEventHandlers();
    std::shared_ptr<platform::SimulatedAd> ad_;
};
