// The day's missions in the whole farm: handing a herded camel over, picking an egg up and
// harvesting corn each count towards the day's mission of that kind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "animals/HerdBehavior.h"
#include "animals/HerdPicker.h"
#include "app/CachedDataSets.h"
#include "app/GameScenes.h"
#include "core/CollectProductMission.h"
#include "core/FarmLayout.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/HarvestingMissions.h"
#include "core/HerdingMissions.h"
#include "core/MissionManager.h"
#include "core/PoolManager.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PreferenceStore.h"
#include "farm/CornCropInteraction.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "farm/playerHerdControl.h"
#include "tests/support/TestWorld.h"

namespace {

std::string RipeField() {
    std::string out = "{\"stages\":[";
    for (int i = 0; i < 6; ++i) out += i ? ",\"harvest\"" : "\"harvest\"";
    return out + "]}";
}

class DailyMissionsFarmTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        engine::PlayerPrefs::Use(
            std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::OpenInMemory()));
        app::RegisterGameScenes(w());
        ASSERT_GE(app::CacheDataSetsFromFolder(FarmLayout::DataFolder() / "titledata"), 4);
        // The save manager comes from the launch and outlives the scene load.
        engine::GameObject* saves = w().CreateGameObject("SaveManager");
        save = saves->AddComponent<GameSavedDataManager>();
        w().DontDestroyOnLoad(saves);
        save->set_tutorialCompleted(1);
        engine::PlayerPrefs::SetString("CornField1Stage", "harvest");
        engine::PlayerPrefs::SetString("CornField1Patches", RipeField());

        w().LoadSceneImmediate(1);
        Seconds(1.5);  // play has begun
        hub = GameManager::instance.get();
        ASSERT_NE(hub, nullptr);
        player = hub->playerController.get();
        ASSERT_NE(player, nullptr);
        engine::Input::Get().ReleaseStick();

        // Today's set: one mission of each kind the farm reports.
        MissionManager* missions = MissionManager::instance.get();
        ASSERT_NE(missions, nullptr);
        herding = std::make_shared<HerdingMissions>();
        herding->AnimalType = AnimalType::camel;
        collecting = std::make_shared<CollectProductMission>();
        collecting->ItemType = ItemType::chickenEgg;
        harvesting = std::make_shared<HarvestingMissions>();
        harvesting->ItemType = ItemType::corn;
        herding->set_Required(10);
        collecting->set_Required(10);
        harvesting->set_Required(10);
        missions->missions->ClearMissions();
        missions->missions->AddMission(herding);
        missions->missions->AddMission(collecting);
        missions->missions->AddMission(harvesting);
    }
    void TearDown() override {
        engine::Input::Get().ReleaseStick();
        TestWorld::TearDown();
    }
    void PutPlayer(engine::Vector3 at) {
        player->transform().set_position(at);
        Frames(2);
    }
    void Walk(engine::Vector2 stick, double seconds) {
        engine::Input::Get().SetStick(stick);
        Seconds(seconds);
        engine::Input::Get().ReleaseStick();
        Frames(1);
    }

    GameSavedDataManager* save = nullptr;
    GameManager* hub = nullptr;
    PlayerController* player = nullptr;
    std::shared_ptr<HerdingMissions> herding;
    std::shared_ptr<CollectProductMission> collecting;
    std::shared_ptr<HarvestingMissions> harvesting;
};

TEST_F(DailyMissionsFarmTest, AHandedOverCamelAPickedUpEggAndHarvestedCornEachCountForTheirMission) {
    // The camels of the first pen the player walks into join the herd and are handed over at the
    // milking area.
    HerdBehavior* camel = nullptr;
    for (HerdBehavior* a : w().FindObjectsOfType<HerdBehavior>())
        if (a->animalType == AnimalType::camel && a->canHerd()) camel = a;
    ASSERT_NE(camel, nullptr) << "the first camel pen has a free camel";
    PutPlayer(camel->transform().position());
    Seconds(0.5);
    playerHerdControl* herd = hub->playerHerdController.get();
    const int herded = static_cast<int>(herd->herds.size());
    ASSERT_GE(herded, 1);
    EXPECT_EQ(herding->Obtained(), 0);
    HerdPicker* handOver = nullptr;
    for (HerdPicker* p : w().FindObjectsOfType<HerdPicker>())
        if (!p->sheepHerdPicker) handOver = p;
    ASSERT_NE(handOver, nullptr);
    PutPlayer(handOver->transform().position());
    Seconds(0.5);
    EXPECT_TRUE(herd->herds.empty());
    EXPECT_EQ(herding->Obtained(), herded) << "one for each camel handed over";

    // An egg lying ahead of the player is walked into and taken onto the stack.
    PutPlayer(FarmLayout::Load().Get("playerStart").position);
    gameItem* egg = hub->poolManager->getItem(ItemType::chickenEgg);
    ASSERT_NE(egg, nullptr);
    egg->transform().SetParent(nullptr);
    egg->transform().set_position(player->transform().position() + engine::Vector3{1.5f, 0, 0});
    egg->GetComponent<engine::BoxCollider>()->set_enabled(true);
    Walk({1, 0}, 0.5);
    EXPECT_TRUE(hub->playerStackController->ContainsItemType(ItemType::chickenEgg));
    EXPECT_EQ(collecting->Obtained(), 1);

    // A row of the ripe corn field, walked through, yields a corn per patch.
    auto* field = w().FindObjectOfType<CornCropInteraction>();
    ASSERT_NE(field, nullptr);
    player->speed = 120;  // the in-field pace
    PutPlayer(field->transform().position() + engine::Vector3{-5, 0, -1});
    Walk({1, 0}, 4.2);
    Seconds(1);
    EXPECT_EQ(harvesting->Obtained(), 3);
    EXPECT_EQ(herding->Obtained(), herded);
    EXPECT_EQ(collecting->Obtained(), 1);
}

}  // namespace
