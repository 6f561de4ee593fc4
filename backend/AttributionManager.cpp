#include "backend/AttributionManager.h"

#include <nlohmann/json.hpp>

#include "core/NotBuiltYet.h"
#include "platform/ads/AdNetwork.h"

engine::Ref<AttributionManager> AttributionManager::instance;

namespace {

void Send(const std::string& json) {
    (void)json;
    NotBuiltYet("AttributionManager: the attribution service's impression call");
}

}  // namespace

std::string AttributionManager::ImpressionJson(const platform::SimulatedAd* ad, const std::string& unitId,
                                               const platform::AdValue& value) {
    nlohmann::ordered_json j;
    j["ad_unit_id"] = unitId;
    j["currency_code"] = value.currencyCode;
    j["response_id"] = ad ? ad->GetResponseInfo().responseId : "";
    j["value_micros"] = value.valueMicros;
    j["mediation_adapter_class_name"] = ad ? ad->GetResponseInfo().adapterClassName : "";
    j["precision_type"] = platform::AdValuePrecisionName(value.precision);
    return j.dump();
}

void AttributionManager::SendCustomPaidEventForRewarded(const platform::SimulatedAd* ad,
                                                        const std::string& unitId,
                                                        const platform::AdValue& value) {
    Send(ImpressionJson(ad, unitId, value));
}
void AttributionManager::SendCustomPaidEventForInterstitial(const platform::SimulatedAd* ad,
                                                            const std::string& unitId,
                                                            const platform::AdValue& value) {
    Send(ImpressionJson(ad, unitId, value));
}
void AttributionManager::SendCustomPaidEventForAppOpen(const platform::SimulatedAd* ad,
                                                       const std::string& unitId,
                                                       const platform::AdValue& value) {
    Send(ImpressionJson(ad, unitId, value));
}
void AttributionManager::SendCustomPaidEventForBanner(const platform::SimulatedAd* ad,
                                                      const std::string& unitId,
                                                      const platform::AdValue& value) {
    Send(ImpressionJson(ad, unitId, value));
}
void AttributionManager::SubscribeToRewardedIntersetialPaidEvent(const platform::SimulatedAd*,
                                                                 const std::string&) {
    NotBuiltYet("AttributionManager: the attribution service's impression subscription");
}
