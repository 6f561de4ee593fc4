#pragma once
// A farm scene for the advertisement tests: the interface shell (window manager, HUD, effect
// overlay), a level-up window, the advertisement windows, the save manager, the hub with its
// break clock and the advertisement manager with its controllers, on in-memory stores, a known
// device time and a simulated advertisement network whose settings each test may change first.
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>

#include "backend/AdsManager.h"
#include "backend/AdsScene.h"
#include "backend/CommercialAd.h"
#include "backend/CommercialBreakWindow.h"
#include "backend/LoadAdWindow.h"
#include "backend/RewardedAdController.h"
#include "backend/initLoginBackend.h"
#include "core/FreeCoinsBooster.h"
#include "core/FreeGems.h"
#include "core/GameAnalytics.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/InterfaceShellScene.h"
#include "core/LevelUpWindow.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/AppPaths.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "platform/ads/AdNetwork.h"
#include "tests/support/TestWorld.h"

namespace ads_test {

using namespace Assets::Brimvale::Scripts::UI;

class AdsWorld : public testing_support::TestWorld {
  protected:
    platform::AdNetworkSettings net;
    std::string breakData;  // stored under the break's data key before the scene is built
    UIManager* ui = nullptr;
    GameManager* hub = nullptr;
    GameSavedDataManager* save = nullptr;
    AdsManager* ads = nullptr;
    CommercialAd* clock = nullptr;
    std::filesystem::path root;

    void SetUp() override {
        TestWorld::SetUp();
        char tmpl[] = "/tmp/brimvale-ads-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
        engine::AppPaths::Configure(root.string());
        engine::AppPaths::EnsureExist();
        engine::PlayerPrefs::Use(engine::PreferenceStore::OpenInMemory(),
                                 engine::SecureStore::OpenInMemory());
        w().simulatedClock()->SetUtcTicks(engine::UtcTicksFromCivil(2024, 5, 1, 8, 0, 0));
        GameAnalytics::Reset();
        GameAnalytics::Initialize();
        AdsManager::_isInitialized.reset();
        initLoginBackend::countryCode = "US";
        net.initializeLatencySeconds = 0.1;
        for (auto k : {platform::AdKind::Rewarded, platform::AdKind::RewardedInterstitial}) {
            net.kind(k).loadLatencySeconds = 0.5;
            net.kind(k).secondsOnScreen = 5;
        }
    }
    void TearDown() override {
        world.reset();
        GameAnalytics::Reset();
        AdsManager::_isInitialized.reset();
        platform::AdNetwork::Configure({});
        engine::PlayerPrefs::Use(nullptr, nullptr);
        TestWorld::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // Builds the farm scene and runs its first frame; the HUD is the opened window.
    void BuildFarm() {
        platform::AdNetwork::Configure(net);
        if (!breakData.empty()) engine::PlayerPrefs::SetString(CommercialAd::kDataKey, breakData);
        w().RegisterScene(1, "GamePlay", [this](engine::World& wd) {
            InterfaceShell shell = BuildInterfaceShell(wd, {0, 18, -20});
            ui = shell.uiManager;
            engine::GameObject* levelUp = wd.CreateGameObject("LevelUpWindow", &shell.canvas->transform());
            levelUp->AddComponent<engine::RectTransform>();
            levelUp->AddComponent<LevelUpWindow>();
            levelUp->SetActive(false);
            BuildAdsWindows(wd, shell.canvas);
            save = wd.CreateGameObject("GameSavedDataManager")->AddComponent<GameSavedDataManager>();
            EnsureAdsManager(wd);
            ads = wd.FindObjectOfType<AdsManager>(true);
            engine::GameObject* hubObject = wd.CreateGameObject("GameManager");
            hub = hubObject->AddComponent<GameManager>();
            hub->uiManager = ui;
            hub->soundManager = shell.soundManager;
            clock = hubObject->AddComponent<CommercialAd>();
            hub->freeCoinsBooster = wd.CreateGameObject("FreeCoins")->AddComponent<FreeCoinsBooster>();
            hub->freeGemBooster = wd.CreateGameObject("FreeGems")->AddComponent<FreeGems>();
        });
        w().LoadSceneImmediate(1);
        Frames(1);
        ui->OpenWindow<GameWindow>();
    }

    platform::AdNetwork& Net() { return platform::AdNetwork::Shared(); }
    RewardedAdController& Rewarded() { return *ads->rewardedAdController; }

    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& e : GameAnalytics::journal())
            if (e.name == name) ++n;
        return n;
    }
    // Steps single frames until pred holds (at most limit seconds); true when it held.
    bool StepUntil(const std::function<bool()>& pred, double limit = 30) {
        const double end = w().unscaledTime() + limit;
        while (!pred()) {
            if (w().unscaledTime() > end) return false;
            Frames(1);
        }
        return true;
    }
    bool Active(const engine::Component* c) const { return c && c->gameObject().activeInHierarchy(); }
};

}  // namespace ads_test
