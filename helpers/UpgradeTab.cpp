/*
 * Handles one offer's price display, its progress through several ids and its purchase. Setup
 * recounts the bought ids from the save into counter, and the zone methods rely on that count, so
 * Setup must run before them and again after a purchase. Buying is passed to the upgrade manager,
 * and this component does not change its own state on the way.
 */
#include "helpers/UpgradeTab.h"

#include <cmath>

#include "animals/SheepAreaController.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/NotBuiltYet.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "helpers/HelperPurchasingZone.h"
#include "helpers/HiringWithZones.h"
#include "trade/UpgradeManager.h"

namespace {

// value with one optional decimal, half away from zero ("0.#").
std::string OneDecimal(double value) {
    // Rounding happens once, on whole tenths: 12.46 becomes 125 and prints "12.5", while 12.04
    // becomes 120 and prints "12".
    const long long tenths = std::llround(value * 10.0);
    if (tenths % 10 == 0) return std::to_string(tenths / 10);
    const long long whole = tenths / 10;
    const long long decimal = std::llabs(tenths % 10);
    // For -0.3 the whole part is 0, which would lose the minus sign, so "-0" is written out.
    return (tenths < 0 && whole == 0 ? "-0" : std::to_string(whole)) + "." + std::to_string(decimal);
}

UpgradeManager* Upgrades() {
    auto* gm = GameManager::instance.get();
    return gm ? gm->upgradeManager.get() : nullptr;
}

}  // namespace

// 9999 stays "9999", 12500 gives "12.5k", and 1250000 gives 1.25, which rounds to "1.3M".
std::string UpgradeTab::ConvertCurencyFormat(int price) {
    if (price >= 1000000) return OneDecimal(price / 1000000.0) + "M";
    if (price < 10000) return std::to_string(price);
    return OneDecimal(price / 1000.0) + "k";
}

void UpgradeTab::ManualStart() {
    engine::GameObject* zone = buyComponent.get();
    HiringWithZones* ring = zone ? zone->GetComponent<HiringWithZones>() : nullptr;
    if (zone)
        if (auto* coins = zone->GetComponent<HelperPurchasingZone>()) coins->Setup(buyPrice);
    const bool hired = currentState == states::upgrade;
    // The ring and the coin zone are each optional. A hired tab sets the ring's price to 0.
    if (ring) {
        ring->buyPrice = hired ? 0 : buyPrice;
        if (auto* t = ring->buyText.get()) t->text = hired ? "0" : ConvertCurencyFormat(buyPrice);
    }
    if (auto* dummy = dummyHelper.get()) dummy->SetActive(!hired);
}

int UpgradeTab::Setup() {
    counter = 0;
    auto* save = GameSavedDataManager::Get();
    if (!save) return counter;
    for (UpgradeID id : helperIds) {
        if (save->getUpgradeUnlockStatue(id) != 1) continue;
        // Fillers light up by count, not by id: if only the second id is bought, the first filler
        // lights. There may be fewer fillers than ids.
        if (!fillers.empty() && counter < static_cast<int>(fillers.size()))
            if (auto* f = fillers[static_cast<size_t>(counter)].get()) f->SetActive(true);
        ++counter;
        // Reached only when every id is bought. An empty helperIds never enters the loop, so such
        // a tab is not hidden here.
        if (counter == static_cast<int>(helperIds.size())) {
            if (auto* zone = buyComponent.get()) {
                zone->SetActive(false);
                gameObject().SetActive(false);
            }
            if (upgraded && activeBTN) {
                upgraded->SetActive(true);
                activeBTN->SetActive(false);
                // This id is the tab's own itemID and hides the loop's id of the same name.
                const int id = static_cast<int>(itemID);
                if (id >= 23 && id <= 26)
                    if (auto* c = coop.get()) c->SetActive(false);
            }
        }
    }
    return counter;
}

void UpgradeTab::PositionOfZoneForMilkHelper() {
    NotBuiltYet("UpgradeTab.PositionOfZoneForMilkHelper: the milking area's zone points");
}

void UpgradeTab::PositionOfZoneForSheeringHelper() {
    if (counter == static_cast<int>(helperIds.size())) return;
    auto* gm = GameManager::instance.get();
    SheepAreaController* area = gm ? gm->SheeringAreaController.get() : nullptr;
    // With counter at 1 the tab moves to zonePoints[2]; index 0 is never chosen here.
    const size_t next = static_cast<size_t>(counter + 1);
    if (!area || next >= area->zonePoints.size() || !area->zonePoints[next]) {
        engine::Debug::LogWarning("PositionOfZoneForSheeringHelper: no zone point " + std::to_string(next));
        return;
    }
    transform().set_position(area->zonePoints[next]->position());
}

void UpgradeTab::DisableAndEnableZone() {
    engine::GameObject* zone = buyComponent.get();
    if (!zone) return;
    // A tab without helperIds has 0 of 0 left, so its zone is hidden as well.
    if (counter >= static_cast<int>(helperIds.size())) {
        zone->SetActive(false);
        return;
    }
    zone->SetActive(true);
    if (auto* coins = zone->GetComponent<HelperPurchasingZone>()) coins->Setup(buyPrice);
}

void UpgradeTab::buyUpgrade() {
    if (auto* u = Upgrades())
        u->BuyUpgrade(itemID);
    else
        engine::Debug::LogWarning("UpgradeTab.buyUpgrade: no upgrade manager");
}

void UpgradeTab::buyUpgradeWithAd() {
    if (auto* u = Upgrades())
        u->BuyUpgradeWithAd(itemID);
    else
        engine::Debug::LogWarning("UpgradeTab.buyUpgradeWithAd: no upgrade manager");
}
