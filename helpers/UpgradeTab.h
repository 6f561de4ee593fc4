#pragma once
// One hire or upgrade offer standing in the farm: the upgrade it sells, its price, its state, the
// floor zone that buys it and the waiting dummy of the helper. Multi-step tabs (milking and
// shearing helpers, storage, silo, coops) sell the ids of helperIds one after another.
#include <string>
#include <vector>

#include "core/UpgradeID.h"
#include "engine/Component.h"
#include "engine/Object.h"

class AdjustLocalizedText;
namespace engine {
class GameObject;
class SpriteRenderer;
class Text;
}  // namespace engine

class UpgradeTab : public engine::Component {
public:
    enum class states { hire = 0, upgrade = 1 };

    UpgradeID itemID = UpgradeID::fenceVisual1;  // for a helper tab the kind's hire id
    int buyPrice = 0;                            // coins, shown and charged by the buy component
    states currentState = states::hire;
    std::vector<UpgradeID> helperIds;                     // multi-step tab: ids sold in order
    std::vector<engine::Ref<engine::GameObject>> fillers;  // one marker per id of helperIds
    int counter = 0;                                      // bought ids of helperIds, as last counted
    engine::Ref<engine::GameObject> buyComponent;         // carries the ring and/or the coin zone
    engine::Ref<engine::GameObject> dummyHelper;          // optional
    engine::Ref<engine::SpriteRenderer> iconImage;
    engine::Ref<AdjustLocalizedText> text;                // the caption
    engine::Ref<engine::GameObject> upgraded, activeBTN;  // optional
    engine::Ref<engine::GameObject> coop;
    engine::Ref<engine::Text> itemPriceActive, xpRewardText;

    // Prices the buy component and shows the dummy while not hired.
    void ManualStart();
    // Counts the bought ids of helperIds and lights their fillers; hides a finished tab.
    int Setup();
    // Moves a multi-step tab onto the next free milking or shearing station.
    void PositionOfZoneForMilkHelper();
    void PositionOfZoneForSheeringHelper();
    // Shows the buy component while ids remain (re-priced), else hides it.
    void DisableAndEnableZone();
    // Buys itemID for coins.
    void buyUpgrade();
    // Grants itemID without charging (the price was settled elsewhere); two names, one operation.
    void buyUpgradeWithAd();
    void WithAd() { buyUpgradeWithAd(); }

    // Hire-tab price text: below 10,000 the integer, then "12.5k", from 1,000,000 "2M" (one
    // optional decimal, half away from zero).
    static std::string ConvertCurencyFormat(int price);
};
