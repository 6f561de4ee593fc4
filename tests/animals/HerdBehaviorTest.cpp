/*
 * Drives single camels through their states (roaming, feeding, waiting, herding, milking) and
 * checks speed, target, reserved pen cell and saved hunger after each change. The helpers of
 * HerdTestWorld place the camel and troughs; a camel's Start runs in the next frame and reads the
 * saved record, so a test that wants a hungry animal writes the record before that frame. Three
 * things are shared and checked from several sides: the pen's free list, the trough's fill and the
 * save manager's animal states.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "animals/HerdBehavior.h"
#include "engine/nav/NavMeshAgent.h"
#include "tests/animals/HerdTestWorld.h"

namespace {

class HerdBehaviorTest : public herd_test::HerdTestWorld {};

TEST_F(HerdBehaviorTest, AnAnimalWithoutASavedEntryRoamsItsPenCellByCell) {
    HerdBehavior* camel = Camel(1);
    Frames(1);
    EXPECT_EQ(camel->currentState, HerdState::free);
    EXPECT_EQ(camel->speed, 1.5f) << "roaming speed from the tuning record";
    EXPECT_EQ(camel->agent->speed, 1.5f);
    // The ground's area is 3, and the mask has the bit of that area set: 1 << 3 = 8.
    EXPECT_EQ(camel->agent->areaMask, 8);
    ASSERT_TRUE(camel->freeBehaviour.hasCell());
    // The pen is 6 x 6 cells of size 1, so 36 in total and 35 with one reserved.
    EXPECT_EQ(pen->freePoints().size(), 35u) << "its target cell is reserved";
    EXPECT_EQ(saves->getAnimalState(1, AnimalType::camel), 1);

    // It keeps picking new cells, and never leaves the pen.
    int picks = 0;
    Grid::Point last = camel->freeBehaviour.randomDestination;
    // Checks come 8 to 14 s apart, so a minute has room for three new targets even with the walks
    // between them. The target is compared with that of the second before; drawing the same cell
    // again does not count as a pick.
    for (int s = 0; s < 60; ++s) {
        Seconds(1);
        ASSERT_TRUE(InPen(*camel)) << "at second " << s;
        if (camel->freeBehaviour.randomDestination != last) ++picks;
        last = camel->freeBehaviour.randomDestination;
    }
    EXPECT_GE(picks, 3);
    EXPECT_EQ(pen->freePoints().size(), 35u) << "one cell held at a time";
}

TEST_F(HerdBehaviorTest, WithNoFreeCellItStandsUntilOneIsGivenBackAndARebindTakesTheNewPen) {
    std::vector<Grid::Point> all;
    // Takes all 36 cells, so the camel finds none at its start. The one cell returned further down
    // is then the sole possible pick, which makes the random choice predictable.
    for (Grid::Point p; pen->TryGetRandomFreePoint(p);) all.push_back(p);
    HerdBehavior* camel = Camel(1);
    Frames(1);
    EXPECT_FALSE(camel->freeBehaviour.hasCell());
    EXPECT_FALSE(camel->agent->hasPath());
    pen->FreePoint({2, 0, 2});
    Seconds(15);  // the next check comes 8 to 14 s later
    EXPECT_EQ(camel->freeBehaviour.randomDestination, (Grid::Point{2, 0, 2}));
    EXPECT_TRUE(pen->freePoints().empty());

    // The tutorial moves the animal to another pen: the old pen gets its cell back.
    auto other = std::make_shared<Grid>(Grid::Point{10, 0, 10}, Grid::Point{2, 0, 2}, 1);
    // Changing Grid alone does not move the animal. ForceOnInit and SetBehavior make it drop the
    // old cell and take one of the new pen: the old list goes from 0 to 1, the new one from 2 x 2
    // = 4 to 3.
    camel->Grid = other;
    camel->ForceOnInit();
    camel->SetBehavior();
    EXPECT_EQ(pen->freePoints().size(), 1u);
    EXPECT_EQ(other->freePoints().size(), 3u);
    ASSERT_TRUE(StepUntil([&] { return camel->transform().position().x > 9.5f; }, 20));
}

TEST_F(HerdBehaviorTest, ASavedHungryAnimalEatsThenDrinksThenRoamsAndTheFlagIsSaved) {
    FeedingArea* corn = Trough({8, 0, 0}, 16, 2, 2);
    FeedingArea* water = Trough({-8, 0, 4}, 0, 0, 2);
    // State 0 means hungry and 1 means fed. It has to be stored before the first frame, where
    // Start picks the first behaviour from it.
    saves->setAnimalState(1, 0, AnimalType::camel, true);
    HerdBehavior* camel = Camel(1);
    Frames(1);
    ASSERT_EQ(camel->currentState, HerdState::feeding);
    EXPECT_EQ(camel->feedingArea.get(), corn);
    // The animal heads for a waiting place of the trough, not for the trough itself, and that
    // place stays occupied until the meal is over.
    EXPECT_EQ(camel->herdingPoint.get(), corn->feedWaitingList[0].waitPointTransform.get());
    EXPECT_TRUE(camel->unFedIcons->activeSelf());
    EXPECT_FALSE(camel->canHerd());
    EXPECT_EQ(camel->agent->speed, 3.0f);

    ASSERT_TRUE(StepUntil([&] { return camel->isFed; }, 15));
    EXPECT_EQ(corn->FeedCount(), 1) << "the meal used one unit";
    EXPECT_EQ(saves->getFeedArea(0), 1);
    EXPECT_FALSE(corn->feedWaitingList[0].occupied);
    EXPECT_EQ(camel->feedingArea.get(), water) << "then it goes to drink";
    EXPECT_TRUE(camel->isWatered) << "watered when the place is taken";
    EXPECT_EQ(camel->currentState, HerdState::feeding);
    // The record turns to 1 after both meal and drink. Saving it here would let an animal that
    // quits half way come back as fed.
    EXPECT_EQ(saves->getAnimalState(1, AnimalType::camel), 0) << "not fed until it has drunk";

    ASSERT_TRUE(StepUntil([&] { return camel->currentState == HerdState::free; }, 20));
    EXPECT_EQ(corn->FeedCount(), 1) << "drinking uses no feed";
    EXPECT_FALSE(water->feedWaitingList[0].occupied);
    EXPECT_EQ(saves->getAnimalState(1, AnimalType::camel), 1);
    EXPECT_FALSE(camel->unFedIcons->activeSelf());
    EXPECT_FALSE(camel->feedingRetryPending());
    EXPECT_TRUE(camel->canHerd());
    ASSERT_TRUE(StepUntil([&] { return InPen(*camel); }, 20)) << "back to its pen";
}

TEST_F(HerdBehaviorTest, HungerAndTheTroughFillSurviveARestart) {
    FeedingArea* corn = Trough({8, 0, 0}, 16, 3, 2);
    Trough({-20, 0, 20}, 0, 0, 2);  // far: it is still on its way to drink at the restart
    HerdBehavior* camel = Camel(7);
    Frames(1);
    // The flag and the behaviour are separate steps: setHungry marks the animal,
    // setFeedingBehavior sends it to a trough.
    camel->setHungry(true);
    camel->setFeedingBehavior();
    ASSERT_TRUE(StepUntil([&] { return camel->isFed; }, 15));
    EXPECT_EQ(corn->FeedCount(), 2);

    // A new launch reads the records back from the device store.
    saves->data().Reset();
    saves->LoadDeviceRecords();
    EXPECT_EQ(saves->getFeedArea(0), 2);
    EXPECT_EQ(saves->getAnimalState(7, AnimalType::camel), 0) << "eaten but not yet drunk: still hungry";
    // A second object with the same id stands for the animal after the restart, since the saved
    // state is looked up by id and kind.
    HerdBehavior* again = Camel(7, {0, 0, 2});
    Frames(1);
    EXPECT_FALSE(again->isFed);
    EXPECT_EQ(again->currentState, HerdState::feeding);
}

TEST_F(HerdBehaviorTest, WithoutTroughsAHungryAnimalRoamsAndRetriesEveryTenSeconds) {
    saves->setAnimalState(1, 0, AnimalType::camel, true);
    HerdBehavior* camel = Camel(1);
    Frames(1);
    EXPECT_EQ(camel->currentState, HerdState::free);
    EXPECT_FALSE(camel->isFed);
    EXPECT_TRUE(camel->isWatered) << "no water trough: no thirst";
    EXPECT_TRUE(camel->feedingRetryPending());
    EXPECT_FALSE(camel->canHerd());

    // Later decisions replace the pending retry instead of adding more.
    Seconds(3);
    // Each call starts the ten seconds again: due at 10 s, then 3 + 10 = 13 s, then 6 + 10 = 16 s.
    camel->doneBehavior();
    Seconds(3);
    camel->doneBehavior();  // the retry is now due at about 16 s
    Seconds(4.5);           // 10.5 s: a retry from the start would be gone by now
    Trough({6, 0, 0}, 16, 1, 1);
    Seconds(3);  // 13.5 s: one from the first replacement would have sent it to eat
    EXPECT_EQ(camel->currentState, HerdState::free);
    // Now at 16.5 s, the last retry has run and found the trough that was added at 10.5 s.
    Seconds(3);
    EXPECT_EQ(camel->currentState, HerdState::feeding);
}

TEST_F(HerdBehaviorTest, TheRetryLeavesAnAnimalAnAreaHasTaken) {
    saves->setAnimalState(1, 0, AnimalType::camel, true);
    HerdBehavior* camel = Camel(1);
    Frames(1);
    ASSERT_TRUE(camel->feedingRetryPending());
    // A filled trough with free places gives the pending retry somewhere to send the animal, so
    // staying put is due to the waiting state and not to a lack of feed.
    Trough({6, 0, 0}, 16, 4, 2);
    engine::Transform* spot = Point({0, 0, 5});
    camel->SetWaitingBehavior(spot);
    EXPECT_EQ(camel->currentBehavior, nullptr);
    EXPECT_EQ(camel->agent->speed, 1.0f);
    // Eleven seconds pass the retry at 10 s and leave enough time to walk 5 units at speed 1.
    Seconds(11);
    EXPECT_EQ(camel->currentState, HerdState::waiting);
    EXPECT_LT(engine::Vector3::Distance(camel->transform().position(), spot->position()), 0.2f);
}

TEST_F(HerdBehaviorTest, WhileTheTutorialCountIsOneARoamingAnimalStands) {
    saves->set_TutorialsPlayedCount(1);
    // The start lies off the cell points, so a walk or a snap to a cell would show as a change of
    // position. The 20 s wait outlasts the longest pause of 14 s between checks.
    HerdBehavior* camel = Camel(1, {0.3f, 0, 0.3f});
    Frames(1);
    Seconds(20);
    EXPECT_FALSE(camel->agent->hasPath());
    EXPECT_LT(engine::Vector3::Distance(camel->transform().position(), {0.3f, 0, 0.3f}), 0.01f);
    EXPECT_EQ(pen->freePoints().size(), 36u);
}

TEST_F(HerdBehaviorTest, AHerdedAnimalIsSetAtTheTargetNearbyAndWalksFromFarAway) {
    // The near camel starts 1.5 units from its point and the far one 6, on either side of the 2
    // unit limit that decides between direct following and walking a path.
    HerdBehavior* near = Camel(1, {0, 0, 0});
    HerdBehavior* far = Camel(2, {0, 0, 10});
    Frames(1);
    engine::Transform* nearPoint = Point({1.5f, 0, 0});
    engine::Transform* farPoint = Point({6, 0, 10});
    near->SetHerdingBehavior(nearPoint, false);
    far->SetHerdingBehavior(farPoint, false);
    EXPECT_EQ(near->herdingSpeed, hub->gameValues->playerMovementSpeed + 10);
    EXPECT_EQ(near->agent->speed, near->herdingSpeed);
    EXPECT_EQ(near->agent->angularSpeed, 0.0f);
    EXPECT_EQ(pen->freePoints().size(), 36u) << "leaving the roaming state gives its cell back";

    // One third of 1.5 units is covered in this frame, hence x = 0.5.
    Frames(1);  // the tracker's step: 20 x 1/60 of the way towards the point
    EXPECT_FALSE(near->herdingBehavior.smoothinMovement);
    EXPECT_FALSE(near->agent->hasPath());
    EXPECT_NEAR(near->transform().position().x, 0.5f, 0.01f);

    EXPECT_TRUE(far->herdingBehavior.smoothinMovement);
    EXPECT_TRUE(far->agent->hasPath());
    // It keeps to its path inside 2 units, and only within 0.5 takes the smoothed target.
    bool sawPathInside2 = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Sampled in each frame, because the stretch between 2 and 0.5 units is passed quickly
            // and the final position cannot show which way of moving was used there.
            const float d = engine::Vector3::Distance(far->transform().position(), farPoint->position());
            if (d < 2 && d >= 0.5f && far->herdingBehavior.smoothinMovement) sawPathInside2 = true;
            return !far->herdingBehavior.smoothinMovement;
        },
        5));
    EXPECT_TRUE(sawPathInside2);
    EXPECT_LT(engine::Vector3::Distance(far->transform().position(), farPoint->position()), 0.5f);

    near->SetFreeBehavior();
    EXPECT_EQ(near->currentState, HerdState::free);
    EXPECT_FALSE(near->herdingPoint);
    EXPECT_EQ(near->agent->speed, 1.5f);
}

TEST_F(HerdBehaviorTest, MilkingSpeedIsOneUntilTheTutorialEndsAndTheBoosterDoublesIt) {
    saves->set_tutorialCompleted(0);
    HerdBehavior* camel = Camel(1);
    Frames(1);
    camel->SetMilkingBehavior(0);
    EXPECT_EQ(camel->agent->speed, 1.0f);
    saves->set_tutorialCompleted(1);
    camel->SetMilkingBehavior(0);
    EXPECT_EQ(camel->agent->speed, 3.5f);
    camel->boostParticle = w().CreateGameObject("Boost", &camel->transform());
    // The boost acts on the speed at once: 3.5 x 2 = 7.
    camel->BoosterStateChange(true);
    EXPECT_EQ(camel->agent->speed, 7.0f);
    EXPECT_TRUE(camel->boostParticle->activeSelf());
    camel->SetMilkingBehavior(1);
    EXPECT_EQ(camel->agent->speed, 3.5f) << "entering the state again resets the speed";
    // The speed was already reset to 3.5, so switching the boost off must set the normal speed and
    // not halve the current one, which would give 1.75.
    camel->BoosterStateChange(false);
    EXPECT_FALSE(camel->boostParticle->activeSelf());
    EXPECT_EQ(camel->agent->speed, 3.5f);
}

}  // namespace
