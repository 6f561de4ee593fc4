/*
 * Runs the player controller in a simulated farm world and checks what one physics step, or a
 * short run of them, does to its velocity, crate sway, stack and tool gates. The fixture takes the
 * player and its rigid body from the hub and pins the speed, so expected numbers can be worked out
 * by hand. Tests set input or place objects first, then advance frames until the physics step
 * counter moves, and then read the results. State such as stick, touches and crates carries over
 * between steps, so the loops set it again for each case.
 */
#include <gtest/gtest.h>

#include "animals/ChickenAreaController.h"
#include "animals/HuntingAreaController.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/PlayerPrefs.h"
#include "farm/FruitManager.h"
#include "farm/isPickableOlive.h"
#include "tests/farm/FarmTestWorld.h"

using farm_test::FarmTestWorld;

namespace {

class PlayerControllerTest : public FarmTestWorld {
protected:
    // The base set-up has to run first because it provides the hub that the player is read from.
    // The fixed speed of 5 is what the expected velocities below are built on.
    void SetUp() override {
        FarmTestWorld::SetUp();
        player = hub->playerController.get();
        ASSERT_NE(player, nullptr);
        body = player->GetRigidbody();
        ASSERT_NE(body, nullptr);
        player->speed = 5;
    }
    // Steps frames until exactly one more physics step has run.
    void OneFixedStep() {
        // A frame need not contain a physics step, so the loop watches the world's own counter
        // instead of assuming one step per frame.
        const int64_t before = w().fixedStepCount();
        while (w().fixedStepCount() == before) Frames(1);
    }
    void FixedSteps(int n) {
        for (int i = 0; i < n; ++i) OneFixedStep();
    }
    // Replaces the player's crates with count objects of which shown are shown.
    void Crates(int count, int shown) {
        // Earlier crates just drop out of the player's list; nothing here destroys the objects.
        // The first ones created are the shown ones, so Crates(4, 2) gives two active followed by
        // two inactive.
        player->crates.clear();
        for (int i = 0; i < count; ++i) {
            engine::GameObject* c = w().CreateGameObject("TestCrate");
            c->SetActive(i < shown);
            player->crates.push_back(c);
        }
    }
    // Call this before the steps under test. The player is not handed the source; the caller keeps
    // the returned pointer to see whether walking starts or stops it.
    engine::AudioSource* WalkSound() {
        engine::GameObject* go = w().CreateGameObject("Sound");
        auto* sm = go->AddComponent<SoundManager>();
        auto* src = go->AddComponent<engine::AudioSource>();
        src->clip = "walk";
        sm->playerWalkSource = src;
        return src;
    }
    // Takes a pooled item out of its parent and puts it exactly where the player stands, so the
    // next physics step finds the two overlapping. The caller must still run a step before
    // expecting a pick-up.
    engine::GameObject* Lying(ItemType type) {
        gameItem* item = pool->getItem(type);
        item->transform().SetParent(nullptr);
        item->transform().set_position(player->transform().position());
        return &item->gameObject();
    }

    PlayerController* player = nullptr;
    engine::Rigidbody* body = nullptr;
    // Length of a physics step in seconds, used to scale the expected velocities.
    const float dt = 0.02f;
};

}  // namespace

// Half and full deflection must give the same velocity: 5 x 0.02 = 0.1 for both 0.5 and 1. In crop
// mode the factor is 120 instead of the player's speed, giving 2.4, and the walking sound stays
// off.
TEST_F(PlayerControllerTest, JoystickSetsOnlyTheDirectionAndEveryStepIsAtFullSpeed) {
    engine::AudioSource* walk = WalkSound();
    // Stick y drives world z, so {0, -0.3} ends as a z velocity of -0.1. Two touches stop the
    // player although the stick is still pushed.
    struct Case {
        engine::Vector2 stick;
        int touches;
        bool invert, inCrop;
        engine::Vector3 velocity;
        bool walkSound;
    } cases[] = {
        {{0.5f, 0}, 0, false, false, {5 * dt, 0, 0}, true},
        {{1, 0}, 0, false, false, {5 * dt, 0, 0}, true},
        {{0, -0.3f}, 0, false, false, {0, 0, -5 * dt}, true},
        {{1, 0}, 2, false, false, {0, 0, 0}, false},
        {{1, 0}, 0, true, false, {-5 * dt, 0, 0}, true},
        {{1, 0}, 0, false, true, {120 * dt, 0, 0}, false},
        {{0, 0}, 0, false, false, {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        player->invert = c.invert;
        player->inCrop = c.inCrop;
        // The second argument is false for a zero stick, so the last row stands for a stick nobody
        // holds.
        engine::Input::Get().SetStick(c.stick, c.stick.magnitude() > 0);
        // Built anew for each row; an empty list also clears the two touches left by an earlier
        // row.
        std::vector<engine::FingerInput> fingers;
        for (int f = 0; f < c.touches; ++f) fingers.push_back({f, {100.0f * static_cast<float>(f), 100}});
        engine::Input::Get().SetTouches(fingers);
        // One frame passes before the measured step so that the new input is in place when physics
        // runs.
        Frames(1);
        OneFixedStep();
        const std::string what = "stick " + std::to_string(c.stick.x) + "," + std::to_string(c.stick.y) +
                                 " touches " + std::to_string(c.touches) + (c.invert ? " invert" : "") +
                                 (c.inCrop ? " crop" : "");
        EXPECT_NEAR(body->velocity.x, c.velocity.x, 1e-5f) << what;
        EXPECT_EQ(body->velocity.y, 0) << what;
        EXPECT_NEAR(body->velocity.z, c.velocity.z, 1e-5f) << what;
        EXPECT_EQ(walk->isPlaying(), c.walkSound) << what;
    }
    // The last row leaves the stick at rest, so the animator must be back at speed 0 with its
    // multiplier at 1.
    EXPECT_EQ(player->targetAnim->GetFloat("speed"), 0);
    EXPECT_EQ(player->targetAnim->GetFloat("speedMultiplier"), 1);
}

TEST_F(PlayerControllerTest, CratesSwayByTheirShareShownAndSettleAfterStopping) {
    // With 2 of 4 shown the target is 80 and one step covers 0.02 x 10 = 0.2 of it, hence 16; with
    // all 4 shown the target is 40, hence 8. Fewer visible crates sway further.
    for (auto [shown, expected] : {std::pair{2, -16.0f}, std::pair{4, -8.0f}}) {
        Crates(4, shown);
        // Without this the second case would start from the first one's tilt and miss its expected
        // value.
        player->currentRotation = {};
        engine::Input::Get().SetStick({0, 1});  // straight ahead: the player does not turn
        OneFixedStep();
        // amount 40 x 4 / shown, approached by dt x 10 in one step
        EXPECT_NEAR(player->currentRotation.x, expected, 1e-3f) << shown;
        EXPECT_NEAR(player->currentRotation.z, 0, 1e-3f) << shown;
    }
    // Lets the sway build up towards its full amount, so the settling below starts from a large
    // tilt and not from the first step's 8 degrees.
    FixedSteps(20);
    engine::Input::Get().ReleaseStick();
    OneFixedStep();
    EXPECT_TRUE(player->isJiggling);
    // Starts at 1 because the step that began the settling counts too. The limit of 50 turns a
    // settle that never ends into a failed check instead of a hang.
    int steps = 1;
    while (player->isJiggling && steps < 50) {
        OneFixedStep();
        ++steps;
    }
    EXPECT_EQ(steps, 10);  // 1 / (returnSpeed x dt)
    // Compared exactly: settling has to finish on zero, not merely close to it.
    EXPECT_EQ(player->currentRotation, engine::Vector3{});

    // No crate shown: back to the identity at once, and no settle afterwards.
    engine::Input::Get().SetStick({0, 1});
    Frames(1);
    FixedSteps(3);
    // The sway is already under way when the crates disappear. With none shown, 4 / shown has no
    // usable value, so this case must take a path of its own.
    Crates(4, 0);
    OneFixedStep();
    EXPECT_EQ(player->currentRotation, engine::Vector3{});
    EXPECT_EQ(player->swayTransform->localRotation(), engine::Quaternion::identity());
    engine::Input::Get().ReleaseStick();
    Frames(1);
    FixedSteps(2);
    EXPECT_FALSE(player->isJiggling);
}

// Covers both sides of a pick-up: what arrives on the stack, and what is taken out of the records
// of the place the item came from.
TEST_F(PlayerControllerTest, EggsSteaksAndOlivesTouchedGoOntoTheStackWhileThereIsRoom) {
    StackHandler* stack = player->GetPlayerStack();
    stack->maxPickAmount = 2;  // room for 4

    engine::GameObject* egg = Lying(ItemType::chickenEgg);
    engine::GameObject* steak = Lying(ItemType::steak);
    // Both lie where their areas list them: the egg on a laying spot of the yard.
    auto* yard = w().CreateGameObject("ChickenYard")->AddComponent<ChickenAreaController>();
    hub->newChickenController = yard;
    // The second egg and the extra x value 7 belong to nothing that is touched. They show that a
    // pick-up removes just the entries of the picked egg and does not empty the lists.
    yard->eggsPosition = {engine::Ref<engine::GameObject>(w().CreateGameObject("OtherEgg")), egg};
    yard->excludedXPoints = {egg->transform().position().x, 7};
    yard->excludedZPoints = {egg->transform().position().z};
    auto* ground = w().CreateGameObject("HuntingGround")->AddComponent<HuntingAreaController>();
    hub->huntingAreaController = ground;
    ground->spawnItemsPosition = {steak};
    engine::GameObject* olive = w().CreateGameObject("Olive");
    olive->tag = "Olive";
    olive->transform().set_position(player->transform().position());
    olive->AddComponent<engine::CapsuleCollider>()->isTrigger = true;
    auto tree = std::make_shared<FruitManager>("testOlivesfruit");
    tree->AddInList(&olive->transform());
    // Registers two fruits although one is listed, so a single pick leaves 1, which can be told
    // apart from a record that was simply cleared.
    tree->RegisterFruit(2);
    olive->AddComponent<isPickableOlive>()->Setup(tree);
    // The physics step reports the overlaps; the frame after it gives the remaining work a chance
    // to run before the checks.
    OneFixedStep();
    Frames(1);

    EXPECT_EQ(stack->stackCount, 3);
    EXPECT_TRUE(stack->ContainsItemType(ItemType::chickenEgg));
    EXPECT_TRUE(stack->ContainsItemType(ItemType::steak));
    EXPECT_TRUE(stack->ContainsItemType(ItemType::olives));
    EXPECT_FALSE(egg->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_FALSE(olive->activeSelf());
    // Nothing here counted the egg or the steak in when they were placed, so one pick-up of each
    // leaves -1. The counters are not held at zero.
    EXPECT_EQ(save->data().gameValueSavedData.chickenEggsInAreaCounter, -1);
    EXPECT_EQ(PrefManager::StakesInHuntingArea(), -1);
    ASSERT_EQ(yard->eggsPosition.size(), 1u) << "the picked egg leaves the yard's list";
    EXPECT_EQ(yard->eggsPosition[0]->name, "OtherEgg");
    EXPECT_EQ(yard->excludedXPoints, std::vector<float>{7});
    EXPECT_TRUE(yard->excludedZPoints.empty());
    EXPECT_TRUE(ground->spawnItemsPosition.empty()) << "the picked steak leaves the ground's list";
    EXPECT_EQ(tree->FruitAmount(), 1) << "the picked olive leaves its tree's record";
    EXPECT_TRUE(tree->fruitTransforms.empty());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("testOlivesfruit"), 1);

    // Full: a fourth item fills the crates, a fresh egg then stays where it lies.
    stack->pushObj(pool->getItem(ItemType::milkBottle), 0, true, false, false);
    // The checks below mean something only when the stack is full, so the test stops here
    // otherwise.
    ASSERT_FALSE(stack->canStoreCratesStack());
    engine::GameObject* late = Lying(ItemType::chickenEgg);
    const engine::Vector3 where = late->transform().position();
    OneFixedStep();
    Frames(1);
    EXPECT_EQ(stack->stackCount, 4);
    EXPECT_EQ(late->transform().parent(), nullptr);
    EXPECT_EQ(late->transform().position(), where);
    EXPECT_TRUE(late->GetComponent<engine::BoxCollider>()->enabled());
    // Still -1 from the first egg: a refused item must not be counted out of its area.
    EXPECT_EQ(save->data().gameValueSavedData.chickenEggsInAreaCounter, -1);
}

// Tools are shown one at a time and hidden again before the next, so each expectation depends on a
// single tool.
TEST_F(PlayerControllerTest, GatesFollowTheShownToolsAndTheHerdStackAsksTheCarrier) {
    auto show = [](const engine::Ref<engine::GameObject>& o, bool on) { o->SetActive(on); };
    EXPECT_TRUE(player->CanFarm());
    EXPECT_TRUE(player->CanStore());
    EXPECT_TRUE(player->CanActivateSlashingWeapon());
    EXPECT_FALSE(player->isFarming());

    show(player->harvestingTool, true);
    EXPECT_TRUE(player->isFarming());
    EXPECT_TRUE(player->CanActivateSlashingWeapon());  // the harvest tool does not count
    show(player->harvestingTool, false);

    // The sword blocks storing and a further slashing weapon, but not farming. The hammer, further
    // down, is what blocks farming.
    show(player->sword, true);
    EXPECT_FALSE(player->CanStore());
    EXPECT_TRUE(player->CanFarm());
    EXPECT_FALSE(player->CanActivateSlashingWeapon());
    EXPECT_FALSE(player->GetPlayerStack()->canStore());  // through the herd's player
    show(player->sword, false);
    EXPECT_TRUE(player->GetPlayerStack()->canStore());

    show(player->hammer, true);
    EXPECT_FALSE(player->CanFarm());
    // A hammer under a hidden parent is still "shown": only its own flag counts.
    player->gameObject().SetActive(false);
    EXPECT_FALSE(player->CanFarm());
}

namespace {
class ReturningPlayerTest : public PlayerControllerTest {
protected:
    // The flag must be set before the base set-up, because the player's start position is decided
    // while the world is being built.
    void SetUp() override {
        tutorialCompleted = 1;
        PlayerControllerTest::SetUp();
    }
};
}  // namespace

TEST_F(ReturningPlayerTest, AFinishedTutorialStartsThePlayerAtTheFarmGate) {
    EXPECT_EQ(player->transform().position(), (engine::Vector3{-2.7f, 0, -28}));
}
