// The HUD in the whole farm: the stack panel follows what the player carries, the mission badge
// counts the completed missions, and the task guidance points and pans at the task's place.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "animals/FeedingArea.h"
#include "core/CoinCollecterMission.h"
#include "core/MissionManager.h"
#include "core/MissionsContainer.h"
#include "core/PrefManager.h"
#include "core/TimeDifferenceManager.h"
#include "engine/render/Camera.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "goals/TaskSystemManager.h"
#include "tests/app/HudFarmWorld.h"
#include "trade/BuyHandler.h"
#include "trade/BuyManager.h"
#include "trade/BuyWithCoin.h"

namespace {

using Assets::Brimvale::Scripts::Missions::Mission;
using Assets::Brimvale::Scripts::Missions::MissionsContainer;

// Looks at the HUD through object paths, as a player would see it, and drives it by scripted play,
// stored data and button presses. The tests prepare the save first and then call LoadFarm.
class HudFarmTest : public app_test::HudFarmWorld {
  protected:
    static engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find(path); }
    // Reads the object's own flag, not its parents' state, and a path that finds nothing counts as
    // not shown.
    static bool Shown(const std::string& path) {
        engine::GameObject* go = Find(path);
        return go && go->activeSelf();
    }
    static std::string Text(const std::string& path) {
        engine::GameObject* go = Find(path);
        auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    // Gives every player-upgrade row of the cached data set this carrying value.
    static void CarryingOf(int stacking) {
        // Read from the file again on each call, so a second case starts from the authored rows
        // and not from the first case's change.
        std::ifstream in(FarmLayout::DataFolder() / "titledata" / "PlayerUpgradesV1.json");
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::json doc = nlohmann::json::parse(text.str());
        for (auto& [variant, rows] : doc.items())
            for (auto& row : rows) row["stacking"] = stacking;
        // Replaces the text that SetUp cached, so it has to run before LoadFarm for the farm to
        // start with the new value.
        engine::PlayerPrefs::SetString(GameManager::PlayerUpgrades_DATA_JSON, doc.dump());
    }
    // Plays until no pan flies (the start of play may pan to the task's place).
    void UntilNoPan() {
        // Gives up after 360 frames, six seconds of play. The assertion below ends just this
        // helper; the calling test records the failure and goes on.
        for (int i = 0; i < 60 * 6 && pan->activeSelf(); ++i) Frames(1);
        ASSERT_FALSE(pan->activeSelf());
    }
};

// The harvest is the same six corn in both cases and the limit changes around it: a carrying value
// of 4 gives crates for 2 * 4 = 8, so "6/8" with room left, and 3 gives 2 * 3 = 6, so "6/6" and a
// full stack.
TEST_F(HudFarmTest, CarryingSixCornShowsSixOnTheStackPanelAndAFullStackItsMarker) {
    struct Case {
        const char* what;
        int stacking;  // the player's carrying value; the crates hold twice as much
        const char* total;
        bool full;
    } cases[] = {{"room for two more", 4, "6/8", false}, {"full", 3, "6/6", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CarryingOf(c.stacking);
        // Loads the farm anew for each case, which also renews hub and hud; pointers taken from
        // the farm before must not be kept across it.
        LoadFarm();
        EXPECT_FALSE(Shown("GameWindow/Popup/StackingUi")) << "nothing carried yet";
        // Farm the corn field, wait for the corn and take the harvest from the field's table.
        Play(
            "walkto CornField1/Patch0\nstick 0 1 0.4\nstick -1 0 1\n"
            "stick 1 0 3.5\nstick 0 1 0.8\nstick -1 0 4\nwait 16\n"
            "stick 1 0 4\nstick 0 -1 0.8\nstick -1 0 4\n"
            "walkto CornField1/Table/TablePicker\nwait 2\n");
        // Stops the case here if the walk brought in another amount, since the texts below are
        // written for exactly six.
        ASSERT_EQ(hub->playerStackController->stackCount, 6);
        EXPECT_TRUE(Shown("GameWindow/Popup/StackingUi"));
        EXPECT_TRUE(Shown("StackingUi/Row_corn"));
        EXPECT_EQ(Text("StackingUi/Row_corn/Count"), "6");
        EXPECT_FALSE(Shown("StackingUi/Row_wheat"));
        EXPECT_EQ(Text("StackingUi/TotalCountText"), c.total);
        // The marker and the other numbers take turns: full shows the first and hides the second,
        // and the panel turns from white to red.
        EXPECT_EQ(Shown("StackingUi/MaxOnStack"), c.full);
        EXPECT_EQ(Shown("StackingUi/OtherNumbers"), !c.full);
        EXPECT_EQ(hud->stackingUi->GetComponent<engine::Image>()->color,
                  c.full ? engine::Color(1, 0, 0, 1) : engine::Color(1, 1, 1, 1));
    }
}

// The set is written to the store before the farm loads, so the badge is first tested on missions
// read back from JSON and then on one completed during play.
TEST_F(HudFarmTest, ACompletedUnclaimedMissionShowsTheBadgeWithItsCount) {
    save->set_tutorialCompleted(1);
    // Today's set as a returning player left it: one completed and not claimed, one claimed, one
    // open coin collection of 10.
    MissionsContainer set;
    auto done = std::make_shared<CoinCollecterMission>();
    done->isCompleted = true;
    auto claimed = std::make_shared<CoinCollecterMission>();
    claimed->isCompleted = claimed->isClaimed = true;
    auto open = std::make_shared<CoinCollecterMission>();
    open->set_Required(10);
    set.CopyMissions({open, done, claimed}, false);
    PrefManager::set_MissionsData(set.ToJson());
    // Dates the stored set as today's in UTC; the size check after loading confirms that these
    // three missions were kept.
    PrefManager::set_MissionDay(TimeDifferenceManager::UtcNow().Day());
    LoadFarm();

    ASSERT_NE(MissionManager::instance.get(), nullptr);
    ASSERT_EQ(MissionManager::instance->missions->missions.size(), 3u) << "the stored set was taken up";
    // Of the three, the claimed one and the open one do not count, which leaves 1.
    EXPECT_TRUE(Shown("MissionBtn/MissionBadge"));
    EXPECT_EQ(Text("MissionBadge/Count"), "1");

    // Coins from orders complete the open one.
    MissionManager::instance->UpdateCoinCollectorMission(10);
    // Ten coins meet the open mission's requirement of 10, so it joins the unclaimed one and the
    // badge goes from 1 to 2 without a reload.
    EXPECT_EQ(Text("MissionBadge/Count"), "2");
}

// Checks two guides against the same trough: the arrow, which is up as soon as the farm runs, and
// the camera after a press on the find button.
TEST_F(HudFarmTest, AFillTroughTaskPointsTheArrowAndTheFindButtonAtTheTroughThatNeedsFeed) {
    save->set_tutorialCompleted(1);
    // The save has to agree with the counter: task 6 follows the purchase of this area, so the
    // area is stored as unlocked too.
    save->setAreaUnlockStatue(mapArea::shCamelArea2);
    save->set_TaskCounter(6);  // after the second camel area: fill a camel trough
    LoadFarm();
    TaskSystemManager* tasks = TaskSystemManager::instance.get();
    ASSERT_TRUE(tasks && tasks->currentTask);
    // The counter is an index into authored data, so the task's kind is confirmed first; a
    // reordered list then fails here and not at the arrow.
    ASSERT_EQ(tasks->currentTask->taskType, TaskType::FillTroughTask);
    ASSERT_EQ(tasks->currentTask->animalType, AnimalType::camel);
    engine::GameObject* trough = w().FindPath("CamelCornTrough");
    ASSERT_TRUE(trough && trough->GetComponent<FeedingArea>());

    engine::GameObject* arrow = tasks->guideArrow.get();
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_TRUE(Near(arrow->transform().position(), trough->transform().position()))
        << "the arrow stands over the trough";

    // A pan left from the start of play would be taken by PanStop for the one the button starts.
    UntilNoPan();
    ASSERT_TRUE(engine::ui::press("TaskBox/FindAreaBtn"));
    const std::optional<engine::Vector3> stop = PanStop();
    ASSERT_TRUE(stop.has_value());
    EXPECT_TRUE(Near(*stop, trough->transform().position()));
}

// Follows one pan step by step instead of using PanStop, because the cameras and the joystick have
// to be checked while it is still flying.
TEST_F(HudFarmTest, TheFindButtonOnAnAreaTaskPansTheCameraToTheAreasZoneAndBack) {
    save->set_tutorialCompleted(1);
    save->set_TaskCounter(5);  // the second camel area's purchase
    LoadFarm();
    TaskSystemManager* tasks = TaskSystemManager::instance.get();
    ASSERT_TRUE(tasks && tasks->currentTask);
    ASSERT_EQ(tasks->currentTask->taskType, TaskType::AreaUnlockingTask);
    engine::Transform* zone = nullptr;
    for (const auto& h : hub->buyManager->buyHandlers)
        if (h && h->areaID == tasks->currentTask->areaId) zone = &h->buyAreaObject->transform();
    ASSERT_NE(zone, nullptr);
    UpgradeManager* upgrades = hub->upgradeManager.get();
    engine::GameObject& game = upgrades->gameCameraRef->gameObject();
    // Both cameras must be back in their resting state, or the checks after the press would see
    // the earlier pan.
    UntilNoPan();

    ASSERT_TRUE(engine::ui::press("TaskBox/FindAreaBtn"));
    Frames(1);
    EXPECT_TRUE(pan->activeSelf());
    EXPECT_FALSE(game.activeSelf()) << "the pan camera flies instead of the game camera";
    EXPECT_FALSE(hub->joyStick->activeSelf()) << "the player waits meanwhile";
    // The pan reaches its target half a second after it began, so the camera now stands at the
    // zone.
    Seconds(0.5);
    EXPECT_TRUE(Near(pan->transform().position(), zone->position()));
    // Long enough for the stay at the zone and the flight back; after it the game camera and the
    // joystick must be on again.
    Seconds(2);
    EXPECT_FALSE(pan->activeSelf());
    EXPECT_TRUE(game.activeSelf());
    EXPECT_TRUE(hub->joyStick->activeSelf());
    const engine::Vector3 player = hub->playerController->transform().position();
    EXPECT_LT((pan->transform().position() - player).magnitude(), 0.5f) << "back at the player";
    EXPECT_FALSE(Logged("no pan camera"));
}

}  // namespace
