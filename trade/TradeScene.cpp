#include "trade/TradeScene.h"

#include "core/GameManager.h"
#include "core/HubLinks.h"
#include "engine/GameObject.h"
#include "trade/BuyManager.h"
#include "trade/PlayerUpgradeManager.h"
#include "trade/UpgradeManager.h"

void BuildTradeScene(engine::World& world, const FarmLayout&, GameManager& hub) {
    HubLinks::buyManagerManualStart = [](GameManager& h) {
        if (auto* c = h.buyManager.get()) c->ManualStart();
    };
    HubLinks::upgradeManagerManualStart = [](GameManager& h) {
        if (auto* c = h.upgradeManager.get()) c->manualStart();
    };
    HubLinks::openSpeedPopUp = [](GameManager& h) {
        if (auto* c = h.playerUpgradeManager.get()) c->openSpeedPopUp();
    };
    hub.buyManager = world.CreateGameObject("BuyManager")->AddComponent<BuyManager>();
    hub.upgradeManager = world.CreateGameObject("UpgradeManager")->AddComponent<UpgradeManager>();
    hub.playerUpgradeManager =
        world.CreateGameObject("PlayerUpgradeManager")->AddComponent<PlayerUpgradeManager>();
}
