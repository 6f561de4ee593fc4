// The shearing area as the animals' scene builder makes it, with real sheep: the countdown and the
// shrinking wool, the booster's halving and pace, the queue and waiting line at the hand-over
// zone, the stations the helpers open, and the belt and sewing machine.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "animals/AnimalsScene.h"
#include "animals/HerdBehavior.h"
#include "animals/SheepAreaController.h"
#include "animals/ShearingScene.h"
#include "animals/herdTracker.h"
#include "core/AchievementManager.h"
#include "core/InterfaceShellScene.h"
#include "core/SoundManager.h"
#include "engine/Debug.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/playerHerdControl.h"
#include "tests/farm/FarmTestWorld.h"
#include "trade/WoolBooster.h"

namespace {

class ShearingAreaTest : public farm_test::FarmTestWorld {
  protected:
    void SetUp() override {
        tutorialCompleted = 1;
        FarmTestWorld::SetUp();
        BuildAnimalsScene(w(), FarmLayout::Load(), *hub);
        booster = w().CreateGameObject("WoolBooster")->AddComponent<WoolBooster>();
        hub->woolBoosterManager = booster;
        const InterfaceShell shell = BuildInterfaceShell(w(), {0, 18, -20});
        hub->soundManager = shell.soundManager;
        achievements = w().CreateGameObject("Achievements")->AddComponent<AchievementManager>();
        AchievementManager::instance = achievements;
        area = hub->SheeringAreaController.get();
        ASSERT_NE(area, nullptr);
        // Shown with the first sheep area, which these tests own.
        engine::GameObject* content = w().FindPath("AreaContent_sheepArea1");
        ASSERT_NE(content, nullptr);
        content->SetActive(true);
        Frames(2);
        area->setSheepsandShaverss(0, 1);  // what the start-up's helper set-up does with none hired
    }
    void TearDown() override {
        AchievementManager::instance.reset();
        FarmTestWorld::TearDown();
    }

    HerdBehavior* Sheep(int id, AnimalType kind = AnimalType::sheep) {
        engine::GameObject* go = w().CreateGameObject("Sheep" + std::to_string(id));
        go->transform().set_position({60, 0, -60});
        go->AddComponent<engine::Rigidbody>()->isKinematic = true;
        go->AddComponent<engine::BoxCollider>()->size = {0.5f, 1, 0.5f};
        go->AddComponent<engine::NavMeshAgent>();
        auto* h = go->AddComponent<HerdBehavior>();
        h->animalType = kind;
        h->camelID = id;
        h->isLocked = false;
        if (kind == AnimalType::sheep) DressSheep(w(), *h);
        hub->herdManager->allHerds.emplace_back(h);  // the tracker runs its states
        return h;
    }
    // Hands the sheep to the first free station and stands it on the station's point.
    void Shear(HerdBehavior& h) {
        area->enqueueSheep(h);
        area->dequeueSheep();
        ASSERT_TRUE(h.herdingPoint);
        h.transform().set_position(h.herdingPoint->position());
    }
    std::string Timer(int station) const { return area->shavingTimerText[static_cast<size_t>(station)]->text; }
    bool PopupShown(int station) const { return area->popUpsOfHelpers[static_cast<size_t>(station)]->activeSelf(); }
    static float Wool(HerdBehavior& h) {
        return h.m_SkinnedMeshRenderer->GetComponent<engine::SkinnedMeshRenderer>()->GetBlendShapeWeight(0);
    }
    float Fill(int station) const { return area->fillers[static_cast<size_t>(station)]->fillAmount(); }
    struct Tick {
        std::string text;
        float wool, fill;
    };
    // Steps until the station's popup hides, noting each shown second with its wool and fill.
    std::vector<Tick> RunOut(HerdBehavior& h, int station, double limit = 60) {
        std::vector<Tick> seen;
        const double end = w().timeSinceLevelLoad() + limit;
        while (w().timeSinceLevelLoad() < end) {
            Frames(1);
            if (!PopupShown(station)) break;
            if (seen.empty() || seen.back().text != Timer(station)) seen.push_back({Timer(station), Wool(h), Fill(station)});
        }
        return seen;
    }
    static std::vector<std::string> Texts(const std::vector<Tick>& ticks) {
        std::vector<std::string> out;
        for (const Tick& t : ticks) out.push_back(t.text);
        return out;
    }
    static std::vector<std::string> Countdown(int from) {
        std::vector<std::string> out;
        for (int s = from; s >= 0; --s) out.push_back(std::to_string(s) + "S");
        return out;
    }
    int Reports(const std::string& title) const {
        int n = 0;
        for (const auto& line : engine::Debug::captured())
            if (line.text.find("Achievement progress \"" + title + "\"") != std::string::npos) ++n;
        return n;
    }
    bool Breathing() const {
        return area->breatheAnimator->GetBool("Breathe") || area->beltAnimator->GetBool("Breathe");
    }

    WoolBooster* booster = nullptr;
    SheepAreaController* area = nullptr;
    AchievementManager* achievements = nullptr;
};

TEST_F(ShearingAreaTest, ATenSecondShearingShrinksTheWoolAndTheShornSheepLeavesHungry) {
    area->processTime = 10;
    HerdBehavior* sheep = Sheep(1);
    Frames(1);
    ASSERT_TRUE(sheep->m_SkinnedMeshRenderer->activeSelf()) << "fed sheep are woolly";
    ASSERT_FALSE(sheep->originalSkin->activeSelf());
    const double start = w().timeSinceLevelLoad();
    Shear(*sheep);
    const std::vector<Tick> ticks = RunOut(*sheep, 0);
    EXPECT_NEAR(w().timeSinceLevelLoad() - start, 11, 0.1);
    ASSERT_EQ(Texts(ticks), Countdown(10));
    for (size_t i = 0; i < ticks.size(); ++i) {
        EXPECT_NEAR(ticks[i].wool, 9.9f * static_cast<float>(i), 1e-3f) << ticks[i].text;
        EXPECT_NEAR(ticks[i].fill, 0.1f * static_cast<float>(i), 1e-4f) << ticks[i].text;
    }
    EXPECT_EQ(area->gemsText[0]->text, std::to_string(area->gemsToSkipTime));
    // Shorn: plain skin, hungry and saved so, walking out on every area.
    EXPECT_FALSE(sheep->m_SkinnedMeshRenderer->activeSelf());
    EXPECT_TRUE(sheep->originalSkin->activeSelf());
    EXPECT_FALSE(sheep->isFed);
    EXPECT_EQ(save->getAnimalState(1, AnimalType::sheep), 0);
    EXPECT_EQ(sheep->herdingPoint.get(), area->exitPoint.get());
    EXPECT_EQ(sheep->agent->areaMask, -1);
    EXPECT_FALSE(area->isShaving[0]);
    EXPECT_EQ(Reports("Fleece Whisperer"), 1);
    EXPECT_TRUE(Breathing()) << "a basket is on the belt";
    // Near the exit it walks the herd area again, off to the troughs.
    sheep->transform().set_position(area->exitPoint->position());
    Frames(2);
    EXPECT_EQ(sheep->agent->areaMask, HerdBehavior::kHerdAreaMask);
    EXPECT_NE(sheep->currentState, HerdState::milking);
}

TEST_F(ShearingAreaTest, ASheepHaltedAtItsStoppingDistanceIsShornAndTheStationFrees) {
    area->processTime = 1;
    HerdBehavior* sheep = Sheep(2);
    sheep->agent->stoppingDistance = 0.1f;  // as the pens' animals have
    Frames(1);
    area->enqueueSheep(*sheep);
    area->dequeueSheep();
    ASSERT_TRUE(sheep->herdingPoint);
    sheep->transform().set_position(sheep->herdingPoint->position() + engine::Vector3{0.10005f, 0, 0});
    Frames(10);
    EXPECT_TRUE(PopupShown(0)) << "the shearing starts where the sheep halted";
    RunOut(*sheep, 0);
    EXPECT_FALSE(area->isShaving[0]);
}

TEST_F(ShearingAreaTest, TheWoolBoosterHalvesAShearingOnceAtArrivalOrAtItsFirstTick) {
    // Running at arrival with 11: 5 shown first, wool and fill measured against the whole 11.
    area->processTime = 11;
    booster->AddBooster(8);
    HerdBehavior* first = Sheep(10);
    Shear(*first);
    std::vector<Tick> ticks = RunOut(*first, 0);
    EXPECT_EQ(Texts(ticks), Countdown(5));
    EXPECT_NEAR(ticks.front().fill, 1 - 5.0f / 11, 1e-4f);
    EXPECT_NEAR(ticks.front().wool, (1 - 5.0f / 11) * 99, 1e-3f);
    EXPECT_NEAR(ticks.back().wool, 99, 1e-3f);
    Seconds(4);
    ASSERT_FALSE(booster->IsBoosterActive()) << "the run is over";

    // Starting during 9S, so running on the second that shows 8S: 4, then 3, and the next second
    // shows 3S.
    area->processTime = 12;
    HerdBehavior* second = Sheep(11);
    Shear(*second);
    while (Timer(0) != "9S") Frames(1);
    booster->AddBooster(300);
    ticks = RunOut(*second, 0);
    EXPECT_EQ(Texts(ticks), (std::vector<std::string>{"9S", "8S", "3S", "2S", "1S", "0S"}));
}

TEST_F(ShearingAreaTest, ShearingTimeZeroEndsAfterOneTickWithTheWoolAndFillComplete) {
    area->processTime = 0;
    HerdBehavior* sheep = Sheep(20);
    Shear(*sheep);
    const std::vector<Tick> ticks = RunOut(*sheep, 0, 5);
    ASSERT_EQ(Texts(ticks), Countdown(0));
    EXPECT_EQ(ticks[0].wool, 99);
    EXPECT_EQ(ticks[0].fill, 1);
    EXPECT_FALSE(area->isShaving[0]);
}

TEST_F(ShearingAreaTest, TheZoneQueuesSheepOnlyThenFillsAtMostFiveWaitingPoints) {
    area->processTime = 100;
    area->shaversAmount = 0;  // nobody leaves the queue yet
    // A sixth waiting point: the line still holds five.
    engine::GameObject* extra = w().CreateGameObject("ExtraWaitPoint");
    extra->transform().set_position(area->waitingPoints.back()->position() + engine::Vector3{1.5f, 0, 0});
    area->waitingPoints.emplace_back(&extra->transform());
    playerHerdControl* carrier = hub->playerHerdController.get();
    carrier->maxHeadCount = 11;
    // A camel at the front of a mixed herd stays with its carrier and holds the line up.
    HerdBehavior* camel = Sheep(30, AnimalType::camel);
    carrier->HerdAnimal(*camel);
    std::vector<HerdBehavior*> sheep;
    for (int id = 31; id <= 39; ++id) {
        sheep.push_back(Sheep(id));
        carrier->HerdAnimal(*sheep.back());
    }
    ASSERT_EQ(carrier->herds.size(), 10u);
    engine::GameObject* zone = w().FindPath("AreaContent_sheepArea1/SheepArea/shearHandOverZone");
    ASSERT_NE(zone, nullptr);
    hub->playerController->transform().set_position(zone->transform().position());
    Frames(10);
    EXPECT_EQ(carrier->herds.size(), 10u);
    EXPECT_TRUE(area->herdInQueue.empty());
    ASSERT_EQ(carrier->retrieveHerd(), camel);  // led off by hand
    camel->SetFreeBehavior();

    for (int step = 0; step < 12; ++step) w().Step(0.02);
    ASSERT_EQ(static_cast<int>(area->herdInQueue.size()), area->MaxSheeps);
    EXPECT_EQ(sheep[0]->currentState, HerdState::milking);
    ASSERT_EQ(area->herdinWaiting.size(), 5u);
    EXPECT_EQ(sheep[3]->currentState, HerdState::waiting);
    EXPECT_EQ(sheep[3]->herdingPoint.get(), area->waitingPoints[0].get());
    ASSERT_EQ(carrier->herds.size(), 1u) << "the ninth stays herded";
    EXPECT_EQ(carrier->herds.front().get(), sheep[8]);

    // A station opens: the front sheep leaves, the first waiting one moves up at once and the
    // ninth takes its waiting place. After a second station opens, the next one moves up only 4 s
    // after the first.
    area->shaversAmount = 1;
    Frames(3);
    EXPECT_EQ(sheep[0]->herdingPoint.get(), area->processPoints[0].get());
    EXPECT_EQ(area->herdInQueue.back().get(), sheep[3]);
    EXPECT_TRUE(carrier->herds.empty());
    EXPECT_EQ(area->herdinWaiting.back().get(), sheep[8]);
    area->shaversAmount = 2;
    Frames(3);
    EXPECT_EQ(sheep[1]->herdingPoint.get(), area->processPoints[1].get());
    EXPECT_EQ(area->herdinWaiting.size(), 5u);
    Seconds(3.6);
    EXPECT_EQ(area->herdinWaiting.size(), 5u);
    Seconds(0.4);
    EXPECT_EQ(area->herdinWaiting.size(), 4u);
    EXPECT_EQ(area->herdInQueue.back().get(), sheep[4]);
}

TEST_F(ShearingAreaTest, ASheepJoiningDuringTheBoosterShowsItButOnlyThoseAlreadyInLineHurry) {
    area->shaversAmount = 0;
    HerdBehavior* early = Sheep(40);
    HerdBehavior* waiting = Sheep(41);
    HerdBehavior* late = Sheep(42);
    Frames(1);
    for (HerdBehavior* h : {early, waiting, late}) h->milkingSpeed = 0.8f;  // after the tuning's start
    area->enqueueSheep(*early);
    area->EnqueueWaiting(*waiting);
    booster->AddBooster(2);
    EXPECT_TRUE(area->boostParticles[0]->activeSelf());
    EXPECT_FLOAT_EQ(early->agent->speed, 2 * early->milkingSpeed) << "in line when the run started";
    EXPECT_FLOAT_EQ(waiting->agent->speed, 2 * waiting->milkingSpeed);
    area->enqueueSheep(*late);
    EXPECT_TRUE(late->boostParticle->activeSelf());
    EXPECT_FLOAT_EQ(late->agent->speed, late->milkingSpeed);
    Seconds(3);  // the run ends
    EXPECT_FALSE(area->boostParticles[0]->activeSelf());
    EXPECT_FALSE(early->boostParticle->activeSelf());
}

TEST_F(ShearingAreaTest, HelpersOpenStationsAndTheFrontSheepTakesTheLowestFreeOne) {
    area->setSheepsandShaverss(7, 3);
    EXPECT_EQ(area->shaversAmount, 3);
    EXPECT_EQ(area->MaxSheeps, static_cast<int>(area->QueuePoints.size()));
    EXPECT_TRUE(area->helperForShaving[0]->activeSelf());
    EXPECT_TRUE(area->helperForShaving[1]->activeSelf());
    EXPECT_TRUE(area->helperForShaving[2]->activeSelf());
    EXPECT_FALSE(area->helperForShaving[3]->activeSelf());
    area->isShaving[0] = true;
    HerdBehavior* sheep = Sheep(50);
    area->enqueueSheep(*sheep);
    area->dequeueSheep();
    EXPECT_EQ(sheep->herdingPoint.get(), area->processPoints[1].get());
    EXPECT_TRUE(area->isShaving[1]);
    // A station beyond the open ones is never used.
    area->isShaving = {true, true, true, false};
    HerdBehavior* next = Sheep(51);
    area->enqueueSheep(*next);
    area->dequeueSheep();
    EXPECT_FALSE(next->herdingPoint);
    EXPECT_EQ(area->herdInQueue.size(), 1u);
}

TEST_F(ShearingAreaTest, AQueuedIdIsNotQueuedTwiceAndIsSentBackToItsPlace) {
    area->shaversAmount = 0;
    HerdBehavior* a = Sheep(60);
    HerdBehavior* b = Sheep(61);
    area->enqueueSheep(*a);
    area->enqueueSheep(*b);
    b->milkPointIndex = 5;
    area->enqueueSheep(*b);
    EXPECT_EQ(area->herdInQueue.size(), 2u);
    EXPECT_EQ(b->milkPointIndex, 1);
    area->shaversAmount = 1;
    area->dequeueSheep();
    EXPECT_EQ(b->milkPointIndex, 0) << "the queue closes up";
}

TEST_F(ShearingAreaTest, TheMachineSewsEachBasketIntoOneWoolOneCycleAtATime) {
    StackHandler* table = area->productStack.get();
    ASSERT_NE(table, nullptr);
    const int before = table->stackCount;
    // Station 0's basket starts 10 units from the machine: 2 s on the belt.
    ASSERT_NEAR(engine::Vector3::Distance(area->dataPoints[0]->position(), area->endPoint->position()), 10, 1e-4);
    area->AddItemsInMachine(0);
    area->AddItemsInMachine(0);
    EXPECT_TRUE(Breathing());
    Seconds(1.95);
    EXPECT_FALSE(area->machineWorking);
    Seconds(0.1);
    EXPECT_TRUE(area->machineWorking) << "the first basket starts a cycle";
    EXPECT_EQ(area->count, 1) << "the second waits";
    // At the cycle's end: one wool on the table, the second cycle at once, "Breathe" off.
    const auto cycleEnded = [&] { return table->stackCount > before; };
    double t = 0;
    while (!cycleEnded() && t < 10) {
        Frames(1);
        t += 1.0 / 60;
    }
    ASSERT_TRUE(cycleEnded());
    EXPECT_EQ(table->stackCount, before + 1);
    EXPECT_TRUE(area->machineWorking);
    EXPECT_EQ(area->count, 0);
    EXPECT_FALSE(Breathing());
    Seconds(5);
    EXPECT_EQ(table->stackCount, before + 2);
    EXPECT_FALSE(area->machineWorking);
    EXPECT_EQ(table->storingType, ItemType::wool);
}

TEST_F(ShearingAreaTest, SkipButtonsOutsideTheStationsOnlyLog) {
    const size_t lines = engine::Debug::captured().size();
    area->skipTimeWithGem(7);
    area->WatchAdMilker(-1);
    int errors = 0;
    for (size_t i = lines; i < engine::Debug::captured().size(); ++i)
        errors += engine::Debug::captured()[i].text.find("no station") != std::string::npos;
    EXPECT_EQ(errors, 2);
}

}  // namespace
