// The date and olive helpers in the farm scene: their kit and trees, shaking and vacuuming
// palms, raking an olive tree slice by slice, deliveries to the machines, the second areas'
// locks, the capacity level and scenes lacking parts.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "animals/DateMachineInput.h"
#include "animals/WhatMachineDrop.h"
#include "core/UpgradeID.h"
#include "core/mapArea.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "farm/DatesCollector.h"
#include "farm/FruitManager.h"
#include "farm/RadialSliceFiller.h"
#include "farm/TreeController.h"
#include "farm/TreeControllerOlives.h"
#include "farm/TreeShaker.h"
#include "farm/TreeShakerOlives.h"
#include "helpers/DatesHelper.h"
#include "helpers/OlivesHelper.h"
#include "tests/helpers/HiringTestWorld.h"

namespace {

// Fixture for both helpers. The tests reach into the helpers' fields and often call their steps
// directly, so one decision can be checked without playing the whole trip.
class TreeFruitHelpersTest : public helpers_test::HiringTestWorld {
  protected:
    // Only the first date and olive areas are unlocked here. Tests that need a second area unlock
    // it themselves, and others depend on it staying locked.
    void BeforeLoad() override {
        // Regrows that last, and dates that fall.
        engine::PlayerPrefs::SetString("AnimalsDetailsDataJsonV41",
                                       "{\"DatesTreeTime\": 300, \"OlivesTreeTime\": 300, \"DatesAmountPerShake\": 3}");
        save->setAreaUnlockStatue(mapArea::datesArea1);
        save->setAreaUnlockStatue(mapArea::OlivesArea1);
    }
    // Looks the helper up afresh on each call and gives null when the object or its component is
    // missing. The lookup has to reach inactive objects, because the helper starts switched off.
    DatesHelper* Dates() {
        engine::GameObject* go = w().FindPath("DateHelper");
        return go ? go->GetComponent<DatesHelper>() : nullptr;
    }
    OlivesHelper* Olives() {
        engine::GameObject* go = w().FindPath("OliveHelper");
        return go ? go->GetComponent<OlivesHelper>() : nullptr;
    }
    // Null when the path or the component is missing, so a scene change shows up as a failed
    // comparison in the wiring test.
    TreeControllerOlives* Tree(const char* path) {
        engine::GameObject* go = w().FindPath(path);
        return go ? go->GetComponent<TreeControllerOlives>() : nullptr;
    }
    // Steps the world frame by frame, counting 60 frames to a second, so 120 allows 7200 frames.
    // The condition is tested before each frame and once more after the last. Callers use it to
    // sample state as well, so it must be cheap and may have side effects.
    bool StepUntil(const std::function<bool()>& done, double maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    // Leaves height out, since the points compared may lie at different heights above the ground.
    static float Flat(engine::Vector3 a, engine::Vector3 b) {
        return engine::Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
    }
    // Hides the countdown panels as a ripe palm has them, or shows them as a regrowing one.
    static void Ripe(TreeController& palm, bool ripe) { palm.timeObject->SetActive(!ripe); }
    // Neither overload touches the count of fallen fruit, so a test that needs fruit on the ground
    // registers it separately.
    static void Ripe(TreeControllerOlives& tree, bool ripe) { tree.timeObject->SetActive(!ripe); }
};

// Checks the wiring that the other tests build on: they pick trees by index, so a changed order in
// the scene breaks them too.
TEST_F(TreeFruitHelpersTest, SceneGivesBothHelpersTheirKitTreesAndDropPoints) {
    DatesHelper* d = Dates();
    OlivesHelper* o = Olives();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(reg->dateHelper.get(), &d->gameObject());
    EXPECT_EQ(reg->oliveHelper.get(), &o->gameObject());
    // A braced list needs one element type, hence the casts to the common base.
    for (HelperBase* h : {static_cast<HelperBase*>(d), static_cast<HelperBase*>(o)}) {
        engine::GameObject& go = h->gameObject();
        SCOPED_TRACE(go.name);
        // Helpers wait switched off until hired; the tests below activate them by hand.
        EXPECT_FALSE(go.activeSelf());
        EXPECT_TRUE(go.CompareTag("Helper"));
        EXPECT_EQ(go.layer, engine::LayerMask::NameToLayer("helper"));
        ASSERT_NE(go.GetComponent<engine::Rigidbody>(), nullptr);
        EXPECT_TRUE(go.GetComponent<engine::Rigidbody>()->isKinematic);
        EXPECT_NE(go.GetComponent<engine::Animator>(), nullptr);
        // Stopping within 0.1 of the target leaves the olive helper well inside the 0.45 that
        // raking is held to further down.
        EXPECT_FLOAT_EQ(go.GetComponent<engine::NavMeshAgent>()->stoppingDistance, 0.1f);
        ASSERT_TRUE(h->restPoint);
    }
    // The vacuums fill the helpers' own stacks, whose capacity the registry sets.
    ASSERT_TRUE(d->VacumeTool);
    EXPECT_FALSE(d->VacumeTool->isPlayer);
    EXPECT_EQ(d->VacumeTool->playerStack.get(), d->GetComponent<StackHandler>());
    ASSERT_TRUE(o->vacuumTool);
    EXPECT_EQ(o->vacuumTool->playerStack.get(), o->GetComponent<StackHandler>());

    // Palms: the second dates area's palm second; each shaker holds the point in front.
    ASSERT_EQ(d->trees.size(), 3u);
    // Helper index 1 is hub index 2 and the reverse. The first area's palms are therefore trees[0]
    // and trees[2], the pair the shaking tests use.
    EXPECT_EQ(d->trees[0].get(), hub->dateTrees[0].get());
    EXPECT_EQ(d->trees[1].get(), hub->dateTrees[2].get());
    EXPECT_EQ(d->trees[2].get(), hub->dateTrees[1].get());
    for (const auto& palm : d->trees) {
        // The argument true includes inactive children, needed because the second area's content
        // is hidden while locked.
        auto* volume = palm->GetComponentInChildren<TreeShaker>(true)->GetComponent<engine::BoxCollider>();
        ASSERT_NE(volume, nullptr);
        // One unit along z from the palm is where the helper is sent to shake, so a helper
        // standing there has to be inside the shaker's volume.
        EXPECT_TRUE(volume->bounds().Contains(palm->transform().position() + engine::Vector3{0, 0.5f, 1}));
    }
    ASSERT_TRUE(d->dropPoint);
    EXPECT_NE(d->dropPoint->gameObject().GetComponent<DateMachineInput>(), nullptr);

    // Trees: the second olive area's first tree second; ring and bridge are children.
    ASSERT_EQ(o->trees.size(), 4u);
    // Indices 0 and 3 belong to the first area and index 1 to the second; the locked-area test
    // relies on this mix.
    EXPECT_EQ(o->trees[0].get(), Tree("AreaContent_OlivesArea1/OliveTree1"));
    EXPECT_EQ(o->trees[1].get(), Tree("AreaContent_OlivesArea2/OliveTree3"));
    for (const auto& tree : o->trees) {
        ASSERT_TRUE(tree);
        EXPECT_NE(tree->GetComponentInChildren<RadialSliceFiller>(true), nullptr);
        EXPECT_NE(tree->GetComponentInChildren<TreeShakerOlives>(true), nullptr);
    }
    ASSERT_TRUE(o->dropPoint);
    auto* press = o->dropPoint->gameObject().GetComponent<WhatMachineDrop>();
    ASSERT_NE(press, nullptr);
    // The component carries an item type, so finding it is not enough to show that this machine
    // takes olives.
    EXPECT_EQ(press->type, ItemType::olives);
}

// With four slices each step turns 90 degrees: slice 1 lies towards +z, 2 towards +x, 3 towards -z
// and 4 towards -x. For a radius of 2 the points are 1.8 from the tree, so slice 1 of a tree at z
// 5 is at z 6.8, just inside the ring.
TEST_F(TreeFruitHelpersTest, SlicePointsTurnFromForwardTowardsRight) {
    struct Case {
        int slice;
        engine::Vector3 expected;
    };
    // A centre away from the origin, with different x and z, exposes a forgotten offset or swapped
    // axes.
    const engine::Vector3 tree{3, 0, 5};
    for (const Case& c : {Case{1, {3, 0, 6.8f}}, Case{2, {4.8f, 0, 5}}, Case{3, {3, 0, 3.2f}}, Case{4, {1.2f, 0, 5}}}) {
        SCOPED_TRACE(c.slice);
        const engine::Vector3 p = OlivesHelper::SlicePoint(tree, 0, 4, 2, c.slice);
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(p.z, c.expected.z, 1e-4f);
    }
    // The ring itself numbers the first two points as slices 1 and 2.
    auto* ring = Tree("AreaContent_OlivesArea1/OliveTree1")->GetComponentInChildren<RadialSliceFiller>(true);
    const engine::Vector3 at = ring->transform().position();
    // Passing the ring's own offset, slice count and radius ties the helper's geometry to the
    // scene's: a point made for a slice must be read back as that slice.
    EXPECT_EQ(ring->GetSliceIndex(OlivesHelper::SlicePoint(at, ring->sliceRotationOffset, ring->slices, ring->radius, 1)), 1);
    EXPECT_EQ(ring->GetSliceIndex(OlivesHelper::SlicePoint(at, ring->sliceRotationOffset, ring->slices, ring->radius, 2)), 2);
}

// Hired, the date helper shakes both ripe palms before it vacuums, fills its vacuum from the
// dates lying there and empties it at the packer, which counts exactly what the vacuum held.
TEST_F(TreeFruitHelpersTest, DateHelperShakesThenVacuumsAndDeliversToThePacker) {
    DatesHelper* d = Dates();
    ASSERT_NE(d, nullptr);
    auto* packer = d->dropPoint->gameObject().GetComponent<DateMachineInput>();
    ASSERT_NE(packer, nullptr);
    TreeController* first = d->trees[0].get();
    // trees[1] is left out because its area is locked in this test.
    TreeController* second = d->trees[2].get();
    ASSERT_FALSE(first->IsRegrowing());
    ASSERT_FALSE(second->IsRegrowing());
    d->gameObject().SetActive(true);
    // Applies the registry's levels to the helpers, so it has to run before the capacity is read
    // below.
    reg->SetHelpersStates();
    DatesCollector* tool = d->VacumeTool.get();
    const int capacity = tool->MaxPickAmount();
    ASSERT_GT(capacity, 0);

    bool bothShakenFirst = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Sampled in the very frame the first date is held. A later look could not tell
            // whether the second palm was shaken before the vacuuming or after it.
            if (tool->collectedFruit > 0 && !bothShakenFirst)
                bothShakenFirst = first->IsRegrowing() && second->IsRegrowing();
            return tool->collectedFruit > 0;
        },
        120)) << "ground " << first->_fruitManager->FruitAmount() << "/" << second->_fruitManager->FruitAmount();
    EXPECT_TRUE(bothShakenFirst) << "a ripe palm is shaken before any date is vacuumed";
    // Keeps the last non-zero load, because the vacuum may already read 0 in the frame where the
    // packer's count is seen to rise.
    int held = 0;
    // Deliveries are measured as a difference, so a count the packer already had does not matter.
    const int before = packer->DatesCollected;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (tool->collectedFruit > 0) held = tool->collectedFruit;
            return packer->DatesCollected > before;
        },
        120));
    EXPECT_EQ(held, capacity) << "dates lay there for a full vacuum";
    EXPECT_EQ(packer->DatesCollected - before, held);
    // The new total must also be stored under the packer's own key, not just held in memory.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(packer->saveID), packer->DatesCollected);
    EXPECT_EQ(tool->collectedFruit, 0);
}

// The decision itself, step by step: a partly filled vacuum goes on while its palm has dates on
// the ground (a ripe palm is shaken first) and is delivered once that palm has none.
TEST_F(TreeFruitHelpersTest, PartlyFilledDateVacuumGoesOnUntilItsPalmIsBare) {
    DatesHelper* d = Dates();
    TreeController* palm = d->trees[0].get();
    TreeController* other = d->trees[2].get();
    d->gameObject().SetActive(true);
    // Lets the newly activated helper get through its first frames before its state is set by
    // hand.
    Frames(2);
    engine::NavMeshAgent* agent = d->NvAgent.get();
    // Forces a single decision without stepping the world. The old path is dropped and
    // PerformanceOptimizer zeroed, so that Update acts on the state just set and not on what the
    // previous step left behind.
    auto decide = [&] {
        agent->ResetPath();
        d->PerformanceOptimizer = 0;
        d->Update();
    };
    // Sets up two competing jobs: a regrowing palm with two dates below it and one date already in
    // the vacuum, against another palm that is ripe.
    Ripe(*palm, false);
    Ripe(*other, true);
    // Raises the count only; no date objects are created.
    palm->_fruitManager->RegisterFruit(2);
    d->VacumeTool->collectedFruit = 1;
    // Despite its name, this field holds the palm's TreeController and not its FruitManager.
    d->fruitManager = palm;
    decide();
    EXPECT_EQ(d->shakePoint.get(), &other->transform()) << "the ripe palm is shaken first";
    EXPECT_LT(Flat(agent->destination(), other->transform().position() + engine::Vector3{0, 0, 1}), 0.2f);

    // With no ripe palm left, the helper must return to the palm it had been working on.
    Ripe(*other, false);
    decide();
    EXPECT_EQ(d->fruitManager.get(), palm);
    EXPECT_TRUE(d->VacumeTool->isActive) << "vacuuming the palm's dates";

    // The ground count falls to 0 while the vacuum still holds one date, which is the case for
    // delivering a partial load.
    palm->_fruitManager->UnregisterFruit(2);
    decide();
    EXPECT_LT(Flat(agent->destination(), d->dropPoint->position()), 0.2f) << "delivering";

    // An empty vacuum with a bare palm lets the palm go and looks again.
    d->VacumeTool->collectedFruit = 0;
    decide();
    EXPECT_FALSE(d->fruitManager);
}

// The second palm is made the sole candidate, so each search gives either that palm or null, and
// the area's lock alone decides which.
TEST_F(TreeFruitHelpersTest, LockedSecondDatesAreaKeepsItsPalmOutOfBothSearches) {
    DatesHelper* d = Dates();
    TreeController* second = d->trees[1].get();
    for (size_t i : {size_t{0}, size_t{2}}) Ripe(*d->trees[i], false);
    // The area's content shown while the area itself is still locked.
    second->transform().parent()->gameObject().SetActive(true);
    // The newly shown palm gets its first frames before its panel and fruit count are set by hand.
    Frames(2);
    Ripe(*second, true);
    second->_fruitManager->RegisterFruit(3);
    // The order matters: the locked pass has to come first, as nothing here locks the area again.
    for (bool owned : {false, true}) {
        SCOPED_TRACE(owned);
        if (owned) save->setAreaUnlockStatue(mapArea::datesArea2);
        // Cleared on both passes so that neither search can lean on a palm kept from before.
        d->fruitManager = nullptr;
        EXPECT_EQ(d->GetDatesOnTrees(), owned ? second : nullptr);
        EXPECT_EQ(d->GetDatesOnGround(), owned ? second : nullptr);
    }
}

// Hired, the olive helper rakes the first tree slice by slice until every branch is down, then
// vacuums the olives and empties its vacuum at the press, which counts exactly what it held.
TEST_F(TreeFruitHelpersTest, OliveHelperRakesSliceBySliceThenVacuumsAndDelivers) {
    OlivesHelper* o = Olives();
    ASSERT_NE(o, nullptr);
    TreeControllerOlives* tree = o->trees[0].get();
    ASSERT_FALSE(tree->IsRegrowing());
    auto* press = o->dropPoint->gameObject().GetComponent<WhatMachineDrop>();
    o->gameObject().SetActive(true);
    reg->SetHelpersStates();
    DatesCollector* tool = o->vacuumTool.get();

    // Each entry is a change of slice on the first tree; repeats in following frames are not
    // added.
    std::vector<int> slices;
    // A lastCall below 0 means no raking call yet, and minGap starts far above the expected 0.5 so
    // that the first real gap replaces it.
    float lastCall = -1, minGap = 100;
    float cooldown = o->_rakingCooldown;
    bool rakedWhileFar = false;
    // One decision may both rake and move on to the next slice. The distance is therefore measured
    // to the slice seen in the frame before, not to the new one.
    int slice = o->_currentSliceIndex;  // as the last decision left it
    ASSERT_TRUE(StepUntil(
        [&] {
            if (o->_activeTree.get() == tree && (slices.empty() || slices.back() != o->_currentSliceIndex))
                slices.push_back(o->_currentSliceIndex);
            // A changed cooldown is the visible sign that a raking call was made.
            if (o->_rakingCooldown != cooldown) {
                const float now = engine::Time::time();
                if (lastCall >= 0) minGap = std::min(minGap, now - lastCall);
                lastCall = now;
                cooldown = o->_rakingCooldown;
                rakedWhileFar = rakedWhileFar ||
                                Flat(o->transform().position(),
                                     OlivesHelper::SlicePoint(tree->transform().position(), 0, 4, 2, slice)) >=
                                    0.45f;
            }
            slice = o->_currentSliceIndex;
            return tree->IsRegrowing();
        },
        120)) << "slice " << o->_currentSliceIndex << ", olives down " << tree->_fruitManager->FruitAmount();
    EXPECT_EQ(slices, (std::vector<int>{1, 2, 3, 4}));
    // The 0.01 below 0.5 leaves room for rounding in the time difference.
    EXPECT_GE(minGap, 0.49f) << "raking calls at most every 0.5 s";
    EXPECT_FALSE(rakedWhileFar);
    // Gives the helper time for its next decision, in which it drops the finished tree and resets
    // the slice.
    Frames(15);
    EXPECT_EQ(o->_currentSliceIndex, 1) << "the next tree starts at slice 1";
    EXPECT_FALSE(o->Anim->GetBool("Raking"));

    int held = 0;
    const int before = press->DatesCollected;
    ASSERT_TRUE(StepUntil(
        [&] {
            // As with the dates, the last non-zero load is kept because the vacuum may be empty
            // once the press has counted it.
            if (tool->collectedFruit > 0) held = tool->collectedFruit;
            return press->DatesCollected > before;
        },
        120));
    EXPECT_EQ(held, tool->MaxPickAmount());
    EXPECT_EQ(press->DatesCollected - before, held);
}

TEST_F(TreeFruitHelpersTest, OliveHelperStopsRakingAwayFromItsSliceAndResumesWhenBack) {
    OlivesHelper* o = Olives();
    TreeControllerOlives* tree = o->trees[0].get();
    o->gameObject().SetActive(true);
    Frames(1);
    ASSERT_TRUE(StepUntil([&] { return o->Anim->GetBool("Raking"); }, 60));
    const engine::Vector3 point = OlivesHelper::SlicePoint(tree->transform().position(), 0, 4, 2, o->_currentSliceIndex);
    engine::NavMeshAgent* agent = o->NvAgent.get();
    // 0.6 to the side is beyond the 0.45 raking distance. Stopping the agent keeps the helper
    // there, since it would otherwise walk back at once.
    agent->Warp(point + engine::Vector3{0.6f, 0, 0});
    agent->set_isStopped(true);
    // Makes the decision fall due in the next frame.
    o->PerformanceOptimizer = 0;
    Frames(1);
    EXPECT_FALSE(o->Anim->GetBool("Raking"));
    EXPECT_FALSE(o->rakingTool->activeSelf());
    agent->set_isStopped(false);
    ASSERT_TRUE(StepUntil([&] { return o->Anim->GetBool("Raking"); }, 5)) << "back at its point";
}

// The two searches treat a locked area differently. The raking search ends at the second area's
// tree, index 1, and never reaches the ripe tree at index 3, while the search for fallen olives
// goes on to it.
TEST_F(TreeFruitHelpersTest, LockedSecondOliveAreaEndsTheRakingSearchButNotThePicking) {
    OlivesHelper* o = Olives();
    TreeControllerOlives* first = o->trees[0].get();
    TreeControllerOlives* later = o->trees[3].get();  // the first area's second tree
    // Makes sure that the null result below comes from the lock and not from a hidden tree.
    ASSERT_TRUE(later->gameObject().activeInHierarchy());
    Ripe(*first, false);
    Ripe(*later, true);
    EXPECT_EQ(o->FindOlivesOnTrees(), nullptr);
    later->_fruitManager->RegisterFruit(2);
    EXPECT_EQ(o->FindOlivesOnGround(), later);
    save->setAreaUnlockStatue(mapArea::OlivesArea2);
    Frames(2);
    // Which tree is found is left open, because the second area's tree comes before the ripe one
    // in the list.
    EXPECT_NE(o->FindOlivesOnTrees(), nullptr);
}

// A restored olive lying hidden is shown at the tree's dummy point with one rigid body.
TEST_F(TreeFruitHelpersTest, HiddenFallenOliveIsShownAtTheDummyWithOneBody) {
    OlivesHelper* o = Olives();
    TreeControllerOlives* tree = o->trees[0].get();
    engine::GameObject* olive = w().CreateGameObject("LostOlive");
    auto* capsule = olive->AddComponent<engine::CapsuleCollider>();
    // Collider off, far from the tree and inactive: the pick has to put all three right.
    capsule->set_enabled(false);
    olive->transform().set_position({40, 0, 40});
    olive->SetActive(false);
    // The list of fruit and the count on the ground are kept separately, so the olive is entered
    // in both.
    tree->_fruitManager->AddInList(&olive->transform());
    tree->_fruitManager->RegisterFruit(1);
    o->_activeTree = tree;
    o->HandlePick();
    EXPECT_TRUE(olive->activeSelf());
    EXPECT_LT(engine::Vector3::Distance(olive->transform().position(), tree->dummyTransform->position()), 0.01f);
    auto* body = olive->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->angularDamping, 25);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_TRUE(capsule->enabled());
    // Hiding the olive again sends it through the same path a second time, which must reuse the
    // body it already has.
    olive->SetActive(false);
    o->HandlePick();
    EXPECT_EQ(olive->GetComponents<engine::Rigidbody>().size(), 1u);
}

TEST_F(TreeFruitHelpersTest, CapacityLevelSetsOneTripsLoad) {
    struct Case {
        const char* name;
        // A function and not a pointer, so the tool is looked up through the scene each time it is
        // needed.
        std::function<DatesCollector*()> tool;
        void (GameSavedDataManager::*setLevel)(int);
    };
    // The setter paired with the date helper is set_capacityCHelperUp5, which its name does not
    // make plain.
    for (const Case& c : {Case{"dates", [&] { return Dates()->VacumeTool.get(); }, &GameSavedDataManager::set_capacityCHelperUp5},
                          Case{"olives", [&] { return Olives()->vacuumTool.get(); },
                               &GameSavedDataManager::set_capacityOliveHelper}}) {
        SCOPED_TRACE(c.name);
        reg->SetHelpersStates();
        const int before = c.tool()->MaxPickAmount();
        (save->*c.setLevel)(1);
        // The saved level takes effect on the vacuum through this call, so the capacity is
        // compared after it.
        reg->SetHelpersStates();
        EXPECT_GT(c.tool()->MaxPickAmount(), before);
    }
}

// Trees missing, hidden or lacking parts are passed over; no tree at all and the helper rests.
TEST_F(TreeFruitHelpersTest, OliveHelperSkipsBrokenTreesAndRestsWithoutAny) {
    OlivesHelper* o = Olives();
    TreeControllerOlives* good = o->trees[0].get();
    TreeControllerOlives* noTimer = o->trees[3].get();
    noTimer->timeObject = nullptr;
    noTimer->_fruitManager.reset();
    // The usable tree stands last, so the search has to get past a null entry and a tree without
    // panel or fruit manager.
    o->trees = {nullptr, noTimer, good};
    // Needed because a locked second area can end the raking search before the usable tree is
    // reached.
    save->setAreaUnlockStatue(mapArea::OlivesArea2);
    EXPECT_EQ(o->FindOlivesOnTrees(), good);
    // The usable tree has no olives on the ground, and the one without a fruit manager must not be
    // read.
    EXPECT_EQ(o->FindOlivesOnGround(), nullptr);

    // A tree without its ring ends the raking step.
    engine::GameObject* bare = w().CreateGameObject("BareTree");
    auto* lone = bare->AddComponent<TreeControllerOlives>();
    o->_activeTree = lone;
    o->HandleShake();
    EXPECT_FALSE(o->_filler);

    // Both the list and the current tree are cleared before activation, leaving the helper nothing
    // to do but walk to its rest point.
    o->trees.clear();
    o->_activeTree = nullptr;
    o->gameObject().SetActive(true);
    Seconds(3);
    EXPECT_LT(Flat(o->NvAgent->destination(), o->restPoint->position()), 0.2f);
}

}  // namespace
