// The hunter in the farm scene's hunting ground: steaks before hunting, the nearest steak, a full
// stack, the choice of an animal, the catch and kill with the ground's respawn, and a hunter
// without its ground or points.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "animals/HuntBehaviour.h"
#include "animals/HuntingAreaController.h"
#include "core/PoolManager.h"
#include "core/PrefManager.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/store/PlayerPrefs.h"
#include "farm/EggRemover.h"
#include "farm/gameItem.h"
#include "helpers/HunterHelper.h"
#include "helpers/UpgradeTab.h"
#include "tests/helpers/HiringTestWorld.h"

namespace {

using Task = HunterHelper::HuntHelperTask;

class HunterHelperTest : public helpers_test::HiringTestWorld {
  protected:
    void SetUp() override {
        HiringTestWorld::SetUp();
        ground = hub->huntingAreaController.get();
        ASSERT_NE(ground, nullptr);
        engine::GameObject* go = w().FindPath("HuntingHelper");
        ASSERT_NE(go, nullptr);
        hunter = go->GetComponent<HunterHelper>();
        ASSERT_NE(hunter, nullptr);
        table = w().FindPath("SteakTable")->GetComponent<StackHandler>();
        ASSERT_NE(table, nullptr);
    }
    // Only the test's own animals stand in the ground.
    void ClearAnimals() {
        for (const auto& a : ground->presentAnimals)
            if (a) a->gameObject().SetActive(false);
        ground->presentAnimals.clear();
    }
    // A hunted animal of the ground standing still at a point.
    HuntBehaviour* Animal(engine::Vector3 at) {
        ground->AddAnimalinArea();
        HuntBehaviour* a = ground->presentAnimals.back().get();
        Frames(1);  // it starts roaming
        a->ExitCurrentBehavior();
        a->agent->Warp(at);
        return a;
    }
    // A steak lying in the ground, listed and counted as the ground does.
    gameItem* Steak(engine::Vector3 at, bool pickable = true) {
        gameItem* steak = hub->poolManager->getItem(ItemType::steak);
        steak->transform().SetParent(nullptr);
        steak->transform().set_position(at);
        steak->GetComponent<engine::BoxCollider>()->set_enabled(pickable);
        ground->spawnItemsPosition.emplace_back(&steak->gameObject());
        PrefManager::set_StakesInHuntingArea(1);
        return steak;
    }
    void Start() {
        hunter->gameObject().SetActive(true);
        Frames(1);
    }
    bool Listed(const gameItem* steak) const {
        for (const auto& s : ground->spawnItemsPosition)
            if (s.get() == &steak->gameObject()) return true;
        return false;
    }
    int Carried() const { return hunter->stackHandler->stackCount; }
    engine::Vector3 Rest() const { return hunter->restPoint->position(); }
    bool StepUntil(const std::function<bool()>& done, double maxSeconds,
                   const std::function<void()>& eachFrame = nullptr) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
            if (done()) return true;
            Frames(1);
            if (eachFrame) eachFrame();
        }
        return done();
    }
    static float Flat(engine::Vector3 a, engine::Vector3 b) {
        return engine::Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
    }

    HuntingAreaController* ground = nullptr;
    HunterHelper* hunter = nullptr;
    StackHandler* table = nullptr;
};

TEST_F(HunterHelperTest, SceneGivesTheHunterItsKitHiddenUntilHired) {
    EXPECT_FALSE(hunter->gameObject().activeSelf());
    EXPECT_EQ(reg->huntingHelper.get(), &hunter->gameObject());
    EXPECT_TRUE(hunter->gameObject().CompareTag("Helper"));
    EXPECT_EQ(hunter->gameObject().layer, engine::LayerMask::NameToLayer("helper"));
    EXPECT_TRUE(hunter->restPoint && hunter->dropPoint && hunter->animalAttachPoint && hunter->sword);
    EXPECT_FALSE(hunter->sword->activeSelf());
    EXPECT_TRUE(hunter->nvAgent && hunter->stackHandler && hunter->helperAnim);
    EXPECT_EQ(hunter->stackHandler->storingType, ItemType::steak);
    EXPECT_EQ(hunter->currTask, Task::free);
    // The drop zone stands at the drop point and fills the steak table.
    bool zone = false;
    for (EggRemover* r : w().FindObjectsOfType<EggRemover>(true))
        zone = zone || (r->dropStack.get() == table &&
                        Flat(r->transform().position(), hunter->dropPoint->position()) < 0.01f);
    EXPECT_TRUE(zone);
}

// Steaks first: while any lie around the hunter starts no chase, a running chase is dropped for
// them, each pick counts −1, and its load ends on the steak table.
TEST_F(HunterHelperTest, SteaksComeBeforeHunting) {
    ClearAnimals();
    HuntBehaviour* animal = Animal(Rest() + engine::Vector3{6, 0, 6});
    gameItem* first = Steak(Rest() + engine::Vector3{4, 0, 1});
    const int lying = PrefManager::StakesInHuntingArea();
    Start();
    EXPECT_EQ(hunter->currTask, Task::pickItem);
    ASSERT_TRUE(
        StepUntil([&] { return Carried() == 1; }, 10, [&] { ASSERT_NE(hunter->currTask, Task::Hunting); }));
    EXPECT_FALSE(Listed(first));
    EXPECT_EQ(PrefManager::StakesInHuntingArea(), lying - 1);
    EXPECT_FALSE(first->GetComponent<engine::BoxCollider>()->enabled());

    // Nothing left lying: it carries the steak to the drop zone, then goes hunting.
    ASSERT_TRUE(StepUntil([&] { return table->stackCount == 1; }, 30,
                          [&] { ASSERT_NE(hunter->currTask, Task::Hunting); }));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SteakTable", 0), 1);
    ASSERT_TRUE(StepUntil([&] { return hunter->currTask == Task::Hunting; }, 5));
    EXPECT_EQ(hunter->Hunt.get(), animal);

    // A steak turns up mid-chase: the chase is abandoned for it.
    gameItem* second = Steak(Rest() + engine::Vector3{-2, 0, 2});
    ASSERT_TRUE(StepUntil([&] { return hunter->currTask == Task::pickItem; }, 0.1));
    EXPECT_LT(Flat(hunter->nvAgent->destination(), second->transform().position()), 0.2f);
    ASSERT_TRUE(StepUntil([&] { return Carried() == 1; }, 10));
    EXPECT_FALSE(animal->inProcess);
}

TEST_F(HunterHelperTest, NearestSteakIsChosenATieGoesToTheFirstListedAndGoneOnesAreDropped) {
    ClearAnimals();
    hunter->huntingAreaController = ground;
    hunter->transform().set_position(Rest());
    Steak(Rest() + engine::Vector3{3, 0, 0});
    gameItem* near1 = Steak(Rest() + engine::Vector3{0, 0, 2});
    Steak(Rest() + engine::Vector3{-2, 0, 0});
    EXPECT_EQ(hunter->GetClosestItemTransform(), &near1->gameObject());

    // A listed steak that is destroyed leaves the list before the next choice.
    w().Destroy(&near1->gameObject());
    Frames(1);
    ASSERT_EQ(ground->spawnItemsPosition.size(), 3u);
    hunter->stackHandler->maxPickAmount = 5;
    EXPECT_TRUE(hunter->CheckSteak());
    EXPECT_EQ(ground->spawnItemsPosition.size(), 2u);
    EXPECT_EQ(hunter->currTask, Task::pickItem);
    EXPECT_EQ(hunter->GetClosestItemTransform(), ground->spawnItemsPosition[1].get());
}

TEST_F(HunterHelperTest, FullHunterIgnoresSteaksAndPicksOneEnabledUnderIt) {
    ClearAnimals();
    hunter->dropPoint.reset();  // it stays where it is with its load
    hunter->restPoint.reset();
    Start();
    hunter->stackHandler->maxPickAmount = 1;
    hunter->stackHandler->pushObj(hub->poolManager->getItem(ItemType::steak), 0, true, false, false);
    const int lying = PrefManager::StakesInHuntingArea();
    gameItem* touched = Steak(hunter->transform().position());
    Seconds(0.5);
    EXPECT_TRUE(Listed(touched));
    EXPECT_EQ(Carried(), 1);
    EXPECT_EQ(PrefManager::StakesInHuntingArea(), lying + 1);
    EXPECT_EQ(hunter->currTask, Task::dropItem);  // no drop point: it waits with its load

    // With room, a steak whose collider comes on under the hunter is picked (enter on enable).
    hunter->stackHandler->maxPickAmount = 3;
    gameItem* landing = Steak(hunter->transform().position() + engine::Vector3{0.3f, 0, 0}, false);
    Frames(2);
    EXPECT_TRUE(Listed(landing));
    landing->GetComponent<engine::BoxCollider>()->set_enabled(true);
    Frames(2);
    EXPECT_FALSE(Listed(landing));
    EXPECT_GE(Carried(), 2);
}

TEST_F(HunterHelperTest, AnAnimalAlreadyInProcessIsNotChosen) {
    ClearAnimals();
    hunter->huntingAreaController = ground;
    HuntBehaviour* taken = Animal(Rest() + engine::Vector3{2, 0, 2});
    HuntBehaviour* free = Animal(Rest() + engine::Vector3{5, 0, 5});
    taken->inProcess = true;
    hunter->gameObject().SetActive(true);
    hunter->HuntAnimal();
    EXPECT_EQ(hunter->currTask, Task::Hunting);
    EXPECT_EQ(hunter->Hunt.get(), free);
    free->inProcess = true;
    hunter->currTask = Task::free;
    hunter->Hunt.reset();
    hunter->HuntAnimal();
    EXPECT_EQ(hunter->currTask, Task::free);
    EXPECT_FALSE(hunter->Hunt);
}

// The catch: a hit for 3 steaks, 1 s and 2 s of swings, then the animal is gone, the hunter is
// free and the ground adds an animal 30 s later. A second touch during the kill changes nothing.
TEST_F(HunterHelperTest, KillTakesThreeSecondsAndTheGroundBringsAnAnimalBack30SecondsLater) {
    ClearAnimals();
    HuntBehaviour* animal = Animal(Rest() + engine::Vector3{3, 0, 2});
    const int before = PrefManager::StakesInHuntingArea();
    auto thrown = [&] { return PrefManager::StakesInHuntingArea() + Carried() + table->stackCount - before; };
    hunter->stackHandler->maxPickAmount = 5;
    Start();
    ASSERT_TRUE(StepUntil([&] { return animal->inProcess; }, 10));
    const double caught = world->timeSinceLevelLoad();
    EXPECT_TRUE(hunter->nvAgent->isStopped());
    EXPECT_EQ(animal->currentBehavior, nullptr);
    const engine::RoutineHandle kill = hunter->animalcoroutine;
    EXPECT_TRUE(hunter->IsRunning(kill));

    Seconds(1.2);
    EXPECT_TRUE(hunter->sword->activeSelf());  // the second swing
    EXPECT_TRUE(hunter->helperAnim->GetBool("sword"));
    hunter->OnTriggerEnter(*animal->GetComponent<engine::BoxCollider>());  // a second touch
    EXPECT_EQ(hunter->animalcoroutine, kill);
    ASSERT_TRUE(StepUntil([&] { return !animal->gameObject().activeSelf(); }, 3));
    EXPECT_NEAR(world->timeSinceLevelLoad() - caught, 3, 0.05);
    EXPECT_FALSE(hunter->Hunt);
    EXPECT_FALSE(hunter->animalcoroutine);
    EXPECT_FALSE(hunter->nvAgent->isStopped());
    EXPECT_FALSE(hunter->sword->activeSelf());
    EXPECT_EQ(thrown(), 3);
    const double killed = world->timeSinceLevelLoad();

    // It gathers the thrown steaks; 30 s after the kill the ground has a new animal.
    ASSERT_TRUE(StepUntil([&] { return table->stackCount == 3; }, 27));
    EXPECT_EQ(thrown(), 3);
    EXPECT_EQ(ground->presentAnimals.size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return ground->presentAnimals.size() == 2; }, 31));
    EXPECT_NEAR(world->timeSinceLevelLoad() - killed, 30, 0.05);
}

TEST_F(HunterHelperTest, HunterWithoutGroundOrPointsRestsOrSkipsTheWalk) {
    ClearAnimals();
    hub->huntingAreaController.reset();
    hunter->transform().set_position(Rest() + engine::Vector3{3, 0, 0});
    Start();
    Seconds(3);
    EXPECT_EQ(hunter->currTask, Task::free);
    EXPECT_LT(Flat(hunter->transform().position(), Rest()), 0.2f);
    int lines = 0;
    for (const auto& line : engine::Debug::captured())
        lines += line.text.find("has no hunting ground") != std::string::npos;
    EXPECT_EQ(lines, 1);

    // No rest and no drop point: those walks are skipped, the rest goes on.
    hunter->huntingAreaController = ground;
    hunter->restPoint.reset();
    hunter->dropPoint.reset();
    const engine::Vector3 at = hunter->transform().position();
    gameItem* steak = Steak(at + engine::Vector3{2, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return Carried() == 1; }, 5));
    EXPECT_FALSE(Listed(steak));
    Seconds(1);
    EXPECT_EQ(hunter->currTask, Task::dropItem);
    EXPECT_FALSE(hunter->nvAgent->hasPath());
}

// Hired for coins in a bought hunting ground, the hunter hunts the ground's own animals and
// stocks the steak table.
TEST_F(HunterHelperTest, HiredHunterStocksTheSteakTable) {
    save->setAreaUnlockStatue(mapArea::huntingArea1);
    reg->CheckTabsStatus();
    UpgradeTab* tab = reg->huntingHelperTab.get();
    ASSERT_TRUE(tab && tab->gameObject().activeSelf());
    save->set_coin(tab->buyPrice);
    tab->buyUpgrade();
    ASSERT_TRUE(hunter->gameObject().activeSelf());
    ASSERT_FALSE(ground->presentAnimals.empty());
    ASSERT_TRUE(StepUntil([&] { return table->stackCount >= 3; }, 120));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SteakTable", 0), table->stackCount);
}

}  // namespace
