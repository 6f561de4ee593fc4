#pragma once
// A farm hub on a fresh world: an in-memory device store and the save manager the launch leaves.
// The scene holds only the window manager, one window and the sound manager: every other manager
// the hub calls is missing, and the hub says so once for each call, in the order it makes them.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "backend/DeepLinkManager.h"
#include "backend/RemoteConfigHandler.h"
#include "core/GameAnalytics.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "core/Window.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PreferenceStore.h"
#include "tests/support/TestWorld.h"

namespace hub_test {

// A window that notes when the window manager registers it.
class RecordingWindow : public Assets::Brimvale::Scripts::UI::Window {
public:
    testing_support::Journal* journal = nullptr;
    void Init(Assets::Brimvale::Scripts::UI::UIManager* ui) override {
        Window::Init(ui);
        if (journal) journal->Add("UIManager.Init");
    }
};

class HubTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        engine::PlayerPrefs::Use(
            std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::OpenInMemory()));
        GameAnalytics::Reset();
        GameAnalytics::Initialize();
        RemoteConfigHandler::ValuePlayerUpgrades.clear();
        GameManager::inventoryBuildingCustomization.Clear();
        DeepLinkManager::fromDeepLinkAction.Clear();
        save = w().CreateGameObject("GameSavedDataManager")->AddComponent<GameSavedDataManager>();
        w().RegisterScene(1, "GamePlay", [this](engine::World& world) {
            auto* ui =
                world.CreateGameObject("UIManager")->AddComponent<Assets::Brimvale::Scripts::UI::UIManager>();
            engine::GameObject* windowObject = world.CreateGameObject("RecordingWindow");
            windowObject->AddComponent<RecordingWindow>()->journal = &j;
            windowObject->SetActive(false);
            engine::GameObject* soundObject = world.CreateGameObject("SoundManager");
            auto* sound = soundObject->AddComponent<SoundManager>();
            sound->btnClip = "btn";
            sound->m_OneShotSource = world.CreateGameObject("OneShot", &soundObject->transform())
                                         ->AddComponent<engine::AudioSource>();
            engine::GameObject* go = world.CreateGameObject("GameManager");
            hub = go->AddComponent<GameManager>();
            hub->uiManager = ui;
            hub->soundManager = sound;
            if (sceneExtras) sceneExtras(world, *hub);
        });
    }
    void TearDown() override {
        GameManager::inventoryBuildingCustomization.Clear();
        DeepLinkManager::fromDeepLinkAction.Clear();
        RemoteConfigHandler::ValuePlayerUpgrades.clear();
        GameAnalytics::Reset();
        TestWorld::TearDown();
    }

    // The calls the hub skipped because the scene lacks their manager, in order, with the log
    // lines of Mark among them.
    static std::vector<std::string> Skipped() {
        static const std::string prefix = "GameManager: ", suffix = " skipped: this scene does not have it";
        std::vector<std::string> out;
        for (const auto& line : engine::Debug::captured()) {
            const std::string& t = line.text;
            if (t.rfind(kMark, 0) == 0) {
                out.push_back(t.substr(kMark.size()));
            } else if (t.rfind(prefix, 0) == 0 && t.size() > prefix.size() + suffix.size() &&
                       t.compare(t.size() - suffix.size(), suffix.size(), suffix) == 0) {
                out.push_back(t.substr(prefix.size(), t.size() - prefix.size() - suffix.size()));
            }
        }
        return out;
    }
    static void Mark(const std::string& what) { engine::Debug::Log(kMark + what); }
    static inline const std::string kMark = "mark: ";

    // Builds the farm scene with just the hub; the next frame wakes and starts it.
    GameManager* LoadFarm() {
        w().LoadSceneImmediate(1);
        return hub;
    }
    void SetText(const char* key, const std::string& text) { engine::PlayerPrefs::SetString(key, text); }

    int DesignEvents(const std::string& name) const {
        int n = 0;
        for (const auto& e : GameAnalytics::journal()) n += e.name == name ? 1 : 0;
        return n;
    }

    // Saved progress in memory; a test sets the records it needs.
    GameSaveData& saved() { return save->data(); }

    testing_support::Journal j;
    GameSavedDataManager* save = nullptr;
    GameManager* hub = nullptr;
    // More of the farm scene, added after the hub when set.
    std::function<void(engine::World&, GameManager&)> sceneExtras;
};

}  // namespace hub_test
