/*
 * Records each call twice, in a list in memory and as a journal line, and gives no answer back. A
 * single static instance holds both, so Reset clears it by hand rather than building a new one.
 */
#include "platform/services/AttributionService.h"

#include "engine/AppPaths.h"

namespace platform {

AttributionService::AttributionService() : journal_(engine::AppPaths::stateDir() / "attribution-journal.jsonl") {}

AttributionService& AttributionService::Shared() {
    static AttributionService a;
    return a;
}

void AttributionService::Reset() {
    AttributionService& a = Shared();
    a.connections_ = 0;
    a.calls_.clear();
    // The state folder is asked for again, since the constructor read it only once, at first use.
    a.journal_.SetPath(engine::AppPaths::stateDir() / "attribution-journal.jsonl");
}

void AttributionService::Connect(const std::string& appKey, const std::string& storeType) {
    ++connections_;
    calls_.push_back({"Connect", appKey + " " + storeType});
    journal_.Append({{"call", "Connect"}, {"appKey", appKey}, {"storeType", storeType}});
}

void AttributionService::TrackAdImpression(const std::string& impressionJson) {
    calls_.push_back({"TrackAdImpression", impressionJson});
    journal_.Append({{"call", "TrackAdImpression"},
                     {"impression", nlohmann::ordered_json::parse(impressionJson, nullptr, false)}});
}

void AttributionService::SubscribeImpressions(const std::string& kind, const std::string& unitId) {
    // The unit id goes to the journal line only.
    calls_.push_back({"Subscribe", kind});
    journal_.Append({{"call", "Subscribe"}, {"kind", kind}, {"unitId", unitId}});
}

}  // namespace platform
