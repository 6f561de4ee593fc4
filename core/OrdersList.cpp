/*
 * Supplies the bounds of order amounts per product from JSON text cached in the player
 * preferences. AssignData parses the text into detailsAboutOrders and then copies it member by
 * member into the asset's own fields, which are the ones the getters read. The animal getters turn
 * the number of unlocked areas into a row index, while the getters for other goods use the first
 * row. Before AssignData has run, the getters answer from whatever the asset's lists already hold.
 */
#include "core/OrdersList.h"

#include "core/BalanceJson.h"

#include <initializer_list>
#include <string>

#include "core/GameSavedDataManager.h"
#include "engine/Debug.h"
#include "engine/store/PlayerPrefs.h"

namespace {

using balance_json::Get;
using balance_json::ListMember;

// Counts the areas whose status is exactly 1, whichever they are: with area 3 open and area 2
// closed the result is still 1. Without save data it is 0, which selects the first row.
int UnlockedCount(std::initializer_list<mapArea> areas) {
    GameSavedDataManager* saves = GameSavedDataManager::Get("OrdersList");
    int n = 0;
    if (saves)
        for (mapArea a : areas) n += saves->GetAreaUnlockStatus(a) == 1 ? 1 : 0;
    return n;
}

// The tier must not be negative, because the cast to size_t would make it a huge index; the
// getters pass a count or 0. With three rows, tiers 0 to 2 take their own row and tier 3 gets the
// one at index 2. The name serves only the log lines.
OrdersList::OrderData Row(const std::vector<OrdersList::OrderData>& list, int tier, const char* name) {
    if (list.empty()) {
        engine::Debug::LogErrorf("Orders: {} has no rows; the default order size is used", name);
        // The member defaults apply here: Min 2, Max 5.
        return {};
    }
    if (tier >= static_cast<int>(list.size())) {
        engine::Debug::LogErrorf("Orders: {} has no row for tier {}; its last row is used", name, tier);
        return list.back();
    }
    return list[static_cast<size_t>(tier)];
}

}  // namespace

void OrdersList::OrderData::Read(const balance_json::Json& j, OrderData& r) {
    Get(j, "Min", r.Min);
    Get(j, "Max", r.Max);
}

// The keys repeat the field names, odd spellings included. Changing one here without changing the
// stored data would cut that list off from its rows.
void OrdersList::OrdersDetails::Read(const balance_json::Json& j, OrdersDetails& r) {
    auto list = [&](const char* name) { return ListMember<OrderData>(j, name, OrderData::Read); };
    r.CamelOderDataList = list("CamelOderDataList");
    r.GoatOderDataList = list("GoatOderDataList");
    r.CowOderDataList = list("CowOderDataList");
    r.SheepOderDataList = list("SheepOderDataList");
    r.ChickenOderDataList = list("ChickenOderDataList");
    r.OstrichOderDataList = list("OstrichOderDataList");
    r.WaterMelonOderDataList = list("WaterMelonOderDataList");
    r.CheeseOderDataList = list("CheeseOderDataList");
    r.CabageOderDataList = list("CabageOderDataList");
    r.OliveOilOderDataList = list("OliveOilOderDataList");
    r.SteakOderDataList = list("SteakOderDataList");
    r.DateOderDataList = list("DateOderDataList");
    r.WheatOderDataList = list("WheatOderDataList");
    r.TomatoOderDataList = list("TomatoOderDataList");
    r.TomatoKetchupOderDataList = list("TomatoKetchupOderDataList");
    r.WheatFlourOderDataList = list("WheatFlourOderDataList");
    Get(j, "saleTableRatio", r.saleTableRatio);
    Get(j, "pickTableRatio", r.pickTableRatio);
    Get(j, "randomSaleTable", r.randomSaleTable);
    Get(j, "randomPickTable", r.randomPickTable);
    Get(j, "timeToWaitForCustomers", r.timeToWaitForCustomers);
}

void OrdersList::AssignData() {
    // Reset first, so that after a failed parse the copies below put empty lists and zeros into
    // the asset instead of rows from an earlier call.
    detailsAboutOrders = OrdersDetails{};
    std::string text = engine::PlayerPrefs::GetString(Order_Details_DATA_JSON);
    if (auto doc = balance_json::Parse(text, Order_Details_DATA_JSON))
        OrdersDetails::Read(*doc, detailsAboutOrders);
    // The record and the asset hold separate copies. A new field needs a line in
    // OrdersDetails::Read and another here, or the asset keeps its default.
    const OrdersDetails& d = detailsAboutOrders;
    CamelOderDataList = d.CamelOderDataList;
    GoatOderDataList = d.GoatOderDataList;
    CowOderDataList = d.CowOderDataList;
    SheepOderDataList = d.SheepOderDataList;
    ChickenOderDataList = d.ChickenOderDataList;
    OstrichOderDataList = d.OstrichOderDataList;
    WaterMelonOderDataList = d.WaterMelonOderDataList;
    CheeseOderDataList = d.CheeseOderDataList;
    CabageOderDataList = d.CabageOderDataList;
    OliveOilOderDataList = d.OliveOilOderDataList;
    SteakOderDataList = d.SteakOderDataList;
    DateOderDataList = d.DateOderDataList;
    WheatOderDataList = d.WheatOderDataList;
    TomatoOderDataList = d.TomatoOderDataList;
    TomatoKetchupOderDataList = d.TomatoKetchupOderDataList;
    WheatFlourOderDataList = d.WheatFlourOderDataList;
    saleTableRatio = d.saleTableRatio;
    pickTableRatio = d.pickTableRatio;
    randomSaleTable = d.randomSaleTable;
    randomPickTable = d.randomPickTable;
    timeToWaitForCustomers = d.timeToWaitForCustomers;
}

OrdersList::OrderData OrdersList::GetCamelData() const {
    // Four areas are counted, so tiers run from 0 to 4 and a full list has five rows.
    int tier = UnlockedCount(
        {mapArea::shCamelArea2, mapArea::shCamelArea3, mapArea::shCamelArea4, mapArea::shCamelArea5});
    return Row(CamelOderDataList, tier, "CamelOderDataList");
}
OrdersList::OrderData OrdersList::GetGoatData() const {
    // Two areas give tiers 0 to 2, so three rows cover them; the cow list works the same way.
    return Row(GoatOderDataList, UnlockedCount({mapArea::goatsArea2, mapArea::goatsArea3}),
               "GoatOderDataList");
}
OrdersList::OrderData OrdersList::GetCowData() const {
    return Row(CowOderDataList, UnlockedCount({mapArea::cowArea2, mapArea::cowArea3}), "CowOderDataList");
}
OrdersList::OrderData OrdersList::GetChickenData() const {
    // Three areas give tiers 0 to 3, so four rows are needed, as for sheep and ostriches below.
    int tier = UnlockedCount({mapArea::chickenArea2, mapArea::chickenArea3, mapArea::chickenArea4});
    return Row(ChickenOderDataList, tier, "ChickenOderDataList");
}
OrdersList::OrderData OrdersList::GetSheepData() const {
    int tier = UnlockedCount({mapArea::sheepArea2, mapArea::sheepArea3, mapArea::sheepArea4});
    return Row(SheepOderDataList, tier, "SheepOderDataList");
}
OrdersList::OrderData OrdersList::GetOstrichData() const {
    int tier = UnlockedCount({mapArea::ostrichArea2, mapArea::ostrichArea3, mapArea::ostrichArea4});
    return Row(OstrichOderDataList, tier, "OstrichOderDataList");
}
OrdersList::OrderData OrdersList::GetWaterMelonData() const {
    // No areas are counted for this product or for those below, so further rows in their lists
    // have no effect on the result.
    return Row(WaterMelonOderDataList, 0, "WaterMelonOderDataList");
}
OrdersList::OrderData OrdersList::GetDateData() const {
    return Row(DateOderDataList, 0, "DateOderDataList");
}
OrdersList::OrderData OrdersList::GetCheeseData() const {
    return Row(CheeseOderDataList, 0, "CheeseOderDataList");
}
OrdersList::OrderData OrdersList::GetCabageData() const {
    return Row(CabageOderDataList, 0, "CabageOderDataList");
}
OrdersList::OrderData OrdersList::GetOliveOilData() const {
    return Row(OliveOilOderDataList, 0, "OliveOilOderDataList");
}
OrdersList::OrderData OrdersList::GetSteakData() const {
    return Row(SteakOderDataList, 0, "SteakOderDataList");
}
OrdersList::OrderData OrdersList::GetWheatData() const {
    return Row(WheatOderDataList, 0, "WheatOderDataList");
}
OrdersList::OrderData OrdersList::GetWheatFlourData() const {
    return Row(WheatFlourOderDataList, 0, "WheatFlourOderDataList");
}
OrdersList::OrderData OrdersList::GetTomatorData() const {
    return Row(TomatoOderDataList, 0, "TomatoOderDataList");
}
OrdersList::OrderData OrdersList::GetTomatoKetchupData() const {
    return Row(TomatoKetchupOderDataList, 0, "TomatoKetchupOderDataList");
}
