#pragma once
// The whole farm as the game's scene builders make it, on our authored data sets and an in-memory
// store, with the launch's save manager; past play start, the HUD open. The HUD and the area
// manager's pan camera are at hand.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/CachedDataSets.h"
#include "app/GameScenes.h"
#include "app/PlayScript.h"
#include "backend/AdsManager.h"
#include "core/FarmLayout.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/UIManager.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PreferenceStore.h"
#include "tests/support/TestWorld.h"
#include "trade/UpgradeManager.h"

namespace app_test {

using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

class HudFarmWorld : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The advertisements' start is kept for the process; each test's farm starts its own.
        AdsManager::_isInitialized.reset();
        engine::PlayerPrefs::Use(
            std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::OpenInMemory()));
        app::RegisterGameScenes(w());
        ASSERT_GE(app::CacheDataSetsFromFolder(FarmLayout::DataFolder() / "titledata"), 4);
        // The save manager comes from the launch and outlives the scene load.
        engine::GameObject* saves = w().CreateGameObject("SaveManager");
        save = saves->AddComponent<GameSavedDataManager>();
        w().DontDestroyOnLoad(saves);
    }
    void TearDown() override {
        TestWorld::TearDown();
    }
    // Loads the farm and plays until play has begun and the HUD is open.
    void LoadFarm() {
        // Today's login reward taken, so a player past the tutorial starts at the HUD.
        if (!save->DailyDay() || save->DailyDay()->empty())
            save->set_DailyDay(engine::DateTime::UtcNow().ToBinaryText());
        // A player who has played the tutorial through (its start gift paid), unless the test
        // set the tutorial's progress itself.
        if (save->TutorialsPlayedCount() == 0 && save->tutorialCompleted() == 0) {
            save->set_TutorialsPlayedCount(8);
            save->set_tutorialCompleted(1);
            save->set_coin(100);
            save->set_gem(5);
        }
        w().LoadSceneImmediate(1);
        Seconds(1.5);
        hub = GameManager::instance.get();
        ASSERT_NE(hub, nullptr);
        ASSERT_TRUE(hub->inGame);
        hud = hub->uiManager->GetWindow<GameWindow>();
        ASSERT_NE(hud, nullptr);
        ASSERT_TRUE(hub->uiManager->CheckScreenActiveState<GameWindow>());
        UpgradeManager* upgrades = hub->upgradeManager.get();
        ASSERT_TRUE(upgrades && upgrades->paningCamTransform);
        pan = &upgrades->paningCamTransform->gameObject();
    }
    // Where the pan camera stands once it has arrived (0.5 s after a pan began); nullopt when no pan
    // began. Then waits until the game camera is back.
    std::optional<engine::Vector3> PanStop() {
        Frames(1);
        if (!pan->activeSelf()) return std::nullopt;
        Seconds(0.5);
        const engine::Vector3 stop = pan->transform().position();
        for (int i = 0; i < 600 && pan->activeSelf(); ++i) Frames(1);
        EXPECT_FALSE(pan->activeSelf()) << "the pan comes back";
        return stop;
    }
    static bool Near(engine::Vector3 a, engine::Vector3 b) { return (a - b).magnitude() < 0.01f; }
    // Plays a script of the player's inputs to its end (at most two minutes of game time).
    void Play(const std::string& text) {
        std::istringstream in(text);
        std::optional<app::ScriptError> error;
        const auto commands = app::ParseScript(in, error);
        ASSERT_FALSE(error) << error->message;
        std::ostringstream out;
        app::ScriptRunner runner(commands, out);
        auto status = app::ScriptRunner::Status::Running;
        for (int f = 0; f < 60 * 120 && status == app::ScriptRunner::Status::Running; ++f) {
            status = runner.BeforeFrame(w());
            if (status == app::ScriptRunner::Status::Running) Frames(1);
        }
        ASSERT_EQ(status, app::ScriptRunner::Status::Done) << (runner.error() ? runner.error()->message : "");
    }

    GameSavedDataManager* save = nullptr;
    GameManager* hub = nullptr;
    GameWindow* hud = nullptr;
    engine::GameObject* pan = nullptr;
};

}  // namespace app_test
