/*
 * Connects the attribution service and reports advertisement revenue to it. The first instance is
 * kept across scenes and connects at Start and again whenever the application resumes. The
 * paid-event methods are static and use no instance: they turn the advertisement, its unit id and
 * its value into one JSON text and hand it to the shared service.
 */
#include "backend/AttributionManager.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "platform/ads/AdNetwork.h"
#include "platform/services/AttributionService.h"

engine::Ref<AttributionManager> AttributionManager::instance;

namespace {

void Send(const std::string& json) {
    platform::AttributionService::Shared().TrackAdImpression(json);
}

}  // namespace

void AttributionManager::Awake() {
    // Set before Start runs, since the connection made there uses it.
    key = androidKey;
    if (instance && instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void AttributionManager::Start() {
    if (instance.get() == this) AttributionConnect();
}

void AttributionManager::OnApplicationPause(bool paused) {
    // Only the return to the foreground connects; going to the background does nothing, and a
    // duplicate stays silent.
    if (!paused && instance.get() == this) AttributionConnect();
}

void AttributionManager::AttributionConnect() {
    platform::AttributionService::Shared().Connect(key, kStoreType);
}

std::string AttributionManager::ImpressionJson(const platform::SimulatedAd* ad, const std::string& unitId,
                                               const platform::AdValue& value) {
    // The ordered type writes the keys in the order they are added; the plain json type would sort
    // them by name.
    nlohmann::ordered_json j;
    j["ad_unit_id"] = unitId;
    j["currency_code"] = value.currencyCode;
    // A null advertisement gives an empty response id and adapter name, and the impression is
    // still sent with its value.
    j["response_id"] = ad ? ad->GetResponseInfo().responseId : "";
    // Micros are millionths of the currency unit and go out unconverted: 2500 means 0.0025.
    j["value_micros"] = value.valueMicros;
    j["mediation_adapter_class_name"] = ad ? ad->GetResponseInfo().adapterClassName : "";
    j["precision_type"] = platform::AdValuePrecisionName(value.precision);
    return j.dump();
}

// This and the next three send the same fields. The kind of advertisement is not among them, so
// the unit id is what tells the impressions apart.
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
// Works differently from the methods above: the advertisement is ignored and no JSON is built, as
// the service is subscribed to the unit's impressions instead.
void AttributionManager::SubscribeToRewardedIntersetialPaidEvent(const platform::SimulatedAd*,
                                                                 const std::string& unitId) {
    platform::AttributionService::Shared().SubscribeImpressions("RewardedInterstitial", unitId);
}
