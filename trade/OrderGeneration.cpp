/*
 * Produces one order, a product and an amount, for a counter. GenerateOrder tries up to three
 * sources in turn: the sales pusher, the stacks that can be picked from, and the orderable
 * products whose areas are unlocked. One random draw decides which of the first two are tried, and
 * a source that yields nothing falls through to the next. GetOrderAmount then draws the amount
 * from the product's row in the orders list.
 */
#include "trade/OrderGeneration.h"

#include <utility>

#include "core/GameSavedDataManager.h"
#include "engine/Random.h"
#include "farm/StackHandler.h"
#include "trade/ItemPusherToSales.h"

namespace {

// Just a status of exactly 1 counts as unlocked. Without a save manager every area counts as
// locked, which reduces a counter to its single gate product.
bool Unlocked(mapArea area) {
    GameSavedDataManager* saves = GameSavedDataManager::Get("OrderGeneration");
    return saves && saves->GetAreaUnlockStatus(area) == 1;
}

// Per counter: the one product offered until gateArea is unlocked, then the products that need
// an area of their own; every other product is always allowed.
struct Gate {
    mapArea gateArea;
    ItemType onlyProduct;
    std::vector<std::pair<ItemType, mapArea>> needs;
};

const Gate& GateOf(OrderTableNumber table) {
    // The tables are function-local statics, built once and alive until the program ends, so
    // returning a reference to them is valid. At this counter milkBottle is the sole choice until
    // datesArea1 is unlocked; it stays allowed afterwards because it has no entry in needs.
    static const Gate first{mapArea::datesArea1,
                            ItemType::milkBottle,
                            {{ItemType::milkGoat, mapArea::goatsArea1},
                             {ItemType::milkCow, mapArea::cowArea1},
                             {ItemType::date, mapArea::datesArea1},
                             {ItemType::cheese, mapArea::cheeseMachineArea1},
                             {ItemType::olivesOil, mapArea::OlivesArea1}}};
    static const Gate second{mapArea::sheepArea1,
                             ItemType::chickenEgg,
                             {{ItemType::cabage, mapArea::cabbageArea1},
                              {ItemType::wool, mapArea::sheepArea1},
                              {ItemType::ostrichegg, mapArea::ostrichArea1},
                              {ItemType::waterMelon, mapArea::waterMelonArea1},
                              {ItemType::steak, mapArea::huntingArea1}}};
    static const Gate third{mapArea::tomatoArea1,
                            ItemType::tomato,
                            {{ItemType::wheat, mapArea::wheatArea2},
                             {ItemType::tomatoKethup, mapArea::tomatoKetchupMachine},
                             {ItemType::wheatFloor, mapArea::wheatFlourMachine}}};
    switch (table) {
        case OrderTableNumber::second:
            return second;
        case OrderTableNumber::third:
            return third;
        // Any table value other than second or third uses the first counter's rules.
        default:
            return first;
    }
}

}  // namespace

OrderGeneration::OrderGeneration(std::shared_ptr<OrdersList> ordersList,
                                 engine::Ref<ItemPusherToSales> itemPusherToSales,
                                 std::vector<engine::Ref<StackHandler>> sellableStacks,
                                 std::vector<ItemType> orderableTypes, OrderTableNumber table)
    : _ordersList(std::move(ordersList)),
      _itemPusherToSales(itemPusherToSales),
      _sellableStacks(std::move(sellableStacks)),
      _orderableTypes(std::move(orderableTypes)),
      orderTablenumber(table) {}

bool OrderGeneration::IsItemUnlocked(ItemType type) const {
    const Gate& gate = GateOf(orderTablenumber);
    // The gate overrides the per-product areas. At the third counter, with wheatArea2 unlocked but
    // tomatoArea1 still locked, wheat is refused and tomato is the one product allowed.
    if (!Unlocked(gate.gateArea)) return type == gate.onlyProduct;
    for (const auto& [product, area] : gate.needs)
        if (product == type) return Unlocked(area);
    return true;
}

int OrderGeneration::GetOrderAmount(ItemType type) const {
    // The same fixed bounds serve a missing list here and a product without a row below.
    if (!_ordersList) return engine::Random::Range(1, 8);
    const OrdersList& l = *_ordersList;
    OrdersList::OrderData row;
    // A new product needs a case here to get its own bounds; otherwise it silently takes the
    // default ones.
    switch (type) {
        case ItemType::milkBottle:
            row = l.GetCamelData();
            break;
        case ItemType::milkGoat:
            row = l.GetGoatData();
            break;
        case ItemType::milkCow:
            row = l.GetCowData();
            break;
        case ItemType::chickenEgg:
            row = l.GetChickenData();
            break;
        case ItemType::wool:
            row = l.GetSheepData();
            break;
        case ItemType::ostrichegg:
            row = l.GetOstrichData();
            break;
        case ItemType::waterMelon:
            row = l.GetWaterMelonData();
            break;
        case ItemType::date:
            row = l.GetDateData();
            break;
        case ItemType::cheese:
            row = l.GetCheeseData();
            break;
        case ItemType::cabage:
            row = l.GetCabageData();
            break;
        case ItemType::olivesOil:
            row = l.GetOliveOilData();
            break;
        case ItemType::steak:
            row = l.GetSteakData();
            break;
        case ItemType::wheat:
            row = l.GetWheatData();
            break;
        case ItemType::wheatFloor:
            row = l.GetWheatFlourData();
            break;
        case ItemType::tomato:
            row = l.GetTomatorData();
            break;
        case ItemType::tomatoKethup:
            row = l.GetTomatoKetchupData();
            break;
        default:
            return engine::Random::Range(1, 8);
    }
    return engine::Random::Range(row.Min, row.Max);
}

OrderSaveType OrderGeneration::GenerateOrder(ItemType itemToIgnore) {
    // One draw serves both ratios, which act as adjoining bands. With a sale ratio of 30 and a
    // pick ratio of 50, a draw of 10 tries the sales pusher, 60 goes to the stacks and 85 straight
    // to the unlocked products.
    const int r = engine::Random::Range(0, 100);
    // Without an orders list both ratios are 0, so the draw enters neither band. The code inside
    // those bands relies on this when it dereferences _ordersList unchecked.
    const int saleRatio = _ordersList ? _ordersList->saleTableRatio : 0;
    const int pickRatio = _ordersList ? _ordersList->pickTableRatio : 0;
    ItemType type = ItemType::none;
    if (r < saleRatio)
        if (const ItemPusherToSales* pusher = _itemPusherToSales.get())
            type = pusher->GetRandomItemOrder(_ordersList->randomSaleTable, itemToIgnore);
    // The upper bound includes the sale band, so a draw of 10 whose pusher returned none still
    // gets a try at the stacks.
    if (type == ItemType::none && r < saleRatio + pickRatio) {
        // Stacks are filtered by canPick and the ignored product, not by IsItemUnlocked; the
        // unlock rules apply to the last source alone.
        std::vector<StackHandler*> found;
        for (const auto& ref : _sellableStacks)
            if (StackHandler* s = ref.get(); s && s->canPick() && s->storingType != itemToIgnore)
                found.push_back(s);
        // An empty result leaves the type at none and so leads on to the unlocked products. With
        // randomPickTable off, the last matching stack in list order is taken, so the order of
        // _sellableStacks matters.
        if (!found.empty())
            type = _ordersList->randomPickTable ? engine::Random::Pick(found)->storingType
                                                : found.back()->storingType;
    }
    if (type == ItemType::none) {
        std::vector<ItemType> allowed;
        for (ItemType t : _orderableTypes)
            if (t != itemToIgnore && IsItemUnlocked(t)) allowed.push_back(t);
        // When nothing else is allowed, the ignored product is ordered after all. For example, at
        // the first counter with datesArea1 locked and milkBottle ignored, the list is empty and
        // milkBottle comes back.
        type = allowed.empty() ? itemToIgnore : engine::Random::Pick(allowed);
    }
    return {type, GetOrderAmount(type)};
}
