// The tomato and watermelon fields, seed and water particles and the sprinkler's sounds, in the
// farm scene as its builders make it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/PrefManager.h"
#include "engine/Random.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "farm/ParticleTriggerDetection.h"
#include "farm/TomatoCropInteraction.h"
#include "farm/TomatoCropPatch.h"
#include "farm/WaterMelonCropPatch.h"
#include "farm/WaterMelonDestroy.h"
#include "farm/WatermelonCropInteraction.h"
#include "farm/tomatoAnimEvent.h"
#include "tests/farm/CropFieldsTestWorld.h"

using farm_test::CropFieldsTestWorld;

namespace {

// Builds the stored form of a field's patch stages: growing and ready give
// {"stages":["growing","ready"]}, and an empty list gives {"stages":[]}. Names go in unescaped, so
// they must hold no quotes.
std::string Stages(const std::vector<std::string>& s) {
    std::string out = "{\"stages\":[";
    for (size_t i = 0; i < s.size(); ++i) out += (i ? ",\"" : "\"") + s[i] + "\"";
    return out + "]}";
}

class FruitFieldsTest : public CropFieldsTestWorld {
  protected:
    void SetUp() override {
        CropFieldsTestWorld::SetUp();
        // The waits in the tests below are measured against these times, such as 14 s for a melon,
        // so a change here means changing those waits too.
        Tuning(R"({"CornCropTime": 12, "TomatoTime": 15.7, "WaterMelonCropTime": 14})");
    }
    // A new run of the game on a save that owns the area.
    void BootOwning(mapArea area) {
        Boot();
        // The unlock has to be in the store before the restart, because the scene is built again
        // from it. Pointers taken before this call belong to the old world and must be fetched
        // again.
        save->setAreaUnlockStatue(area);
        Restart();
    }
    // Gives null when the scene has no tomato field or the patch is of another type; an index past
    // the end throws from at().
    TomatoCropPatch* Tomato(size_t i) {
        auto* f = w().FindObjectOfType<TomatoCropInteraction>();
        return f ? dynamic_cast<TomatoCropPatch*>(f->patches.at(i).get()) : nullptr;
    }
    WaterMelonCropPatch* Melon(size_t i) {
        auto* f = w().FindObjectOfType<WatermelonCropInteraction>();
        return f ? dynamic_cast<WaterMelonCropPatch*>(f->patches.at(i).get()) : nullptr;
    }
    static WaterMelonDestroy* MelonOf(WaterMelonCropPatch* p) {
        // The true takes in inactive children, so a melon that is hidden at its current stage is
        // still found.
        return p->GetComponentInChildren<WaterMelonDestroy>(true);
    }
    static int Attached(const WaterMelonDestroy& m) {
        int n = 0;
        // A knocked-off slice has its attached object switched off, so the active ones are those
        // still on the melon. The loose copies are a separate list, waterMelonSlices.
        for (const auto& t : m.waterMelonSlicesTransform) n += t->gameObject().activeSelf() ? 1 : 0;
        return n;
    }
    // One contact: a moving body passes into the melon and out again.
    void Hit(const WaterMelonDestroy& m) {
        // The probe is made on first use and again after a restart, when the old one went with its
        // world. It is parked far off at z 60 for two frames, so that its first move onto a melon
        // counts as a new contact.
        if (!probe) {
            probe = w().CreateGameObject("Stick");
            probe->AddComponent<engine::BoxCollider>()->size = {0.3f, 0.3f, 0.3f};
            auto* body = probe->AddComponent<engine::Rigidbody>();
            body->isKinematic = true;
            body->useGravity = false;
            probe->transform().set_position({0, 0, 60});
            Frames(2);
        }
        // Two frames on the melon let physics report the contact, and two frames away end it.
        // Without the way out, a second Hit would find the probe already inside and start no new
        // contact.
        probe->transform().set_position(m.transform().position());
        Frames(2);
        probe->transform().set_position({0, 0, 60});
        Frames(2);
    }
    engine::Ref<engine::GameObject> probe;  // gone with a restart's world
};

}  // namespace

TEST_F(FruitFieldsTest, SeedAndWaterParticlesActOnlyOnPatchesInTheirStage) {
    Boot();
    // A patch on the crop layer that is no crop.
    engine::GameObject* stone = w().CreateGameObject("Stone");
    stone->layer = engine::LayerMask::MainCropCollider;
    stone->transform().set_position({30, 0, 30});
    stone->AddComponent<engine::BoxCollider>()->size = {1.6f, 0.6f, 1.6f};
    // Sprays one target from 1.5 above, turned 90 degrees about x to point down. It emits for 0.3
    // s at 30 a second, about nine particles. At speed 4 they need under 0.4 s to arrive, so the
    // last lands within 0.7 s, inside the one-second wait.
    auto spray = [&](ParticleTriggerDetection::ColliderType kind, engine::Vector3 at) {
        engine::GameObject* emitter = w().CreateGameObject("Emitter");
        emitter->transform().set_position(at + engine::Vector3{0, 1.5f, 0});
        emitter->transform().set_localRotation(engine::Quaternion::Euler(90, 0, 0));
        auto* ps = emitter->AddComponent<engine::ParticleSystem>();
        ps->playOnAwake = false;
        ps->loop = false;
        ps->duration = 0.3f;
        ps->rateOverTime = 30;
        ps->startSpeed = 4;
        ps->startLifetime = 1;
        ps->coneAngle = 5;
        ps->coneRadius = 0.1f;
        // collidesWith is a bit mask, hence the shift: the particles meet the crop layer and
        // nothing else.
        ps->collidesWith = 1 << engine::LayerMask::MainCropCollider;
        emitter->AddComponent<ParticleTriggerDetection>()->currentState = kind;
        Frames(1);
        // The emitter code above never sets this flag, so it must come from
        // ParticleTriggerDetection within the first frame.
        EXPECT_TRUE(ps->collisionEnabled) << "switched on when it starts";
        ps->Play();
        Seconds(1);
        w().Destroy(emitter);
        Frames(1);
    };
    using K = ParticleTriggerDetection::ColliderType;
    CornCropPatch* p = Patch(0);
    spray(K::water, p->transform().position());
    EXPECT_EQ(p->cropStage, CropStages::seeding) << "water on an unseeded patch";
    spray(K::seed, p->transform().position());
    EXPECT_EQ(p->cropStage, CropStages::watering);
    // The seeding animation has to be over first, or the check that a second seeding does not play
    // it again would prove nothing.
    Seconds(1);
    ASSERT_FALSE(p->isAnimating);
    spray(K::seed, p->transform().position());
    EXPECT_EQ(p->cropStage, CropStages::watering) << "seed on a seeded patch";
    EXPECT_FALSE(p->isAnimating) << "its seeding is not played again";
    spray(K::water, p->transform().position());
    EXPECT_EQ(p->cropStage, CropStages::growing);
    // Comparing the number of log lines shows that the hit on the stone neither acts nor
    // complains.
    const size_t lines = engine::Debug::captured().size();
    spray(K::seed, stone->transform().position());
    EXPECT_EQ(engine::Debug::captured().size(), lines) << "a hit on no crop does nothing";
    // The neighbour is still unseeded, so the sprays above reached their own target alone.
    EXPECT_EQ(Patch(1)->cropStage, CropStages::seeding);
}

TEST_F(FruitFieldsTest, SprinklerPlaysItsOpeningSprayAndClosingFromItsAnimationOnce) {
    Boot();
    // Seeding all six patches lets EvaluateProgress move the whole field on to watering, which
    // sets the sprinkler going.
    for (size_t i = 0; i < 6; ++i) Patch(i)->Seed();
    Seconds(1);
    corn->EvaluateProgress();
    ASSERT_EQ(corn->currentStage, CropStages::watering);
    // Lists, in order, the clips played by sources whose name contains Sprinkler; other sounds of
    // the scene are left out.
    auto clips = [] {
        std::vector<std::string> out;
        for (const auto& r : engine::Audio::Get().Find("Play"))
            if (r.source.find("Sprinkler") != std::string::npos) out.push_back(r.clip);
        return out;
    };
    Seconds(0.5);
    EXPECT_EQ(clips(), (std::vector<std::string>{"sprinklerOpenClose", "sprinklerSpray"}));
    // Six more seconds add just the closing sound, which shares its clip with the opening. A
    // repeated animation event would show up here as an extra entry.
    Seconds(6);
    EXPECT_EQ(clips(),
              (std::vector<std::string>{"sprinklerOpenClose", "sprinklerSpray", "sprinklerOpenClose"}));
    EXPECT_TRUE(field->waterAnimtor->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(FruitFieldsTest, EachTomatoPlantThrowsThreeTomatoesThatLandBeforeTheyCanBeCollected) {
    BootOwning(mapArea::tomatoArea1);
    CropsData* tomatoes = crops->tomatoCropData.get();
    ASSERT_NE(Tomato(0), nullptr);
    TomatoCropPatch* patch = Tomato(0);
    ASSERT_EQ(PrefManager::TomatoInfields(), 0);
    patch->Grow();
    Seconds(14);  // the throws come in the last part of its 15.7 s growth
    EXPECT_EQ(tomatoes->fruitAmount, 0);
    std::vector<engine::SphereCollider*> spheres;
    std::vector<double> thrown;
    // Steps frame by frame for at most 3 s and stops once the harvest returns the patch to
    // seeding. If that never happens the loop still ends, and the stage check after it fails.
    for (int f = 0; f < 60 * 3 && patch->cropStage != CropStages::seeding; ++f) {
        Frames(1);
        // Looks up just the newest tomato, so it counts on the three throws coming in different
        // frames.
        if (tomatoes->fruitTransform.size() > spheres.size()) {
            auto* sphere = tomatoes->fruitTransform.back()->GetComponent<engine::SphereCollider>();
            ASSERT_NE(sphere, nullptr);
            spheres.push_back(sphere);
            thrown.push_back(w().time());
        }
        for (size_t i = 0; i < spheres.size(); ++i) {
            // Each tomato is timed from its own throw. Its collider must stay off for the first
            // 0.95 s, which leaves a little slack before the landing.
            if (w().time() - thrown[i] < 0.95) {
                EXPECT_FALSE(spheres[i]->enabled()) << "still in flight";
            }
        }
    }
    EXPECT_EQ(patch->cropStage, CropStages::seeding) << "the hit event harvested it";
    EXPECT_EQ(tomatoes->fruitAmount, 3);
    EXPECT_EQ(PrefManager::TomatoInfields(), 3);
    ASSERT_EQ(tomatoes->fruitTransform.size(), 3u);
    Seconds(1.1);
    const engine::Vector3 plant = patch->transform().position();
    for (size_t i = 0; i < 3; ++i) {
        const engine::Vector3 at = tomatoes->fruitTransform[i]->position();
        EXPECT_TRUE(spheres[i]->enabled()) << "landed";
        // The limit holds for each axis by itself, so the landing area is a square: a tomato at
        // (1, 1) from the plant passes although it is 1.41 away.
        EXPECT_LE(std::abs(at.x - plant.x), 1.0f);
        EXPECT_LE(std::abs(at.z - plant.z), 1.0f);
        EXPECT_FLOAT_EQ(at.y, plant.y);
    }

    // The tomatoes lying there keep the tool away, and come back after a restart.
    PlacePlayer(patch->transform().position());
    Seconds(1);
    EXPECT_EQ(crops->currentCrop, PlayerCropInteractor::PlayerCropState::Tomato);
    EXPECT_FALSE(crops->seedSack->activeSelf());
    Restart();
    // Read through crops again, because the tomatoes pointer was taken before the restart.
    EXPECT_EQ(crops->tomatoCropData->fruitAmount, 3);
    EXPECT_EQ(PrefManager::TomatoInfields(), 3);
}

TEST_F(FruitFieldsTest, ATomatoThrowDrawsScaleAnglesAndLandingInThatOrder) {
    BootOwning(mapArea::tomatoArea1);
    auto* plant = Tomato(1)->GetComponent<tomatoAnimEvent>();
    ASSERT_NE(plant, nullptr);
    engine::Random::InitState(1234);
    plant->SpawnTomato3();
    // The same seed replays the same numbers, so these calls must match the throw's own draws in
    // order and range. One more draw in the throw, or two swapped, shifts each value after it and
    // fails the test.
    engine::Random::InitState(1234);
    const float s = engine::Random::Range(0.8f, 1.2f);
    const float ex = engine::Random::Range(-40.0f, 60.0f);
    const float ez = engine::Random::Range(-60.0f, 60.0f);
    const float dx = engine::Random::Range(-plant->jumpRadius, plant->jumpRadius);
    const float dz = engine::Random::Range(-plant->jumpRadius, plant->jumpRadius);
    engine::Transform* tomato = crops->tomatoCropData->fruitTransform.back().get();
    ASSERT_NE(tomato, nullptr);
    // Spawn points count from 0, so the third throw starts at index 2.
    EXPECT_EQ(tomato->position(), plant->tomatoPosition[2]->position()) << "from its spawn point";
    // Scale and tilt go on the first child, while the tomato's own transform is the one that
    // travels to the landing point.
    engine::Transform* look = tomato->GetChild(0);
    EXPECT_FLOAT_EQ(look->localScale().x, s);
    EXPECT_LT(engine::Quaternion::Angle(look->localRotation(), engine::Quaternion::Euler(ex, 0, ez)), 0.01f);
    Seconds(1.1);
    const engine::Vector3 landed = tomato->position(),
                          expected = plant->transform().position() + engine::Vector3{dx, 0, dz};
    EXPECT_NEAR(landed.x, expected.x, 1e-4);
    EXPECT_NEAR(landed.z, expected.z, 1e-4);

    // A plant without its second spawn point says so and throws nothing from it.
    plant->tomatoPosition[1] = nullptr;
    const int before = crops->tomatoCropData->fruitAmount;
    // The second throw uses index 1, and the log names that index, not the number of the throw.
    plant->SpawnTomato2();
    EXPECT_EQ(crops->tomatoCropData->fruitAmount, before);
    EXPECT_TRUE(Logged(plant->gameObject().name + " has no tomato spawn point 1"));
}

TEST_F(FruitFieldsTest, APatchStoredGrowingOnAnEmptyFieldThrowsItsTomatoesAgainAndStaysAtSeeding) {
    Boot();
    save->setAreaUnlockStatue(mapArea::tomatoArea1);
    engine::PlayerPrefs::SetString("TomatoField1Stage", "growing");
    engine::PlayerPrefs::SetString("TomatoField1Patches", Stages({"growing", "seeding", "ready"}));
    // Without the stored count the field counts as empty, so the tomatoes of the growing patch
    // have to be thrown anew at the restart.
    engine::PlayerPrefs::DeleteKey("TomatoInfields");
    Restart();
    CropsData* tomatoes = crops->tomatoCropData.get();
    // Three is the yield of a single plant, so the patches stored as seeding and ready add none.
    EXPECT_EQ(tomatoes->fruitAmount, 3);
    EXPECT_EQ(PrefManager::TomatoInfields(), 3);
    EXPECT_EQ(Tomato(0)->cropStage, CropStages::seeding);
    EXPECT_EQ(tomatoes->currentStage, CropStages::seeding);
    Seconds(1.5);
    for (const auto& t : tomatoes->fruitTransform)
        EXPECT_TRUE(t->GetComponent<engine::SphereCollider>()->enabled());
}

TEST_F(FruitFieldsTest, ARipeMelonLosesTwoSlicesAHitAndTheHitAfterTheLastHarvestsItOnce) {
    BootOwning(mapArea::waterMelonArea1);
    RunGrowTask(ItemType::waterMelon);
    WaterMelonCropPatch* patch = Melon(0);
    ASSERT_NE(patch, nullptr);
    WaterMelonDestroy* melon = MelonOf(patch);
    ASSERT_NE(melon, nullptr);
    StackHandler* melonTable = patch->storageStack.get();
    ASSERT_NE(melonTable, nullptr);
    ASSERT_EQ(melon->waterMelonSlicesTransform.size(), 6u);

    patch->Seed();
    Seconds(1);
    ASSERT_TRUE(melon->gameObject().activeInHierarchy());
    // The melon is visible once seeded, so this contact is real; it must be ignored because
    // startCutting is not set yet.
    Hit(*melon);
    EXPECT_EQ(Attached(*melon), 6) << "not grown: not armed";
    patch->Grow();
    // 13.5 s falls short of the 14 s growth. The hit's four frames and the further second then
    // carry the melon past it.
    Seconds(13.5);
    Hit(*melon);
    EXPECT_EQ(Attached(*melon), 6) << "still growing";
    Seconds(1);
    ASSERT_EQ(patch->cropStage, CropStages::harvest);
    ASSERT_TRUE(melon->startCutting) << "armed at the end of its growth";

    int hits = 0;
    // A hit takes two slices, or one when both picks agree or a single slice is left. Six slices
    // therefore need at least three hits, and the bound of 20 keeps a melon that loses nothing
    // from hanging the test.
    while (Attached(*melon) > 0 && hits < 20) {
        const int before = Attached(*melon);
        Hit(*melon);
        ++hits;
        const int lost = before - Attached(*melon);
        EXPECT_TRUE(lost == 1 || lost == 2) << lost;
        // Nothing may reach the table while slices come off; the delivery waits for one more hit.
        EXPECT_EQ(melonTable->stackCount, 0);
    }
    EXPECT_GE(hits, 3);
    Seconds(0.3);
    int flung = 0;
    for (const auto& loose : melon->waterMelonSlices) {
        EXPECT_TRUE(loose->gameObject().activeSelf());
        const engine::Vector3 d = loose->transform().position() - melon->transform().position();
        // Measured on the ground plane, so a slice that merely drops straight down does not count
        // as flung.
        flung += std::hypot(d.x, d.z) > 0.3f ? 1 : 0;
    }
    EXPECT_EQ(flung, 6) << "each knocked-off slice is pushed away from the melon";

    Hit(*melon);
    Seconds(1);
    // One harvest puts two melons on the table but counts once for the grow task, so these two
    // numbers differ on purpose.
    EXPECT_EQ(melonTable->stackCount, 2);
    EXPECT_EQ(Harvested(ItemType::waterMelon), 1);
    EXPECT_EQ(GrowTaskCount(), 1);
    EXPECT_TRUE(melon->delivered);
    EXPECT_FALSE(melon->startCutting);
    EXPECT_EQ(patch->cropStage, CropStages::seeding);
    for (const auto& loose : melon->waterMelonSlices) EXPECT_FALSE(loose->gameObject().activeSelf());
    // Called directly and not through a contact, so it is Sliced itself that has to refuse a melon
    // already delivered.
    melon->Sliced(melon->transform().position(), true);
    Seconds(1);
    EXPECT_EQ(melonTable->stackCount, 2) << "a delivered melon gives nothing more";
    EXPECT_EQ(Harvested(ItemType::waterMelon), 1);

    // The next seeding puts the slices back; the melon waits for its growth again.
    patch->Seed();
    Frames(1);
    EXPECT_EQ(Attached(*melon), 6);
    EXPECT_FALSE(melon->delivered);
    EXPECT_FALSE(melon->startCutting);
}

TEST_F(FruitFieldsTest, AHitThatPicksOneSliceTwiceFreesOnlyThatOne) {
    BootOwning(mapArea::waterMelonArea1);
    WaterMelonDestroy* melon = MelonOf(Melon(0));
    // Loading the harvest stage arms the melon without waiting for its growth.
    Melon(0)->LoadStage(CropStages::harvest);
    Frames(1);
    ASSERT_TRUE(melon->startCutting);
    // A seed whose two picks from six slices agree (a force and a radius are drawn between).
    uint64_t seed = 0;
    // Repeats the draws of one hit in order: first slice, force, radius, second slice. The two in
    // between are thrown away but must be made, or the second pick would come from the wrong place
    // in the sequence. Picks run from 0 to 5 and agree about one time in six, so a match turns up
    // early. Zero means none found, which is why the search starts at 1.
    for (uint64_t s = 1; s < 1000 && !seed; ++s) {
        engine::Random::InitState(s);
        const int a = engine::Random::Range(0, 6);
        engine::Random::Range(500, 600);
        engine::Random::Range(0.2f, 0.5f);
        if (engine::Random::Range(0, 6) == a) seed = s;
    }
    ASSERT_NE(seed, 0u);
    engine::Random::InitState(seed);
    melon->Sliced(melon->transform().position(), false);
    // Six less one: the second pick finds its slice already gone and takes no other in its place.
    EXPECT_EQ(Attached(*melon), 5);
    int loose = 0;
    for (const auto& b : melon->waterMelonSlices) loose += b->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(loose, 1);
}

TEST_F(FruitFieldsTest, ARestartKeepsTheMelonTableAndArmsTheMelonsOfARipeField) {
    BootOwning(mapArea::waterMelonArea1);
    WaterMelonDestroy* melon = MelonOf(Melon(0));
    Melon(0)->LoadStage(CropStages::harvest);
    Frames(1);
    // Hits until the melon is delivered, with a bound of 20 in case it never is.
    for (int i = 0; i < 20 && !melon->delivered; ++i) Hit(*melon);
    Seconds(1);
    ASSERT_EQ(Melon(0)->storageStack->stackCount, 2);
    // Overwrites what the first run stored. Melons saved as growing come back ripe and armed,
    // unlike the tomato patch above, which goes back to seeding.
    engine::PlayerPrefs::SetString("WaterMelonField1Stage", "growing");
    engine::PlayerPrefs::SetString("WaterMelonField1Patches", Stages(std::vector<std::string>(6, "growing")));
    Restart();
    EXPECT_EQ(Melon(0)->storageStack->stackCount, 2);
    EXPECT_EQ(crops->waterMelonCropData->currentStage, CropStages::harvest);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(Melon(i)->cropStage, CropStages::harvest);
        EXPECT_TRUE(MelonOf(Melon(i))->startCutting) << i;
    }
    melon = MelonOf(Melon(2));
    Hit(*melon);
    EXPECT_LT(Attached(*melon), 6);

    // Unequal slice lists: said with the melon's name, and the melon is only harvested.
    melon = MelonOf(Melon(3));
    // Leaves six attached slices against five loose ones. The hit then frees no slice and goes
    // straight to the harvest, so the attached count stays at six.
    melon->waterMelonSlices.pop_back();
    Hit(*melon);
    Seconds(1);
    EXPECT_TRUE(Logged(melon->gameObject().name + " has 6 slices but 5 loose ones"));
    EXPECT_EQ(Attached(*melon), 6);
    EXPECT_EQ(Melon(3)->cropStage, CropStages::seeding);
    // The patches share one table: the two melons kept from before the restart and two from this
    // harvest make four.
    EXPECT_EQ(Melon(0)->storageStack->stackCount, 4);
}

TEST_F(FruitFieldsTest, WalkingARipeMelonFieldTheSwordComesOutAndTheMelonsEndOnTheTable) {
    Boot();
    save->setAreaUnlockStatue(mapArea::waterMelonArea1);
    engine::PlayerPrefs::SetString("WaterMelonField1Stage", "harvest");
    engine::PlayerPrefs::SetString("WaterMelonField1Patches", Stages(std::vector<std::string>(6, "harvest")));
    Restart();
    const engine::Vector3 c = w().FindObjectOfType<WatermelonCropInteraction>()->transform().position();
    StackHandler* melonTable = Melon(0)->storageStack.get();
    player->speed = 120;
    bool swordSeen = false;
    auto walk = [&](engine::Vector2 stick) {
        engine::Input::Get().SetStick(stick);
        // Walks for about 4.2 s at 60 frames a second. The sword is looked for in each frame,
        // since it may be put away again before the walk ends.
        for (int f = 0; f < 60 * 4.2; ++f) {
            Frames(1);
            swordSeen = swordSeen || crops->sword->activeSelf();
        }
        engine::Input::Get().ReleaseStick();
        Frames(1);
    };
    // Each pass crosses the field one way at z -1 and back at z +1, covering both sides of the
    // centre. Several passes are needed because a melon takes at least three hits to strip and one
    // more to harvest.
    for (int pass = 0; pass < 3; ++pass) {
        PlacePlayer(c + engine::Vector3{-5, 0, -1});
        walk({1, 0});
        PlacePlayer(c + engine::Vector3{5, 0, 1});
        walk({-1, 0});
    }
    Seconds(1);
    EXPECT_TRUE(swordSeen);
    EXPECT_GT(melonTable->stackCount, 0);
    EXPECT_EQ(melonTable->stackCount % 2, 0) << "two melons a harvest";
    // How many melons the walk harvests is left open, so the test checks that table and task count
    // agree: six on the table would mean three harvests.
    EXPECT_EQ(Harvested(ItemType::waterMelon), melonTable->stackCount / 2);
}
