#pragma once
// The farm scene with its date palms and the player's vacuum on a fresh in-memory store, started
// from what the store holds (Boot) and started again from the same store (Restart). The first
// dates area is owned unless a test says otherwise.
#include <memory>
#include <string>

#include "core/CoreScene.h"
#include "core/FarmLayout.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "engine/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "farm/CropsData.h"
#include "farm/FarmScene.h"
#include "farm/FruitManager.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "farm/TreeController.h"
#include "farm/TreeShaker.h"
#include "tests/core/CoreTestWorld.h"

namespace farm_test {

class DatePalmsTestWorld : public core_test::CoreTestWorld {
  protected:
    void TearDown() override {
        ResetLinks();
        CoreTestWorld::TearDown();
    }
    static void ResetLinks() {
        CropsData::ResetAssets();
    }
    // The tuning record: regrow seconds and dates per branch.
    static void Tuning(int treeTime, int perShake = 5) {
        engine::PlayerPrefs::SetString("AnimalsDetailsDataJsonV41",
                                       "{\"DatesTreeTime\": " + std::to_string(treeTime) +
                                           ", \"DatesAmountPerShake\": " + std::to_string(perShake) + "}");
    }

    // Builds the farm scene from the store and runs until play has started.
    void Boot(bool ownDates = true) {
        ResetLinks();
        save = w().CreateGameObject("SaveManager")->AddComponent<GameSavedDataManager>();
        save->LoadDeviceRecords();
        if (ownDates && save->GetAreaUnlockStatus(mapArea::datesArea1) != 1)
            save->setAreaUnlockStatue(mapArea::datesArea1);
        w().RegisterScene(1, "GamePlay", [](engine::World& world) {
            GameManager* h = BuildCoreScene(world, FarmLayout::Load());
            BuildFarmScene(world, FarmLayout::Load(), *h);
        });
        w().LoadSceneImmediate(1);
        Seconds(1);
        hub = GameManager::instance.get();
        ASSERT_NE(hub, nullptr);
        player = hub->playerController.get();
        ASSERT_NE(player, nullptr);
        stack = player->GetPlayerStack();
        ASSERT_EQ(hub->dateTrees.size(), 3u);
        palm = hub->dateTrees[0].get();
        ASSERT_NE(palm, nullptr);
        shaker = palm->GetComponentInChildren<TreeShaker>(true);
    }
    // The same store, a new run of the game, seconds later on the device clock.
    void Restart(double secondsLater = 0) {
        const int64_t now = w().simulatedClock()->UtcTicks();
        world.reset();
        world = std::make_unique<engine::World>();
        w().simulatedClock()->SetUtcTicks(now + static_cast<int64_t>(secondsLater * engine::kTicksPerSecond));
        Boot();
    }

    // Puts the player there and lets the physics see it.
    void PlacePlayer(engine::Vector3 at) {
        player->transform().set_position(at);
        Frames(2);
    }
    engine::Vector3 PalmAt() const { return palm->transform().position(); }
    int ShownBranches() const {
        int n = 0;
        for (const auto& r : palm->dateRenderers)
            if (r && r->gameObject().activeSelf()) ++n;
        return n;
    }
    std::string Label() const { return palm->timerText ? palm->timerText->text : ""; }
    std::string K() const { return palm->Key(); }

    GameSavedDataManager* save = nullptr;
    GameManager* hub = nullptr;
    PlayerController* player = nullptr;
    StackHandler* stack = nullptr;
    TreeController* palm = nullptr;
    TreeShaker* shaker = nullptr;
};

}  // namespace farm_test
