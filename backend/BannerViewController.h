#pragma once
// The bottom banner at full width: loaded and shown once the tutorial is completed, hidden when
// the save data is reset.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
namespace platform {
class SimulatedBanner;
}

class BannerViewController : public engine::Component {
  public:
    std::string _adUnitId_android = "brimvale-android-banner";
    std::string _adUnitId_Ios = "brimvale-ios-banner";
    std::string _adUnitId = "test-banner";
    engine::Ref<engine::GameObject> AdLoadedStatus, closeBtn, bannerCross;  // scene objects

    void LoadAd();
    void CreateBannerView();
    void ShowAd();
    void HideAd();
    void DestroyAd();
    platform::SimulatedBanner* view() const { return view_.get(); }

    void OnDestroy() override;

  private:
    std::shared_ptr<platform::SimulatedBanner> view_;
};
