#pragma once
// A farm scene with the interface shell, the save manager and the hub with its HUD texts, on an
// in-memory device store. The hub's upward links write into a small fake player rig and a
// journal; the flags below answer its questions.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/SourceDir.h"
#include "core/CoreXpScene.h"
#include "core/GameAnalytics.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/HubLinks.h"
#include "core/HubXpLinks.h"
#include "core/InterfaceShellScene.h"
#include "core/LocalizationSettings.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/store/PlayerPrefs.h"
#include "tests/core/CoreTestWorld.h"

namespace xp_test {

using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

// What the hub set on the player rig through its links.
struct FakeRig {
    float speed = -1;  // PlayerController.speed as set directly
    int stack = -1;
    int herd = -1;
    int speedAndRotation = 0;  // calls of PlayerController.setSpeedAndRotation
    int stackChecks = 0;
    int herdChecks = 0;
};

// One payment of the level-up reward: when, and the level saved at that moment.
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
        HubLinks::Reset();
        // Requirements 100, 150, 200 for levels 0, 1, 2.
        engine::PlayerPrefs::SetString(GameManager::LEVELXP_DATA_JSON,
                                       R"([{"level":1,"xp":100},{"level":2,"xp":150},{"level":3,"xp":200}])");
        Link();
        w().RegisterScene(1, "GamePlay", [this](engine::World& wd) {
            shell = BuildInterfaceShell(wd, {0, 18, -20});
            wd.CreateGameObject("GameSavedDataManager")->AddComponent<GameSavedDataManager>();
            hub = wd.CreateGameObject("GameManager")->AddComponent<GameManager>();
            hub->uiManager = shell.uiManager;
            hub->soundManager = shell.soundManager;
            BuildCoreXpScene(wd, *hub);
        });
    }
    void TearDown() override {
        HubLinks::Reset();
        LocalizationSettings::SetStringsFolder({});
        GameAnalytics::Reset();
        CoreTestWorld::TearDown();
    }

    void Link() {
        HubXpLinks::checkNextUnlockables = [this](GameManager&) { j.Add("CheckNextUnlockables"); };
        HubXpLinks::tutorialCameraActive = [this](GameManager&) { return cameraOn; };
        HubXpLinks::claimRewardWindowOpened = [this](GameManager&) { return claimOpen; };
        HubXpLinks::chickenUpgradeWindowOpened = [this](GameManager&) { return chickenOpen; };
        HubXpLinks::giveAllRewards = [this](GameManager&) {
            payments.push_back({w().time(), Save().level()});
            j.Add("GiveAllRewards");
        };
        HubXpLinks::showLevelUpWindow = [this](GameManager&) { j.Add("LevelUpWindow.Show"); };
        HubXpLinks::playerBoosterActive = [this](GameManager&) { return playerBooster; };
        HubXpLinks::eagleBoosterActive = [this](GameManager&) { return eagleBooster; };
        HubXpLinks::hidePlayerBoosterPad = [this](GameManager&) { j.Add("hidePlayerBoosterPad"); };
        HubXpLinks::setPlayerSpeed = [this](GameManager&, float v) { rig.speed = v; };
        HubXpLinks::playerSetSpeedAndRotation = [this](GameManager&) { ++rig.speedAndRotation; };
        HubXpLinks::setStackCapacity = [this](GameManager&, int v) { rig.stack = v; };
        HubXpLinks::setHerdCapacity = [this](GameManager&, int v) { rig.herd = v; };
        HubXpLinks::stackCheckIfCapacityIsFull = [this](GameManager&) { ++rig.stackChecks; };
        HubXpLinks::herdCheckIfCapacityIsFull = [this](GameManager&) { ++rig.herdChecks; };
    }

    // Loads the farm, runs it past PlayGame (0.8 s) and opens the HUD.
    void Play() {
        w().LoadSceneImmediate(1);
        Seconds(1);
        ASSERT_TRUE(hub->inGame);
        shell.uiManager->OpenWindow<GameWindow>();
        j.Clear();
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
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : j.lines) n += l == line ? 1 : 0;
        return n;
    }

    InterfaceShell shell;
    GameManager* hub = nullptr;
    testing_support::Journal j;
    FakeRig rig;
    std::vector<Payment> payments;
    bool cameraOn = false, claimOpen = false, chickenOpen = false;
    bool playerBooster = false, eagleBooster = false;
};

}  // namespace xp_test
