#pragma once
// The whole farm as the scene builders make it on a fresh device, for playing the first-time
// tutorial: the player walks by joystick, the current main step and its count are at hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/CachedDataSets.h"
#include "app/GameScenes.h"
#include "core/FarmLayout.h"
#include "core/GameAnalytics.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/mapArea.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/input/Input.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Ui.h"
#include "animals/HerdBehavior.h"
#include "farm/PlayerController.h"
#include "farm/playerHerdControl.h"
#include "goals/MilkCamels.h"
#include "goals/TutorialManager.h"
#include "goals/TutorialTask.h"
#include "tests/support/TestWorld.h"
#include "trade/BuyHandler.h"
#include "trade/BuyManager.h"

namespace app_test {

class TutorialFarmWorld : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        GameAnalytics::Reset();
        engine::PlayerPrefs::Use(
            std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::OpenInMemory()));
        app::RegisterGameScenes(w());
        ASSERT_GE(app::CacheDataSetsFromFolder(FarmLayout::DataFolder() / "titledata"), 4);
        engine::GameObject* saves = w().CreateGameObject("SaveManager");
        save = saves->AddComponent<GameSavedDataManager>();
        w().DontDestroyOnLoad(saves);
    }
    void TearDown() override {
        engine::Input::Get().ReleaseStick();
        GameAnalytics::Reset();
        TestWorld::TearDown();
    }
    // Loads the farm from the saved state; returns once the scene is built (play begins 0.8 s in).
    void Load() {
        w().LoadSceneImmediate(1);
        Frames(1);
        hub = GameManager::instance.get();
        ASSERT_NE(hub, nullptr);
        tutorial = hub->tutorialManager.get();
        ASSERT_NE(tutorial, nullptr);
    }
    // Plays until the step of that class is the current one (at most maxSeconds).
    template <class T>
    T* UntilStep(double maxSeconds = 3) {
        Until([&] { return Current<T>() != nullptr; }, maxSeconds);
        return Current<T>();
    }
    template <class T>
    T* Current() const {
        return tutorial ? dynamic_cast<T*>(tutorial->currentTutorial.get()) : nullptr;
    }
    bool Until(const std::function<bool()>& pred, double maxSeconds) {
        for (double t = 0; t < maxSeconds && !pred(); t += 1.0 / 60) Frames(1);
        return pred();
    }
    static bool Sent(const std::string& name) { return SentCount(name) > 0; }
    static int SentCount(const std::string& name) {
        const auto& events = GameAnalytics::journal();
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.name == name; }));
    }
    int Count() const { return save->TutorialsPlayedCount(); }

    engine::Vector3 PlayerAt() const { return hub->playerController->transform().position(); }
    engine::Vector3 Point(const std::string& path) const {
        engine::GameObject* go = world->FindPath(path);
        EXPECT_NE(go, nullptr) << path;
        return go ? go->transform().position() : engine::Vector3{};
    }
    // Holds the joystick towards the point until the player stands within reach of it.
    bool WalkTo(const std::function<engine::Vector3()>& to, float reach = 0.5f, double maxSeconds = 60) {
        bool there = false;
        for (int f = 0; f < 60 * maxSeconds; ++f) {
            engine::Vector3 d = to() - PlayerAt();
            d.y = 0;
            if (d.magnitude() < reach) {
                there = true;
                break;
            }
            d = d.normalized();
            engine::Input::Get().SetStick({d.x, d.z}, true);
            Frames(1);
        }
        engine::Input::Get().ReleaseStick();
        Frames(1);
        return there;
    }
    bool Walk(const std::vector<engine::Vector3>& route, float reach = 0.5f) {
        for (const engine::Vector3& to : route)
            if (!WalkTo([to] { return to; }, reach)) return false;
        return true;
    }
    // Walks into the tutorial pen up to each camel until they follow, then to the milking hand-over.
    void HerdTheCamels(MilkCamels& step) {
        playerHerdControl* herd = hub->playerHerdController.get();
        const engine::Vector3 gate = Point("tutorialGridGate");
        ASSERT_TRUE(Walk({gate + engine::Vector3{0, 0, -1.5f}, gate + engine::Vector3{0, 0, 1.5f}}));
        for (const auto& camel : step.camels) {
            HerdBehavior* c = camel.get();
            WalkTo([c] { return c->transform().position(); }, 0.8f, 10);
            if (Until([&] { return herd->herds.size() == step.camels.size(); }, 1)) break;
        }
        ASSERT_FALSE(herd->herds.empty()) << "nothing follows";
        ASSERT_TRUE(Walk({gate + engine::Vector3{0, 0, -1.5f}, Point("milkHandOverZone")}));
    }
    BuyHandler* Handler(mapArea a) const {
        for (const auto& h : hub->buyManager->buyHandlers)
            if (h && h->areaID == a) return h.get();
        return nullptr;
    }

    GameSavedDataManager* save = nullptr;
    GameManager* hub = nullptr;
    TutorialManager* tutorial = nullptr;
};

}  // namespace app_test
