#pragma once
// The attribution service's link: paid advertisement impressions go to it as JSON impression
// records. Only the paid-event operations are here; the attribution service itself is not in
// this build, so each record is logged once as not sent.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace platform {
class SimulatedAd;
struct AdValue;
}  // namespace platform

class AttributionManager : public engine::Component {
  public:
    static engine::Ref<AttributionManager> instance;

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
