/*
 * Runs single helper hosts in a simulated world and checks what shows from outside: where they
 * stand, whether their agent has a path, the animator's speed and actionIndex floats, and which
 * tools and effects are on. A test creates a host, lets frames or seconds pass, then reads that
 * state. Patch and Put serve the farmer test: one builds a crop patch whose stage stays put, the
 * other moves the host in or out of it and steps the world before the checks.
 */
#include <gtest/gtest.h>

#include "engine/physics/ParticleEffect.h"
#include "farm/CropPatchBase.h"
#include "helpers/OstrichEggHelper.h"
#include "tests/support/HelperTestWorld.h"

namespace {

// A crop patch frozen in one stage (no growth, no saving).
class FrozenPatch : public CropPatchBase {
  public:
    void Start() override {}
    void Update() override {}
    ItemType HarvestItem() const override { return ItemType::corn; }
    float GrowthAnimationLength() const override { return 1; }
    float GrowTime(const AnimalDetailsManager::AnimalDetails&) const override { return 1; }

  protected:
    void GiveItem() override {}
};

class HelperHostTest : public helpers_test::HelperTestWorld {
  protected:
    // The trigger box is 1.6 wide and deep around the offset, so a patch at x 6 covers 5.2 to 6.8.
    // The cut effect starts switched off and loops, so isPlaying turns true only when something
    // plays it and does not lapse by itself during a check.
    FrozenPatch* Patch(engine::Vector3 offset, CropStages stage) {
        engine::GameObject* go = w().CreateGameObject("Patch");
        go->transform().set_position(kBase + offset);
        go->layer = engine::LayerMask::MainCropCollider;
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {1.6f, 0.6f, 1.6f};
        box->center = {0, 0.3f, 0};
        auto* p = go->AddComponent<FrozenPatch>();
        p->cropStage = stage;
        auto* cut = go->AddComponent<engine::ParticleEffect>();
        cut->playOnAwake = false;
        cut->loop = true;
        p->cropCutEffect = cut;
        return p;
    }
    void Put(Helper& h, engine::Vector3 offset) {
        h.transform().set_position(kBase + offset);
        Frames(3);
    }
};

TEST_F(HelperHostTest, KindsWithoutAJobMoveNowhereAndLeaveTheAnimatorAlone) {
    struct Case {
        HelperType type;
    };
    for (const Case& c : {Case{HelperType::milker}, Case{HelperType::datesHelper}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Spaced by the kind's number, since the first host is still in the world when the second
        // is tested.
        const float z = 3.0f * static_cast<float>(c.type);
        Helper* h = Host(c.type, {0, 0, z}, [&](Helper& host) { host.restPoint = PointAt({8, 0, z}); });
        EXPECT_EQ(h->helperBehaviour, nullptr);
        // Values that no pose in these tests uses, so a write by the host would show.
        h->helperAnim->SetFloat("speed", 0.7f);
        h->helperAnim->SetFloat("actionIndex", 0.3f);
        Seconds(2);
        EXPECT_EQ(Flat(h->transform().position(), kBase + engine::Vector3{0, 0, z}), 0.0f);
        EXPECT_FALSE(h->nvAgent->hasPath());
        EXPECT_EQ(AnimFloat(*h, "speed"), 0.7f);
        EXPECT_EQ(AnimFloat(*h, "actionIndex"), 0.3f);
    }
}

TEST_F(HelperHostTest, AnOstrichEggHelperStandsStill) {
    Helper* h = Host(HelperType::ostrichEggHelper, {}, [&](Helper& host) {
        host.restPoint = PointAt({8, 0, 0});
        host.dropPoint = PointAt({-8, 0, 0});
    });
    ASSERT_NE(h->Job<OstrichEggHelper>(), nullptr);
    Seconds(3);
    EXPECT_EQ(Flat(h->transform().position(), kBase), 0.0f);
    EXPECT_EQ(AnimFloat(*h, "speed"), 0.0f);
}

TEST_F(HelperHostTest, EnablingAHostShowsItsAppearanceEffectForTwoSeconds) {
    Helper* h = Host(HelperType::ostrichEggHelper);
    EXPECT_TRUE(h->vfx->activeSelf());
    // 1.9 and 0.2 seconds bracket the two second mark: still on just before it, off at 2.1.
    Seconds(1.9);
    EXPECT_TRUE(h->vfx->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(h->vfx->activeSelf());
    // Hidden midway (fired, say), the effect shows afresh when the helper comes back.
    h->gameObject().SetActive(false);
    Frames(1);
    h->gameObject().SetActive(true);
    Frames(1);
    EXPECT_TRUE(h->vfx->activeSelf());
    Seconds(2.1);
    EXPECT_FALSE(h->vfx->activeSelf());
}

TEST_F(HelperHostTest, SpeedIsOneExactlyWhileTheAgentHasAPath) {
    // A herder with nothing to fetch walks to its rest point.
    Helper* h = Host(HelperType::herder, {}, [&](Helper& host) { host.restPoint = PointAt({10, 0, 0}); });
    Seconds(1);
    ASSERT_TRUE(h->nvAgent->hasPath());
    EXPECT_EQ(AnimFloat(*h, "speed"), 1.0f);
    // Five seconds in all are enough for the ten units; the agent may stop a little short, hence
    // 0.11 rather than an exact match.
    Seconds(4);
    ASSERT_FALSE(h->nvAgent->hasPath());
    EXPECT_EQ(AnimFloat(*h, "speed"), 0.0f);
    EXPECT_LT(Flat(h->transform().position(), h->restPoint->position()), 0.11f);
}

TEST_F(HelperHostTest, AFarmerLightsItsSickleInARipePatchOnlyWhileEmptyHanded) {
    // No crop table: its job rests where it stands, so the test moves it.
    Helper* h = Host(HelperType::farmer);
    FrozenPatch* ripe = Patch({6, 0, 0}, CropStages::harvest);
    // Four units off in z, so the boxes do not touch (-0.8 to 0.8 against 3.2 to 4.8) and the
    // farmer stands in one patch at a time.
    FrozenPatch* growing = Patch({6, 0, 4}, CropStages::growing);

    Put(*h, {6, 0, 4});
    EXPECT_FALSE(h->harvestingTool->activeSelf());
    Put(*h, {6, 0, 0});
    EXPECT_TRUE(h->harvestingTool->activeSelf());
    EXPECT_TRUE(ripe->cropCutEffect->isPlaying());
    EXPECT_EQ(AnimFloat(*h, "actionIndex"), 1.0f);
    Put(*h, {0, 0, 0});
    EXPECT_FALSE(h->harvestingTool->activeSelf());
    EXPECT_FALSE(ripe->cropCutEffect->isPlaying());
    EXPECT_FALSE(growing->cropCutEffect->isPlaying());
    EXPECT_EQ(AnimFloat(*h, "actionIndex"), 0.0f);

    // Carrying: no sickle, and the carrying pose wins over any tool shown.
    h->stackHandler->pushObj(pool->getItem(ItemType::corn), 0, true, false, false);
    Put(*h, {6, 0, 0});
    EXPECT_FALSE(h->harvestingTool->activeSelf());
    EXPECT_EQ(AnimFloat(*h, "actionIndex"), 0.25f);
    h->seedsTool->SetActive(true);
    Frames(1);
    EXPECT_EQ(AnimFloat(*h, "actionIndex"), 0.25f);
    // Empty again with the seeds shown: the seeding pose.
    Put(*h, {0, 0, 0});
    // Emptied only after leaving the ripe patch: inside it, empty hands would light the sickle and
    // the seeding pose would not be the only one asked for.
    h->stackHandler->ClearStack();
    Frames(1);
    EXPECT_EQ(AnimFloat(*h, "actionIndex"), 0.5f);
}

}  // namespace
