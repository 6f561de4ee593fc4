#pragma once
// The playable characters' upgrades: speed, stack capacity and herd size, one level each per
// character (0 to 5). Sells the next level for coins or grants it after a rewarded advertisement,
// fills the upgrade panel and has the hub apply the levels. Every caller passes hadi.
#include "core/PlayerNames.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}

class PlayerUpgradeManager : public engine::Component {
public:
    engine::Ref<engine::Text> currentSpeedtxt, currentCapacitytxt, currentHerdingtxt;
    engine::Ref<engine::Text> upgradeSpeedtxt, upgradeCapacitytxt, upgradeHerdingtxt;
    engine::Ref<engine::GameObject> speedArrow, stackingArrow, herdingArrow;
    engine::Ref<engine::GameObject> upgradeSpeedButton, upgradeCapacityButton, upgradeHerdingButton;
    engine::Ref<engine::GameObject> upgradeSpeedWithAdButton, upgradeCapacityWithAdButton, upgradeHerdingWithAdButton;
    engine::Ref<engine::GameObject> maxSpeedButton, maxCapacityButton, maxHerdingButton;
    engine::Ref<engine::Text> maxSpeed, maxCapacity, maxHerding;
    engine::Ref<engine::Image> speedFiller, capacityFiller, herdingFiller;
    engine::Ref<engine::Text> speedCoinText, CapacityCoinText, HerdingCoinText;

    void Start() override;

    void updatePanel(PlayerNames p);
    void upgradeSpeed(PlayerNames p);
    void upgradeCapacity(PlayerNames p);
    void upgradeHerding(PlayerNames p);
    void upgradeSpeedWithAd();
    void upgradeCapacityWithAd();
    void upgradeHerdingWithAd();
    void afteradSpeed();
    void afteradCapacity();
    void afteradHerding();
    // The tutorial's free speed button: raises the legacy speed level the hub moves into hadi's.
    void upgradefreeSpeed();
    // Kept for its callers at play and tutorial start; it opens nothing.
    void openSpeedPopUp() {}
};
