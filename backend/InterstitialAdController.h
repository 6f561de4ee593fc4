#pragma once
// Loads and shows the interstitial (off in our scene: nothing in the game shows one). A loaded
// ad brings up the break's countdown window; its close restarts the break interval.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace platform {
class SimulatedAd;
}

class InterstitialAdController : public engine::Component {
  public:
    std::string _adUnitId_android = "brimvale-android-interstitial";
    std::string _adUnitId_Ios = "brimvale-ios-interstitial";
    std::string _adUnitId = "test-interstitial";
    std::function<void(int64_t micros, const std::string& currency)> onAdPaid;
    bool loadingEnumCheck = false;

    void LoadAd();
    void ShowAd();
    bool adStatus() const;

    void OnDestroy() override;

  private:
    engine::Routine LoadedEvent();
    engine::Routine deleyReseter();
    void RegisterEventHandlers();
    std::shared_ptr<platform::SimulatedAd> ad_;
};
