/*
 * Checks the player's herd and sword against the real animal components in a farm that has the
 * animals scene built in. Each test creates its own animals, moves them onto the player or the
 * sword and lets time run, so being in place, not a direct call, starts the herding or the kill.
 */
#include <gtest/gtest.h>

#include "animals/AnimalsScene.h"
#include "animals/HerdBehavior.h"
#include "animals/HuntBehaviour.h"
#include "animals/HuntingAreaController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "farm/AnimalDamageInteractor.h"
#include "farm/playerHerdControl.h"
#include "tests/farm/FarmTestWorld.h"

namespace {

// The farm's herd and sword working the animals folder's own components.
class FarmHerdAndSwordTest : public farm_test::FarmTestWorld {
  protected:
    void SetUp() override {
        FarmTestWorld::SetUp();
        BuildAnimalsScene(w(), FarmLayout::Load(), *hub);
        player = hub->playerController.get();
        herd = hub->playerHerdController.get();
        // Room for two, so the locked animal in the herd test is not left out merely because the
        // herd is full.
        herd->maxHeadCount = 2;
        Frames(2);
    }
    template <class T>
    T* Animal(const char* name) {
        engine::GameObject* go = w().CreateGameObject(name);
        go->transform().set_position({60, 0, -60});
        go->AddComponent<engine::Rigidbody>()->isKinematic = true;
        go->AddComponent<engine::BoxCollider>()->size = {0.5f, 1, 0.5f};
        return go->AddComponent<T>();
    }
    PlayerController* player = nullptr;
    playerHerdControl* herd = nullptr;
};

TEST_F(FarmHerdAndSwordTest, HerdTakesFollowsAndReleasesARealHerdAnimal) {
    auto* locked = Animal<HerdBehavior>("LockedCamel");
    auto* camel = Animal<HerdBehavior>("Camel");
    camel->isLocked = false;
    // Both stand on the player, so the lock is what tells them apart.
    for (HerdBehavior* a : {locked, camel}) a->transform().set_position(player->transform().position());
    Seconds(0.1);
    ASSERT_EQ(herd->herds.size(), 1u);
    EXPECT_EQ(camel->currentState, HerdState::herding);
    EXPECT_EQ(camel->herdingPoint.get(), herd->herdPoints[0].get());
    EXPECT_EQ(locked->currentState, HerdState::free);

    // Made hungry first, so that a release which fed the animal would show.
    camel->isFed = false;
    herd->detachCamel();
    EXPECT_EQ(camel->currentState, HerdState::free);
    EXPECT_FALSE(camel->isFed) << "letting a hungry animal go does not feed it";
    EXPECT_FALSE(camel->herdingPoint);
}

TEST_F(FarmHerdAndSwordTest, SwordKillsARealHuntedAnimalAndStartsTheRespawnWait) {
    auto* deer = Animal<HuntBehaviour>("Deer");
    deer->transform().set_position(
        player->GetComponentInChildren<AnimalDamageInteractor>()->transform().position());
    Frames(3);
    EXPECT_TRUE(deer->inProcess);
    Seconds(3.6);
    EXPECT_FALSE(deer->gameObject().activeSelf());
    HuntingAreaController* ground = hub->huntingAreaController.get();
    ASSERT_NE(ground, nullptr);
    // Counted after the kill, so the one extra animal below is the replacement.
    const size_t before = ground->presentAnimals.size();
    // This brings the time since the first three frames to 3.6 + 29.5 = 33.1 s, and the last step
    // to 33.7 s; a 30 s wait therefore puts the kill between about 3.1 and 3.6 s.
    Seconds(29.5);
    EXPECT_EQ(ground->presentAnimals.size(), before);
    Seconds(0.6);
    EXPECT_EQ(ground->presentAnimals.size(), before + 1) << "the ground brings an animal back 30 s on";
}

}  // namespace
