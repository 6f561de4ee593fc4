#pragma once
// A farm scene holding only the interface shell and a player, with its manager initialised as
// the game manager would, on an in-memory preference store.
#include <filesystem>

#include "tests/support/SourceDir.h"
#include "core/CameraFollow.h"
#include "core/GameAnalytics.h"
#include "core/InterfaceShellScene.h"
#include "core/LocalizationSettings.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/store/PlayerPrefs.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

class ShellWorld : public TestWorld {
protected:
    InterfaceShell shell;
    engine::GameObject* player = nullptr;

    void SetUp() override {
        TestWorld::SetUp();
        GameAnalytics::Reset();
        engine::PlayerPrefs::Use(engine::PreferenceStore::OpenInMemory());
        LocalizationSettings::SetStringsFolder(
            testsupport::SourceDir() / "data" / "strings");
    }
    void TearDown() override {
        LocalizationSettings::SetStringsFolder({});
        GameAnalytics::Reset();
        TestWorld::TearDown();
    }
    // Builds and starts the farm's interface; the game manager's creation step calls Init.
    void BuildFarm() {
        w().RegisterScene(1, "GamePlay", [this](engine::World& wd) {
            shell = BuildInterfaceShell(wd, {0, 18, -20});
            player = wd.CreateGameObject("Player");
            player->tag = "Player";
            player->transform().set_position({1, 0, 2});
            shell.cameraRig->SetTarget(&player->transform());
        });
        w().LoadSceneImmediate(1);
        Frames(1);
        shell.uiManager->Init();
    }
    std::vector<engine::AudioRecord> Audio(const std::string& op) const {
        return engine::Audio::Get().Find(op);
    }
};

}  // namespace testing_support
