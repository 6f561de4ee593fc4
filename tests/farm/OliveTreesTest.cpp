// The olive trees of the farm scene: raking the ring around a tree slice by slice, the gate that
// keeps it shut while olives lie under the tree or it regrows, and what a restart gives back.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/CoreScene.h"
#include "core/FarmLayout.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/store/PlayerPrefs.h"
#include "farm/CropsData.h"
#include "farm/FarmScene.h"
#include "farm/FruitManager.h"
#include "farm/PlayerController.h"
#include "farm/RadialSliceFiller.h"
#include "farm/RadialSliceFillerVisualMesh.h"
#include "farm/StackHandler.h"
#include "farm/TreeControllerOlives.h"
#include "farm/TreeShakerOlives.h"
#include "farm/isPickableOlive.h"
#include "engine/render/Mesh.h"
#include "tests/core/CoreTestWorld.h"

namespace {

// Each test calls Boot itself, so it can prepare the store first. Boot and Pick fill the pointers
// below, and Restart makes new ones, so a local copy taken before a restart must not be used after
// it.
class OliveTreesTest : public core_test::CoreTestWorld {
protected:
    void SetUp() override {
        CoreTestWorld::SetUp();
        // Stored before the scene is built, as the trees take their regrow time from it: 120 s is
        // the "02:00" seen on the label.
        engine::PlayerPrefs::SetString("AnimalsDetailsDataJsonV41", "{\"OlivesTreeTime\": 120}");
    }
    void TearDown() override {
        // The crop assets are reset by a static call and do not go with the world, so Boot and
        // TearDown both clear them to keep one run's fruit out of the next.
        CropsData::ResetAssets();
        CoreTestWorld::TearDown();
    }
    // Builds the farm scene from the store, the first olives area owned, and runs until play.
    void Boot() {
        CropsData::ResetAssets();
        save = w().CreateGameObject("SaveManager")->AddComponent<GameSavedDataManager>();
        // The stored records must be loaded before the area is looked up; after a restart it is
        // already owned and is not unlocked again.
        save->LoadDeviceRecords();
        if (save->GetAreaUnlockStatus(mapArea::OlivesArea1) != 1) save->setAreaUnlockStatue(mapArea::OlivesArea1);
        w().RegisterScene(1, "GamePlay", [](engine::World& world) {
            GameManager* h = BuildCoreScene(world, FarmLayout::Load());
            BuildFarmScene(world, FarmLayout::Load(), *h);
        });
        w().LoadSceneImmediate(1);
        // This second counts for running timers too, so a countdown is one second further on after
        // each restart.
        Seconds(1);
        hub = GameManager::instance.get();
        ASSERT_NE(hub, nullptr);
        player = hub->playerController.get();
        ASSERT_NE(player, nullptr);
        stack = player->GetPlayerStack();
        Pick(1);
    }
    void Pick(int id) {
        const std::string area = id <= 2 ? "OlivesArea1" : "OlivesArea2";
        // Trees 1 and 2 belong to the first area and higher numbers to the second. The ring and
        // shaker are searched for with inactive children included, as they may be hidden at the
        // time.
        engine::GameObject* go = w().FindPath("AreaContent_" + area + "/OliveTree" + std::to_string(id));
        ASSERT_NE(go, nullptr);
        tree = go->GetComponent<TreeControllerOlives>();
        ring = go->GetComponentInChildren<RadialSliceFiller>(true);
        shaker = go->GetComponentInChildren<TreeShakerOlives>(true);
        ASSERT_NE(tree, nullptr);
        ASSERT_NE(ring, nullptr);
        ASSERT_NE(shaker, nullptr);
    }
    // The same store, a new run of the game, seconds later on the device clock.
    void Restart(double secondsLater = 0) {
        // The time must be read before the old world is destroyed. The new world's clock is set
        // from it before Boot, so that the stored end times are compared with the later time.
        const int64_t now = w().simulatedClock()->UtcTicks();
        world.reset();
        world = std::make_unique<engine::World>();
        w().simulatedClock()->SetUtcTicks(now + static_cast<int64_t>(secondsLater * engine::kTicksPerSecond));
        Boot();
    }
    engine::Vector3 TreeAt() const { return tree->transform().position(); }
    // Stands in a slice of the tree's ring: 1 north, 2 east, 3 south, 4 west.
    void StandInSlice(int slice, float distance = 1.2f) {
        // The angle runs from +z towards +x through the middle of each slice: 45, 135, 225 and 315
        // degrees. Slice 2 at 1.2 m is x 0.85, z -0.85.
        const float a = (45 + 90 * static_cast<float>(slice - 1)) * engine::Mathf::Deg2Rad;
        player->transform().set_position(TreeAt() + engine::Vector3{distance * std::sin(a), 0, distance * std::cos(a)});
        Frames(2);
    }
    void WalkAway() {
        player->transform().set_position(TreeAt() + engine::Vector3{0, 0, -8});
        Frames(2);
    }
    // Touches every olive lying under the tree, as the player's contact pick-up takes them.
    void GatherOlives() {
        // Goes to the first olive in the list until none is left, since one touch may pick up
        // several. The bound of 40 ends the loop if an olive cannot be taken.
        for (int guard = 0; guard < 40 && tree->_fruitManager->isFruitOnGround(); ++guard) {
            ASSERT_FALSE(tree->_fruitManager->fruitTransforms.empty());
            // Full crates are emptied first, as at a drop-off.
            if (!stack->canStoreCratesStack()) stack->ClearStack();
            engine::Vector3 at = tree->_fruitManager->fruitTransforms.front()->position();
            // Olives may lie a little above the ground; the player is kept at height 0.
            at.y = 0;
            player->transform().set_position(at);
            Frames(2);
        }
    }
    int Shown() const {
        // Counts switched-on branches whatever their scale, so a branch that has just begun to
        // regrow from nothing counts as shown.
        int n = 0;
        for (const auto& r : tree->olivesRenderers)
            if (r && r->gameObject().activeSelf()) ++n;
        return n;
    }
    std::string Label() const { return tree->timerText ? tree->timerText->text : ""; }
    // The tree's prefix in the store: with "branch" it holds the branches left, with "fruit" the
    // olives lying there, and by itself the running regrow.
    std::string K() const { return tree->Key(); }
    std::string TreeState() const {
        return tree->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name;
    }
    // The hub's flag and the animator's bool are set apart from each other, so the tests check
    // both.
    bool Raking() const { return hub->olivesRaking; }
    bool RakingBool() const { return player->targetAnim->GetBool("RakingBool"); }

    GameSavedDataManager* save = nullptr;
    GameManager* hub = nullptr;
    PlayerController* player = nullptr;
    StackHandler* stack = nullptr;
    TreeControllerOlives* tree = nullptr;
    RadialSliceFiller* ring = nullptr;
    TreeShakerOlives* shaker = nullptr;
};

TEST_F(OliveTreesTest, RakingSliceBySliceDropsTheBranchesAndTheFourthStartsTheRegrow) {
    Boot();
    EXPECT_TRUE(tree->gameObject().activeInHierarchy()) << "the owned area shows its trees";
    EXPECT_FALSE(w().FindPath("AreaContent_OlivesArea2/OliveTree3")->activeInHierarchy());
    EXPECT_EQ(Label(), "0/20");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(K() + "branch"), 4) << "a fresh tree stores its branches";
    EXPECT_TRUE(tree->filler->activeSelf());
    EXPECT_EQ(ring->transform().rotation(), engine::Quaternion::identity());

    const char* labels[] = {"5/20", "10/20", "15/20"};
    const int order[] = {1, 2, 3, 4};
    for (int drop = 1; drop <= 4; ++drop) {
        StandInSlice(order[drop - 1]);
        EXPECT_TRUE(ring->IsFilling(drop)) << "slice " << drop << " starts at once";
        EXPECT_EQ(TreeState(), std::to_string(drop));
        EXPECT_TRUE(Raking()) << "the raking pose";
        EXPECT_TRUE(RakingBool());
        EXPECT_TRUE(player->rakingTool->activeSelf());
        EXPECT_FALSE(player->Vaccum->activeSelf());
        EXPECT_EQ(hub->targetTree.get(), &ring->transform());
        // A slice takes 2 s to fill: at 1.9 s the branch is still there and at 2.1 s it has
        // dropped.
        Seconds(1.9);
        EXPECT_EQ(Shown(), 5 - drop) << "not yet full";
        Seconds(0.2);
        // The fourth slice is left out because it starts the regrow, which shows all four branches
        // again at scale 0; it is checked after the loop.
        if (drop < 4) {
            EXPECT_EQ(Shown(), 4 - drop) << "a full slice drops one branch";
            EXPECT_EQ(Label(), labels[drop - 1]);
            EXPECT_EQ(engine::PlayerPrefs::GetInt(K() + "branch"), 4 - drop);
        }
        // Standing in the ring, the player may pick up olives that land close by, so the lying and
        // the carried ones are added: five for each branch dropped.
        EXPECT_EQ(tree->_fruitManager->FruitAmount() + stack->stackCount, 5 * drop)
            << "every olive thrown lies under the tree or was picked up";
    }
    EXPECT_TRUE(tree->IsRegrowing()) << "the fourth slice empties the tree";
    EXPECT_EQ(Shown(), 4) << "every branch grows back from nothing";
    EXPECT_EQ(tree->olivesRenderers[0]->transform().localScale().x, 0);
    EXPECT_FALSE(tree->filler->activeSelf());
    EXPECT_EQ(Label(), "02:00");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(K() + "branch"), 0);
    EXPECT_FALSE(engine::PlayerPrefs::GetString(K()).empty());
    Seconds(0.1);
    EXPECT_FALSE(ring->_completed[0]) << "the ring empties itself for the next harvest";
    EXPECT_FALSE(ring->GatePassed());

    // The olives landed on the half ring towards +z.
    for (const auto& t : tree->_fruitManager->fruitTransforms) {
        // Olives already picked up can leave empty or inactive entries in the list.
        if (!t || !t->gameObject().activeInHierarchy()) continue;
        const engine::Vector3 p = t->position() - TreeAt();
        EXPECT_GT(p.z, -0.6f) << "landed on the +z half (and rolled a little)";
        EXPECT_LT(std::hypot(p.x, p.z), 2.5f);
    }

    // Shut while it regrows, even with nothing under the tree.
    GatherOlives();
    EXPECT_FALSE(tree->_fruitManager->isFruitOnGround());
    Seconds(0.2);
    // The player steps in while the tree regrows. The ring stays shut but remembers that someone
    // is waiting.
    StandInSlice(2);
    Seconds(1);
    EXPECT_FALSE(ring->IsFilling(2));
    EXPECT_TRUE(ring->GateWaiting());
    // Some of the 120 s has already passed, so this wait outlasts the regrow. The player has not
    // moved, so the ring has to open without a new entry.
    Seconds(120);
    EXPECT_FALSE(tree->IsRegrowing());
    EXPECT_EQ(Label(), "0/20");
    EXPECT_EQ(Shown(), 4);
    EXPECT_TRUE(tree->filler->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(K() + "branch"), 4);
    EXPECT_TRUE(ring->IsFilling(2)) << "ripe again, the waiting ring opens for the player in it";
}

TEST_F(OliveTreesTest, OlivesUnderTheTreeKeepTheRingShutUntilTheyAreGathered) {
    Boot();
    // Drops a branch directly, without raking, so the olives under the tree are the one thing that
    // can keep the ring shut.
    tree->DropFruitOne();
    EXPECT_EQ(Label(), "5/20");
    Seconds(2);
    ASSERT_TRUE(tree->_fruitManager->isFruitOnGround());
    EXPECT_FALSE(shaker->CanStartFilling());

    StandInSlice(3);
    Seconds(0.5);
    EXPECT_FALSE(Raking()) << "no raking pose while olives lie under the tree";
    EXPECT_FALSE(ring->IsFilling(3));
    // Leaving has to clear the waiting state, or the ring would open later with nobody in it.
    WalkAway();
    EXPECT_FALSE(ring->GateWaiting());

    GatherOlives();
    EXPECT_TRUE(shaker->CanStartFilling());
    // Steps out and in again, so that the fill starts from a fresh entry once the olives are gone.
    WalkAway();
    Seconds(0.2);
    StandInSlice(3);
    EXPECT_TRUE(ring->IsFilling(3));
    EXPECT_TRUE(Raking());
    WalkAway();
    EXPECT_FALSE(Raking()) << "leaving the ring ends the pose";
    EXPECT_FALSE(RakingBool());
    EXPECT_FALSE(player->rakingTool->activeSelf());
    EXPECT_EQ(TreeState(), "idle");
    EXPECT_TRUE(shaker->suppressPlayerAnim);
    EXPECT_FALSE(ring->IsFilling(3)) << "and pauses the slice";
}

TEST_F(OliveTreesTest, ThePoseReachesThreeMetresAndTheLoopingSliceIsNotRestarted) {
    Boot();
    WalkAway();
    auto* animator = tree->GetComponent<engine::Animator>();
    // The two distances lie on either side of the limit, and 3 m itself still counts. The flag is
    // cleared by hand each time so that the first round cannot answer for the second.
    for (const float d : {3.0f, 3.01f}) {
        hub->olivesRaking = false;
        player->transform().set_position(ring->transform().position() + engine::Vector3{d, 0, 0});
        Frames(1);
        // Called directly, so that distance alone decides the pose and neither the ring's trigger
        // nor its gate plays a part.
        shaker->OnFillStarted(2);
        EXPECT_EQ(Raking(), d <= 3.0f) << d << " m";
        EXPECT_EQ(TreeState(), "2") << "the tree animates either way";
        shaker->StopShake();
        // A few frames let the animator leave state 2, so the next round has to enter it anew.
        Frames(8);
    }
    shaker->OnFillStarted(2);
    Seconds(0.5);
    const float played = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    ASSERT_GT(played, 0.3f);
    // Starting the same slice again must not set its animation back; a different slice, below,
    // starts from the beginning.
    shaker->OnFillStarted(2);
    Frames(1);
    EXPECT_GE(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, played) << "the looping slice goes on";
    shaker->OnFillStarted(3);
    Frames(1);
    EXPECT_EQ(TreeState(), "3");
    EXPECT_LT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f);
}

TEST_F(OliveTreesTest, TheHalfRingAndATreeWithoutBranches) {
    Boot();
    for (int id : {1, 2}) {
        Pick(id);
        // The points are random, so 200 are tried for each tree. They must lie between 1 and 2 m
        // from the trunk at height 0.2, with a small allowance for rounding.
        for (int n = 0; n < 200; ++n) {
            const engine::Vector3 p = tree->GetRandomPointInRing() - TreeAt();
            ASSERT_EQ(p.z >= 0, !tree->flipDirection) << "tree " << id;
            const float r = std::hypot(p.x, p.z);
            ASSERT_GE(r, 1 - 1e-4f);
            ASSERT_LE(r, 2 + 1e-4f);
            ASSERT_NEAR(p.y, 0.2f, 1e-5f);
        }
    }
    EXPECT_TRUE(tree->flipDirection) << "the second tree throws towards -z";

    tree->olivesRenderers.clear();
    // With no branches the call still reports true, but it throws nothing, stores nothing and
    // starts no countdown.
    EXPECT_TRUE(tree->DropFruitOne());
    EXPECT_FALSE(tree->IsRegrowing()) << "nothing regrows";
    EXPECT_TRUE(engine::PlayerPrefs::GetString(K()).empty());
    EXPECT_FALSE(tree->_fruitManager->isFruitOnGround());
}

TEST_F(OliveTreesTest, ARestartLaysTheOlivesAgainAndShowsTheBranchesLeft) {
    Boot();
    tree->DropFruitOne();
    tree->DropFruitOne();
    // Gives the ten olives of two branches time to land before they are counted.
    Seconds(2);
    const int lying = tree->_fruitManager->FruitAmount();
    ASSERT_EQ(lying, 10);
    EXPECT_EQ(Label(), "10/20");

    Restart(30);
    EXPECT_EQ(Shown(), 2) << "exactly the branches left";
    EXPECT_EQ(Label(), "10/20");
    EXPECT_FALSE(tree->IsRegrowing());
    // The olives are laid out again from the stored number. Were they added to a count already
    // kept, this would read 20.
    EXPECT_EQ(tree->_fruitManager->FruitAmount(), lying) << "counted again";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(K() + "fruit"), lying);
    ASSERT_EQ(tree->_fruitManager->fruitTransforms.size(), static_cast<size_t>(lying));
    for (const auto& t : tree->_fruitManager->fruitTransforms) {
        const engine::Vector3 p = t->position() - TreeAt();
        EXPECT_GE(p.z, -0.05f) << "on the tree's half ring";
        // The ring's outer edge is at 2 m; the rest allows for a little rolling.
        EXPECT_LT(std::hypot(p.x, p.z), 2.3f);
        EXPECT_LT(t->position().y, 0.2f) << "on the ground";
        EXPECT_NE(t->GetComponent<isPickableOlive>(), nullptr);
        EXPECT_TRUE(t->gameObject().CompareTag("Olive"));
    }
    EXPECT_FALSE(shaker->CanStartFilling()) << "the restored olives keep the ring shut";

    // Picking up the olives takes the stored count down to 0 as well, so a later restart would not
    // lay them again.
    GatherOlives();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(K() + "fruit"), 0);
    // Two branches were left, so these two drops empty the tree and start its regrow.
    tree->DropFruitOne();
    tree->DropFruitOne();
    EXPECT_TRUE(tree->IsRegrowing());
    EXPECT_EQ(Shown(), 4) << "the regrow shows every branch, growing from nothing";
    // The clock moves on 30 s and Boot plays one more: 120 - 31 leaves 89 s, shown as 01:29.
    Restart(30);
    EXPECT_TRUE(tree->IsRegrowing()) << "the countdown survives a restart";
    EXPECT_FALSE(tree->filler->activeSelf());
    EXPECT_EQ(Label(), "01:29") << "30 s and the boot's second later";
}

TEST_F(OliveTreesTest, ABoosterShorteningAndAPaidFinishSurviveARestart) {
    Boot();
    tree->StartANew(120);
    // Halves the 120 s to 60, so a restart 61 s later finds it over; unshortened, it would still
    // have about a minute to run.
    tree->ActiveBoosterDuringTime();
    Restart(61);
    EXPECT_FALSE(tree->IsRegrowing()) << "the halved regrow has ended";
    EXPECT_EQ(Label(), "0/20");
    EXPECT_TRUE(tree->filler->activeSelf());

    tree->StartANew(120);
    Seconds(1.5);
    // Brings the balance to exactly the tree's price, so that paying has to leave 0.
    save->set_gem(tree->gemCost - save->gem());
    tree->WithGems();
    EXPECT_EQ(save->gem(), 0);
    EXPECT_FALSE(tree->IsRegrowing());
    EXPECT_TRUE(tree->filler->activeSelf());
    // One second is far less than the regrow had left, so the tree can be ripe here only because
    // the paid finish was stored.
    Restart(1);
    EXPECT_FALSE(tree->IsRegrowing()) << "the paid finish is kept";
    EXPECT_TRUE(tree->filler->activeSelf());
}

TEST_F(OliveTreesTest, TheRingIsDrawnAsItFills) {
    Boot();
    auto* visual = ring->GetComponent<RadialSliceFillerVisualMesh>();
    ASSERT_NE(visual, nullptr);
    ASSERT_EQ(visual->_meshes.size(), 4u);
    EXPECT_NE(tree->filler->transform().parent(), &ring->transform()) << "the circle is not the visual's child";
    StandInSlice(4);
    // One second is half of the 2 s fill, so the slice should reach 1 m of the ring's 2 m.
    Seconds(1);
    // Slices count from 1 and meshes from 0, so slice 4 is mesh 3.
    const engine::Mesh& m = *visual->_meshes[3];
    ASSERT_GT(m.vertexCount(), 0);
    EXPECT_NEAR(std::hypot(m.vertices()[1].x, m.vertices()[1].z), 1, 0.05f) << "half full, half the radius";
    EXPECT_LT(m.vertices()[1].x, 0) << "slice 4 lies west";
}

}  // namespace
