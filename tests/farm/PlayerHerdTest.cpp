/*
 * Walks animals into a standing player and checks who joins the herd, in which order they leave
 * it, and what a hand-over reports. The fixture sets up a daily mission and a guided task, both
 * for sheep, with a head limit of 2. A touch moves the animal onto the player and away again, so
 * later animals meet the player one by one. A second fixture finishes the tutorial first, which
 * changes whether the guided task counts and lets the guide line appear.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "animals/HerdBehavior.h"
#include "core/HerdingMissions.h"
#include "farm/CamelDetachment.h"
#include "farm/TransferZonesScene.h"
#include "tests/farm/FarmGoals.h"
#include "tests/farm/ZoneTestWorld.h"

namespace {

using farm_test::DailyMission;

class PlayerHerdTest : public farm_test::ZoneTestWorld {
  protected:
    void SetUp() override {
        ZoneTestWorld::SetUp();
        // The goals a hand-over reports to: a daily herding mission and a guided herding task,
        // both of sheep.
        sheepMission = DailyMission(&HerdingMissions::AnimalType, AnimalType::sheep);
        farm_test::AddMissions(w(), {sheepMission});
        baseData task = farm_test::TaskOf(TaskType::HerdAnimalTask);
        task.animalType = AnimalType::sheep;
        tasks = farm_test::RunTask(w(), task);
        // A limit of 2 admits three animals, since the herd fills to one above it. Tests that need
        // the full popup therefore touch three.
        herd->maxHeadCount = 2;
        PutPlayer(kSpot);
        Frames(2);
    }
    HerdBehavior* Animal(const std::string& name, AnimalType type = AnimalType::camel) {
        engine::GameObject* go = MakeVisitor(name);
        auto* a = go->AddComponent<HerdBehavior>();
        a->animalType = type;
        // Gives each animal of a test its own id, starting at 1.
        a->camelID = ++ids;
        a->isLocked = false;
        return a;
    }
    // Walks the animal into the player.
    void Touch(HerdBehavior* a) {
        a->transform().set_position(kSpot);
        Frames(2);
        a->transform().set_position(kAway);
        Frames(2);
    }
    bool PopupShown() const { return player->fullPopup->activeSelf(); }
    int HerdTaskCount() const { return tasks->herdAnimalsTask.obtained; }

    std::shared_ptr<HerdingMissions> sheepMission;
    TaskSystemManager* tasks = nullptr;
    int ids = 0;
};

// With a limit of 2, the second animal raises no popup, the third still joins and raises it, and
// the fourth is turned away and stays free.
TEST_F(PlayerHerdTest, FillsToOneAboveTheHeadLimitAndShowsTheFullPopup) {
    // The scene gives a follow point for the largest herding value, plus one.
    EXPECT_EQ(static_cast<int>(herd->herdPoints.size()),
              LargestTableValue("PlayerUpgradesV1", "herding") + 1);
    std::vector<HerdBehavior*> animals;
    for (int i = 0; i < 4; ++i) animals.push_back(Animal("Camel" + std::to_string(i)));
    for (int i = 0; i < 2; ++i) Touch(animals[static_cast<size_t>(i)]);
    EXPECT_EQ(herd->herds.size(), 2u);
    EXPECT_FALSE(PopupShown());
    Touch(animals[2]);
    EXPECT_EQ(herd->herds.size(), 3u);
    EXPECT_TRUE(PopupShown());
    Touch(animals[3]);
    EXPECT_EQ(herd->herds.size(), 3u);
    EXPECT_EQ(animals[3]->currentState, HerdState::free);
    // Follow points are handed out in joining order: the animal at index i walks to point i.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(animals[static_cast<size_t>(i)]->currentState, HerdState::herding);
        EXPECT_EQ(animals[static_cast<size_t>(i)]->herdingPoint.get(),
                  herd->herdPoints[static_cast<size_t>(i)].get());
    }
}

// The first four cases change the animal and the last four change the player. In each, the touch
// must leave the herd empty.
TEST_F(PlayerHerdTest, RefusesAnimalsThatCannotJoinAndTakesNoneWhileFarming) {
    struct Case {
        const char* what;
        std::function<void(HerdBehavior&, PlayerController&)> setUp;
    };
    const Case cases[] = {
        {"unfed", [](HerdBehavior& a, PlayerController&) { a.isFed = false; }},
        {"unwatered", [](HerdBehavior& a, PlayerController&) { a.isWatered = false; }},
        {"locked", [](HerdBehavior& a, PlayerController&) { a.isLocked = true; }},
        {"already herding",
         [](HerdBehavior& a, PlayerController&) { a.SetHerdingBehavior(&a.transform(), false); }},
        {"seed sack", [](HerdBehavior&, PlayerController& p) { p.seedingSack->SetActive(true); }},
        {"watering can", [](HerdBehavior&, PlayerController& p) { p.wateringCan->SetActive(true); }},
        {"harvest tool", [](HerdBehavior&, PlayerController& p) { p.harvestingTool->SetActive(true); }},
        {"crop mode", [](HerdBehavior&, PlayerController& p) { p.inCrop = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HerdBehavior* a = Animal(c.what);
        Frames(1);  // it wakes roaming
        // Applied after the animal has woken, so that its roaming start cannot undo the change.
        c.setUp(*a, *player);
        Touch(a);
        EXPECT_TRUE(herd->herds.empty());
        // The player is shared by all cases. A tool left out would make later animals be refused
        // for the wrong reason.
        player->seedingSack->SetActive(false);
        player->wateringCan->SetActive(false);
        player->harvestingTool->SetActive(false);
        player->inCrop = false;
    }
}

// The herd is a queue: the animal that joined first is handed over first, so the sheep comes out
// ahead of the goat and the cow.
TEST_F(PlayerHerdTest, HandOverReportsTheKindAndDetachZoneFreesEveryAnimalAtOnce) {
    HerdBehavior* sheep = Animal("Sheep", AnimalType::sheep);
    HerdBehavior* goat = Animal("Goat", AnimalType::goat);
    HerdBehavior* cow = Animal("Cow", AnimalType::cow);
    for (HerdBehavior* a : {sheep, goat, cow}) Touch(a);
    ASSERT_TRUE(PopupShown());

    EXPECT_EQ(herd->retrieveHerd(), sheep);
    EXPECT_EQ(sheepMission->Obtained(), 1);
    EXPECT_EQ(HerdTaskCount(), 0) << "the guided list counts herding once the tutorial is done";
    // Down from three animals to two, which is no longer above the limit.
    EXPECT_FALSE(PopupShown());

    // The player leaves the spot before the zone is built there, so that the zone is really walked
    // into.
    PutPlayer(kAway);
    Frames(2);
    goat->isFed = false;  // letting it go does not feed it
    auto* zone = MakeZone<CamelDetachment>("Detach");
    PutPlayer(kSpot);
    Frames(2);
    EXPECT_TRUE(herd->herds.empty());
    for (HerdBehavior* a : {goat, cow}) {
        EXPECT_EQ(a->currentState, HerdState::free);
        EXPECT_FALSE(a->herdingPoint);
    }
    EXPECT_FALSE(goat->isFed);
    // The player still stands in the zone, which must cope with having nothing left to free.
    // Asking an empty herd for an animal gives null.
    Frames(5);  // an empty herd: nothing more
    EXPECT_EQ(herd->retrieveHerd(), nullptr);
    EXPECT_EQ(sheepMission->Obtained(), 1);
    zone->gameObject().SetActive(false);
}

class PlayerHerdGuideLineTest : public PlayerHerdTest {
  protected:
    // Set in the constructor because the base set-up builds the world from this value; after it
    // would be too late.
    PlayerHerdGuideLineTest() { tutorialCompleted = 1; }
    void SetUp() override {
        PlayerHerdTest::SetUp();
        // Needs the hub, so it comes after the base set-up.
        line = farm_test::AddGuideLine(w(), *hub);
    }
    engine::GameObject* line = nullptr;
};

TEST_F(PlayerHerdGuideLineTest, ShowsTheGuideLineUntilTheOstrichAreaIsUnlocked) {
    PutPlayer(kSpot);
    Frames(2);
    Touch(Animal("Camel"));
    EXPECT_TRUE(line->activeSelf());
    // The line goes with the last animal. Emptying the herd here also lets the next touch start
    // from no herd at all.
    herd->detachCamel();
    EXPECT_FALSE(line->activeSelf());

    hub->tutorialManager->ftueIsPlaying = true;  // a side tutorial owns the line
    Touch(Animal("Cow", AnimalType::cow));
    EXPECT_FALSE(line->activeSelf());
    herd->detachCamel();
    // Lifted again so that the check below fails or passes on the unlocked area alone.
    hub->tutorialManager->ftueIsPlaying = false;

    save->setAreaUnlockStatue(mapArea::ostrichArea1);
    Touch(Animal("Goat", AnimalType::goat));
    EXPECT_FALSE(line->activeSelf());
    herd->detachCamel();
}

// The same hand-over that leaves the guided task at 0 in the other fixture counts here. The sheep
// raises both goals by one and the camel raises neither.
TEST_F(PlayerHerdGuideLineTest, OnceTheTutorialIsDoneAHandOverAlsoCountsForTheGuidedTask) {
    Touch(Animal("Sheep", AnimalType::sheep));
    Touch(Animal("Camel"));
    herd->retrieveHerd();
    herd->retrieveHerd();
    EXPECT_EQ(HerdTaskCount(), 1) << "only the task's kind counts";
    EXPECT_EQ(sheepMission->Obtained(), 1);
}

}  // namespace
