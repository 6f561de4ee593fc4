// The level-up reward screen in the whole farm: the grant of the reached level's row, the layout of
// the reward boxes, the skin box, the claim twice after an advertisement and the return to play.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "backend/LoadAdWindow.h"
#include "core/AdjustLocalizedText.h"
#include "core/GameLocalization.h"
#include "core/LevelUpWindow.h"
#include "core/mapArea.h"
#include "engine/AppPaths.h"
#include "engine/Debug.h"
#include "engine/render/PngWriter.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/ScreenCapture.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "platform/ads/AdNetwork.h"
#include "platform/notify/LocalNotifications.h"
#include "platform/services/ShareSheet.h"
#include "tests/app/HudFarmWorld.h"
#include "trade/LevelCompleteAnim.h"
#include "trade/LevelUpAnimation.h"

namespace {

using namespace Assets::Brimvale::Scripts::UI;

// Drives the level-up reward screen inside a loaded farm and compares the saved coins and gems
// with what the screen shows. Start puts the saved progress and the advertisement settings in
// place, loads the farm and then fetches the window and its screen. Table replaces the hub's
// reward rows, so it has to come after Start and before the level-up it is meant for. ReachLevel
// triggers the grant, Press works the screen's buttons, and StepUntil runs frames until the return
// to play has closed the window.
class LevelUpRewardsFarmTest : public app_test::HudFarmWorld {
  protected:
    void SetUp() override {
        HudFarmWorld::SetUp();
        // The empty initialiser gives default settings, so no run depends on what another test
        // configured.
        platform::LocalNotifications::Configure({});
    }
    // The tutorial flag, the task counter and the advertisement settings are written before
    // LoadFarm, so the farm already starts with them. The window pointers can be fetched only
    // afterwards, because they point into the loaded scene.
    void Start(platform::AdFill fill = platform::AdFill::Fill) {
        save->set_tutorialCompleted(1);
        save->set_TaskCounter(2);
        net.kind(platform::AdKind::Rewarded).fill = fill;
        // The advertisement stays up for two simulated seconds, so what follows a press of
        // Claim2xButton has to be waited for with StepUntil.
        net.kind(platform::AdKind::Rewarded).secondsOnScreen = 2;
        platform::AdNetwork::Configure(net);
        LoadFarm();
        Seconds(3);  // the advertisements load
        window = hub->uiManager->GetWindow<LevelUpWindow>();
        ASSERT_TRUE(window && window->levelUpFunctions);
        screen = window->levelUpFunctions.get();
    }
    // Six rows, every one {10 coins, 1 gem}, with row 4 (reaching level 5) as given.
    void Table(LevelUpReward row4, int rows = 6) {
        // A row's index is the reached level minus one: index 4 pays for level 5, and level 6
        // would need index 5. With rows = 5 the given row is the last one in the table.
        std::vector<LevelUpReward> table(static_cast<size_t>(rows), LevelUpReward{10, 1});
        if (rows > 4) table[4] = row4;
        hub->levelUpRewards->levelUpRewards = table;
    }
    // Levels up from level - 1 by an experience award and waits until the HUD is free.
    void ReachLevel(int level) {
        // set_level adds its argument to the saved level. From level 1, ReachLevel(5) adds 3 to
        // arrive at 4, and from level 5 it adds -1, so one test can reach the same level twice.
        save->set_level(level - 1 - save->level());
        // The award is one large lump, yet it has to raise the level by exactly one, which the
        // next check holds.
        hub->GivePlayerXP(1'000'000, true);
        ASSERT_EQ(save->level(), level);
        Seconds(2);
    }
    bool Press(const std::string& button) {
        return engine::ui::press("LevelUpWindow/Popup/LevelCompleteAnim/" + button);
    }
    // The condition is tested before each frame and once more at the end, so one that comes true
    // in the last of the 600 frames still counts. It is called again after success and therefore
    // must not change anything.
    bool StepUntil(const std::function<bool()>& done, int frames = 60 * 10) {
        for (int i = 0; i < frames && !done(); ++i) Frames(1);
        return done();
    }
    // A null reference counts as not shown, and so does a box that is active itself but sits under
    // a hidden parent.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    static bool Shown(const engine::Ref<engine::RectTransform>& r) { return r && r->gameObject().activeInHierarchy(); }
    // The lookup has to reach inactive buttons too, since the tests read activeSelf as false
    // through the returned pointer.
    engine::GameObject* HudButton(const std::string& name) {
        return w().FindPath("Canvas/HUD/GameWindow/Popup/" + name);
    }

    platform::AdNetworkSettings net;
    LevelUpWindow* window = nullptr;
    LevelCompleteAnim* screen = nullptr;
};

// The row is paid at the level-up itself, while Claim2xButton only marks a second copy as owed.
// That mark is multiplyer == 1, and the copy is paid when the window closes: 500 at the level-up,
// 1000 after the return.
TEST_F(LevelUpRewardsFarmTest, LevelFivePaysItsRowOnceAndClaimTwicePaysASecondCopyAtTheReturn) {
    Start();
    Table({500, 5});
    // Balances are compared as differences from here, so the amounts the farm starts with do not
    // matter.
    const int coins = save->coin(), gems = save->gem();
    ReachLevel(5);
    EXPECT_EQ(save->coin(), coins + 500);
    EXPECT_EQ(save->gem(), gems + 5);
    ASSERT_TRUE(window->gameObject().activeSelf());
    EXPECT_TRUE(screen->animStarted);
    EXPECT_TRUE(Shown(screen->animationContainer));
    EXPECT_EQ(screen->coinTxt->text, "500");
    EXPECT_EQ(screen->gemTxt->text, "5");
    // With both rewards present the boxes stand 150 to either side of the centre. A row without
    // gems puts the coin box at 0 instead.
    EXPECT_EQ(screen->coinContainer->anchoredPosition, (engine::Vector2{150, 0}));
    EXPECT_EQ(screen->gemContainer->anchoredPosition, (engine::Vector2{-150, 0}));
    EXPECT_TRUE(Shown(screen->gemContainer));
    EXPECT_FALSE(Shown(screen->xpContainer));
    EXPECT_FALSE(Shown(screen->skinObject));
    EXPECT_FALSE(Shown(screen->joyStickk)) << "the joystick is hidden while the screen shows";
    EXPECT_FALSE(HudButton("StoreBtn")->activeSelf());
    EXPECT_EQ(screen->levelTxt.at(1)->text, "5");

    ASSERT_TRUE(Press("Claim2xButton"));
    // The mark appears after the advertisement has run, while the window is still open. Checking
    // the coins at this point separates marking from paying.
    ASSERT_TRUE(StepUntil([&] { return screen->multiplyer == 1; }));
    EXPECT_EQ(save->coin(), coins + 500) << "the second copy is paid at the return to play";
    ASSERT_TRUE(StepUntil([&] { return !window->gameObject().activeSelf(); }));
    EXPECT_EQ(save->coin(), coins + 1000);
    EXPECT_EQ(save->gem(), gems + 10);
    EXPECT_FALSE(screen->animStarted);
    EXPECT_TRUE(Shown(screen->joyStickk));
    EXPECT_TRUE(HudButton("StoreBtn")->activeSelf());
    EXPECT_TRUE(hub->uiManager->CheckScreenActiveState<GameWindow>());
    // Three more seconds give a late or repeated payment time to show up in the balance.
    Seconds(3);
    EXPECT_EQ(save->coin(), coins + 1000) << "paid once more, not again";
}

// Covers two edges of the table: a row with zero gems, which hides the gem box and centres the
// coin box, and a level past the last row, which pays nothing and leaves the HUD alone.
TEST_F(LevelUpRewardsFarmTest, TheRewardBoxesFollowTheRowAndALastRowShowsNothing) {
    Start();
    Table({300, 0});
    ReachLevel(5);
    EXPECT_EQ(screen->coinTxt->text, "300");
    EXPECT_EQ(screen->coinContainer->anchoredPosition, (engine::Vector2{0, 0}));
    EXPECT_FALSE(Shown(screen->gemContainer));
    ASSERT_TRUE(Press("ClaimButton"));
    // The first window has to be closed before the next level-up, or its state would still be on
    // screen when the second half is checked.
    ASSERT_TRUE(StepUntil([&] { return !window->gameObject().activeSelf(); }));

    // Only five rows: level 5 has its row but none past it.
    Table({300, 0}, 5);
    // Read after level 5 has paid its 300, so the comparison covers level 6 alone.
    const int coins = save->coin();
    ReachLevel(6);
    EXPECT_EQ(save->coin(), coins) << "level 6 has no row";
    EXPECT_FALSE(Shown(screen->animationContainer));
    EXPECT_FALSE(screen->animStarted);
    EXPECT_TRUE(HudButton("StoreBtn")->activeSelf()) << "none of the HUD is hidden";
    EXPECT_TRUE(Shown(screen->joyStickk));
    Seconds(1);
    EXPECT_FALSE(window->gameObject().activeSelf()) << "an empty window does not stay up";
}

TEST_F(LevelUpRewardsFarmTest, ASkinRowUnlocksAndShowsTheSkinAndTheFirstGrantStartsTheShopHint) {
    Start();
    save->setAreaUnlockStatue(mapArea::sheepArea1);
    // The stored flag must start at 0, otherwise the 1 found later would not prove that this grant
    // set it.
    ASSERT_EQ(engine::PlayerPrefs::GetInt("Shop", 0), 0);
    LevelUpReward skin{50, 0, true};
    skin.skinName = UpgradeID::HadiSkin1;
    Table(skin);
    int levelUpActions = 0;
    // The handler captures a local counter by reference, so it has to be gone before the test
    // returns. Clear does that further down and drops every other handler of the action with it.
    hub->uiManager->LevelUpAction.Add([&] { ++levelUpActions; });
    ReachLevel(5);
    EXPECT_EQ(save->getUpgradeUnlockStatue(UpgradeID::HadiSkin1), 1);
    EXPECT_TRUE(Shown(screen->skinObject));
    EXPECT_EQ(screen->skinImage->spriteId, "levelup_hadiskin1");
    const std::string caption = GameLocalization::instance->GetLocalizedString("LevelUpSkinHadiSkin1");
    // Without this check two empty strings would compare equal and hide a missing caption.
    EXPECT_FALSE(caption.empty());
    EXPECT_EQ(screen->skinText->gameObject().GetComponent<engine::Text>()->text, caption);
    // At least one call is required, not exactly one, so further listeners' rounds of the same
    // action do not fail the test.
    EXPECT_GE(levelUpActions, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Shop", 0), 1) << "the first grant starts the store hint";
    EXPECT_TRUE(hud->handPointer->activeSelf());
    ASSERT_TRUE(Press("ClaimButton"));
    ASSERT_TRUE(StepUntil([&] { return !window->gameObject().activeSelf(); }));
    hub->uiManager->LevelUpAction.Clear();

    // A skin the icon table does not know: unlocked all the same, its box without a picture.
    hud->TutorialForShopClickExit();
    LevelUpReward unknown{50, 0, true};
    unknown.skinName = UpgradeID::fenceVisual2;
    Table(unknown);
    ReachLevel(5);
    EXPECT_EQ(save->getUpgradeUnlockStatue(UpgradeID::fenceVisual2), 1);
    EXPECT_TRUE(Shown(screen->skinObject));
    // The picture name from the first skin has to be emptied, or the unknown skin would appear
    // with the earlier skin's image.
    EXPECT_EQ(screen->skinImage->spriteId, "");
    // The hint was ended before this second grant, so a visible pointer here could only mean that
    // it had started again.
    EXPECT_FALSE(hud->handPointer->activeSelf()) << "the store hint comes only once";
}

// With NoFill there is no advertisement to show, so the press opens LoadAdWindow and leaves the
// reward screen running. multiplyer stays 0, and the plain claim afterwards adds nothing to the
// 500 already paid.
TEST_F(LevelUpRewardsFarmTest, ClaimTwiceWithoutAnAdvertisementKeepsTheScreenAndTheClaimStillWorks) {
    Start(platform::AdFill::NoFill);
    Table({500, 5});
    const int coins = save->coin();
    ReachLevel(5);
    ASSERT_TRUE(Press("Claim2xButton"));
    Seconds(1);
    EXPECT_TRUE(hub->uiManager->GetWindow<LoadAdWindow>()->gameObject().activeSelf());
    EXPECT_TRUE(window->gameObject().activeSelf()) << "the screen stays";
    EXPECT_TRUE(screen->animStarted);
    EXPECT_EQ(save->coin(), coins + 500);
    // The notice is closed first so that the claim is pressed on the reward screen with nothing
    // above it.
    hub->uiManager->GetWindow<LoadAdWindow>()->Close();
    Seconds(0.5);
    ASSERT_TRUE(Press("ClaimButton"));
    ASSERT_TRUE(StepUntil([&] { return !window->gameObject().activeSelf(); }));
    EXPECT_EQ(save->coin(), coins + 500);
    EXPECT_EQ(screen->multiplyer, 0);
}

TEST_F(LevelUpRewardsFarmTest, TheOpeningPlaysTheBannerTheBurstsAndTheAreaAndFeatureBoxes) {
    Start();
    LevelUpReward row{500, 5};
    row.isAreaReward = true;
    row.areaReward = AreaReward::Sheep;
    row.isFeatureUnlock = true;
    row.featureUnlock = FeatureUnlocked::Shop;
    Table(row);
    auto* banner = screen->gameObject().GetComponent<LevelUpAnimation>();
    ASSERT_TRUE(banner);
    // Counts images with the given sprite that are direct children of the screen. The flying
    // copies live there, while an icon nested deeper in a reward box is left out.
    auto flying = [&](const std::string& sprite) {
        int n = 0;
        for (engine::Image* image : w().FindObjectsOfType<engine::Image>())
            if (image->spriteId == sprite && image->transform().parent() == &screen->transform()) ++n;
        return n;
    };
    const int coins = save->coin();
    // The steps of ReachLevel are written out because its two-second wait would run past the
    // opening moments checked below.
    save->set_level(4 - save->level());
    hub->GivePlayerXP(1'000'000, true);
    ASSERT_TRUE(StepUntil([&] { return window->gameObject().activeSelf(); }));
    Seconds(0.5);
    EXPECT_FALSE(banner->banner->activeSelf()) << "the banner waits for the fireworks";
    EXPECT_FALSE(banner->star1->activeSelf());

    // The area and feature boxes show their pictures and captions; they unlock nothing.
    EXPECT_TRUE(Shown(screen->areaObject));
    EXPECT_EQ(screen->areaImage->spriteId, "levelup_area_sheep");
    EXPECT_EQ(screen->areaText->gameObject().GetComponent<engine::Text>()->text,
              GameLocalization::instance->GetLocalizedString("LevelUpAreaSheep"));
    EXPECT_TRUE(Shown(screen->featureObject));
    EXPECT_EQ(screen->featureImage->spriteId, "levelup_feature_shop");
    EXPECT_EQ(save->GetAreaUnlockStatus(mapArea::sheepArea1), 0);

    // The bursts: one copy per effect, all gone once they reached their end points.
    ASSERT_TRUE(StepUntil([&] { return flying("coin_icon") > 0; }));
    // Coins and gems each get effectCount copies, and both bursts must be in the air in the same
    // frame.
    EXPECT_EQ(flying("coin_icon"), screen->effectCount);
    EXPECT_EQ(flying("gem_icon"), screen->effectCount);
    Seconds(5);
    EXPECT_EQ(flying("coin_icon"), 0);
    EXPECT_EQ(flying("gem_icon"), 0);
    EXPECT_EQ(save->coin(), coins + 500) << "the bursts only show the reward";

    // The sequence ends with everything at its size and the two unused icons hidden.
    for (const auto* go : {&banner->banner, &banner->star1, &banner->star3, &banner->coinsIcon, &banner->claimButton,
                           &banner->claim2xButton}) {
        EXPECT_TRUE((*go)->activeInHierarchy()) << (*go)->name;
        EXPECT_EQ((*go)->transform().localScale(), (engine::Vector3{1, 1, 1})) << (*go)->name;
    }
    EXPECT_FALSE(banner->cornIcon->activeSelf());
    EXPECT_FALSE(banner->WheetIcon->activeSelf());
    ASSERT_TRUE(Press("ClaimButton"));
    ASSERT_TRUE(StepUntil([&] { return !window->gameObject().activeSelf(); }));

    // A row without them hides both boxes again.
    Table({500, 5});
    ReachLevel(5);
    EXPECT_FALSE(Shown(screen->areaObject));
    EXPECT_FALSE(Shown(screen->featureObject));
}

// The tutorial is pending when the chicken area is unlocked and its played flag is still 0. The
// hint stays hidden while the reward screen is up and takes the task box's place once play
// resumes.
TEST_F(LevelUpRewardsFarmTest, APendingSideTutorialSwapsTheTaskBoxForItsHintAtTheReturn) {
    Start();
    Table({500, 5});
    save->set_ChickenAreaUnlocked(1);
    ASSERT_EQ(save->ChickenEggTutorialPlayed(), 0);
    ReachLevel(5);
    EXPECT_FALSE(Shown(screen->ftuePopUpForChickenEggTutorial));
    ASSERT_TRUE(Press("ClaimButton"));
    ASSERT_TRUE(StepUntil([&] { return !window->gameObject().activeSelf(); }));
    EXPECT_TRUE(Shown(screen->ftuePopUpForChickenEggTutorial));
    EXPECT_EQ(screen->ftuePopUpForChickenEggTutorial->GetComponentInChildren<engine::Text>()->text,
              GameLocalization::instance->GetLocalizedString("SideTutorialHint"));
    EXPECT_FALSE(Shown(screen->taskPopupForChickenEggTutorial));

    // The next opening hides the hint with the rest of the HUD.
    ReachLevel(5);
    EXPECT_FALSE(Shown(screen->ftuePopUpForChickenEggTutorial));
}

// Sharing writes into the game's cache folder, so these runs get a folder of their own.
class LevelUpShareFarmTest : public LevelUpRewardsFarmTest {
  protected:
    // The folder is cleared and configured before the base set-up, so the farm starts with its
    // paths already pointing there.
    void SetUp() override {
        std::filesystem::remove_all(root);
        engine::AppPaths::Configure(root.string());
        ASSERT_TRUE(engine::AppPaths::EnsureExist());
        LevelUpRewardsFarmTest::SetUp();
        platform::ShareSheet::Configure({"Completed", "Messages", 0.5});
        engine::Debug::StartCapture();
    }
    // Undoes SetUp in reverse: the world goes first, then the paths return to their defaults, and
    // the folder is deleted last.
    void TearDown() override {
        engine::Debug::StopCapture();
        LevelUpRewardsFarmTest::TearDown();
        engine::AppPaths::Configure();
        std::filesystem::remove_all(root);
    }
    // A file that cannot be opened yields an empty vector, which the size check in the test then
    // reports.
    static std::vector<uint8_t> Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Encodes the current screen with EncodePng, so the result can be compared byte for byte with
    // the shared file.
    std::vector<uint8_t> ScreenNow() {
        const engine::CapturedImage shot = engine::CaptureScreen(w());
        return engine::EncodePng(shot.width, shot.height, shot.rgb);
    }
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("brimvale-level-share-" + std::to_string(::getpid()));
};

TEST_F(LevelUpShareFarmTest, SharingSendsAScreenshotWithoutTheButtonAndASecondShareReplacesIt) {
    Start();
    Table({500, 5});
    ReachLevel(5);
    ASSERT_TRUE(window->gameObject().activeSelf());
    ASSERT_TRUE(window->screenshotBtn->activeSelf());
    const std::vector<uint8_t> withButton = ScreenNow();
    const std::filesystem::path file = engine::AppPaths::cacheDir() / "shared img.png";

    ASSERT_TRUE(engine::ui::press("LevelUpWindow/Popup/ShareButton"));
    Frames(1);
    const std::vector<uint8_t> first = Read(file);
    // Must be an ASSERT: the next check builds a range of eight bytes, which is valid only if the
    // file holds that many.
    ASSERT_GT(first.size(), 8u);
    // These eight bytes are the signature that opens a PNG file.
    EXPECT_EQ(std::vector<uint8_t>(first.begin(), first.begin() + 8),
              (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    EXPECT_TRUE(first != withButton) << "the button is not in the picture";
    EXPECT_FALSE(window->screenshotBtn->activeSelf());
    Seconds(1);
    EXPECT_TRUE(engine::Debug::CapturedContains("Share result: Completed, selected app: Messages"));
    EXPECT_FALSE(window->screenshotBtn->activeSelf()) << "hidden until the window is shown again";
    EXPECT_EQ(platform::ShareSheet::Shared().shares(), 1);

    // A different screen gives a different picture, which replaces the first.
    engine::Screen::Get().SetResolution(540, 960);
    platform::ShareSheet::Configure({"Cancelled", "", 0.5});
    // Called directly because the first share has hidden the button, so there is nothing on screen
    // to press.
    window->OnSharingBtnClick();
    Frames(1);
    const std::vector<uint8_t> second = Read(file);
    EXPECT_TRUE(second != first);
    // The button is still hidden, so a fresh capture must equal the file exactly. Bytes left over
    // from the first picture would break the equality.
    EXPECT_TRUE(second == ScreenNow());
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
    Seconds(1);
    EXPECT_TRUE(engine::Debug::CapturedContains("Share result: Cancelled, selected app: "));
    ASSERT_TRUE(Press("ClaimButton"));
    ASSERT_TRUE(StepUntil([&] { return !window->gameObject().activeSelf(); }));

    // The next level-up shows the window, and with it the button, again.
    ReachLevel(5);
    EXPECT_TRUE(window->screenshotBtn->activeSelf());
    // The screen object is shared by the whole process, so the size is set back for the tests that
    // follow.
    engine::Screen::Get().SetResolution(1080, 1920);
}

}  // namespace
