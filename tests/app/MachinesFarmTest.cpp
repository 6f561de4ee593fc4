// The processing machines in the whole farm: each comes with its area, takes its kind from a
// carrier, runs its cycles and puts its products on its table; what waits survives a restart.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "animals/CheeseMakerMachine.h"
#include "animals/DateMachineInput.h"
#include "animals/MachineAnimationEvent.h"
#include "animals/MachineFillerHandler.h"
#include "animals/WhatMachineDrop.h"
#include "engine/Debug.h"
#include "farm/DatesCollector.h"
#include "goals/TaskSystemManager.h"
#include "helpers/DatesHelper.h"
#include "helpers/OlivesHelper.h"
#include "app/CachedDataSets.h"
#include "app/GameScenes.h"
#include "core/FarmLayout.h"
#include "core/GameAnalytics.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/PoolManager.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PreferenceStore.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "helpers/Helper.h"
#include "tests/support/TestWorld.h"
#include "trade/BuyHandler.h"
#include "trade/BuyManager.h"
#include "trade/CheeseDoubleBooster.h"

namespace {

// Runs the cheese maker, the flour mill, the olive press and the date packer in a loaded farm,
// from delivery to finished product. A test unlocks an area or saves an amount, loads the scene,
// puts items on a carrier with Give and moves it into the machine with StandAt. The machines write
// their waiting amounts to the preferences, so tests compare those numbers with the live ones and
// also use them to start a machine part-filled. Cheese takes three bottles a cycle, and the other
// machines take five pieces.
class MachinesFarmTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        GameAnalytics::Reset();
        GameAnalytics::Initialize();
        // The in-memory store is in place before the save manager exists, so each test begins with
        // empty preferences and leaves nothing on disk.
        engine::PlayerPrefs::Use(
            std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::OpenInMemory()));
        app::RegisterGameScenes(w());
        engine::GameObject* saves = w().CreateGameObject("SaveManager");
        save = saves->AddComponent<GameSavedDataManager>();
        // The save object has to outlive scene loads, because tests unlock areas on it before
        // loading and one test loads the scene twice.
        w().DontDestroyOnLoad(saves);
        app::CacheDataSetsFromFolder(FarmLayout::DataFolder() / "titledata");
    }
    void TearDown() override {
        GameAnalytics::Reset();
        TestWorld::TearDown();
    }
    // Returns after 1.5 seconds of play, by which time a machine with enough saved material is
    // already in a cycle. Tests that look at the first moments load the scene themselves and wait
    // with Until.
    GameManager* Load() {
        w().LoadSceneImmediate(1);
        Seconds(1.5);
        hub = GameManager::instance.get();
        return hub;
    }
    // Looks up the area's position in the manager's list, since Buy takes an index. An area that
    // is not in the list buys nothing.
    void Buy(mapArea a) {
        auto& list = hub->buyManager->buyHandlers;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] && list[i]->areaID == a) hub->buyManager->Buy(static_cast<int>(i));
    }
    template <class Pred>
    bool Until(Pred pred, double limit) {
        // The limit is in simulated seconds, counted as 1/60 per frame. The condition is checked
        // before each frame and once more at the end.
        for (double t = 0; t < limit; t += 1.0 / 60) {
            if (pred()) return true;
            Frames(1);
        }
        return pred();
    }
    // Gives null both for an unknown path and for an object without the component.
    WhatMachineDrop* Mill(const char* path) {
        engine::GameObject* go = w().FindPath(path);
        return go ? go->GetComponent<WhatMachineDrop>() : nullptr;
    }
    // The argument true includes inactive objects, so the machine can be found before its area is
    // bought.
    DateMachineInput* Packer() { return w().FindObjectOfType<DateMachineInput>(true); }
    static std::vector<bool> Slots(const engine::GameObject* tray) {
        std::vector<bool> out;
        // Child 0 of a tray is not a slot, so the slots are children 1 to kSlots.
        for (int i = 1; i <= DateMachineInput::kSlots; ++i)
            out.push_back(tray->transform().GetChild(i)->gameObject().activeSelf());
        return out;
    }
    CheeseMakerMachine* Maker() { return w().FindObjectOfType<CheeseMakerMachine>(true); }
    StackHandler* Table(const char* path) {
        engine::GameObject* go = w().FindPath(path);
        return go ? go->GetComponent<StackHandler>() : nullptr;
    }
    // Counts objects that are active themselves, whatever their parents are, and skips null
    // entries.
    int Shown(const std::vector<engine::Ref<engine::GameObject>>& list) {
        int n = 0;
        for (const auto& g : list) n += g && g->activeSelf() ? 1 : 0;
        return n;
    }
    // Each item comes from the pool and goes on top of the stack, so the last one given is the
    // first from the top.
    void Give(StackHandler& stack, ItemType kind, int n) {
        for (int i = 0; i < n; ++i) stack.pushObj(hub->poolManager->getItem(kind), 0, true, false, false);
    }
    // A carrier standing at a machine: moved into its zone and given a step to touch it.
    void StandAt(engine::GameObject& carrier, engine::GameObject& machine) {
        // Moving the transform is not enough by itself. The frames after it let the physics step
        // notice the contact and the machine take its delivery.
        carrier.transform().set_position(machine.transform().position());
        Frames(3);
    }
    GameSavedDataManager* save = nullptr;
    GameManager* hub = nullptr;
};

// The machine is part of the scene from the start, merely inactive, and buying its area switches
// it on without a reload.
TEST_F(MachinesFarmTest, BuyingTheCheeseAreaInPlayShowsTheCheeseMakerAtOnce) {
    ASSERT_TRUE(Load());
    CheeseMakerMachine* maker = Maker();
    ASSERT_NE(maker, nullptr);
    EXPECT_FALSE(maker->gameObject().activeInHierarchy());
    Buy(mapArea::cheeseMachineArea1);
    EXPECT_TRUE(maker->gameObject().activeInHierarchy());
    // It stands where the HUD's area finder looks for it.
    const FarmLayout layout = FarmLayout::Load();
    EXPECT_LT(engine::Vector3::Distance(maker->transform().position(), layout.Get("CheeseMachineInput").position),
              0.01f);
}

// Four bottles in the machine and two in the tray make six, enough for two cycles of three. The
// first leaves 1 in the machine, the rotor brings the 2 from the tray, and the second uses up all
// 3.
TEST_F(MachinesFarmTest, SavedBottlesRunCyclesAtStartAndTheRotorCarriesTheTrayIn) {
    save->setAreaUnlockStatue(mapArea::cheeseMachineArea1);
    engine::PlayerPrefs::SetInt("CheeseMaker1AmountRawMat", 2);
    engine::PlayerPrefs::SetInt("CheeseMaker1MachineAmount", 4);
    ASSERT_TRUE(Load());
    CheeseMakerMachine* maker = Maker();
    ASSERT_TRUE(maker->gameObject().activeInHierarchy());
    // The first cycle started at once and left 1; the rotor has since taken the tray in.
    EXPECT_TRUE(maker->cheeseMakerAnimator->enabled());
    // The saved amount has to match the live one while the machine is running, not just when it
    // rests.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CheeseMaker1MachineAmount"), maker->machineAmount());
    StackHandler* table = Table("AreaContent_cheeseMachineArea1/CheeseMaker/CheeseTable");
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(Until([&] { return table->stackCount == 2; }, 15)) << "two cycles back to back";
    EXPECT_EQ(maker->rawMatAmount(), 0);
    EXPECT_EQ(maker->machineAmount(), 0);
    EXPECT_EQ(Shown(maker->fakeItems), 0);
    // Time for the last movements to end, after which both animators must be switched off.
    Seconds(4);
    EXPECT_FALSE(maker->cheeseMakerAnimator->enabled()) << "idle with nothing left";
    EXPECT_FALSE(maker->rotorAnimator->enabled()) << "the rotor stops with the tray empty";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CheeseTable"), 2);
}

// Loads the scene directly, because Load would run 1.5 seconds and the rotor would already have
// emptied part of the tray.
TEST_F(MachinesFarmTest, StartShowsTheSavedTrayAndLeavesOneAfterTheFirstCycle) {
    save->setAreaUnlockStatue(mapArea::cheeseMachineArea1);
    engine::PlayerPrefs::SetInt("CheeseMaker1AmountRawMat", 2);
    engine::PlayerPrefs::SetInt("CheeseMaker1MachineAmount", 4);
    w().LoadSceneImmediate(1);
    CheeseMakerMachine* maker = Maker();
    // Checked in the frame it wakes, before the rotor takes the first bottle.
    ASSERT_TRUE(Until([&] { return maker->machineAmount() != 0 || maker->cheeseMakerAnimator->enabled(); }, 3));
    EXPECT_EQ(Shown(maker->fakeItems), 2);
    EXPECT_TRUE(maker->rotorAnimator->enabled());
    EXPECT_TRUE(maker->cheeseMakerAnimator->enabled());
    // The cycle takes its three bottles as it starts: 4 - 3 = 1, and that 1 is saved in the same
    // frame.
    EXPECT_EQ(maker->machineAmount(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CheeseMaker1MachineAmount"), 1);
}

// The bottles lie in two groups with wheat between and above them, so the machine has to reach
// past the wheat to get all five. Right after the delivery a bottle may be in the tray, on a rotor
// arm, in the machine or among the three of a running cycle, so the check adds up all four places.
TEST_F(MachinesFarmTest, ThePlayerGivesEveryBottleAndKeepsTheRest) {
    save->setAreaUnlockStatue(mapArea::cheeseMachineArea1);
    ASSERT_TRUE(Load());
    StackHandler* stack = hub->playerStackController.get();
    ASSERT_NE(stack, nullptr);
    ASSERT_GE(stack->stackList.size(), 2u);
    Give(*stack, ItemType::milkBottle, 2);
    Give(*stack, ItemType::wheat, 1);
    Give(*stack, ItemType::milkBottle, 3);
    Give(*stack, ItemType::wheat, 1);
    ASSERT_EQ(stack->stackCount, 7);
    CheeseMakerMachine* maker = Maker();
    StandAt(stack->gameObject(), maker->gameObject());
    EXPECT_EQ(stack->stackCount, 2);
    EXPECT_FALSE(stack->ContainsItemType(ItemType::milkBottle));
    EXPECT_TRUE(stack->ContainsItemType(ItemType::wheat));
    // The tray took 5 (the rotor may already have lifted some), written at once.
    EXPECT_EQ(maker->rawMatAmount() + maker->machineAmount() + 3 * (maker->cheeseMakerAnimator->enabled() ? 1 : 0) +
                  Shown(maker->rotorsPoint),
              5);
    // The tray's amount is saved whenever it changes, so the stored number follows the rotor as
    // well.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CheeseMaker1AmountRawMat"), maker->rawMatAmount());
    StackHandler* table = Table("AreaContent_cheeseMachineArea1/CheeseMaker/CheeseTable");
    ASSERT_TRUE(Until([&] { return table->stackCount == 1; }, 15));
    // Five bottles give one cheese and leave 5 - 3 = 2. The wait shows that two are not enough to
    // start another cycle.
    Seconds(5);
    EXPECT_EQ(table->stackCount, 1) << "two bottles wait for a third";
    EXPECT_EQ(maker->machineAmount(), 2);
}

TEST_F(MachinesFarmTest, AHelperGivesTheBottlesOnTopOfItsFirstColumnOnly) {
    save->setAreaUnlockStatue(mapArea::cheeseMachineArea1);
    ASSERT_TRUE(Load());
    engine::GameObject* go = w().CreateGameObject("TestHelper");
    // The helper is put together while inactive, so its components wake with the column and the
    // pick limit already set.
    go->SetActive(false);
    go->AddComponent<engine::BoxCollider>()->size = {0.5f, 1, 0.5f};
    // A kinematic body takes part in contacts but is moved by its transform alone, so it stays
    // where StandAt puts it.
    go->AddComponent<engine::Rigidbody>()->isKinematic = true;
    auto* stack = go->AddComponent<StackHandler>();
    engine::GameObject* column = w().CreateGameObject("Column", &go->transform());
    stack->stackList.push_back({&column->transform(), {}});
    stack->maxPickAmount = 5;
    go->AddComponent<Helper>()->set_enabled(false);  // only its kind matters here
    go->transform().set_position({0, 0, -40});
    go->SetActive(true);
    Frames(1);
    // The wheat goes in first and ends up at the bottom, with both bottles above it where the
    // helper can hand them over.
    Give(*stack, ItemType::wheat, 1);
    Give(*stack, ItemType::milkBottle, 2);  // bottle, bottle, wheat from the top
    CheeseMakerMachine* maker = Maker();
    StandAt(*go, maker->gameObject());
    EXPECT_EQ(stack->stackCount, 1);
    EXPECT_TRUE(stack->ContainsItemType(ItemType::wheat));
    // Two bottles cannot start a cycle, so tray, rotor arms and machine together account for both.
    EXPECT_EQ(maker->rawMatAmount() + Shown(maker->rotorsPoint) + maker->machineAmount(), 2);
}

TEST_F(MachinesFarmTest, WithTheCheeseBoosterACycleMakesTwoCheeses) {
    save->setAreaUnlockStatue(mapArea::cheeseMachineArea1);
    // Three bottles in the machine and none in the tray are exactly one cycle, which gives a count
    // without the booster to compare with.
    engine::PlayerPrefs::SetInt("CheeseMaker1MachineAmount", 3);
    ASSERT_TRUE(Load());
    auto* end = w().FindObjectOfType<MachineAnimationEvent>(true);
    ASSERT_NE(end, nullptr);
    CheeseDoubleBooster* pad = w().FindObjectOfType<CheeseDoubleBooster>(true);
    ASSERT_EQ(end->cheeseBooster.get(), pad) << "the one pad the player buys";
    StackHandler* table = Table("AreaContent_cheeseMachineArea1/CheeseMaker/CheeseTable");
    // The booster is added only after this cheese is on the table, so it cannot affect the first
    // cycle.
    ASSERT_TRUE(Until([&] { return table->stackCount == 1; }, 6)) << "a cycle without the booster makes one";
    pad->AddBooster(600);
    ASSERT_TRUE(pad->IsBoosterActive());
    CheeseMakerMachine* maker = Maker();
    // Goes straight into the machine, past the tray and rotor, and is again exactly one cycle.
    // With the booster it makes two, so the table goes from 1 to 3.
    maker->AddBottleInMachine(3);
    ASSERT_TRUE(Until([&] { return table->stackCount == 3; }, 6));
    // A wait long enough to reveal a further cheese.
    Seconds(4);
    EXPECT_EQ(table->stackCount, 3);
}

// The saved -2 is treated as 0. Adding one bottle must then give 1, where counting on from -2
// would give -1.
TEST_F(MachinesFarmTest, ANegativeSavedTrayStartsAgainFromNothing) {
    save->setAreaUnlockStatue(mapArea::cheeseMachineArea1);
    engine::PlayerPrefs::SetInt("CheeseMaker1AmountRawMat", -2);
    ASSERT_TRUE(Load());
    CheeseMakerMachine* maker = Maker();
    EXPECT_EQ(Shown(maker->fakeItems), 0);
    maker->AddBottleInTray(1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CheeseMaker1AmountRawMat"), 1);
    EXPECT_EQ(Shown(maker->fakeItems), 1);
}

TEST_F(MachinesFarmTest, BuyingTheMillAndThePressInPlayShowsThemAtOnce) {
    ASSERT_TRUE(Load());
    WhatMachineDrop* mill = Mill("AreaContent_wheatFlourMachine/FlourMill");
    WhatMachineDrop* press = Mill("AreaContent_OlivesArea1/OlivePress");
    ASSERT_NE(mill, nullptr);
    ASSERT_NE(press, nullptr);
    EXPECT_FALSE(mill->gameObject().activeInHierarchy());
    EXPECT_FALSE(press->gameObject().activeInHierarchy());
    Buy(mapArea::wheatFlourMachine);
    Buy(mapArea::OlivesArea1);
    EXPECT_TRUE(mill->gameObject().activeInHierarchy());
    EXPECT_TRUE(press->gameObject().activeInHierarchy());
    // The trees come with the same purchase as the press.
    EXPECT_TRUE(w().FindPath("AreaContent_OlivesArea1/OliveTree1")) << "the press shares the trees' area";
}

// The mill takes 5 per cycle when it starts: 11 becomes 6, then 1. Two flours are made, and the
// one left over is too little for a third cycle.
TEST_F(MachinesFarmTest, ASavedElevenRunsTwoCyclesWithTheHorseWalkingThenIdles) {
    save->setAreaUnlockStatue(mapArea::wheatFlourMachine);
    engine::PlayerPrefs::SetInt("FlourMill1", 11);
    w().LoadSceneImmediate(1);
    WhatMachineDrop* mill = Mill("AreaContent_wheatFlourMachine/FlourMill");
    // Loaded without Load, so that the first cycle is caught as it begins, before any flour is
    // made.
    ASSERT_TRUE(Until([&] { return mill->machineWorking; }, 3));
    hub = GameManager::instance.get();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FlourMill1"), 6);
    EXPECT_TRUE(mill->horseAnimator->GetBool("Walk"));
    auto* bar = mill->dateMachineAnimator[0]->gameObject().GetComponent<MachineFillerHandler>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->totalTime, 5) << "the bar lasts the cycle";
    StackHandler* table = Table("AreaContent_wheatFlourMachine/FlourMill/FlourTable");
    // The limit of six seconds leaves a little room above the five-second cycle.
    ASSERT_TRUE(Until([&] { return table->stackCount == 1; }, 6));
    EXPECT_TRUE(mill->machineWorking) << "the second cycle follows at once";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FlourMill1"), 1);
    EXPECT_TRUE(mill->horseAnimator->GetBool("Walk"));
    ASSERT_TRUE(Until([&] { return table->stackCount == 2; }, 6));
    EXPECT_FALSE(mill->machineWorking);
    EXPECT_FALSE(mill->horseAnimator->GetBool("Walk")) << "the horse stands while the mill idles";
    Seconds(6);
    EXPECT_EQ(table->stackCount, 2);
    EXPECT_EQ(mill->DatesCollected, 1);
}

// Delivery and landing are separate steps: the saved count rises when the carrier hands the wheat
// over, but the cycle waits until the jump has ended. Four pieces stay idle, and the fifth makes 5
// and brings the saved count to 0.
TEST_F(MachinesFarmTest, FourWheatWaitAndTheFifthStartsACycleWhenItLands) {
    save->setAreaUnlockStatue(mapArea::wheatFlourMachine);
    ASSERT_TRUE(Load());
    WhatMachineDrop* mill = Mill("AreaContent_wheatFlourMachine/FlourMill");
    StackHandler* stack = hub->playerStackController.get();
    Give(*stack, ItemType::wheat, 4);
    Give(*stack, ItemType::milkBottle, 1);
    StandAt(stack->gameObject(), mill->gameObject());
    EXPECT_EQ(stack->stackCount, 1) << "the bottle stays on the stack";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FlourMill1"), 4) << "written at the delivery, before any landing";
    Seconds(2);
    EXPECT_FALSE(mill->machineWorking);
    // The player leaves the zone for a few frames so that coming back counts as a new contact.
    stack->transform().set_position({0, 0, -40});
    Frames(3);
    Give(*stack, ItemType::wheat, 1);
    StandAt(stack->gameObject(), mill->gameObject());
    EXPECT_FALSE(mill->machineWorking) << "not before the jump ends";
    ASSERT_TRUE(Until([&] { return mill->machineWorking; }, 1));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FlourMill1"), 0);
}

// The fruit exists twice on this helper, as items on the stack and as objects in the vacuum. The
// press has to clear both and add 6 once, not twice.
TEST_F(MachinesFarmTest, AnOliveHelpersVacuumEmptiesIntoThePressAndTheCountdownRunsOut) {
    save->setAreaUnlockStatue(mapArea::OlivesArea1);
    ASSERT_TRUE(Load());
    WhatMachineDrop* press = Mill("AreaContent_OlivesArea1/OlivePress");
    engine::GameObject* go = w().CreateGameObject("TestOliveHelper");
    // Built inactive, so the stack, helper and vacuum wake with their links in place.
    go->SetActive(false);
    go->AddComponent<engine::BoxCollider>()->size = {0.5f, 1, 0.5f};
    go->AddComponent<engine::Rigidbody>()->isKinematic = true;
    auto* stack = go->AddComponent<StackHandler>();
    engine::GameObject* column = w().CreateGameObject("Column", &go->transform());
    stack->stackList.push_back({&column->transform(), {}});
    stack->maxPickAmount = 8;
    go->AddComponent<OlivesHelper>();
    engine::GameObject* pipe = w().CreateGameObject("Vacuum", &go->transform());
    auto* vacuum = pipe->AddComponent<DatesCollector>();
    vacuum->playerStack = stack;
    go->transform().set_position({0, 0, -40});
    go->SetActive(true);
    Frames(1);
    Give(*stack, ItemType::olives, 6);
    // The vacuum's own count and its list of hidden fruit are set to match the six on the stack.
    vacuum->collectedFruit = 6;
    for (int i = 0; i < 6; ++i) {
        engine::GameObject* fruit = w().CreateGameObject("Olive" + std::to_string(i), &pipe->transform());
        fruit->SetActive(false);
        vacuum->datesInVacuum.emplace_back(fruit);
    }
    // A guided task asking for 5 olives at the press (its own count far off, so it stays current).
    TaskSystemManager* tasks = TaskSystemManager::instance.get();
    ASSERT_NE(tasks, nullptr);
    baseData task;
    task.count = 5;
    task.taskType = TaskType::DropBottlesInCheeseMachine;
    task.itemType = ItemType::olives;
    tasks->currentTask = task;
    // A target of 100 keeps the task from completing. The limit of 5 seen below comes from the
    // count in currentTask.
    tasks->dropBottlesForCheeseTask.SetTask(100);
    tasks->dropBottlesForCheeseTask.obtained = 0;
    engine::Debug::StartCapture();
    StandAt(*go, press->gameObject());
    // Six olives are delivered but the task asks for five, so it is told min(6, 5) = 5.
    EXPECT_EQ(tasks->dropBottlesForCheeseTask.obtained, 5) << "the task hears no more than it asked for";
    EXPECT_EQ(stack->stackCount, 0);
    EXPECT_TRUE(vacuum->datesInVacuum.empty());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("OlivePress1"), 6);
    ASSERT_TRUE(Until([&] { return press->machineWorking; }, 1));
    // The cycle takes its five on starting: 6 - 5 = 1.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("OlivePress1"), 1);
    auto* bar = press->dateMachineAnimator[0]->gameObject().GetComponent<MachineFillerHandler>();
    EXPECT_EQ(bar->timerText->text, "5S");
    EXPECT_TRUE(bar->timerPopUp->activeSelf());
    Seconds(2.5);
    // About 2.5 seconds of the five remain at this point and the text reads 3.
    EXPECT_EQ(bar->timerText->text, "3S");
    StackHandler* table = Table("AreaContent_OlivesArea1/OlivePress/OilTable");
    ASSERT_TRUE(Until([&] { return table->stackCount == 1; }, 4));
    // The oil may land slightly before the countdown ends, so a short wait lets the text reach 0.
    Seconds(0.2);
    EXPECT_EQ(bar->timerText->text, "0S");
    EXPECT_TRUE(engine::Debug::CapturedContains("Fill and countdown complete!"));
    engine::Debug::StopCapture();
}

// Seven dates fill the first tray with 5 and put 2 in the second. The cycle then takes five off
// the saved count, while the full tray can still be seen until it moves into the machine.
TEST_F(MachinesFarmTest, ASavedSevenFillsTrayAndAHalfAndPacksOnceAtStart) {
    save->setAreaUnlockStatue(mapArea::datesArea1);
    engine::PlayerPrefs::SetInt("DatePacker1", 7);
    w().LoadSceneImmediate(1);
    DateMachineInput* packer = Packer();
    ASSERT_TRUE(Until([&] { return packer->machineWorking; }, 3));
    // One tray stands on each of the three places at the start.
    ASSERT_EQ(packer->activeTrays.size(), 3u);
    EXPECT_EQ(Slots(packer->activeTrays[0].get()), std::vector<bool>(5, true));
    EXPECT_EQ(Slots(packer->activeTrays[1].get()), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DatePacker1"), 2);
    StackHandler* table = Table("AreaContent_datesArea1/DatePacker/DateTable");
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(Until([&] { return table->stackCount == 1; }, 5));
    EXPECT_FALSE(packer->activeTrays[0]->activeSelf()) << "the packed tray went into the machine";
    EXPECT_FALSE(packer->machineWorking);
    // The empty place is refilled with a fresh tray.
    EXPECT_EQ(packer->activeTrays.size(), 4u);
    // The packed tray stays in the list as an inactive entry at index 0, so the fresh, empty one
    // is added at index 3.
    EXPECT_EQ(Slots(packer->activeTrays[3].get()), std::vector<bool>(5, false));
}

// Four saved dates are one short of a cycle. The three delivered ones bring the count to 7 at
// once, but packing starts only when the last has landed, and 7 - 5 = 2 remain.
TEST_F(MachinesFarmTest, ThePlayersDatesJumpInAndTheThirdLandingStartsTheCycle) {
    save->setAreaUnlockStatue(mapArea::datesArea1);
    engine::PlayerPrefs::SetInt("DatePacker1", 4);
    ASSERT_TRUE(Load());
    DateMachineInput* packer = Packer();
    ASSERT_FALSE(packer->machineWorking);
    StackHandler* stack = hub->playerStackController.get();
    Give(*stack, ItemType::singleDate, 2);
    Give(*stack, ItemType::olives, 1);
    Give(*stack, ItemType::singleDate, 1);
    StandAt(stack->gameObject(), packer->gameObject());
    // The olive lay between the dates, so the packer has to pick by kind and not just take from
    // the top.
    EXPECT_EQ(stack->stackCount, 1) << "the olive stays on the stack";
    EXPECT_TRUE(stack->ContainsItemType(ItemType::olives));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DatePacker1"), 7) << "written at the delivery";
    EXPECT_FALSE(packer->machineWorking) << "not before the last jump ends";
    ASSERT_TRUE(Until([&] { return packer->machineWorking; }, 1));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DatePacker1"), 2);
}

// Twelve dates need three trays, 5 + 5 + 2, but there are only two places. The third tray is put
// 0.2 above the one on the second place.
TEST_F(MachinesFarmTest, TwelveDatesOnTwoPlacesStackAThirdTrayAboveTheSecondPlace) {
    ASSERT_TRUE(Load());
    DateMachineInput* packer = Packer();
    packer->trayBasePositions.resize(2);  // before the packer wakes with its area
    Buy(mapArea::datesArea1);
    // The packer lays out its trays once its area is active, and these frames let that happen
    // before they are counted.
    Frames(2);
    ASSERT_EQ(packer->activeTrays.size(), 2u);
    StackHandler* stack = hub->playerStackController.get();
    Give(*stack, ItemType::singleDate, 12);
    StandAt(stack->gameObject(), packer->gameObject());
    ASSERT_EQ(packer->activeTrays.size(), 3u);
    const engine::Vector3 want = packer->trayBasePositions[1]->position() + engine::Vector3{0, 0.2f, 0};
    EXPECT_LT(engine::Vector3::Distance(packer->activeTrays[2]->transform().position(), want), 0.001f);
}

// The two carriers are built alike except for the DatesHelper component, so that component alone
// decides whether the packer accepts the fruit.
TEST_F(MachinesFarmTest, AVacuumCarrierThatIsNoFruitHelperGivesNothingButAFruitHelperGivesItsFruit) {
    save->setAreaUnlockStatue(mapArea::datesArea1);
    ASSERT_TRUE(Load());
    DateMachineInput* packer = Packer();
    for (bool dateHelper : {false, true}) {
        SCOPED_TRACE(dateHelper ? "date helper" : "other carrier");
        engine::GameObject* go = w().CreateGameObject("TestCarrier");
        go->SetActive(false);
        go->AddComponent<engine::BoxCollider>()->size = {0.5f, 1, 0.5f};
        go->AddComponent<engine::Rigidbody>()->isKinematic = true;
        auto* stack = go->AddComponent<StackHandler>();
        engine::GameObject* column = w().CreateGameObject("Column", &go->transform());
        stack->stackList.push_back({&column->transform(), {}});
        stack->maxPickAmount = 8;
        if (dateHelper) go->AddComponent<DatesHelper>();
        auto* vacuum = w().CreateGameObject("Vacuum", &go->transform())->AddComponent<DatesCollector>();
        vacuum->playerStack = stack;
        go->transform().set_position({0, 0, -40});
        // Activated last, when the stack, the column and the vacuum are linked.
        go->SetActive(true);
        Frames(1);
        Give(*stack, ItemType::singleDate, 3);
        vacuum->collectedFruit = 3;
        StandAt(*go, packer->gameObject());
        EXPECT_EQ(stack->stackCount, dateHelper ? 0 : 3);
        // The first carrier gives nothing, so the second starts from a saved count of 0 and the
        // expected 3 is its own delivery.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("DatePacker1"), dateHelper ? 3 : 0);
        // The carrier is moved away so that the next one stands at the packer alone.
        go->transform().set_position({0, 0, -40});
        Frames(2);
    }
}

// Six dates would be enough for a cycle, but without a tray there is no slot to put them in. The
// packer logs a message, still saves all 6, and does not start.
TEST_F(MachinesFarmTest, APackerWithoutTrayPlacesWarnsAndKeepsTheCount) {
    ASSERT_TRUE(Load());
    DateMachineInput* packer = Packer();
    // Cleared before the area is bought, because the packer sets up its trays when it wakes.
    packer->trayBasePositions.clear();
    Buy(mapArea::datesArea1);
    Frames(2);
    StackHandler* stack = hub->playerStackController.get();
    Give(*stack, ItemType::singleDate, 6);
    engine::Debug::StartCapture();
    StandAt(stack->gameObject(), packer->gameObject());
    EXPECT_TRUE(engine::Debug::CapturedContains("No available egg slot found."));
    engine::Debug::StopCapture();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DatePacker1"), 6);
    // Time in which a cycle would have started if the saved count alone decided it.
    Seconds(2);
    EXPECT_FALSE(packer->machineWorking);
}

// The amounts are kept below a full cycle, 3 of 5 wheat and 2 of 3 bottles, so no machine uses
// anything up. What is saved must therefore be what was delivered.
TEST_F(MachinesFarmTest, WhatWaitsInTheMachinesSurvivesARestartRightAfterTheDelivery) {
    save->setAreaUnlockStatue(mapArea::wheatFlourMachine);
    save->setAreaUnlockStatue(mapArea::cheeseMachineArea1);
    ASSERT_TRUE(Load());
    StackHandler* stack = hub->playerStackController.get();
    Give(*stack, ItemType::wheat, 3);
    StandAt(stack->gameObject(), Mill("AreaContent_wheatFlourMachine/FlourMill")->gameObject());
    Give(*stack, ItemType::milkBottle, 2);
    StandAt(stack->gameObject(), Maker()->gameObject());
    // Restarted at once, jumps and rotor still under way. A bottle an arm holds at that moment is
    // in neither count (it left the tray and has not reached the machine).
    const int tray = engine::PlayerPrefs::GetInt("CheeseMaker1AmountRawMat");
    const int inMachine = engine::PlayerPrefs::GetInt("CheeseMaker1MachineAmount");
    // A bottle on a rotor arm is counted separately here, which lets the sum come to 2 at whatever
    // point the rotor has reached.
    EXPECT_EQ(tray + inMachine + Shown(Maker()->rotorsPoint), 2);
    // Loading the scene again builds new machines that know only the preferences. The save object
    // outlives the load, so the areas remain unlocked.
    w().LoadSceneImmediate(1);
    WhatMachineDrop* mill = Mill("AreaContent_wheatFlourMachine/FlourMill");
    ASSERT_TRUE(Until([&] { return mill->gameObject().activeInHierarchy(); }, 3));
    Frames(1);
    EXPECT_EQ(mill->DatesCollected, 3);
    CheeseMakerMachine* maker = Maker();
    // Both amounts are compared with those read just before the restart, not with the two bottles
    // delivered, because a bottle on an arm is not saved.
    EXPECT_EQ(maker->rawMatAmount(), tray);
    EXPECT_EQ(maker->machineAmount(), inMachine);
}

}  // namespace
