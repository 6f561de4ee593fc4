#include "backend/RosEvents.h"

#include "core/BalanceJson.h"
#include "engine/store/PlayerPrefs.h"

namespace {

void ReadRow(const balance_json::Json& j, RosEvents::RosEventData& r) {
    balance_json::Get(j, "eventName", r.eventName);
    balance_json::Get(j, "adCount", r.adCount);
    balance_json::Get(j, "dayCount", r.dayCount);
    balance_json::Get(j, "isGreator", r.isGreator);
}

}  // namespace

void RosEvents::ManualStart() {
    data = Data{};
    auto doc = balance_json::Parse(engine::PlayerPrefs::GetString(kDataJson), kDataJson);
    if (!doc) return;
    data.dataListWithRevenue = balance_json::ListMember<RosEventData>(*doc, "dataListWithRevenue", ReadRow);
    data.dataListWithoutRevenue =
        balance_json::ListMember<RosEventData>(*doc, "dataListWithoutRevenue", ReadRow);
}
