// The cell crop fields in the farm scene: the field volume's bulk steps and its tools, the cells'
// stage machine and harvests, the field's helper, and the cabbage the hammer knocks off.
#include <gtest/gtest.h>

#include <string>

#include "animals/HerdBehavior.h"
#include "core/AchievementManager.h"
#include "core/mapArea.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "farm/CabbageSlice.h"
#include "farm/CabbageSwordActivator.h"
#include "farm/CellCropFieldsScene.h"
#include "farm/CropContainerInteraction.h"
#include "farm/CropPatch.h"
#include "farm/crop.h"
#include "farm/playerHerdControl.h"
#include "helpers/FarmHelperBase.h"
#include "tests/farm/CropFieldsTestWorld.h"

namespace {

using farm_test::CropFieldsTestWorld;

// Every test starts with BootOwned, because the containers it looks up belong to areas that must
// be owned first. Moving the player in and out of a container is what starts and stops the field's
// steps.
class CellCropFieldsTest : public CropFieldsTestWorld {
  protected:
    // Starts the farm with the three cell areas owned.
    void BootOwned() {
        // The first boot supplies the save that takes the unlocks; the restart then builds the
        // farm with those areas owned.
        Boot();
        for (mapArea a : {mapArea::cornArea3, mapArea::wheatArea2, mapArea::cabbageArea2})
            save->setAreaUnlockStatue(a);
        Restart();
        // Made after the restart, so that it lives in the run the test works with. The static
        // instance is set by hand here.
        AchievementManager::instance =
            w().CreateGameObject("AchievementManager")->AddComponent<AchievementManager>();
    }
    void TearDown() override {
        // The instance is static and outlasts a test, so it is cleared while the world that holds
        // its object is still there.
        AchievementManager::instance.reset();
        CropFieldsTestWorld::TearDown();
    }
    // Gives null when the path finds no object, so callers assert on the result. A pointer from
    // here belongs to the current run and must be looked up again after Restart.
    CropContainerInteraction* Container(const char* area, const char* field) {
        engine::GameObject* go =
            w().FindPath(std::string("AreaContent_") + area + "/" + field + "/Container");
        return go ? go->GetComponent<CropContainerInteraction>() : nullptr;
    }
    // Takes the first cell's stack as the table of the whole field, and throws if the field has no
    // cells.
    StackHandler* TableOf(const CropContainerInteraction& c) { return c.crops.at(0)->StorageStack.get(); }
    // The player's pose tells which step is on: 0.5 for seeding, 0.75 for watering and 1.0 for
    // harvesting.
    float Pose() { return player->targetAnim->GetFloat("actionIndex"); }
    void StandIn(const CropContainerInteraction& c) { PlacePlayer(c.transform().position()); }
    void LeaveFields() { PlacePlayer(c_away); }
    // Counts cells by their own stage, which can differ from the stage of the field while a step
    // is under way.
    size_t CellsAt(const CropContainerInteraction& c, CropStages s) {
        size_t n = 0;
        for (const auto& cell : c.crops) n += cell->cropStage == s;
        return n;
    }

    static constexpr engine::Vector3 c_away{0, 0, -30};
};

}  // namespace

TEST_F(CellCropFieldsTest, StandingInTheWheatFieldRunsOneCycleAndPutsThreeWheatOnItsTable) {
    BootOwned();
    CropContainerInteraction* field = Container("wheatArea2", kWheatField2);
    ASSERT_NE(field, nullptr);
    ASSERT_EQ(field->crops.size(), 3u);
    StackHandler* wheatTable = TableOf(*field);
    FarmHelperBase* farmer = field->farmer.get();
    ASSERT_NE(farmer, nullptr);
    EXPECT_FALSE(farmer->gameObject().activeSelf()) << "no hire tab serves the area";
    engine::Debug::StartCapture();

    // The first step comes with entering the field, so the sack and the pose are checked without
    // any time passing.
    StandIn(*field);
    EXPECT_TRUE(player->inCrop);
    EXPECT_TRUE(player->seedingSack->activeSelf()) << "the first step shows the sack";
    EXPECT_FLOAT_EQ(Pose(), 0.5f);
    EXPECT_EQ(field->stage, CropStages::seeding);

    Seconds(0.55);  // seeds all three at once
    EXPECT_EQ(field->stage, CropStages::watering);
    // The helper is inactive and not farming, yet its stage is kept equal to the field's. A helper
    // marked as farming is treated differently, as a later test shows.
    EXPECT_EQ(farmer->cropState, CropStages::watering);
    EXPECT_FALSE(player->seedingSack->activeSelf());
    EXPECT_TRUE(player->wateringCan->activeSelf());
    EXPECT_FLOAT_EQ(Pose(), 0.75f);
    EXPECT_EQ(CellsAt(*field, CropStages::watering), 3u);

    Seconds(0.5);  // waters; the stage turns only with the next step
    EXPECT_EQ(field->stage, CropStages::watering);
    EXPECT_TRUE(player->wateringCan->activeSelf());
    // The cells have already left watering while the field still reports it: the field's stage
    // follows one step behind its cells.
    EXPECT_EQ(CellsAt(*field, CropStages::watering), 0u);

    Seconds(0.5);
    EXPECT_EQ(field->stage, CropStages::harvest);
    EXPECT_EQ(farmer->cropState, CropStages::harvest);
    EXPECT_FALSE(player->wateringCan->activeSelf());
    EXPECT_TRUE(player->harvestingTool->activeSelf());
    EXPECT_FLOAT_EQ(Pose(), 1.0f);

    Seconds(0.6);
    // One wheat from each of the three cells, all cut in the same step.
    EXPECT_EQ(wheatTable->stackCount, 3);
    EXPECT_EQ(Harvested(ItemType::wheat), 3);
    EXPECT_TRUE(engine::Debug::CapturedContains("Harvest Hero"));
    Seconds(0.5);  // no cell left growing: the cycle ends and the field rests
    // A true interactive flag marks the resting field. It blocks a new cycle for as long as the
    // player stays, and leaving clears it.
    EXPECT_TRUE(field->interactive);
    EXPECT_EQ(field->stage, CropStages::seeding);
    EXPECT_EQ(farmer->cropState, CropStages::seeding);
    EXPECT_FALSE(player->harvestingTool->activeSelf());
    EXPECT_FALSE(player->inCrop);

    Seconds(2);  // staying changes nothing
    EXPECT_FALSE(player->seedingSack->activeSelf());
    EXPECT_EQ(wheatTable->stackCount, 3);

    LeaveFields();
    EXPECT_FALSE(field->interactive);
    StandIn(*field);
    EXPECT_TRUE(player->seedingSack->activeSelf()) << "back in the field, a new cycle begins";
    // Long enough for a whole cycle: the waits above add up to 0.55 + 0.5 + 0.5 + 0.6 + 0.5 = 2.65
    // s.
    Seconds(3);
    EXPECT_EQ(wheatTable->stackCount, 6);

    // A new run keeps the table's count; the cells start again from seeding.
    Restart();
    // The old pointer belongs to the run before the restart, so the container is looked up anew.
    field = Container("wheatArea2", kWheatField2);
    ASSERT_NE(field, nullptr);
    Frames(2);
    EXPECT_EQ(TableOf(*field)->stackCount, 6);
    EXPECT_EQ(CellsAt(*field, CropStages::seeding), 3u);
    EXPECT_EQ(field->stage, CropStages::seeding);
}

TEST_F(CellCropFieldsTest, TheFieldReleasesTheHerdLeavingHidesItsToolsAndAFourthCellStopsIt) {
    BootOwned();
    CropContainerInteraction* field = Container("cornArea3", kCornField3);
    ASSERT_NE(field, nullptr);
    playerHerdControl* herd = player->herdController.get();
    herd->maxHeadCount = 2;
    auto* camel = w().CreateGameObject("Camel")->AddComponent<HerdBehavior>();
    camel->isLocked = false;
    herd->HerdAnimal(*camel);
    // Without a camel in the herd at this point, the empty herd checked below would prove nothing.
    ASSERT_EQ(herd->herds.size(), 1u);
    StandIn(*field);
    EXPECT_TRUE(herd->herds.empty()) << "the herd is let go before the first step";
    EXPECT_TRUE(player->seedingSack->activeSelf());
    Seconds(0.5);
    EXPECT_TRUE(player->wateringCan->activeSelf());
    // The player leaves with the can out and before the watering is done, so the return further
    // down has to pick up at the same stage.
    LeaveFields();
    EXPECT_FALSE(player->inCrop);
    EXPECT_FALSE(player->wateringCan->activeSelf());
    EXPECT_FALSE(player->seedingSack->activeSelf());
    EXPECT_FALSE(player->harvestingTool->activeSelf());

    // Back in the field the stage is where it was: the can comes out again, then the watering.
    StandIn(*field);
    Seconds(0.5);
    EXPECT_TRUE(player->wateringCan->activeSelf());
    Seconds(1.6);
    EXPECT_EQ(field->stage, CropStages::harvest);
    Seconds(1.5);
    EXPECT_EQ(TableOf(*field)->stackCount, 3);
    LeaveFields();

    // Four cells at seeding: the sack comes out but nothing is seeded.
    engine::GameObject* extra = w().CreateGameObject("ExtraCell", &field->transform());
    // The cell is put into the field's list directly. The cycle has just ended, so the other three
    // are back at seeding and the new one starts there too.
    field->crops.emplace_back(extra->AddComponent<CropPatch>());
    StandIn(*field);
    // Four times the 0.5 s in which the three-cell field finishes its seeding, so the unchanged
    // stage is not a matter of waiting too briefly.
    Seconds(2);
    EXPECT_TRUE(player->seedingSack->activeSelf());
    EXPECT_EQ(field->stage, CropStages::seeding);
    EXPECT_EQ(CellsAt(*field, CropStages::seeding), 4u);
}

TEST_F(CellCropFieldsTest, AFarmingHelpersStageIsTakenOnEntryAndAFieldWithoutHelperDoesNothing) {
    BootOwned();
    CropContainerInteraction* field = Container("cabbageArea2", kCabageField2);
    ASSERT_NE(field, nullptr);
    FarmHelperBase* farmer = field->farmer.get();
    farmer->gameObject().SetActive(true);
    // The field takes over the stage of a helper that is active and farming. Both are set before
    // the player steps in, because the stage is read on entry.
    farmer->farming = true;
    farmer->cropState = CropStages::watering;
    StandIn(*field);
    EXPECT_EQ(field->stage, CropStages::watering);
    EXPECT_TRUE(player->wateringCan->activeSelf()) << "the step hands out the can of the helper's stage";
    LeaveFields();

    // While it farms, the helper keeps its own stage when the player seeds.
    field->stage = CropStages::seeding;
    farmer->cropState = CropStages::seeding;
    farmer->gameObject().SetActive(false);  // an idle helper's stage is not taken
    // Harvest differs from the field's seeding and from the watering that follows, so the checks
    // tell two things apart: the idle helper's stage was not taken on entry, and the field's new
    // stage was not written to the helper.
    farmer->cropState = CropStages::harvest;
    StandIn(*field);
    Seconds(1.1);
    EXPECT_EQ(field->stage, CropStages::watering);
    EXPECT_EQ(farmer->cropState, CropStages::harvest);
    LeaveFields();

    // Capturing starts before the helper is removed, so the log holds the complaint from the first
    // step without one.
    engine::Debug::StartCapture();
    field->farmer = nullptr;
    field->stage = CropStages::seeding;
    StandIn(*field);
    Seconds(1);
    EXPECT_FALSE(player->seedingSack->activeSelf());
    EXPECT_FALSE(player->inCrop);
    int lines = 0;
    // Adds one for each captured line that names the missing helper; the player stands in the
    // field for a full second, which covers more than one step.
    for (const auto& l : engine::Debug::captured())
        lines += l.text.find("CropContainerInteraction.farmer") != std::string::npos;
    EXPECT_EQ(lines, 1) << "one line however often the player stands there";
}

TEST_F(CellCropFieldsTest, CellsStepThroughTheirStagesAndReportTheirCropsAchievement) {
    BootOwned();
    // Each row names an area, its field, the crop its cells grow and the text that must turn up in
    // the log after a harvest.
    struct Case {
        const char* area;
        const char* field;
        ItemType crop;
        const char* achievement;
    } cases[] = {{"wheatArea2", kWheatField2, ItemType::wheat, "Harvest Hero"},
                 {"cabbageArea2", kCabageField2, ItemType::cabage, "Leaf Master"},
                 {"cornArea3", kCornField3, ItemType::corn, "Kernel King"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        CropContainerInteraction* field = Container(c.area, c.field);
        ASSERT_NE(field, nullptr);
        CropPatch* cell = field->crops.at(0).get();
        EXPECT_EQ(cell->cropType, c.crop);
        crop* plant = cell->Crop.get();
        engine::MeshRenderer* soil = cell->rend.get();
        ASSERT_NE(soil, nullptr);

        // Watering a cell that is still at seeding is ignored, and so is a second seeding while
        // the first one runs. The stage itself turns a frame after the call, hence the check
        // before Frames(1).
        cell->WaterCrops();  // wrong stage
        cell->SeedCrops();
        cell->SeedCrops();  // one of its kind runs
        EXPECT_EQ(cell->cropStage, CropStages::seeding);
        Frames(1);
        EXPECT_EQ(cell->cropStage, CropStages::watering);
        EXPECT_EQ(plant->extraCrop->activeSelf(), c.crop == ItemType::wheat) << "only wheat shows its tuft";
        EXPECT_EQ(plant->startCrop->activeSelf(), c.crop != ItemType::wheat);

        cell->WaterCrops();
        Frames(1);
        EXPECT_EQ(cell->cropStage, CropStages::growing);
        EXPECT_TRUE(plant->anim->gameObject().activeSelf());
        EXPECT_FALSE(plant->extraCrop->activeSelf());
        // Counted from the watering, the cell is still growing after 0.2 s, ready after 0.3 s and
        // harvestable after 0.6 s. By then the soil's 0.5 s fade is over as well.
        Seconds(0.2);
        EXPECT_EQ(cell->cropStage, CropStages::growing);
        EXPECT_LT(soil->material().GetFloat(CropPatch::Intesity), 1.0f);
        Seconds(0.1);
        EXPECT_EQ(cell->cropStage, CropStages::ready);
        Seconds(0.3);
        EXPECT_EQ(cell->cropStage, CropStages::harvest);
        EXPECT_TRUE(cell->harvestable());
        EXPECT_FLOAT_EQ(soil->material().GetFloat(CropPatch::Intesity), 0.0f) << "the soil darkens in 0.5 s";

        const int before = TableOf(*field)->stackCount;
        engine::Debug::StartCapture();
        // The second call comes while the first harvest is still running and has no effect: the
        // table gains one item, not two.
        cell->HarvestCrops();
        cell->HarvestCrops();
        Frames(2);
        EXPECT_EQ(cell->cropStage, CropStages::seeding);
        EXPECT_EQ(TableOf(*field)->stackCount, before + 1);
        EXPECT_EQ(Harvested(c.crop), 1);
        EXPECT_FALSE(plant->anim->gameObject().activeSelf());
        EXPECT_FALSE(plant->stackCrop->activeSelf()) << "the item took the cut crop's place";
        EXPECT_TRUE(engine::Debug::CapturedContains(c.achievement));
        EXPECT_GE(cell->cropCutEffect->playCount(), 1);
        // Ends this crop's capture, so that the next pass of the loop starts its own and looks for
        // its own achievement.
        engine::Debug::StopCapture();
    }
}

TEST_F(CellCropFieldsTest, OneHammerSwingKnocksAGrownCabbageOffItsCell) {
    BootOwned();
    CropContainerInteraction* field = Container("cabbageArea2", kCabageField2);
    ASSERT_NE(field, nullptr);
    CropPatch* cell = field->crops.at(1).get();
    auto* activator = cell->GetComponentInChildren<CabbageSwordActivator>(true);
    auto* slice = cell->GetComponentInChildren<CabbageSlice>(true);
    ASSERT_NE(activator, nullptr);
    ASSERT_NE(slice, nullptr);
    RunGrowTask(ItemType::cabage);
    field->interactive = true;  // the field rests after a cycle, so the player holds no tool

    // Not grown yet: standing by the cell swings nothing.
    PlacePlayer(cell->transform().position());
    Seconds(1.2);
    EXPECT_FALSE(player->hammer->activeSelf());

    cell->SeedCrops();
    Frames(1);
    cell->WaterCrops();
    Seconds(0.6);
    // Seeding, a frame, watering and 0.6 s bring the cell to harvest, as in the stage test. If
    // that timing changes, this stops the test before the hammer checks mislead.
    ASSERT_EQ(cell->cropStage, CropStages::harvest);
    engine::Transform* grown = activator->checkActivation.get();
    // The stage alone does not bring out the hammer. The cell is at harvest here, and a scale of
    // 0.9 still holds the swing back until the scale is set to 1.
    grown->set_localScale({0.9f, 0.9f, 0.9f});
    Seconds(1.2);
    EXPECT_FALSE(player->hammer->activeSelf()) << "below its target scale the cabbage is still growing";
    grown->set_localScale({1, 1, 1});

    const int before = TableOf(*field)->stackCount;
    bool swung = false;
    // Waits at most 90 frames and stops on the first one that shows the hammer, so the frame and
    // second counts below run from the start of the swing.
    for (int f = 0; f < 90 && !swung; ++f) {
        Frames(1);
        swung = player->hammer->activeSelf();
    }
    ASSERT_TRUE(swung);
    EXPECT_TRUE(slice->gameObject().activeSelf());
    Frames(3);
    // The head has come down once by now; the remaining blows follow during the wait below and
    // bring the cabbage off.
    EXPECT_EQ(slice->_hits, 1);
    EXPECT_FALSE(grown->gameObject().activeSelf()) << "the knocked cabbage takes the growing one's place";
    Seconds(1.2);  // the swing's head comes down three times, 0.35 s apart
    EXPECT_FALSE(player->hammer->activeSelf()) << "the swing's end puts the hammer away";
    EXPECT_FALSE(slice->gameObject().activeSelf());
    // The counter is back at zero once the cabbage is off, so the next one needs its full number
    // of blows again.
    EXPECT_EQ(slice->_hits, 0);
    EXPECT_EQ(TableOf(*field)->stackCount, before + 1);
    EXPECT_EQ(cell->cropStage, CropStages::seeding);
    EXPECT_EQ(GrowTaskCount(), 1);
    // A knocked cabbage goes onto the table and counts for the grow task, but the harvest total
    // stays untouched.
    EXPECT_EQ(Harvested(ItemType::cabage), 0) << "a knocked cabbage is no harvest";

    // Three contacts within 0.3 s count as one.
    slice->gameObject().SetActive(true);
    engine::Collider* head = player->hammer->GetComponent<engine::Collider>();
    for (int i = 0; i < 3; ++i) slice->OnTriggerEnter(*head);
    EXPECT_EQ(slice->_hits, 1);
    // Just past the 0.3 s window, so the next contact counts as a new hit.
    Seconds(0.31);
    slice->OnTriggerEnter(*head);
    EXPECT_EQ(slice->_hits, 2);
}
