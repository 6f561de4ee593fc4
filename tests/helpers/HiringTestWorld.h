/*
 * Brings up a running farm scene for tests of hiring. SetUp first fills PlayerPrefs with the
 * helper and upgrade tables and creates the save manager, then gives BeforeLoad its turn, and then
 * registers scene 1 and loads it, so the builders start from stored state. After one simulated
 * second the managers are read from GameManager::instance into plain pointers that the test bodies
 * use. TearDown releases the shared input stick before the base class takes the world down.
 */
#pragma once
// The farm scene as the core, farm, animals, trade and helpers builders make it, on fresh
// in-memory stores with a save manager, the authored helper and upgrade tables cached, and
// helpers to stand the player on hire zones.
#include <fstream>
#include <sstream>
#include <string>

#include "animals/AnimalsScene.h"
#include "core/CoreScene.h"
#include "core/FarmLayout.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/InterfaceShellScene.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/store/PlayerPrefs.h"
#include "farm/FarmScene.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "helpers/HelperManager.h"
#include "helpers/HelperUpgradeManager.h"
#include "helpers/HelpersScene.h"
#include "tests/core/CoreTestWorld.h"
#include "trade/TradeScene.h"
#include "trade/UpgradeManager.h"

namespace helpers_test {

// A path that cannot be opened raises no error: nothing is copied into the stream and the result
// is empty, so a misplaced table shows up later as missing data.
inline std::string ReadDataFile(const std::string& relative) {
    std::ifstream in(FarmLayout::DataFolder() / relative);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class HiringTestWorld : public core_test::CoreTestWorld {
  protected:
    // Runs before the scene loads: stored levels, unlocks and texts the scene should start with.
    virtual void BeforeLoad() {}

    void SetUp() override {
        CoreTestWorld::SetUp();
        engine::PlayerPrefs::SetString(HelperUpgradeManager::HelpersUpgrades_DATA_JSON,
                                       ReadDataFile("titledata/HelperUpgradesV3.json"));
        engine::PlayerPrefs::SetString(UpgradeManager::Upgrades_DATA_JSON,
                                       ReadDataFile("titledata/UpgradesDataV1.json"));
        save = w().CreateGameObject("SaveManager")->AddComponent<GameSavedDataManager>();
        save->data().tutorialSavedData.tutorialCompleted = 1;
        // Overrides may use save and replace the stored tables here, but hub, reg, table and
        // player are still null.
        BeforeLoad();
        w().RegisterScene(1, "GamePlay", [](engine::World& world) {
            const FarmLayout layout = FarmLayout::Load();
            // The shell is built first because its UI and sound managers are put on the hub before
            // the farm, animals, trade and helpers builders are handed it.
            const InterfaceShell shell = BuildInterfaceShell(world, layout.Get("cameraRig").position);
            GameManager* hub = BuildCoreScene(world, layout);
            hub->uiManager = shell.uiManager;
            hub->soundManager = shell.soundManager;
            BuildFarmScene(world, layout, *hub);
            BuildAnimalsScene(world, layout, *hub);
            BuildTradeScene(world, layout, *hub);
            BuildHelpersScene(world, layout, *hub);
        });
        w().LoadSceneImmediate(1);
        Seconds(1);  // past play start
        hub = GameManager::instance.get();
        // A fatal failure here makes gtest skip the test body, so tests can use hub, reg and table
        // without null checks.
        ASSERT_NE(hub, nullptr);
        reg = hub->helperManager.get();
        table = hub->helperUpgradeManager.get();
        ASSERT_NE(reg, nullptr);
        ASSERT_NE(table, nullptr);
        player = hub->playerController.get();
        engine::Input::Get().ReleaseStick();
    }
    void TearDown() override {
        engine::Input::Get().ReleaseStick();
        CoreTestWorld::TearDown();
    }
    Assets::Brimvale::Scripts::UI::UIManager& ui() { return *hub->uiManager.get(); }
    template <class T>
    bool Open() {
        return ui().CheckScreenActiveState<T>();
    }

    GameSavedDataManager* save = nullptr;
    GameManager* hub = nullptr;
    HelperManager* reg = nullptr;
    HelperUpgradeManager* table = nullptr;
    PlayerController* player = nullptr;
};

}  // namespace helpers_test
