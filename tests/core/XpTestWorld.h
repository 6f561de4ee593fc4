#pragma once
// A farm scene with the interface shell, the save manager and the hub with its HUD texts, on an
// in-memory device store, with trade's and the goals' level-up windows and booster pads and the
// player's controller, stack and herd.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/SourceDir.h"
#include "core/ClaimRewardWindow.h"
#include "core/CoreXpScene.h"
#include "core/GameAnalytics.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/InterfaceShellScene.h"
#include "core/LocalizationSettings.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/store/PlayerPrefs.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "farm/playerHerdControl.h"
#include "goals/GoalsXpScene.h"
#include "goals/TutorialManager.h"
#include "tests/core/CoreTestWorld.h"
#include "trade/TradeXpScene.h"
#include "trade/EagleBooster.h"
#include "trade/UpgradePlayerBooster.h"

namespace xp_test {

using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

// One payment of the level-up reward: when, and the level whose row it paid.
struct Payment {
    double time;
    int level;
};

class XpTest : public core_test::CoreTestWorld {
protected:
    void SetUp() override {
        CoreTestWorld::SetUp();
        GameAnalytics::Reset();
        LocalizationSettings::SetStringsFolder(
            testsupport::SourceDir() / "data" / "strings");
        // Requirements 100, 150, 200 for levels 0, 1, 2.
        engine::PlayerPrefs::SetString(GameManager::LEVELXP_DATA_JSON,
                                       R"([{"level":1,"xp":100},{"level":2,"xp":150},{"level":3,"xp":200}])");
        // Level-up rewards of 10, 20 and 30 coins for levels 1, 2 and 3.
        engine::PlayerPrefs::SetString(GameManager::XpReward_DATA_JSON,
                                       R"([{"coinReward":10},{"coinReward":20},{"coinReward":30}])");
        w().RegisterScene(1, "GamePlay", [this](engine::World& wd) {
            shell = BuildInterfaceShell(wd, {0, 18, -20});
            wd.CreateGameObject("GameSavedDataManager")->AddComponent<GameSavedDataManager>();
            hub = wd.CreateGameObject("GameManager")->AddComponent<GameManager>();
            hub->uiManager = shell.uiManager;
            hub->soundManager = shell.soundManager;
            BuildCoreXpScene(wd, *hub);
            BuildTradeXpScene(wd, *hub);
            BuildGoalsXpScene(wd, *hub);
            engine::GameObject* player = wd.CreateGameObject("Player");
            hub->playerController = player->AddComponent<PlayerController>();
            hub->playerStackController = player->AddComponent<StackHandler>();
            hub->playerStackController->isPlayer = true;
            hub->playerHerdController = player->AddComponent<playerHerdControl>();
            hub->playerHerdController->isPlayer = true;
            hub->playerHerdController->playerController = hub->playerController;
            hub->playerController->fullPopup = wd.CreateGameObject("FullPopup", &player->transform());
            hub->playerController->fullPopup->SetActive(false);
        });
    }
    void TearDown() override {
        LocalizationSettings::SetStringsFolder({});
        GameAnalytics::Reset();
        CoreTestWorld::TearDown();
    }

    // Loads the farm, runs it past PlayGame (0.8 s) and opens the HUD.
    void Play() {
        w().LoadSceneImmediate(1);
        Seconds(1);
        ASSERT_TRUE(hub->inGame);
        shell.uiManager->OpenWindow<GameWindow>();
        WatchPayments();
    }
    // Sets the saved experience and level before or during play.
    void SetProgress(int level, int xp) {
        GameSavedDataManager& s = Save();
        s.set_level(level - s.level());
        s.set_resetXP(xp);
    }
    GameSavedDataManager& Save() { return *GameSavedDataManager::Get(); }
    int Pulses() const {
        int n = 0;
        for (const auto& r : engine::Audio::Get().Find("Haptic")) n += r.name == "medium" ? 1 : 0;
        return n;
    }

    // Level-up payments are noted from now on (see Watch).
    void WatchPayments() {
        payments.clear();
        lastCoins = Save().coin();
    }
    // Steps frames, noting each level-up payment when it happens: a rise of the coin balance by a
    // reward row, 10 coins per level.
    void Watch(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) {
            Frames(1);
            const int coins = Save().coin();
            if (coins > lastCoins) payments.push_back({w().time(), (coins - lastCoins) / 10});
            lastCoins = coins;
        }
    }
    // The tutorial with its reveal camera, switched off, joins the running farm.
    TutorialManager& AddTutorial() {
        tutorial = w().CreateGameObject("TutorialManager")->AddComponent<TutorialManager>();
        engine::GameObject* reveal = w().CreateGameObject("TutorialCamera");
        tutorial->tutorialCameraRef = reveal->AddComponent<engine::Camera>();
        reveal->SetActive(false);
        hub->tutorialManager = tutorial;
        return *tutorial;
    }
    void RevealCamera(bool on) { tutorial->tutorialCameraRef->gameObject().SetActive(on); }

    InterfaceShell shell;
    GameManager* hub = nullptr;
    TutorialManager* tutorial = nullptr;
    std::vector<Payment> payments;
    int lastCoins = 0;
};

}  // namespace xp_test
