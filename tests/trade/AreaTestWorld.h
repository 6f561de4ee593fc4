#pragma once
// The farm scene as the core, farm, animals and trade builders make it (and what MoreScene adds),
// with the area data taken from AreaText() (our authored data set unless a test gives its own),
// past play start.
#include <fstream>
#include <sstream>
#include <string>

#include "animals/AnimalsScene.h"
#include "backend/BackendScene.h"
#include "core/CoreScene.h"
#include "core/FarmLayout.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/InterfaceShellScene.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/input/Input.h"
#include "engine/store/PlayerPrefs.h"
#include "farm/FarmScene.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "tests/core/CoreTestWorld.h"
#include "trade/BuyHandler.h"
#include "trade/BuyManager.h"
#include "trade/BuyWithCoin.h"
#include "trade/TradeScene.h"
#include "trade/UpgradeManager.h"

namespace trade_test {

// One of our authored remote data sets, as the launch caches it.
inline std::string DataSet(const std::string& title) {
    std::ifstream in(FarmLayout::DataFolder() / "titledata" / (title + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
inline std::string AuthoredAreaData() {
    return DataSet("AreasDetailsV5");
}

class AreaTestWorld : public core_test::CoreTestWorld {
  protected:
    void SetUp() override {
        CoreTestWorld::SetUp();
        save = w().CreateGameObject("SaveManager")->AddComponent<GameSavedDataManager>();
        save->data().tutorialSavedData.tutorialCompleted = 1;
        BeforeLoad();
        engine::PlayerPrefs::SetString(BuyManager::AREA_DATA_JSON, AreaText());
        engine::PlayerPrefs::SetString(GameManager::LEVELXP_DATA_JSON,
                                       DataSet(GameManager::LEVELXP_DATA_TITLE_KEY));
        engine::PlayerPrefs::SetString(GameManager::PlayerUpgrades_DATA_JSON,
                                       DataSet(GameManager::PlayerUpgrades_DATA_TITLE_KEY));
        w().RegisterScene(1, "GamePlay", [this](engine::World& world) {
            const FarmLayout layout = FarmLayout::Load();
            const InterfaceShell shell = BuildInterfaceShell(world, layout.Get("cameraRig").position);
            GameManager* h = BuildCoreScene(world, layout);
            h->uiManager = shell.uiManager;
            h->soundManager = shell.soundManager;
            BuildBackendScene(world, layout, *h);
            BuildFarmScene(world, layout, *h);
            BuildAnimalsScene(world, layout, *h);
            BuildTradeScene(world, layout, *h);
            MoreScene(world, layout, *h);
        });
        w().LoadSceneImmediate(1);
        Frames(1);
        hub = GameManager::instance.get();
        ASSERT_NE(hub, nullptr);
        manager = hub->buyManager.get();
        ASSERT_NE(manager, nullptr);
        Seconds(1);  // past play start, where the manager offers the zones
        player = hub->playerController.get();
        engine::Input::Get().ReleaseStick();
    }
    void TearDown() override {
        engine::Input::Get().ReleaseStick();
        CoreTestWorld::TearDown();
    }
    // The area data set the manager reads when it is created.
    virtual std::string AreaText() { return AuthoredAreaData(); }
    // Runs on the fresh save before the farm is built (old saves, coins).
    virtual void BeforeLoad() {}
    // More of the farm, built after the trade builder's part.
    virtual void MoreScene(engine::World&, const FarmLayout&, GameManager&) {}

    BuyHandler& Handler(mapArea area) {
        for (const auto& h : manager->buyHandlers) {
            if (h && h->areaID == area) return *h;
        }
        ADD_FAILURE() << "no handler for area " << static_cast<int>(area);
        return *manager->buyHandlers.front();
    }
    BuyWithCoin& Zone(mapArea area) { return *Handler(area).buyAreaObject; }
    bool Owned(mapArea area) { return save->GetAreaUnlockStatus(area) == 1; }
    bool Offered(mapArea area) {
        BuyWithCoin& z = Zone(area);
        return z.gameObject().activeSelf() && z.canBuy;
    }
    void PutPlayer(engine::Vector3 at) { player->transform().set_position(at); }
    void StandIn(mapArea area) { PutPlayer(Zone(area).transform().position()); }
    void Leave() { PutPlayer({0, 0, -40}); }

    GameSavedDataManager* save = nullptr;
    GameManager* hub = nullptr;
    BuyManager* manager = nullptr;
    PlayerController* player = nullptr;
};

}  // namespace trade_test
