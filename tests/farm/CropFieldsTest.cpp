/*
 * Checks crop fields whose patches are gathered in one record, mainly the corn field and in one
 * test the wheat field. Patches change their own stages, EvaluateProgress folds those into the
 * record's stage, and the countdown, the soil and the player's tools follow it. Stages are kept in
 * PlayerPrefs, so tests that restore a field write the keys first and then call Boot or Restart.
 * Time passes through Frames and Seconds, at sixty frames to the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "farm/CropBaseInteraction.h"
#include "farm/WaterMelonCropPatch.h"
#include "farm/WheatCropInteraction.h"
#include "farm/WheatCropPatch.h"
#include "farm/playerHerdControl.h"
#include "tests/farm/CropFieldsTestWorld.h"

using farm_test::CropFieldsTestWorld;

namespace {

// The corn record's stored stage is one plain word, while the patches are stored as JSON text
// under the second key. Both names must match the ones the record uses.
const char* kStageKey = "CornField1Stage";
const char* kPatchesKey = "CornField1Patches";

// Builds the stored form of a patch list: harvest and growing give
// {"stages":["harvest","growing"]}, and an empty list gives {"stages":[]}. Entries are not
// escaped, so they must not contain quotes.
std::string Stages(const std::vector<std::string>& s) {
    std::string out = "{\"stages\":[";
    for (size_t i = 0; i < s.size(); ++i) out += (i ? ",\"" : "\"") + s[i] + "\"";
    return out + "]}";
}

class CropFieldsTest : public CropFieldsTestWorld {
  protected:
    // A grow time of 12 s is set for every test; those that need another value call Tuning again
    // before they boot.
    void SetUp() override {
        CropFieldsTestWorld::SetUp();
        Tuning(R"({"CornCropTime": 12, "wheatTime": 10.5})");
    }
    float SoilIntensity() { return field->cropRenderer->material().GetFloat(CropBaseInteraction::Intensity); }
    std::vector<CropStages> PatchStages() {
        std::vector<CropStages> out;
        for (size_t i = 0; i < field->patches.size(); ++i) out.push_back(Patch(i)->cropStage);
        return out;
    }
    // A record of n patches without animators (their animations count as finished).
    CropsData* Probe(int n, bool autoseed) {
        auto data = CropsData::Asset("Probe" + std::to_string(n), "ProbeStage", "ProbePatches");
        data->autoseededFields = autoseed;
        for (int i = 0; i < n; ++i) {
            auto* p = w().CreateGameObject("ProbePatch")->AddComponent<CornCropPatch>();
            p->ScriptableData = data;
            data->patches.emplace_back(p);
        }
        return data.get();
    }
    // Puts patches straight to harvest without seeding or watering. The frame comes before the
    // evaluation, which then turns the field's own stage to harvest.
    void Ripen() {
        for (size_t i = 0; i < field->patches.size(); ++i) Patch(i)->LoadStage(CropStages::harvest);
        Frames(1);
        corn->EvaluateProgress();
    }
    // The sickle's centre is dx from the near (x) side of the last patch's box, level with it.
    void SickleBeside(float dx) {
        const engine::Vector3 p = Patch(5)->transform().position();
        PlacePlayer({p.x + 0.8f + dx - 0.4f, 0, p.z - 0.3f});
    }
    bool SickleShown() const { return crops->sickle->activeSelf(); }
};

}  // namespace

TEST_F(CropFieldsTest, RestoreTakesGrowingAndHarvestAsRipeAndEverythingElseAsSeeding) {
    struct Case {
        const char* stored;
        CropStages loaded;
    } cases[] = {{"growing", CropStages::harvest},
                 {"harvest", CropStages::harvest},
                 {"watering", CropStages::seeding},
                 {"ready", CropStages::seeding},
                 {"sprouting", CropStages::seeding}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Clears what the case before stored, so the restart sees this case's stage alone. The
        // tuning is given again after the clearing.
        engine::PlayerPrefs::DeleteAll();
        Tuning(R"({"CornCropTime": 12})");
        engine::PlayerPrefs::SetString(kStageKey, c.stored);
        const bool ripe = c.loaded == CropStages::harvest;
        // Patch entries are stored for the ripe cases; in the others the key stays absent and the
        // patches have to come up at seeding by themselves.
        if (ripe) engine::PlayerPrefs::SetString(kPatchesKey, Stages(std::vector<std::string>(6, c.stored)));
        Restart();
        EXPECT_EQ(corn->currentStage, c.loaded);
        // Two seconds go by to show that the restored stage holds and that no delayed growth sets
        // in.
        Seconds(2);
        EXPECT_EQ(corn->currentStage, c.loaded);
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(Patch(i)->cropStage, c.loaded);
            EXPECT_FALSE(Patch(i)->isAnimating);  // no growth restarted
        }
        EXPECT_FALSE(field->popUp->activeSelf());
        EXPECT_FLOAT_EQ(SoilIntensity(),
                        ripe ? CropBaseInteraction::WetIntensity : CropBaseInteraction::DryIntensity);
        if (ripe) {
            // A restored ripe patch has its animation at the end, so it looks fully grown instead
            // of growing up again.
            EXPECT_GE(Patch(0)->cropAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
        }
    }
}

TEST_F(CropFieldsTest, StoredPatchEntriesLoadUpToThePatchCountAndBadTextLeavesPatchesAtSeeding) {
    const auto h = CropStages::harvest, s = CropStages::seeding;
    // Four entries for six patches: growing loads as harvest, the unknown word as seeding, and the
    // two patches without an entry stay at seeding.
    engine::PlayerPrefs::SetString(kPatchesKey, Stages({"harvest", "growing", "harvest", "nonsense"}));
    Boot();
    EXPECT_EQ(PatchStages(), (std::vector<CropStages>{h, h, h, s, s, s}));

    // Two entries more than there are patches; the extra ones are ignored.
    engine::PlayerPrefs::SetString(kPatchesKey, Stages(std::vector<std::string>(8, "harvest")));
    Restart();
    EXPECT_EQ(PatchStages(), std::vector<CropStages>(6, h));
    EXPECT_EQ(corn->currentStage, h);  // the field follows its patches when it is enabled

    engine::PlayerPrefs::SetString(kStageKey, "seeding");
    // Not JSON, so no patch takes a stage from it, and the log names the key. The stage key is set
    // to seeding as well, since the restart before left the field at harvest.
    engine::PlayerPrefs::SetString(kPatchesKey, "harvest,harvest");
    Restart();
    EXPECT_EQ(PatchStages(), std::vector<CropStages>(6, s));
    EXPECT_TRUE(Logged(kPatchesKey));
}

TEST_F(CropFieldsTest, EvaluateProgressAutoSeedsAtThreeQuartersAndFoldsPatchesIntoTheFieldStage) {
    Boot();
    CropsData* four = Probe(4, true);
    // 3 of 4 seeded is 0.75, which reaches the limit, so the evaluation seeds the last patch
    // itself. In the record of eight below, 5 of 8 is 0.625 and the rest stay unseeded.
    for (int i = 0; i < 3; ++i) four->Patch(i)->Seed();
    four->EvaluateProgress();
    EXPECT_EQ(four->Patch(3)->CropStage(), CropStages::watering);
    EXPECT_EQ(four->currentStage, CropStages::watering);

    CropsData* eight = Probe(8, true);
    for (int i = 0; i < 5; ++i) eight->Patch(i)->Seed();
    eight->EvaluateProgress();
    EXPECT_EQ(eight->Patch(7)->CropStage(), CropStages::seeding);
    EXPECT_EQ(eight->currentStage, CropStages::seeding);

    // growing, one patch ripe -> harvest
    for (size_t i = 0; i < 6; ++i) Patch(i)->Grow();
    corn->EvaluateProgress();
    ASSERT_EQ(corn->currentStage, CropStages::growing);
    // A single ripe patch among six is enough to turn the whole field to harvest.
    Patch(0)->LoadStage(CropStages::harvest);
    corn->EvaluateProgress();
    EXPECT_EQ(corn->currentStage, CropStages::harvest);

    // one patch seeded again among ripe ones -> watering; the last harvest -> seeding
    Ripen();
    // The patch must be harvested first, because Seed works from the seeding stage. One patch
    // waiting for water then outweighs the five ripe ones.
    Patch(0)->Harvest();
    Patch(0)->Seed();
    corn->EvaluateProgress();
    EXPECT_EQ(corn->currentStage, CropStages::watering);
    Ripen();
    ASSERT_EQ(corn->currentStage, CropStages::harvest);
    for (size_t i = 0; i < 6; ++i) Patch(i)->Harvest();
    corn->EvaluateProgress();
    EXPECT_EQ(corn->currentStage, CropStages::seeding);
    EXPECT_EQ(engine::PlayerPrefs::GetString(kStageKey), "seeding");

    int raised = 0;
    corn->StageChanged.Add([&](CropStages, CropStages) { ++raised; });
    // With the key deleted, a needless write would show. Setting the stage the field already has
    // neither raises the event nor stores anything.
    engine::PlayerPrefs::DeleteKey(kStageKey);
    corn->SetStage(CropStages::seeding);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(kStageKey));
}

TEST_F(CropFieldsTest, PatchesIgnoreCallsOutOfStageAndHarvestIntoTheTableWithTheirReports) {
    Boot();
    RunGrowTask(ItemType::corn);
    CornCropPatch* p = Patch(0);
    p->Seed();
    p->Water();  // the seeding animation still plays
    EXPECT_EQ(p->cropStage, CropStages::watering);
    // Once the seeding animation is over, the same Water call that was ignored above is accepted,
    // while Seed is ignored because the patch has moved on.
    Seconds(1);
    p->Seed();
    EXPECT_EQ(p->cropStage, CropStages::watering);
    p->Water();
    EXPECT_EQ(p->cropStage, CropStages::growing);
    EXPECT_FALSE(p->isAnimating);
    // Longer than the 12 s grow time, so a growth started by Water would have ended by now.
    Seconds(13);
    EXPECT_EQ(p->cropStage, CropStages::growing);  // only Grow starts the growth
    p->Harvest();
    EXPECT_EQ(p->cropStage, CropStages::growing);

    p->LoadStage(CropStages::harvest);
    Frames(1);
    p->Grow();  // a ripe patch grows again
    EXPECT_EQ(p->cropStage, CropStages::growing);
    // The growth lasts 12 s, and the checks at 11.5 s and 12.5 s lie on either side of its end.
    Seconds(11.5);
    EXPECT_EQ(p->cropStage, CropStages::growing);
    Seconds(1);
    EXPECT_EQ(p->cropStage, CropStages::harvest);  // 10 s of animation at 10/12 speed

    // The player stands far away: the corn goes onto the table, the task is not told.
    ASSERT_GE((player->transform().position() - p->transform().position()).magnitude(), 3.0f);
    p->Harvest();
    Seconds(1);
    EXPECT_EQ(p->cropStage, CropStages::seeding);
    EXPECT_EQ(table->stackCount, 1);
    EXPECT_EQ(Harvested(ItemType::corn), 1);
    EXPECT_EQ(GrowTaskCount(), 0);
    // Standing on the patch makes the difference: the same harvest now counts for the task.
    PlacePlayer(Patch(1)->transform().position());
    Patch(1)->LoadStage(CropStages::harvest);
    Frames(1);
    Patch(1)->Harvest();
    EXPECT_EQ(GrowTaskCount(), 1);

    RunGrowTask(ItemType::waterMelon);
    auto* melon = w().CreateGameObject("Melon")->AddComponent<WaterMelonCropPatch>();
    // This patch is made by hand and not by the farm scene, so its table and its record have to be
    // set before it can be harvested.
    melon->storageStack = table;
    melon->ScriptableData = CropsData::Asset("Melons", "MelonStage", "MelonPatches");
    melon->LoadStage(CropStages::harvest);
    Frames(1);
    melon->Harvest();
    // One melon puts more than one item on the table, yet counts as a single harvest.
    EXPECT_EQ(table->stackCount, 4);
    EXPECT_EQ(Harvested(ItemType::waterMelon), 1);
    EXPECT_EQ(GrowTaskCount(), 1);
}

TEST_F(CropFieldsTest, CountdownShowsEachSecondAndRestartsWhenTheFieldIsWateredAgain) {
    // With 10.5 s the text keeps its half second on each step down, and the last step, which would
    // go below zero, shows 0s.
    Tuning(R"({"CornCropTime": 10.5})");
    Boot();
    for (size_t i = 0; i < 6; ++i) Patch(i)->Seed();
    corn->EvaluateProgress();
    ASSERT_EQ(corn->currentStage, CropStages::watering);
    // The count and the growth begin one second after the field turns to watering; 1.05 s lies
    // just past that delay.
    Seconds(1.05);
    EXPECT_TRUE(field->popUp->activeSelf());
    EXPECT_EQ(Patch(0)->cropStage, CropStages::growing);
    std::vector<std::string> texts{field->timerr->text};
    int frames = 0;
    // Collects a text each time it changes, until the pop-up closes. The limit of 20 s keeps the
    // loop from running on if it stays open.
    while (field->popUp->activeSelf() && frames++ < 60 * 20) {
        Frames(1);
        if (texts.back() != field->timerr->text) texts.push_back(field->timerr->text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"10.5s", "9.5s", "8.5s", "7.5s", "6.5s", "5.5s", "4.5s",
                                               "3.5s", "2.5s", "1.5s", "0.5s", "0s"}));
    // Eleven steps of one second lead from 10.5s to 0s, so the pop-up closes after about 11 s and
    // not after 10.5 s.
    EXPECT_NEAR(frames / 60.0, 11, 0.2);
    EXPECT_FLOAT_EQ(field->filler->fillAmount(), 1);
    EXPECT_EQ(Patch(0)->cropStage, CropStages::harvest);

    // Watered again mid-count: the delay, every patch's growth and the count start over.
    corn->SetStage(CropStages::seeding);
    corn->SetStage(CropStages::watering);
    Seconds(5);
    corn->SetStage(CropStages::seeding);
    corn->SetStage(CropStages::watering);
    // Still within the one-second delay, so the first growth is running: about 4.9 s of 10.5 s, or
    // 0.47 of the animation. With 0.2 s more the delay is over and the animation is back near
    // zero.
    Seconds(0.9);
    EXPECT_GT(Patch(0)->cropAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime,
              0.3f);  // still the first growth
    Seconds(0.2);
    EXPECT_LT(Patch(0)->cropAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.05f);
    EXPECT_EQ(field->timerr->text, "10.5s");
}

TEST_F(CropFieldsTest, MissingGrowTimeRipensAtOnceWithOneLogLine) {
    // Replaces the tuning with one that has no corn time. The field still waits its one-second
    // delay, then ripens at once.
    Tuning(R"({"wheatTime": 10.5})");
    Boot();
    for (size_t i = 0; i < 6; ++i) Patch(i)->Seed();
    corn->EvaluateProgress();
    Seconds(1.1);
    EXPECT_EQ(Patch(0)->cropStage, CropStages::harvest);
    EXPECT_EQ(field->timerr->text, "0s");
    Seconds(1.1);
    EXPECT_FALSE(field->popUp->activeSelf());
    int lines = 0;
    // Six patches need the missing value, but the log may name it once.
    for (const auto& l : engine::Debug::captured())
        if (l.text.find("CornCropTime") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

TEST_F(CropFieldsTest, SickleShowsNearARipePatchAndStaysWithinTheWiderReach) {
    Boot();
    Ripen();
    // The same distance of 2.15 is tried before and after the sickle is out. It is too far to
    // bring the sickle out but near enough to keep it, so the limit for showing lies below 2.15
    // and the one for hiding above it.
    SickleBeside(2.15f);
    Seconds(1);
    // Shows that the player is in the corn field, so the missing sickle is due to the distance and
    // not to standing outside.
    EXPECT_EQ(crops->currentCrop, PlayerCropInteractor::PlayerCropState::Corn);
    EXPECT_FALSE(SickleShown());
    SickleBeside(1.5f);
    Seconds(0.6);
    EXPECT_TRUE(SickleShown());
    EXPECT_TRUE(player->inCrop);
    SickleBeside(2.15f);
    Seconds(1);
    EXPECT_TRUE(SickleShown());
    SickleBeside(2.5f);
    Seconds(0.6);
    EXPECT_FALSE(SickleShown());
    EXPECT_EQ(table->stackCount, 0);  // nothing was in the sickle's reach
}

TEST_F(CropFieldsTest, FieldVolumesSelectTheRecordReleaseTheHerdAndOnlyTheirOwnTagLeaves) {
    Boot();
    auto second = CropsData::Asset("CornField2", "CornField2Stage", "CornField2Patches");
    crops->cornCropData2 = second;
    // Makes a trigger box around a point; the tag decides which field, if any, the player is taken
    // to have entered.
    auto volume = [&](const char* tag, engine::Vector3 at) {
        engine::GameObject* g = w().CreateGameObject(tag);
        g->tag = tag;
        g->transform().set_position(at);
        auto* b = g->AddComponent<engine::BoxCollider>();
        b->isTrigger = true;
        b->size = {2, 2, 2};
        return g;
    };
    // Two herded camels: the first tick in the field releases them and hands out the seed sack.
    player->herdController->herds.resize(2);
    PlacePlayer(FieldCenter() + engine::Vector3{0, 0, 4});
    EXPECT_TRUE(player->herdController->herds.empty());
    EXPECT_TRUE(crops->seedSack->activeSelf());

    // A volume of no field that the player leaves changes nothing.
    engine::GameObject* other = volume("Untagged", player->transform().position());
    Frames(2);
    // The box is moved instead of the player, so the player leaves this one volume and stays
    // inside the corn field's own.
    other->transform().set_position({-100, 0, -100});
    Seconds(1);
    EXPECT_EQ(crops->currentCrop, PlayerCropInteractor::PlayerCropState::Corn);
    EXPECT_TRUE(crops->seedSack->activeSelf());

    engine::GameObject* secondVolume = volume("CornCropSecond", player->transform().position());
    Frames(2);
    EXPECT_EQ(crops->CornInteraction.cropData, second);
    secondVolume->transform().set_position({-100, 0, -100});
    Frames(2);
    // Leaving the second volume ends the corn behaviour although the player still stands in the
    // first field. That is why the player has to walk out and come back before the first record is
    // selected again.
    EXPECT_EQ(crops->currentCrop, PlayerCropInteractor::PlayerCropState::none);
    PlacePlayer({100, 0, 100});
    PlacePlayer(FieldCenter() + engine::Vector3{0, 0, 4});
    EXPECT_EQ(crops->CornInteraction.cropData.get(), corn);
    // Nothing listens to the second record any more, so its changes cannot steer the player's
    // tools.
    EXPECT_EQ(second->StageChanged.count(), 0u);

    // Replaced by another field's behaviour, the corn behaviour stops following its field.
    volume("WheatCollider", player->transform().position());
    Frames(2);
    EXPECT_EQ(crops->currentCrop, PlayerCropInteractor::PlayerCropState::wheat);
    PlacePlayer({100, 0, 100});
    Seconds(1);
    EXPECT_FALSE(crops->seedSack->activeSelf());
    // The corn ripens while no corn behaviour follows it, so neither the sickle nor the in-field
    // state may come back.
    Ripen();
    Seconds(1);
    EXPECT_FALSE(crops->sickle->activeSelf());
    EXPECT_FALSE(player->inCrop);
}

TEST_F(CropFieldsTest, NewPlayerSeedsWaitsAndHarvestsTheCornFieldAndARestartKeepsIt) {
    Boot();
    player->speed = 120;  // the in-field pace, in and out of the field
    const engine::Vector3 c = FieldCenter();
    // Holds the stick for the given time, then releases it and runs a frame so that the release
    // takes effect before the player is placed elsewhere.
    auto walk = [&](engine::Vector2 stick, double seconds) {
        engine::Input::Get().SetStick(stick);
        Seconds(seconds);
        engine::Input::Get().ReleaseStick();
        Frames(1);
    };
    // Two rows, walked one way and back (the pace in a field is 2.4 units a second).
    auto walkRows = [&] {
        PlacePlayer(c + engine::Vector3{-5, 0, -1});
        // 4.2 s at 2.4 units a second is about 10 units, which carries the player from one side of
        // the field, at -5, to the other, at 5.
        walk({1, 0}, 4.2);
        PlacePlayer(c + engine::Vector3{5, 0, 1});
        walk({-1, 0}, 4.2);
    };
    walkRows();
    EXPECT_EQ(PatchStages(), std::vector<CropStages>(6, CropStages::growing));
    EXPECT_TRUE(field->popUp->activeSelf());
    PlacePlayer(c + engine::Vector3{-5, 0, -4});  // waits in a corner of the field
    // More than the 12 s grow time, so the field is ripe without the player doing anything.
    Seconds(13);
    EXPECT_EQ(corn->currentStage, CropStages::harvest);
    EXPECT_FALSE(field->popUp->activeSelf());
    walkRows();
    Seconds(1);
    // One corn per patch; the emptied field hands the seed sack out again at once.
    EXPECT_EQ(table->stackCount, 6);
    EXPECT_EQ(Harvested(ItemType::corn), 6);

    // Seed half of the field again, then start the game anew.
    PlacePlayer(c + engine::Vector3{-5, 0, -1});
    walk({1, 0}, 4.2);
    // The player leaves the field before the stored text is read, so no further step changes it
    // between the reading and the restart.
    PlacePlayer({100, 0, 100});
    const std::string stages = engine::PlayerPrefs::GetString(kPatchesKey);
    const std::string stage = engine::PlayerPrefs::GetString(kStageKey);
    Restart();
    EXPECT_EQ(table->stackCount, 6);
    // The save's own count has to agree with the table that was rebuilt from it.
    EXPECT_EQ(save->CornCropTable(), 6);
    EXPECT_EQ(engine::PlayerPrefs::GetString(kPatchesKey), stages);
    EXPECT_EQ(engine::PlayerPrefs::GetString(kStageKey), stage);
}

TEST_F(CropFieldsTest, OwnedWheatFieldHandsOutTheCutterAndFillsTheWheatTable) {
    Boot();
    EXPECT_EQ(w().FindObjectOfType<WheatCropInteraction>(), nullptr);  // not owned: not shown
    save->setAreaUnlockStatue(mapArea::wheatArea1);
    // Ownership and both stages are written before the restart, because the field is built and
    // loaded when the farm starts.
    engine::PlayerPrefs::SetString("WheatField1Stage", "harvest");
    engine::PlayerPrefs::SetString("WheatField1Patches", Stages(std::vector<std::string>(6, "harvest")));
    Restart();
    auto* wheat = w().FindObjectOfType<WheatCropInteraction>();
    ASSERT_NE(wheat, nullptr);
    // The list holds patches by a base type; the cast gives access to the wheat patch's table and
    // fails the test if another kind is found.
    auto* first = dynamic_cast<WheatCropPatch*>(wheat->patches.at(0).get());
    ASSERT_NE(first, nullptr);
    StackHandler* wheatTable = first->storageStack.get();
    EXPECT_EQ(wheatTable->stackType, StackType::WheatCrop);
    EXPECT_EQ(crops->wheatCropData->currentStage, CropStages::harvest);

    RunGrowTask(ItemType::wheat);
    player->speed = 120;
    PlacePlayer(wheat->transform().position() + engine::Vector3{-5, 0, -1});
    EXPECT_EQ(crops->currentCrop, PlayerCropInteractor::PlayerCropState::wheat);
    engine::Input::Get().SetStick({1, 0});
    bool cutterSeen = false;
    // Looks at every frame of the 4 s walk. The cutter may be put away again before the end, so
    // having seen it once is remembered, and the sickle must stay hidden throughout.
    for (int i = 0; i < 60 * 4; ++i) {
        Frames(1);
        cutterSeen = cutterSeen || crops->cutter->activeSelf();
        EXPECT_FALSE(crops->sickle->activeSelf());
    }
    engine::Input::Get().ReleaseStick();
    Seconds(1);
    EXPECT_TRUE(cutterSeen);
    EXPECT_EQ(wheatTable->stackCount, 3);  // one row
    EXPECT_EQ(Harvested(ItemType::wheat), 3);
    // The player cuts each patch from close by, so all three count for the task, unlike the corn
    // harvested from afar in the patch test.
    EXPECT_EQ(GrowTaskCount(), 3);
    EXPECT_EQ(save->WheatCropTable(), 3);
}
