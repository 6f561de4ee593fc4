// The crop fields in the whole farm: buying an area shows its field at once, the crop trigger on
// the player (and on the farmer) follows the saved crop state, and a new player walking into a ripe
// corn field gets the HUD's seeding once and then the crop tools' own rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameSavedDataManager.h"
#include "core/PoolManager.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "farm/CropBaseInteraction.h"
#include "farm/CropFieldsScene.h"
#include "farm/CropsDetection.h"
#include "farm/CropsDetectionHelper.h"
#include "farm/PlayerController.h"
#include "farm/PlayerCropInteractor.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "helpers/CropHelper.h"
#include "helpers/Helper.h"
#include "tests/app/HudFarmWorld.h"
#include "trade/BuyHandler.h"
#include "trade/BuyManager.h"

namespace {

using HudState = app_test::GameWindow::playerStateForCrops;

// Only x and z are listed per shape, because the height is the same for all of them: ExpectBox
// holds the one centre and size in y.
struct Box {
    float cx, cz, sx, sz;
    const char* tag;
};
// Idle ... pick-up, as the player's and the farmer's boxes are shaped.
const Box kPlayer[] = {{0.07582062f, 0.3734634f, 0.4697297f, 0.2298794f, "Untagged"},
                       {0.2476421f, 1.181216f, 2.054688f, 1.845382f, "Untagged"},
                       {0.3465649f, 1.197567f, 1.441263f, 1.878087f, "Untagged"},
                       {0.1181105f, 0.5385911f, 0.9715399f, 0.5601382f, "CropDetectionCollider"},
                       {0.07582048f, 0.5180848f, 0.4697297f, 0.5191207f, "Untagged"}};
// Same order as kPlayer, so one index means the same stage for both. Rows 1, 2 and 4 are equal in
// the two tables; the idle row 0 and row 3 differ.
const Box kHelper[] = {{0.07582048f, 0.6002313f, 0.4697297f, 0.6834147f, "Untagged"},
                       {0.2476421f, 1.181216f, 2.054688f, 1.845382f, "Untagged"},
                       {0.3465649f, 1.197567f, 1.441263f, 1.878087f, "Untagged"},
                       {0.08893919f, 0.6385971f, 1.445612f, 0.7601463f, "CropDetectionCollider"},
                       {0.07582048f, 0.5180848f, 0.4697297f, 0.5191207f, "Untagged"}};

// Checks shape and tag together, reading the tag from the box's own object. Only row 3 carries
// CropDetectionCollider, so a tag left behind after harvesting fails here even when the shape is
// right again.
void ExpectBox(const engine::BoxCollider& box, const Box& b) {
    EXPECT_FLOAT_EQ(box.center.x, b.cx);
    EXPECT_FLOAT_EQ(box.center.y, 0.131655f);
    EXPECT_FLOAT_EQ(box.center.z, b.cz);
    EXPECT_FLOAT_EQ(box.size.x, b.sx);
    EXPECT_FLOAT_EQ(box.size.y, 0.73669f);
    EXPECT_FLOAT_EQ(box.size.z, b.sz);
    EXPECT_EQ(box.gameObject().tag, b.tag);
}

// Each test calls Load itself instead of having SetUp do it, since the saved values and
// preferences a test relies on must be written before the farm is loaded.
class CropFieldsFarmTest : public app_test::HudFarmWorld {
  protected:
    void Load() {
        LoadFarm();
        player = hub->playerController.get();
        crops = player->GetComponent<PlayerCropInteractor>();
        // The trigger sits on a child of the player, which is what lets a test move it without
        // moving the root.
        engine::GameObject* child = w().FindPath("Player/CropsDetection");
        ASSERT_NE(child, nullptr);
        detection = child->GetComponent<CropsDetection>();
        box = detection->cropDetectionCollider.get();
        ASSERT_NE(box, nullptr);
        cornField = w().FindPath("CornField1");
        ASSERT_NE(cornField, nullptr);
    }
    // The trigger alone goes into the field and back, so the crop tools on the player's root
    // (tried with a new player below) stay out of it.
    void IntoCorn() {
        // The position is set in world space, four units along z from the field's origin. The
        // frames that follow let the trigger react before the caller checks anything.
        detection->transform().set_position(cornField->transform().position() + engine::Vector3{0, 0, 4});
        Frames(3);
    }
    void OutOfFields() {
        // A zero local position puts the trigger back on the player, whatever world position
        // IntoCorn gave it.
        detection->transform().set_localPosition({});
        Frames(3);
    }

    // Plain pointers into the loaded farm, null until Load has run; the fixture owns none of them.
    PlayerController* player = nullptr;
    PlayerCropInteractor* crops = nullptr;
    CropsDetection* detection = nullptr;
    engine::BoxCollider* box = nullptr;
    engine::GameObject* cornField = nullptr;
};

}  // namespace

// The areas are bought one after another in the same farm, so each field must still be hidden
// after the earlier purchases and appear only with its own.
TEST_F(CropFieldsFarmTest, BuyingAnAreaShowsItsCropFieldAtOnce) {
    Load();
    struct Case {
        mapArea area;
        const char* field;
    } cases[] = {{mapArea::wheatArea1, "WheatField1"},
                 {mapArea::cabbageArea1, "CabageField1"},
                 {mapArea::waterMelonArea1, "WaterMelonField1"},
                 {mapArea::tomatoArea1, "TomatoField1"},
                 {mapArea::cornArea2, "CornField2"}};
    BuyManager* buying = hub->buyManager.get();
    for (const Case& c : cases) {
        const std::string name(JsonEnumNames(mapArea{}).Name(c.area).value_or(""));
        SCOPED_TRACE(name);
        // The path is built from the enum's name, for example
        // AreaContent_cabbageArea1/CabageField1. The lookup has to find the field while it is
        // still inactive, as the next check expects it to be.
        engine::GameObject* field = w().FindPath("AreaContent_" + name + "/" + c.field);
        ASSERT_NE(field, nullptr);
        EXPECT_FALSE(field->activeInHierarchy());
        // Buy takes a position in buyHandlers, not an area, so the position is searched for first.
        // Empty slots are skipped, and -1 remains if no handler sells the area.
        int index = -1;
        for (size_t i = 0; i < buying->buyHandlers.size(); ++i)
            if (buying->buyHandlers[i] && buying->buyHandlers[i]->areaID == c.area)
                index = static_cast<int>(i);
        ASSERT_GE(index, 0);
        buying->Buy(index);
        // Checked before any frame runs; a field that appeared only in a later update would fail.
        EXPECT_TRUE(field->activeInHierarchy()) << "shown by the purchase itself";
        Frames(2);
        auto* interaction = field->GetComponent<CropBaseInteraction>();
        ASSERT_NE(interaction, nullptr);
        EXPECT_EQ(interaction->patches.size(), 6u) << "gathered its patches when it appeared";
    }

    // The bought cabbage field hands out the seed sack at once.
    player->transform().set_position(
        w().FindPath("AreaContent_cabbageArea1/CabageField1")->transform().position() +
        engine::Vector3{0, 0, -4});
    // The root was moved this time, not the trigger alone, so the crop tools take part too:
    // currentCrop and the sack show their side, inCrop the trigger's.
    Seconds(1);
    EXPECT_EQ(crops->currentCrop, PlayerCropInteractor::PlayerCropState::Cabage);
    EXPECT_TRUE(crops->seedSack->activeSelf());
    EXPECT_TRUE(player->inCrop);
}

TEST_F(CropFieldsFarmTest, TheCropTriggerShapesItsBoxAndTheHudFromTheSavedCropState) {
    // Set before the load, so the farm comes up past the tutorial. The next test covers the
    // seeding rule that holds before that.
    save->set_tutorialCompleted(1);
    Load();
    ExpectBox(*box, kPlayer[0]);
    EXPECT_EQ(hud->playerCropStatus, HudState::none);
    // The saved corn state, the row of kPlayer it should give and the HUD's state. Saved 3, for
    // instance, gives row 3 with its special tag and harvesting, while 5 and -1 lie outside the
    // known states and must leave everything idle.
    struct Case {
        int saved;
        int box;
        HudState hud;
    } cases[] = {{0, 1, HudState::seeding},    {1, 2, HudState::watering}, {2, 0, HudState::none},
                 {3, 3, HudState::harvesting}, {4, 4, HudState::pickup},   {5, 0, HudState::none},
                 {-1, 0, HudState::none}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // Changed while the trigger is outside, so the new state is in place when the trigger
        // enters.
        save->set_cornCropState(c.saved);
        IntoCorn();
        ExpectBox(*box, kPlayer[c.box]);
        EXPECT_EQ(hud->playerCropStatus, c.hud);
        // State 2 counts as being in the crop although its box and HUD look idle, so this flag is
        // the only sign there that the entry was noticed.
        EXPECT_EQ(player->inCrop, c.saved >= 0 && c.saved <= 4);
        EXPECT_EQ(player->gameObject().tag, "Player") << "the root keeps its tag";
        OutOfFields();
        // Leaving must undo everything, otherwise the next case would start from the shape and HUD
        // state of this one.
        ExpectBox(*box, kPlayer[0]);
        EXPECT_EQ(hud->playerCropStatus, HudState::none);
        EXPECT_FALSE(player->inCrop);
    }

    // Carrying anything, entering or standing in the area changes nothing.
    save->set_cornCropState(3);
    // The saved state is now 3, which gave the harvesting box and HUD to an empty-handed player
    // above. Staying idle here can therefore only come from the carried corn.
    gameItem* corn = hub->poolManager->getItem(ItemType::corn);
    hub->playerStackController->pushObj(corn, 0, true, false, false);
    Frames(2);
    // Without an item on the stack the checks below would say nothing about carrying, so the test
    // stops here if the push did not take.
    ASSERT_GT(hub->playerStackController->stackCount, 0);
    IntoCorn();
    // Half a second inside covers standing in the area as well as entering it.
    Seconds(0.5);
    ExpectBox(*box, kPlayer[0]);
    EXPECT_EQ(hud->playerCropStatus, HudState::none);
    EXPECT_FALSE(player->inCrop);
    EXPECT_EQ(crops->currentCrop, PlayerCropInteractor::PlayerCropState::none) << "the root stayed out";
}

TEST_F(CropFieldsFarmTest, BeforeTheTutorialEndsASeedingAreaSelectsSeedingOnceOnEntry) {
    save->set_TutorialsPlayedCount(1);  // a player at the tutorial's first step, from the load on
    Load();
    ASSERT_EQ(save->tutorialCompleted(), 0);
    save->set_cornCropState(0);
    IntoCorn();
    EXPECT_EQ(hud->playerCropStatus, HudState::seeding);
    EXPECT_TRUE(player->seedingSack->activeSelf());
    ExpectBox(*box, kPlayer[1]);
    // Both values are set by hand while the trigger is still inside. Seeding chosen again while
    // standing would show on the HUD, and inCrop starts from true so that its later false must
    // come from the standing itself.
    hud->NoneStatus();
    player->inCrop = true;
    Seconds(0.5);
    EXPECT_EQ(hud->playerCropStatus, HudState::none) << "standing there selects nothing";
    EXPECT_FALSE(player->inCrop);
    EXPECT_FALSE(player->seedingSack->activeSelf());
}

TEST_F(CropFieldsFarmTest, TheFarmersCropTriggerSwitchesItsToolsOnlyWhileItsJobSeeds) {
    save->set_tutorialCompleted(1);
    Load();
    engine::GameObject* child = w().FindPath("CornTroughHelper/CropsDetection");
    ASSERT_NE(child, nullptr);
    auto* trigger = child->GetComponent<CropsDetectionHelper>();
    // Reached through the trigger, so the tools checked below belong to the very farmer this
    // trigger switches.
    Helper* farmer = trigger->cropHelper.get();
    ASSERT_NE(farmer, nullptr);
    // The farmer may start inactive, so it is switched on and given two frames before its job is
    // asked for.
    if (!farmer->gameObject().activeSelf()) farmer->gameObject().SetActive(true);
    Frames(2);
    auto* job = farmer->Job<CropHelper>();
    ASSERT_NE(job, nullptr);
    auto* helperBox = trigger->cropDetectionCollider.get();
    ExpectBox(*helperBox, kHelper[0]);

    // A volume of the corn area that follows the farmer wherever it stands.
    auto shown = [&] {
        // The order is seeds, water, harvesting; the expected lists below use the same one.
        return std::vector<bool>{farmer->seedsTool->activeSelf(), farmer->waterTool->activeSelf(),
                                 farmer->harvestingTool->activeSelf()};
    };
    // The area is brought to the farmer rather than the farmer to a field. Its tag and layer make
    // it count as a corn area for the trigger.
    engine::GameObject* area = w().CreateGameObject("CornArea");
    area->tag = "CornCollider";
    area->layer = CropAreaLayer();
    auto* volume = area->AddComponent<engine::BoxCollider>();
    volume->isTrigger = true;
    volume->size = {4, 4, 4};
    auto enter = [&] {
        // The position is read anew on each call, because the farmer may have moved since the last
        // one.
        area->transform().set_position(farmer->transform().position());
        Frames(3);
    };
    auto leave = [&] {
        area->transform().set_position({0, 0, 200});
        Frames(3);
    };
    // The same saved state shows the seeds tool in the first case below, so the free task is the
    // only reason nothing is shown here.
    save->set_cornCropState(0);
    job->currTask = Helper::HelperTask::free;
    enter();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false})) << "not seeding: idle";
    leave();
    // With the task at seeding, the saved state alone picks the tool, even for watering and
    // harvesting. State 4 changes the box but shows no tool, and state 2 changes neither.
    struct Case {
        int saved;
        int box;
        std::vector<bool> tools;
    } cases[] = {{0, 1, {true, false, false}},
                 {1, 2, {false, true, false}},
                 {3, 3, {false, false, true}},
                 {4, 4, {false, false, false}},
                 {2, 0, {false, false, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        save->set_cornCropState(c.saved);
        job->currTask = Helper::HelperTask::seeding;
        enter();
        ExpectBox(*helperBox, kHelper[c.box]);
        EXPECT_EQ(shown(), c.tools);
        leave();
        ExpectBox(*helperBox, kHelper[0]);
        EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    }
    job->currTask = Helper::HelperTask::free;
}

TEST_F(CropFieldsFarmTest, ANewPlayerInARipeCornFieldGetsSeedingOnceThenTheSickleByItsOwnRule) {
    // Stored before the load so that the field comes up ripe. The saved crop state stays 0, so the
    // trigger still goes by seeding while the patches themselves are ready to harvest.
    engine::PlayerPrefs::SetString("CornField1Stage", "harvest");
    engine::PlayerPrefs::SetString(
        "CornField1Patches", R"({"stages":["harvest","harvest","harvest","harvest","harvest","harvest"]})");
    Load();
    ASSERT_EQ(save->cornCropState(), 0);
    int seedingSelected = 0;
    bool sickleSeen = false, sackAfterTick = false;
    HudState last = hud->playerCropStatus;
    double entered = -1;
    // Runs after each frame and counts changes into seeding, not frames spent in it: none,
    // seeding, seeding, none, seeding would count as two.
    auto watch = [&] {
        if (hud->playerCropStatus == HudState::seeding && last != HudState::seeding) ++seedingSelected;
        last = hud->playerCropStatus;
        if (entered < 0 && crops->currentCrop == PlayerCropInteractor::PlayerCropState::Corn)
            entered = w().time();
        // Tools are judged only from 0.6 s after the entry. With an entry at 3.0 s, a sack shown
        // at 3.2 s is ignored and one shown at 3.7 s is remembered to the end.
        if (entered >= 0 && w().time() > entered + 0.6) {
            sackAfterTick = sackAfterTick || player->seedingSack->activeSelf();
            sickleSeen = sickleSeen || crops->sickle->activeSelf();
        }
    };
    std::istringstream in("walkto CornField1/Patch2\nwait 2\n");
    std::optional<app::ScriptError> error;
    const auto commands = app::ParseScript(in, error);
    ASSERT_FALSE(error);
    std::ostringstream out;
    app::ScriptRunner runner(commands, out);
    auto status = app::ScriptRunner::Status::Running;
    // At most 3600 frames, so a walk that never arrives ends in a failed status check instead of
    // an endless loop.
    for (int f = 0; f < 60 * 60 && status == app::ScriptRunner::Status::Running; ++f) {
        status = runner.BeforeFrame(w());
        if (status != app::ScriptRunner::Status::Running) break;
        Frames(1);
        watch();
    }
    ASSERT_EQ(status, app::ScriptRunner::Status::Done) << out.str();
    // If the field were never entered, nothing would have been watched and the sack check below
    // would pass for no reason.
    ASSERT_GE(entered, 0) << "the player reached the corn field";
    EXPECT_EQ(seedingSelected, 1);
    EXPECT_EQ(hud->playerCropStatus, HudState::seeding);
    EXPECT_TRUE(sickleSeen) << "near a ripe patch";
    EXPECT_FALSE(sackAfterTick) << "a ripe field hands out no seed sack";
    EXPECT_EQ(save->cornCropState(), 0);
}
