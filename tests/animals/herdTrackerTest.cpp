/*
 * Checks which animal the tracker hands out for herding and how many it counts as unlocked. To be
 * handed out, an animal must be of the requested kind, fed, watered, unlocked and not already
 * herded, while the count asks only for the kind and the lock.
 */
#include <gtest/gtest.h>

#include "animals/HerdBehavior.h"
#include "animals/herdTracker.h"
#include "engine/GameObject.h"
#include "tests/support/TestWorld.h"

namespace {

class HerdTrackerTest : public testing_support::TestWorld {};

TEST_F(HerdTrackerTest, NoCamelIsAvailableWhileEachIsHungryHerdedOrLocked) {
    auto* tracker = w().CreateGameObject("herdTracker")->AddComponent<herdTracker>();
    auto add = [&](AnimalType kind) {
        auto* h = w().CreateGameObject("animal")->AddComponent<HerdBehavior>();
        h->animalType = kind;
        h->isLocked = false;  // animals start locked until their pen is bought
        tracker->allHerds.push_back(h);
        return h;
    };
    HerdBehavior* hungry = add(AnimalType::camel);
    hungry->isFed = false;
    HerdBehavior* thirsty = add(AnimalType::camel);
    thirsty->isWatered = false;
    add(AnimalType::camel)->currentState = HerdState::herding;
    HerdBehavior* locked = add(AnimalType::camel);
    locked->isLocked = true;
    HerdBehavior* goat = add(AnimalType::goat);

    EXPECT_EQ(tracker->GetAvailableHerdForHerding(AnimalType::camel), nullptr);
    EXPECT_EQ(tracker->GetAvailableHerdForHerding(AnimalType::goat), goat);
    // Of four camels one is locked, so 4 - 1 = 3: the hungry, thirsty and herded ones still count.
    EXPECT_EQ(tracker->GetUnlockedAnimalCount(AnimalType::camel), 3);
    hungry->isFed = true;
    EXPECT_EQ(tracker->GetAvailableHerdForHerding(AnimalType::camel), hungry);
}

}  // namespace
