/*
 * Drives the farm's hub, GameManager, through scene loads in a simulated world and checks what it
 * does at start, at play start and afterwards. The tests first prepare saved data, cached data set
 * texts and remote values, then call LoadFarm, because the hub reads them while it starts. One
 * frame is enough for the start work, and play begins 0.8 seconds later. Managers absent from the
 * scene leave their skipped calls in a list, which is how the order of calls is checked. The last
 * test needs no world and covers the countdown text alone.
 */
#include <gtest/gtest.h>

#include "backend/CommercialAd.h"
#include "backend/DeepLinkManager.h"
#include "core/GameManager.h"
#include "core/LocalizationSettings.h"
#include "core/PlayerNames.h"
#include "core/PrefManager.h"
#include "core/SavedRecordParse.h"
#include "core/UpgradeData.h"
#include "core/UpgradeUnlockStatus.h"
#include "engine/audio/Audio.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "tests/core/HubTestSupport.h"
#include "trade/SeedsWindow.h"

using engine::PlayerPrefs;
using hub_test::HubTest;

namespace {

// These calls are due within the first frame, in this order. The longer list inside the test below
// follows them when play begins.
const std::vector<std::string> kStart = {"MissionManager.Init", "DailyRewards.CheckDailyReward",
                                         "AchievementManager.ManualStart", "RosEvents.ManualStart"};

// Times of the audio journal's records of one operation.
std::vector<double> AudioTimes(const std::string& op, const std::string& what) {
    // A record matches by clip or by name, so one helper finds both mixer parameters and played
    // sounds. The size of the result is the number of matches.
    std::vector<double> out;
    for (const auto& r : engine::Audio::Get().Find(op))
        if (r.clip == what || r.name == what) out.push_back(r.time);
    return out;
}

std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST_F(HubTest, StartsTheManagersInTheFixedOrderAndPlaysAfterPointEightSeconds) {
    saved().tutorialSavedData.tutorialsPlayed = 0;
    saved().tutorialSavedData.tutorialCompleted = 1;
    // The hook has to be set before LoadFarm, which builds the scene. The hub looks for the ads
    // component on its own object at start and would find none if it were added later.
    sceneExtras = [](engine::World&, GameManager& h) { h.gameObject().AddComponent<CommercialAd>(); };
    // The handler marks the same list that the skipped manager calls go to, so the event's place
    // between those calls can be checked too.
    GameManager::inventoryBuildingCustomization.Add([] { Mark("inventoryBuildingCustomization"); });
    LoadFarm();
    Frames(1);
    EXPECT_EQ(GameManager::instance.get(), hub);
    EXPECT_EQ(j.lines, std::vector<std::string>{"UIManager.Init"});
    EXPECT_NE(hub->CommercialAds.get(), nullptr) << "taken from the hub's own object";
    EXPECT_EQ(Skipped(), kStart);
    EXPECT_EQ(w().targetFrameRate(), 60);
    EXPECT_EQ(AudioTimes("SetFloat", "MusicVol").size(), 1u)
        << "sound settings carried to the mixer at start";
    EXPECT_TRUE(AudioTimes("PlayOneShot", "btn").empty());

    // One frame and 0.75 seconds stay just short of the 0.8 second delay, and the 0.1 seconds that
    // follow go past it.
    Seconds(0.75);
    EXPECT_FALSE(hub->inGame);
    Seconds(0.1);
    ASSERT_TRUE(hub->inGame);
    const std::vector<std::string> play = {"HuntingAreaController.ManualStart",
                                           "BuyManager.ManualStart",
                                           "UpgradeManager.manualStart",
                                           "FeedingManager.manualStart",
                                           "CropSaver.manualStart",
                                           "ChickenAreaController.ManualStart",
                                           "HelperManager.SetHelpersStates",
                                           "PlayerUpgradeManager.openSpeedPopUp",
                                           "TutorialManager.StartTutorial",
                                           "inventoryBuildingCustomization",
                                           "TaskSystemManager.AddDataInQueue",
                                           "MilkingAreaController.manualStart",
                                           "TrainManager.SetTextsOnPlay",
                                           // the player's stats
                                           "UpgradePlayerBooster.IsBoosterActive",
                                           "EagleBooster.IsBoosterActive",
                                           "PlayerController.speed",
                                           "StackHandler.maxPickAmount",
                                           "playerHerdControl.maxHeadCount"};
    // The list is never cleared between the two checks, so the expected value is the start calls
    // followed by the play calls.
    EXPECT_EQ(Skipped(), Concat({kStart, play}));
    EXPECT_EQ(DeepLinkManager::fromDeepLinkAction.count(), 1u) << "the hub listens for deep links";
    EXPECT_EQ(AudioTimes("PlayOneShot", "btn").size(), 1u) << "the button sound plays once at play start";
    Seconds(3);
    EXPECT_EQ(Skipped().size(), kStart.size() + play.size()) << "PlayGame runs once";
}

TEST_F(HubTest, FirstStartSendsSplashCompleteOnceAndMarksFirstTime) {
    LoadFarm();
    // Half a second lies after the hub's start and before play begins, which separates the splash
    // event from what PlayGame does.
    Seconds(0.5);
    EXPECT_EQ(DesignEvents("Splash Complete"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("SplashComplete"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("firstTIme"), 0) << "set by PlayGame, not before";
    Seconds(0.5);
    EXPECT_EQ(PlayerPrefs::GetInt("firstTIme"), 1);

    // The preferences outlive the scene, so the new hub finds SplashComplete already set and sends
    // no second event.
    w().LoadScene(1);  // a later start of the farm
    Seconds(2);
    EXPECT_TRUE(hub->inGame);
    EXPECT_EQ(DesignEvents("Splash Complete"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("firstTIme"), 1);
}

TEST_F(HubTest, LanguageFollowsTheSelectedLocale) {
    // Locale 1 comes first, so the pass with 0 has to change a stored 1 back and cannot succeed on
    // a default value.
    for (int locale : {1, 0}) {
        LocalizationSettings::Get().SetSelectedLocale(locale);
        LoadFarm();
        Frames(1);
        const int expected = locale == 0 ? 0 : 1;
        EXPECT_EQ(static_cast<int>(hub->gameValues->selectedLanguage), expected);
        EXPECT_EQ(PrefManager::selectedLanguage(), expected);
    }
}

// Two migrations are covered. Skins from reward rows the player has already passed are unlocked,
// and the old shared speed and herding levels move into the first character's own levels and are
// then zeroed.
TEST_F(HubTest, MigrationsOfOlderSavesRunOnce) {
    // Skins 64 HadiSkin2, 40 CowSkin1, 38 SHCamelSkin1, 62 HadiSkin1.
    SetText(
        GameManager::XpReward_DATA_JSON,
        R"([{"giveSkin":true,"skinName":64},{"giveSkin":true,"skinName":40},{"giveSkin":false,"skinName":38},)"
        R"({"coinReward":5},{"giveSkin":true,"skinName":62}])");
    saved().userSavedData.level = 4;  // rows 0 to 3 are below the saved level
    saved().upgradeSavedData.speedUp = 3;
    saved().upgradeSavedData.herdingUp = 1;
    // The character starts at speed 4 and the shared level adds 3. The sum of 7 is cut to the
    // limit of 5, while herding goes from 0 to 1 and never meets the limit.
    saved().upgradeSavedData.playerUpgrades[PlayerNames::hadi].speed = 4;

    LoadFarm();
    Frames(1);
    EXPECT_EQ(save->getUpgradeUnlockStatue(UpgradeID::HadiSkin2), 1);
    EXPECT_EQ(save->getUpgradeUnlockStatue(UpgradeID::CowSkin1), 0) << "not a migrated skin";
    EXPECT_EQ(save->getUpgradeUnlockStatue(UpgradeID::SHCamelSkin1), 0) << "row gives no skin";
    EXPECT_EQ(save->getUpgradeUnlockStatue(UpgradeID::HadiSkin1), 0) << "row at the saved level";
    EXPECT_EQ(save->GetPlayerSpeedUpgradeStatus(PlayerNames::hadi), 5) << "raised by 3, capped at 5";
    EXPECT_EQ(save->GetPlayerHerdingUpgradeStatus(PlayerNames::hadi), 1);
    EXPECT_EQ(save->GetPlayerStackingUpgradeStatus(PlayerNames::hadi), 0);
    EXPECT_EQ(save->speedUp(), 0);
    EXPECT_EQ(save->herdingUp(), 0);
    // The migrated records are on the device.
    UpgradeData storedLevels;
    UpgradeUnlockStatus storedUnlocks;
    // The stored text is parsed afresh, because the checks above read memory and would pass even
    // if the migration had never been saved.
    ASSERT_TRUE(GameSavedDataManager::ParseRecord("upgradeData", PrefManager::upgradeData(), storedLevels));
    ASSERT_TRUE(
        GameSavedDataManager::ParseRecord("upgradeUnlock", PrefManager::upgradeUnlock(), storedUnlocks));
    EXPECT_EQ(storedLevels.speedUp, 0);
    EXPECT_EQ(storedLevels.playerUpgrades[PlayerNames::hadi].speed, 5);
    EXPECT_EQ(storedUnlocks.upgradeUnlocked[UpgradeID::HadiSkin2], 1);
    EXPECT_EQ(save->GetPlayerSpeedUpgradeStatus(PlayerNames::hind), 0) << "only the first character";

    // A later start changes no level and no unlock.
    auto levels = [this] {
        std::vector<int> out;
        for (PlayerNames p : {PlayerNames::hadi, PlayerNames::hind})
            out.insert(out.end(),
                       {save->GetPlayerSpeedUpgradeStatus(p), save->GetPlayerStackingUpgradeStatus(p),
                        save->GetPlayerHerdingUpgradeStatus(p)});
        out.insert(out.end(), {save->speedUp(), save->capacityUp(), save->herdingUp()});
        return out;
    };
    // Speed already sits at its limit and could hide a second migration, but herding would go from
    // 1 to 2, so the whole set of levels is compared.
    const std::vector<int> levelsBefore = levels();
    // This is a copy of the map and not a reference, so it keeps the state from before the second
    // start.
    const std::map<UpgradeID, int> unlocksBefore = saved().upgradeUnlockData.upgradeUnlocked;
    w().LoadScene(1);
    Seconds(2);
    EXPECT_EQ(levels(), levelsBefore);
    EXPECT_EQ(saved().upgradeUnlockData.upgradeUnlocked, unlocksBefore);
}

TEST_F(HubTest, RemoteConfigurationPicksThePlayerUpgradeVariant) {
    SetText(
        GameManager::PlayerUpgrades_DATA_JSON,
        R"({"upgradesData1":[{"level":0,"stacking":11}],"upgradesData2":[{"level":0,"stacking":22},{"level":1}],)"
        R"("upgradesData3":[{"level":0,"stacking":33,"speed":0.5}]})");
    // The fallback cases tell something only while this default differs from 11, 22 and 33, so
    // keep the numbers in the text above distinct from it.
    const int ownFirstStacking = StatesData::PlayerDefaults().states.at(0).stacking;
    // The value is matched as text: "01" would equal 1 as a number, yet it selects nothing. Like
    // "4" and the empty value, it leaves the hub's own table in use.
    const struct {
        std::string value;
        int stacking;
    } cases[] = {{"1", 11},
                 {"2", 22},
                 {"3", 33},
                 {"4", ownFirstStacking},
                 {"", ownFirstStacking},
                 {"01", ownFirstStacking}};
    for (const auto& c : cases) {
        SCOPED_TRACE("variant '" + c.value + "'");
        // The variant is chosen while a hub starts, so the value is set first and each case loads
        // the farm again.
        RemoteConfigHandler::ValuePlayerUpgrades = c.value;
        LoadFarm();
        Frames(1);
        ASSERT_FALSE(hub->playerUpgradeData->states.empty());
        EXPECT_EQ(hub->playerUpgradeData->states[0].stacking, c.stacking);
    }
    RemoteConfigHandler::ValuePlayerUpgrades = "3";
    LoadFarm();
    Frames(1);
    EXPECT_FLOAT_EQ(hub->playerUpgradeData->states[0].speed, 0.5f);
    EXPECT_EQ(hub->playerUpgradeData->states[0].herding, 0) << "a missing member keeps the constructor value";
}

TEST_F(HubTest, BadOrMissingDataSetsGiveEmptyTablesAndALogLineAndTheFarmStillStarts) {
    // A variant has to be picked here. Without one the hub keeps its own upgrade table, and the
    // broken text would not leave the states empty.
    RemoteConfigHandler::ValuePlayerUpgrades = "1";
    SetText(GameManager::LEVELXP_DATA_JSON, "not json at all");
    SetText(GameManager::PlayerUpgrades_DATA_JSON, "{\"upgradesData1\": [");
    SetText(GameManager::XpReward_DATA_JSON, "[{\"coinReward\": 1},");
    // ByProducts left missing.
    saved().userSavedData.level = 3;
    LoadFarm();
    Seconds(1);
    EXPECT_TRUE(hub->XpRequired.xpData.empty());
    EXPECT_TRUE(hub->byProductData->data.empty());
    EXPECT_TRUE(hub->playerUpgradeData->states.empty());
    EXPECT_TRUE(hub->levelUpRewards->levelUpRewards.empty());
    // Each log line carries the key of its data set, so three unreadable texts and one missing
    // text can be told apart.
    for (const char* key : {GameManager::LEVELXP_DATA_JSON, GameManager::PlayerUpgrades_DATA_JSON,
                            GameManager::XpReward_DATA_JSON, GameManager::ByProducts_DATA_JSON})
        EXPECT_TRUE(Logged(key)) << key;
    EXPECT_TRUE(hub->inGame);
    // The saved level is 3 and the table has no rows, not even a last one to fall back to, so the
    // requirement is 0.
    EXPECT_EQ(hub->xpRquired, 0);
}

TEST_F(HubTest, ParsesTheTablesFromTheCachedTexts) {
    SetText(GameManager::LEVELXP_DATA_JSON,
            R"([{"level":0,"xp":50},{"level":7,"xp":80},{"level":2,"xp":120}])");
    SetText(
        GameManager::ByProducts_DATA_JSON,
        R"({"ListA":[{"type":17,"price":40},{"type":17,"price":99},{"type":2,"price":3}],"ListB":[{"type":1,"price":1}]})");
    saved().userSavedData.level = 1;
    LoadFarm();
    Seconds(1);
    // The saved level is used as a list index: level 1 picks the second row, 80. Index 9 lies past
    // the three rows and is brought back to the last one, 120.
    EXPECT_EQ(hub->xpRquired, 80) << "the row at list position 1, whatever its level member says";
    EXPECT_EQ(hub->calculateXpRequired(9), 120) << "past the table: its last row";
    EXPECT_EQ(hub->byProductData->PriceOf(ItemType::cheese), 40) << "first entry of the product";
    EXPECT_EQ(hub->byProductData->PriceOf(ItemType::wheat), 3);
    EXPECT_EQ(hub->byProductData->PriceOf(ItemType::coin), std::nullopt) << "ListB is not used";
    EXPECT_EQ(hub->byProductData->doubleList.ListB.size(), 1u);
}

TEST_F(HubTest, DeepLinkOpensTheSeedShopAtPlayStartAndLaterAndAnOldHubLeavesNoHandler) {
    using Assets::Brimvale::Scripts::UI::SeedsWindow;
    // The pointer is used again after the scene load at the end of the test, so this object has to
    // outlive that load.
    auto* links = w().CreateGameObject("DeepLinkManager")->AddComponent<DeepLinkManager>();
    links->fromDeepLink = true;  // the game was opened by a link
    sceneExtras = [](engine::World& world, GameManager&) {
        engine::GameObject* shop = world.CreateGameObject("SeedsWindow");
        shop->AddComponent<SeedsWindow>();
        // The window starts inactive, so finding it active later proves that the hub opened it.
        shop->SetActive(false);
    };
    LoadFarm();
    Seconds(1);
    auto* ui = hub->uiManager.get();
    EXPECT_TRUE(ui->CheckScreenActiveState<SeedsWindow>()) << "opened at play start";
    // The window is closed first. Otherwise the check after the raise would pass on the window
    // left open from play start.
    ui->CloseAllOpenWindows();
    DeepLinkManager::fromDeepLinkAction.Raise();  // a link accepted during play
    EXPECT_TRUE(ui->CheckScreenActiveState<SeedsWindow>());

    hub->gameObject().SetActive(false);
    EXPECT_EQ(DeepLinkManager::fromDeepLinkAction.count(), 0u);
    // Switching the object off removed the handler, and switching it on does not bring it back,
    // because the hub subscribes when play begins and that happens once.
    hub->gameObject().SetActive(true);
    EXPECT_EQ(DeepLinkManager::fromDeepLinkAction.count(), 0u);
    w().LoadScene(1);
    Seconds(1);
    EXPECT_EQ(DeepLinkManager::fromDeepLinkAction.count(), 1u) << "only the new hub's handler";
    w().Destroy(&links->gameObject());
}

TEST_F(HubTest, AreaUnlockAnalyticsEventsFollowTheAreaTable) {
    LoadFarm();
    Frames(1);
    // The number in an event name is one more than the areas of that kind already unlocked. Two
    // cow areas give Cow3, one two-humped area gives Double Hump2 and also Camel2, and no cabbage
    // area gives Cabbage1. The cheese machine's event has no number.
    for (mapArea a : {mapArea::cowArea1, mapArea::cowArea2, mapArea::dhCamelArea1})
        save->setAreaUnlockStatue(a);
    const struct {
        mapArea area;
        const char* event;
    } cases[] = {{mapArea::cowArea2, "Area Unlocked:Cow3"},
                 {mapArea::dhCamelArea1, "Area Unlocked:Double Hump2"},
                 {mapArea::shCamelArea3, "Area Unlocked:Camel2"},  // counts the two-humped areas too
                 {mapArea::cabbageArea2, "Area Unlocked:Cabbage1"},
                 {mapArea::cheeseMachineArea1, "Area Unlocked:CheeseFactory"}};
    for (const auto& c : cases) {
        hub->SendAreaUnlockAnalyticsEvent(c.area);
        EXPECT_EQ(GameAnalytics::journal().back().name, c.event);
    }
    // These two areas have no event of their own, so the journal must not grow at all.
    const size_t before = GameAnalytics::journal().size();
    hub->SendAreaUnlockAnalyticsEvent(mapArea::milkinArea);
    hub->SendAreaUnlockAnalyticsEvent(mapArea::OlivesArea1);
    EXPECT_EQ(GameAnalytics::journal().size(), before);
}

TEST_F(HubTest, CanvasesMatchHeightOnWideScreensAndRefitInTheFrameTheDeviceTurns) {
    engine::Screen::Get().SetResolution(1080, 1920);  // tall: 1.78
    LoadFarm();
    auto* scaler = w().CreateGameObject("Canvas")->AddComponent<engine::CanvasScaler>();
    // The scaler joins the list before the first frame, so the hub's first fit already includes
    // it.
    hub->canvasScaler.push_back(scaler);
    Frames(1);
    EXPECT_FALSE(hub->previousResolution);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0.0f);
    // The deciding value is the longer side over the shorter one: 2048 / 1536 is 1.33, below 1.5,
    // so height is matched. previousResolution holds the outcome of that comparison, and a single
    // frame has to be enough to notice the change.
    engine::Screen::Get().SetResolution(1536, 2048);  // 1.33, a tablet
    Frames(1);
    EXPECT_TRUE(hub->previousResolution);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 1.0f);
    engine::Screen::Get().SetResolution(1536, 2304);  // exactly 1.5 is not below it: width
    Frames(1);
    EXPECT_FALSE(hub->previousResolution);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0.0f);
}

TEST_F(HubTest, InstanceReadsEmptyOnceTheHubIsDestroyed) {
    LoadFarm();
    Frames(1);
    ASSERT_TRUE(GameManager::instance);
    w().Destroy(&hub->gameObject());
    // No frame runs between the destruction and this check, so the reference has to read empty at
    // once.
    EXPECT_FALSE(GameManager::instance);
}

TEST_F(HubTest, MissingManagersAreSkippedWithOneErrorLineEachAndPlayStillBegins) {
    LoadFarm();  // no managers at all
    Seconds(1);
    EXPECT_TRUE(hub->inGame);
    // Zero experience changes no total, yet each call still reaches the missing BuyManager. Three
    // calls therefore give three chances to log.
    for (int i = 0; i < 3; ++i) hub->GivePlayerXP(0, true);
    int errors = 0;
    for (const auto& line : engine::Debug::captured())
        errors += line.level == engine::LogLevel::Error &&
                  line.text.find("BuyManager.CheckNextUnlockables") != std::string::npos;
    EXPECT_EQ(errors, 1) << "one line per hub, however often the call is made";

    w().LoadScene(1);  // a new hub says it again
    Seconds(1);
    hub->GivePlayerXP(0, true);
    // The captured log is not cleared, so the total of 2 is the first hub's line and one from the
    // new hub.
    errors = 0;
    for (const auto& line : engine::Debug::captured())
        errors += line.text.find("BuyManager.CheckNextUnlockables") != std::string::npos;
    EXPECT_EQ(errors, 2);
}

}  // namespace

TEST(GameManagerCountdown, TwoDigitFieldsAndOddSpansReadAsBefore) {
    // Each field is padded to two characters and a sign counts as one of them, so -5 seconds
    // prints as "-5". Every field carries its own sign, as in "-1:-30:00". Whole days are dropped
    // and not turned into hours: 2 days and 3 hours read as 03.
    const struct {
        engine::TimeSpan span;
        const char* text;
    } cases[] = {
        {engine::TimeSpan(0, 0, 0, 0), "00:00:00"},
        {engine::TimeSpan(0, 11, 59, 7), "11:59:07"},
        {engine::TimeSpan(0, 23, 5, 59), "23:05:59"},
        {engine::TimeSpan(2, 3, 4, 5), "03:04:05"},  // days are not shown
        {engine::TimeSpan(0, 0, 0, -5), "00:00:-5"},
        {engine::TimeSpan(0, -1, -30, 0), "-1:-30:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(GameManager::FormatCountdown(c.span), c.text) << c.text;
}
