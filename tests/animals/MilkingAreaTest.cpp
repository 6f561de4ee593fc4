/*
 * Follows animals through the milking area: from the player's herd into the queue or the waiting
 * line, on to a free station, through the countdown, and out by the gate with the product on its
 * table. Most tests shorten this path by placing an animal directly on its stand point, and the
 * last one lets it walk the whole way. The lines, the ismilking flags and milkerAmount are the
 * state that decides who moves next, so several tests set them by hand. Countdowns are read from
 * the timer text that the station shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animals/AnimalsScene.h"
#include "animals/HerdBehavior.h"
#include "animals/MilkingAreaController.h"
#include "animals/MilkingDoors.h"
#include "animals/herdTracker.h"
#include "core/AchievementManager.h"
#include "core/AnimalDetailsManager.h"
#include "core/InterfaceShellScene.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/audio/Audio.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/playerHerdControl.h"
#include "helpers/HelperManager.h"
#include "tests/farm/FarmTestWorld.h"
#include "trade/MilkBooster.h"

namespace {

// The milking area as the animals' scene builder makes it, with real herd animals.
class MilkingAreaTest : public farm_test::FarmTestWorld {
  protected:
    // The tutorial flag is set before the base set-up, which builds the farm. Booster, interface
    // and sound are attached to the hub before the two frames, so the area finds them when it
    // starts running.
    void SetUp() override {
        tutorialCompleted = 1;
        FarmTestWorld::SetUp();
        BuildAnimalsScene(w(), FarmLayout::Load(), *hub);
        booster = w().CreateGameObject("MilkBooster")->AddComponent<MilkBooster>();
        hub->milkBoosterManager = booster;
        const InterfaceShell shell = BuildInterfaceShell(w(), {0, 18, -20});
        ui = shell.uiManager;
        hub->soundManager = shell.soundManager;
        achievements = w().CreateGameObject("Achievements")->AddComponent<AchievementManager>();
        AchievementManager::instance = achievements;
        area = hub->milkingAreaController.get();
        ASSERT_NE(area, nullptr);
        Frames(2);
    }
    // The instance is static and would outlast this world, so it is cleared before the world is
    // taken down.
    void TearDown() override {
        AchievementManager::instance.reset();
        FarmTestWorld::TearDown();
    }

    // Makes an animal far from the area, so nothing happens to it until a test moves it. The
    // kinematic body and the collider let the physics step notice it without pushing it. It is
    // also added to the herd tracker, since without that its states would not advance.
    HerdBehavior* Animal(int id, AnimalType kind = AnimalType::camel) {
        engine::GameObject* go = w().CreateGameObject("Animal" + std::to_string(id));
        go->transform().set_position({60, 0, -60});
        go->AddComponent<engine::Rigidbody>()->isKinematic = true;
        go->AddComponent<engine::BoxCollider>()->size = {0.5f, 1, 0.5f};
        go->AddComponent<engine::NavMeshAgent>();
        auto* h = go->AddComponent<HerdBehavior>();
        h->animalType = kind;
        h->camelID = id;
        h->isLocked = false;
        hub->herdManager->allHerds.emplace_back(h);  // the tracker runs its states
        return h;
    }
    // One frame with exactly one physics step.
    void Step() { w().Step(0.02); }
    std::string Timer(int station) const { return area->milkingTimer[static_cast<size_t>(station)]->text; }
    bool PopupShown(int station) const {
        return area->milkingPopup[static_cast<size_t>(station)]->activeSelf();
    }
    // Counts the captured log lines for one achievement. The capture keeps growing, so a caller
    // that wants the reports of a single milking has to clear it first.
    int Reports(const std::string& title) const {
        int n = 0;
        for (const auto& line : engine::Debug::captured())
            if (line.text.find("Achievement progress \"" + title + "\"") != std::string::npos) ++n;
        return n;
    }
    // Hands the animal to the first free station and stands it on the station's point.
    void Milk(HerdBehavior& h) {
        // Expects an empty queue and a free station, because dequeueCamel sends the front animal,
        // which would otherwise be a different one. Moving the animal by hand saves the walk, and
        // the milking then starts in the frames that follow.
        area->enqueueCamel(h);
        area->dequeueCamel();
        ASSERT_TRUE(h.herdingPoint);
        h.transform().set_position(h.herdingPoint->position());
    }
    // Steps until the station's popup hides, collecting each timer text as it changes.
    std::vector<std::string> RunOut(int station, double limit = 60) {
        std::vector<std::string> seen;
        const double end = w().timeSinceLevelLoad() + limit;
        while (w().timeSinceLevelLoad() < end) {
            Frames(1);
            if (!PopupShown(station)) break;
            if (seen.empty() || seen.back() != Timer(station)) seen.push_back(Timer(station));
        }
        return seen;
    }
    // Builds the expected texts with both ends included: Countdown(2) gives 2S, 1S, 0S.
    static std::vector<std::string> Countdown(int from) {
        std::vector<std::string> out;
        for (int s = from; s >= 0; --s) out.push_back(std::to_string(s) + "S");
        return out;
    }

    MilkBooster* booster = nullptr;
    MilkingAreaController* area = nullptr;
    Assets::Brimvale::Scripts::UI::UIManager* ui = nullptr;
    AchievementManager* achievements = nullptr;
};

TEST_F(MilkingAreaTest, HandOverFillsTheQueueThenTheWaitingLineAndPacesAdmissions) {
    // With no stations working the queue cannot drain, so the filling order can be checked step by
    // step.
    area->milkerAmount = 0;  // nobody leaves the queue yet
    playerHerdControl* carrier = hub->playerHerdController.get();
    carrier->maxHeadCount = 4;
    std::vector<HerdBehavior*> camels;
    for (int id = 1; id <= 3; ++id) {
        camels.push_back(Animal(id));
        carrier->HerdAnimal(*camels.back());
    }
    ASSERT_EQ(carrier->herds.size(), 3u);
    hub->playerController->transform().set_position(area->milkAreaEntry->position());
    // One animal is handed over per physics step, which is why the test advances by single steps
    // here and not by frames.
    Step();
    ASSERT_EQ(area->herdInQueue.size(), 1u);
    EXPECT_EQ(camels[0]->milkPointIndex, 0);
    Step();
    ASSERT_EQ(area->herdInQueue.size(), 2u);
    EXPECT_EQ(camels[1]->milkPointIndex, 1);
    Step();
    // The queue has two places, so the third animal goes to the waiting line and gets a staying
    // point.
    ASSERT_EQ(area->herdinWaiting.size(), 1u);
    EXPECT_EQ(camels[2]->currentState, HerdState::waiting);
    EXPECT_EQ(camels[2]->herdingPoint.get(), area->stayingPoints[0].get());
    EXPECT_EQ(area->totalCamels, 1);
    EXPECT_TRUE(carrier->herds.empty());
    Frames(30);
    EXPECT_EQ(area->herdInQueue.size(), 2u) << "no station works";

    // Both lines full: the sign shows and the carrier keeps its animal.
    area->EnqueueWaiting(*Animal(4));
    area->EnqueueWaiting(*Animal(5));
    HerdBehavior* late = Animal(6);
    carrier->HerdAnimal(*late);
    Step();
    Step();
    EXPECT_TRUE(area->maxCountOnMilkingArea->activeSelf());
    EXPECT_EQ(carrier->herds.size(), 1u);
    // The player still stands at the entry, and an animal left with the carrier could take a place
    // once the lines move, which would upset the counts below.
    carrier->detachCamel();

    // A station opens: the front camel leaves, the first waiting camel moves up at once and
    // hides the sign, the next one only 4 s later although the queue has room again.
    area->milkerAmount = 2;
    Frames(2);  // the front animal asks for a station every frame
    EXPECT_EQ(camels[0]->herdingPoint.get(), area->milkingPoint[0].get());
    EXPECT_EQ(camels[1]->herdingPoint.get(), area->milkingPoint[1].get());
    ASSERT_EQ(area->herdInQueue.size(), 1u);
    EXPECT_EQ(area->herdInQueue.front().get(), camels[2]);
    EXPECT_EQ(camels[2]->currentState, HerdState::milking);
    EXPECT_FALSE(area->maxCountOnMilkingArea->activeSelf());
    EXPECT_EQ(area->herdinWaiting.size(), 2u);
    // The pause between admissions is 4 s: at 3.8 s nobody has moved, at 4.2 s the second waiting
    // animal has.
    Seconds(3.8);
    EXPECT_EQ(area->herdinWaiting.size(), 2u);
    Seconds(0.4);
    EXPECT_EQ(area->herdinWaiting.size(), 1u);
    // Records: one per animal in either line (two at stations are still being milked).
    EXPECT_EQ(area->animalStateList.size(), 5u);
}

// Stations from 0 up to milkerAmount - 1 are tried in order, and the first that is not busy gets
// the animal. With two milkers and station 0 busy the answer is 1; with none working the animal
// stays, even though all flags are free.
TEST_F(MilkingAreaTest, TheFrontAnimalGoesToTheLowestFreeStation) {
    struct Case {
        int milkers;
        bool busy0, busy1;
        int station;  // -1: stays in the queue
    };
    int id = 100;
    for (Case c : {Case{2, true, false, 1}, Case{2, false, false, 0}, Case{2, true, true, -1},
                   Case{0, false, false, -1}}) {
        SCOPED_TRACE(testing::Message() << c.milkers << c.busy0 << c.busy1);
        // An animal left over from the case before would be at the front and would be sent in
        // place of the new one. Each case also takes a fresh id, because an id that is already
        // queued is not added again.
        area->herdInQueue.clear();
        area->milkerAmount = c.milkers;
        area->ismilking = {c.busy0, c.busy1, false, false};
        HerdBehavior* camel = Animal(++id);
        area->enqueueCamel(*camel);
        area->dequeueCamel();
        if (c.station < 0) {
            EXPECT_EQ(area->herdInQueue.size(), 1u);
            EXPECT_FALSE(camel->herdingPoint);
        } else {
            EXPECT_TRUE(area->herdInQueue.empty());
            EXPECT_EQ(camel->herdingPoint.get(), area->milkingPoint[static_cast<size_t>(c.station)].get());
            EXPECT_TRUE(area->ismilking[static_cast<size_t>(c.station)]);
        }
        // Ends what the area started for this case, so that no routine carries on with the flags
        // and milker count of the next one.
        w().StopRoutinesOf(*area);
    }
}

TEST_F(MilkingAreaTest, AQueuedIdIsNotQueuedTwiceAndPlacesCloseUp) {
    area->milkerAmount = 0;
    HerdBehavior* a = Animal(7);
    HerdBehavior* b = Animal(8);
    area->enqueueCamel(*a);
    area->enqueueCamel(*b);
    // A wrong place number makes the repair visible: the second call must set it back to 1 without
    // adding the animal or its record again.
    b->milkPointIndex = 5;
    area->enqueueCamel(*b);
    EXPECT_EQ(area->herdInQueue.size(), 2u);
    EXPECT_EQ(b->milkPointIndex, 1) << "sent back to its place";
    EXPECT_EQ(area->animalStateList.size(), 2u);

    // One station opens and the first animal leaves, so the second moves from place 1 to place 0.
    area->milkerAmount = 1;
    area->dequeueCamel();
    EXPECT_EQ(b->milkPointIndex, 0);
}

TEST_F(MilkingAreaTest, TheMilkingZoneTakesOnlyMilkKindsFromTheFront) {
    playerHerdControl* carrier = hub->playerHerdController.get();
    carrier->maxHeadCount = 4;
    HerdBehavior* sheep = Animal(20, AnimalType::sheep);
    HerdBehavior* camel = Animal(21);
    // The sheep is taken first and so stands at the front. The zone looks at the front animal
    // alone, so the camel behind it is not pulled out of order and neither is handed over.
    carrier->HerdAnimal(*sheep);
    carrier->HerdAnimal(*camel);
    ASSERT_EQ(carrier->herds.size(), 2u);
    hub->playerController->transform().set_position(area->milkAreaEntry->position());
    Frames(10);
    EXPECT_EQ(carrier->herds.size(), 2u);
    EXPECT_TRUE(area->herdInQueue.empty());
}

TEST_F(MilkingAreaTest, EachKindGivesItsProductAfterItsCountdown) {
    struct Case {
        AnimalType kind;
        const char* amount;
        ItemType product;
        int units;
        int claimedLevel;
        int reports;
    };
    area->milkingTime = 22;
    area->milkingDhTime = 3;
    area->milkingGoatTime = 3;
    int id = 30;
    for (Case c : {Case{AnimalType::camel, "X1", ItemType::milkBottle, 1, 0, 1},
                   Case{AnimalType::camelDH, "X2", ItemType::milkBottle, 2, 0, 2},
                   Case{AnimalType::goat, "X1", ItemType::milkGoat, 1, 0, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Goat milk has a table of its own; camel milk of both camel kinds goes to the common one.
        StackHandler* table = c.product == ItemType::milkGoat ? area->goatStack.get() : area->milkStack.get();
        const int before = table->stackCount;
        // Cleared for each case, so that Reports counts this milking and not those before it.
        engine::Debug::ClearCapture();
        HerdBehavior* h = Animal(++id, c.kind);
        Milk(*h);
        const std::vector<std::string> seen = RunOut(0);
        // The countdown is compared in full for the 22 s case; the two others are kept short to
        // save time and are judged by their product.
        if (c.kind == AnimalType::camel) {
            EXPECT_EQ(seen, Countdown(22));
        }
        EXPECT_EQ(area->bottleAmmpount[0]->text, c.amount);
        // The units reach the table some frames after the popup hides, so the count is read after
        // a pause.
        Frames(30);
        EXPECT_EQ(table->stackCount, before + c.units);
        EXPECT_EQ(Reports("Master Milker"), c.reports);
        EXPECT_FALSE(area->ismilking[0]);
        EXPECT_FALSE(h->isFed);
        EXPECT_EQ(h->herdingPoint.get(), area->exitSpotForCamel[0].get());
        // Gives the animal time to leave before the next case. Station 0 is free again by then,
        // and as the lowest free station it is the one used, which is why index 0 is read
        // throughout.
        Seconds(2);
    }
    EXPECT_EQ(save->milkTable(), area->milkStack->stackCount) << "the table's count is saved";
    EXPECT_EQ(save->goatMilkTable(), 1);
}

// An animal's agent halts at its stopping distance give or take float slack: one halted a hair
// beyond 0.1 of the stand point is milked, and the station frees for the next one.
TEST_F(MilkingAreaTest, AnAnimalHaltedAtItsStoppingDistanceIsMilkedAndTheStationFrees) {
    area->milkingTime = 1;
    for (int id : {60, 61}) {
        SCOPED_TRACE(id);
        HerdBehavior* h = Animal(id);
        h->agent->stoppingDistance = 0.1f;  // as the pens' animals have
        area->enqueueCamel(*h);
        area->dequeueCamel();
        ASSERT_EQ(h->herdingPoint.get(), area->milkingPoint[0].get());
        // Stands the animal 0.00005 beyond the stopping distance of 0.1. Without some tolerance in
        // the arrival check the agent would already have halted while the station went on waiting
        // for it.
        h->transform().set_position(h->herdingPoint->position() + engine::Vector3{0.10005f, 0, 0});
        Frames(10);
        EXPECT_TRUE(PopupShown(0)) << "the milking starts where the animal halted";
        RunOut(0);
        EXPECT_FALSE(area->ismilking[0]);
        Seconds(3);
    }
    // One bottle from each pass. The second pass can succeed only if the first one released the
    // station.
    EXPECT_EQ(area->milkStack->stackCount, 2);
}

TEST_F(MilkingAreaTest, TheBoosterHalvesAMilkingOnce) {
    // Running at arrival: 23 -> 11, and never halved again. The run ends 13 s after it starts.
    area->milkingTime = 23;
    // The boost is active when the animal arrives, so the time is halved as a whole number: 23 / 2
    // = 11.
    booster->AddBooster(12);
    Milk(*Animal(40));
    EXPECT_EQ(RunOut(0), Countdown(11));
    // Lets the boost run out and the first animal leave, so that the second part starts without
    // either.
    Seconds(3);
    ASSERT_FALSE(booster->IsBoosterActive());

    // Starting at the tick from 10 to 9: 4 left of a full time of 11.
    area->milkingTime = 22;
    Milk(*Animal(41));
    while (Timer(0) != "10S") Frames(1);
    // Started in the middle of a run, the boost halves both what is left and the full time: 9 / 2
    // = 4 and 22 / 2 = 11.
    booster->AddBooster(300);
    EXPECT_TRUE(area->boostParticles[0]->activeSelf()) << "the pad switches the area's look on";
    while (Timer(0) == "10S") Frames(1);
    EXPECT_EQ(Timer(0), "4S");
    Seconds(1.01);
    // The filler shows the part that is done and moves through each second towards its new value.
    // At the end of the 4S second it has reached 1 - 4 / 11, about 0.64; dividing by the old 22
    // would give 0.82.
    EXPECT_NEAR(area->filler[0]->fillAmount(), 1 - 4.0f / 11, 0.02f);
    EXPECT_EQ(RunOut(0).front(), "3S");

    // The pad's own calls only switch the look.
    area->BoosterStateChange(true);
    EXPECT_TRUE(area->boostParticles[0]->activeSelf());
    area->BoosterStateChange(false);
    EXPECT_FALSE(area->boostParticles[0]->activeSelf());
}

TEST_F(MilkingAreaTest, DuringTheFirstTutorialEveryMilkingTakesOneSecond) {
    // A count of 1 marks the first tutorial. It overrides the time of the kind, so the cow's 20 s
    // set below must not appear.
    save->set_TutorialsPlayedCount(1);
    int raised = 0;
    ui->CamelForceMilking.Add([&] { ++raised; });
    area->milkingCowTime = 20;
    Milk(*Animal(50, AnimalType::cow));
    // One second means two texts, 1S and 0S.
    EXPECT_EQ(RunOut(0), Countdown(1));
    EXPECT_EQ(raised, 1);
    Seconds(3);
    Milk(*Animal(51));
    RunOut(0);
    EXPECT_EQ(raised, 1) << "only the first such milking raises it";
}

TEST_F(MilkingAreaTest, ASkippedMilkingEndsWithinASecond) {
    const int before = area->milkStack->stackCount;
    Milk(*Animal(60));
    Seconds(2.5);
    ASSERT_TRUE(PopupShown(0));
    EXPECT_EQ(area->gemsText[0]->text, std::to_string(area->camelgemsAmmount));
    // The popup's buttons reach the station's skips (no HUD open here: only their sound plays).
    engine::Audio::Get().ClearJournal();
    for (const char* name : {"GemButton", "AdButton"})
        area->milkingPopup[0]->transform().Find(name)->gameObject().GetComponent<engine::Button>()->Press();
    int clicks = 0;
    for (const auto& r : engine::Audio::Get().journal()) clicks += r.clip == "button_click";
    EXPECT_EQ(clicks, 2);
    // With no HUD open the presses do not skip by themselves; the timer must still be running, or
    // the step below would prove nothing.
    EXPECT_GT(area->milkTimer[0], 0);
    // A skip does not end the milking directly. It sets the timer below zero, and the running
    // countdown notices that at its next tick, within a second, and finishes in the normal way
    // with the product.
    area->milkTimer[0] = -1;  // what every skip does
    Seconds(1);
    EXPECT_FALSE(PopupShown(0));
    EXPECT_FALSE(area->ismilking[0]);
    Frames(30);
    EXPECT_EQ(area->milkStack->stackCount, before + 1);
}

TEST_F(MilkingAreaTest, TheGateClosesOneSecondAfterTheAnimalReachesItsExit) {
    area->milkingTime = 0;
    MilkingDoors* gate = area->gates[0].get();
    // The left leaf's angle shows the gate's state: 180 when closed and 270, the same as -90, when
    // open.
    const auto leaf = [gate] { return gate->doorTransformsLeft[0]->localEulerAngles().y; };
    HerdBehavior* first = Animal(70);
    Milk(*first);
    RunOut(0);
    EXPECT_NEAR(leaf(), 270, 0.5f) << "open: -90 degrees";
    // The next animal takes the station while the first is still on its way out.
    HerdBehavior* second = Animal(71);
    // The station is already free although the first animal has not left, so the gate now serves
    // two animals. It must not close on the one still on its way out.
    Milk(*second);
    Seconds(3);
    EXPECT_NEAR(leaf(), 270, 0.5f);
    // Puts the first animal on the exit spot by hand, which starts the one second delay: still
    // open after 0.9 s, closed after 1.1 s.
    first->transform().set_position(area->exitSpotForCamel[0]->position());
    Seconds(0.9);
    EXPECT_NEAR(leaf(), 270, 0.5f);
    Seconds(0.2);
    EXPECT_NEAR(leaf(), 180, 0.5f);
}

TEST_F(MilkingAreaTest, HiredMilkingHelpersOpenStationsOnceHoweverOftenTheSetUpRuns) {
    // The hires are stored before the set-up runs, because the stations are opened from the saved
    // unlocks.
    save->setUpgradeUnlockStatue(UpgradeID::milker1);
    save->setUpgradeUnlockStatue(UpgradeID::milker2);
    hub->helperManager = w().CreateGameObject("HelperManager")->AddComponent<HelperManager>();
    auto& tuning = AnimalDetailsManager::instance->detailsAboutAnimals;
    tuning.shCamelMilkingTime = 9;
    tuning.cowMilkingTime = 17;
    // The first pass uses the full set-up and the second just the helper part. Both must give the
    // same totals: one station at the start plus two hires is 3, where adding again would give 5.
    // The queue's places grow from 2 to 4 in the same way.
    for (int run = 0; run < 2; ++run) {
        run == 0 ? area->manualStart() : area->applyMilkHelpers();
        EXPECT_EQ(area->milkerAmount, 3);
        EXPECT_EQ(area->waitPointTransform.size(), 4u);
        EXPECT_EQ(area->MaxCamels, 4);
    }
    // Three stations work, so helper index 2 is the last one shown.
    EXPECT_TRUE(area->milkHelper[2]->activeSelf());
    EXPECT_FALSE(area->milkHelper[3]->activeSelf());
    // An opened station swaps its fences for a second set, while the fences at index 2 still
    // stand.
    EXPECT_FALSE(area->milkingAreaFences[1].milkingFences[0]->activeSelf());
    EXPECT_TRUE(area->milkingAreaFencesToActivate[1].milkingFences[0]->activeSelf());
    EXPECT_TRUE(area->milkingAreaFences[2].milkingFences[0]->activeSelf());
    EXPECT_EQ(area->milkingTime, 9);
    EXPECT_EQ(area->milkingCowTime, 17);
}

TEST_F(MilkingAreaTest, ACamelWalksTheQueueToTheStationAndLeavesThroughTheGateHungry) {
    area->milkingTime = 2;
    HerdBehavior* camel = Animal(80);
    // Warp places the agent on the mesh at the entry; setting the transform alone, as the other
    // tests do, would not serve an agent that has to walk from there.
    camel->agent->Warp(area->milkAreaEntry->position());
    const int before = area->milkStack->stackCount;
    area->enqueueCamel(*camel);
    // Nothing is placed by hand after this. The 30 s cover the queue, the way to the station, the
    // 2 s milking, the way out and the closing of the gate.
    Seconds(30);
    EXPECT_EQ(area->milkStack->stackCount, before + 1);
    EXPECT_FALSE(camel->isFed);
    EXPECT_NE(camel->currentState, HerdState::milking);
    EXPECT_NEAR(area->gates[0]->doorTransformsLeft[0]->localEulerAngles().y, 180, 0.5f) << "closed again";
    // The animal needs its herd mask back to walk on the herd ground after it has left the milking
    // area.
    EXPECT_EQ(camel->agent->areaMask, HerdBehavior::kHerdAreaMask);
}

}  // namespace
