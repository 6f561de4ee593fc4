#pragma once
// The attribution service's link: connected at start and on every return to the foreground, and
// paid advertisement impressions sent to it as JSON impression records. One instance for the
// whole process; a later copy destroys its own object.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace platform {
class SimulatedAd;
struct AdValue;
}  // namespace platform

class AttributionManager : public engine::Component {
  public:
    static constexpr const char* kStoreType = "GooglePlay";
    static engine::Ref<AttributionManager> instance;
    std::string androidKey, iOSKey;  // the service's application keys (scene settings)
    std::string key;                 // the key in use

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void AttributionConnect();

    // The impression record: ad_unit_id, currency_code, response_id, value_micros,
    // mediation_adapter_class_name, precision_type (in this order). ad may be null (the banner).
    static std::string ImpressionJson(const platform::SimulatedAd* ad, const std::string& unitId,
                                      const platform::AdValue& value);

    static void SendCustomPaidEventForRewarded(const platform::SimulatedAd* ad, const std::string& unitId,
                                               const platform::AdValue& value);
    static void SendCustomPaidEventForInterstitial(const platform::SimulatedAd* ad, const std::string& unitId,
                                                   const platform::AdValue& value);
    static void SendCustomPaidEventForAppOpen(const platform::SimulatedAd* ad, const std::string& unitId,
                                              const platform::AdValue& value);
    static void SendCustomPaidEventForBanner(const platform::SimulatedAd* ad, const std::string& unitId,
                                             const platform::AdValue& value);
    static void SubscribeToRewardedIntersetialPaidEvent(const platform::SimulatedAd* ad,
                                                        const std::string& unitId);
};
