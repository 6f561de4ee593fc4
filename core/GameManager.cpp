/*
 * Brings the farm scene from loaded save to running play and then drives its per-frame work. Awake
 * turns the JSON texts cached in PlayerPrefs into balance tables, publishes the instance and
 * migrates unlocks; Start readies the early managers and schedules PlayGame, which starts the
 * farm's subsystems one after another. PlayGame sets inGame, and until then UpdateTimers leaves
 * out the gift, spin and store countdowns. Scene references go through Need, so an absent manager
 * costs one log line and its own step while the rest of the sequence goes on. The save manager may
 * be absent too, so its users test for null.
 */
#include "core/GameManager.h"

#include <algorithm>
#include <set>

#include "animals/ChickenAreaController.h"
#include "animals/FeedingManager.h"
#include "animals/HuntingAreaController.h"
#include "animals/MilkingAreaController.h"
#include "animals/ProcessAreaController.h"
#include "backend/CommercialAd.h"
#include "backend/DeepLinkManager.h"
#include "backend/InGameReview.h"
#include "backend/RemoteConfigHandler.h"
#include "backend/RosEvents.h"
#include "core/AchievementManager.h"
#include "core/BalanceJson.h"
#include "core/Booster.h"
#include "core/GameAnalytics.h"
#include "core/GameSavedDataManager.h"
#include "core/LocalizationSettings.h"
#include "core/Logger.h"
#include "core/MissionManager.h"
#include "core/PrefManager.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "farm/CropSaver.h"
#include "farm/StackHandler.h"
#include "goals/DailyRewards.h"
#include "goals/TaskSystemManager.h"
#include "goals/TutorialManager.h"
#include "helpers/HelperManager.h"
#include "trade/BuyManager.h"
#include "trade/PlayerUpgradeManager.h"
#include "trade/SeedsWindow.h"
#include "trade/TrainManager.h"
#include "trade/UpgradeManager.h"

engine::Ref<GameManager> GameManager::instance;

namespace {

using balance_json::Get;
using balance_json::Json;
using engine::PlayerPrefs;

// Game seconds between two checks of the multiplier boosters' ends.
constexpr double kMultiplierBoosterCheckSeconds = 60;

// insert reports in second whether the text was new, so a repeated warning is dropped. The set is
// static and outlives a scene reload, unlike reportedMissing_, which belongs to one hub.
void SayOnce(const std::string& text) {
    static std::set<std::string> said;
    if (said.insert(text).second) engine::Debug::LogWarning(text);
}

// The scene field wins over the static SM handle. The result is null when both are empty, so
// callers test it and call ReportMissing themselves, because Need checks a single reference.
SoundManager* Sound(const engine::Ref<SoundManager>& field) {
    if (SoundManager* s = field.get()) return s;
    return SoundManager::SM.get();
}

// The casts keep the fraction that integer division would drop. A 1536 x 2048 portrait screen
// gives 2048 / 1536 = 1.33 and counts as wide; 1080 x 1920 gives 1.78 and does not. Exactly 1.5 is
// not wide.
bool WideScreen() {
    const engine::Screen& screen = engine::Screen::Get();
    return static_cast<float>(screen.height()) / static_cast<float>(screen.width()) < 1.5f;
}

void ReadXpRow(const Json& j, GameManager::XpData& r) {
    Get(j, "level", r.level);
    Get(j, "xp", r.xp);
}

}  // namespace

// --- creation and start ---

void GameManager::ReportMissing(const char* call) {
    // Matches by text, not by call site: PlayGame and waitForTutorial both pass
    // "TutorialManager.StartTutorial", so a missing tutorial manager is logged under that text
    // once for the two of them.
    if (std::find(reportedMissing_.begin(), reportedMissing_.end(), call) != reportedMissing_.end()) return;
    reportedMissing_.emplace_back(call);
    engine::Debug::LogError(std::string("GameManager: ") + call + " skipped: this scene does not have it");
}

// The order matters. The tables are filled before instance is set and before UIManager.Init runs,
// so code reached from Init can find the hub with its data in place.
void GameManager::Awake() {
    // Cleared before parsing, so a cached text that does not parse leaves an empty table, for
    // which calculateXpRequired answers 0.
    XpRequired.xpData.clear();
    if (auto doc = balance_json::Parse(PlayerPrefs::GetString(LEVELXP_DATA_JSON), LEVELXP_DATA_JSON))
        XpRequired.xpData = balance_json::List<XpData>(*doc, ReadXpRow);

    // The by-product asset is shared, so its lists are emptied first and rows from an earlier load
    // cannot mix with the new ones.
    byProductData->doubleList = {};
    if (auto doc = balance_json::Parse(PlayerPrefs::GetString(ByProducts_DATA_JSON), ByProducts_DATA_JSON))
        ByProductDetails::ByProductDataDoubleList::Read(*doc, byProductData->doubleList);
    // ListA is the list put to use, with no remote choice as there is for the player upgrades.
    // This has to follow the read above, since it copies what was just parsed.
    byProductData->data = byProductData->doubleList.ListA;

    LoadPlayerUpgradesData();
    LoadXpRewardsData();
    CommercialAds = GetComponent<CommercialAd>();
    instance = this;
    if (auto* ui = Need(uiManager, "UIManager.Init")) ui->Init();
    // Walks the level-up reward rows, so it has to come after LoadXpRewardsData; with an empty
    // list it would unlock nothing.
    UnlockingMigrationForOldUser();
}

void GameManager::Start() {
    // Runs ahead of PlayGame, so the old upgrade counters are already moved to the character when
    // setStatValues computes the stats.
    PlayerUpgradesMigration();
    gameObject().world().set_targetFrameRate(60);

    // Any locale code other than exactly "en" selects Arabic, stored as 1 in the preferences;
    // English is stored as 0.
    const bool english = LocalizationSettings::Get().SelectedLocale().code == "en";
    gameValues->selectedLanguage = english ? GameValues::Languages::english : GameValues::Languages::arabic;
    PrefManager::set_selectedLanguage(english ? 0 : 1);

    if (MissionManager* missions = Need(MissionManager::instance, "MissionManager.Init"))
        missions->Init(uiManager.get());
    if (SoundManager* sound = Sound(soundManager))
        sound->manualStart();
    else
        ReportMissing("SoundManager.manualStart");
    if (DailyRewards* rewards = Need(dailyRewards, "DailyRewards.CheckDailyReward"))
        rewards->CheckDailyReward();
    checkforWideDisplay();
    if (AchievementManager* achievements =
            Need(AchievementManager::instance, "AchievementManager.ManualStart"))
        achievements->ManualStart();
    if (RosEvents* events = RosEvents::Instance())
        events->ManualStart();
    else
        ReportMissing("RosEvents.ManualStart");

    // The flag is kept in PlayerPrefs, so the event is logged at the first start and skipped on
    // later ones for as long as the preference survives.
    if (PlayerPrefs::GetInt("SplashComplete", 0) != 1) {
        PlayerPrefs::SetInt("SplashComplete", 1);
        Logger::LogDesignEvent("Splash Complete");
    }
    StartRoutine(waitToLoadGame());
}

engine::Routine GameManager::waitToLoadGame() {
    co_await engine::WaitSeconds(0.8);
    PlayGame();
}

engine::Routine GameManager::waitForTutorial() {
    co_await engine::WaitSeconds(1.0);
    if (TutorialManager* tutorial = Need(tutorialManager, "TutorialManager.StartTutorial"))
        tutorial->StartTutorial();
}

// Starts play in a fixed order. Without a save manager it still runs: the level counts as 0, the
// speed popup stays closed and the tutorial starts as for a new player.
void GameManager::PlayGame() {
    GameSavedDataManager* saves = GameSavedDataManager::Get("GameManager");
    xpRquired = calculateXpRequired(saves ? saves->level() : 0);
    // The key's unusual capitals are part of the stored name; another spelling would read as a
    // preference that was not set yet.
    if (PlayerPrefs::GetInt("firstTIme", 0) != 1) PlayerPrefs::SetInt("firstTIme", 1);
    if (auto* hunting = Need(huntingAreaController, "HuntingAreaController.ManualStart"))
        hunting->ManualStart();
    if (SoundManager* sound = Sound(soundManager))
        sound->btnSound();
    else
        ReportMissing("SoundManager.btnSound");
    if (BuyManager* buying = Need(buyManager, "BuyManager.ManualStart")) buying->ManualStart();
    if (UpgradeManager* upgrades = Need(upgradeManager, "UpgradeManager.manualStart"))
        upgrades->manualStart();
    if (FeedingManager* troughs = Need(feedingManager, "FeedingManager.manualStart")) troughs->manualStart();
    if (CropSaver* crops = Need(cropSaver, "CropSaver.manualStart")) crops->manualStart();
    if (auto* chickens = Need(newChickenController, "ChickenAreaController.ManualStart"))
        chickens->ManualStart();
    updateTexts();
    SetHelperStates();
    // From the next Update on, UpdateTimers goes past its inGame test, by which time the managers
    // above have been started.
    inGame = true;
    // Stamps the first gift cycle, or renews one that ran out while the game was closed, without
    // waiting for the next frame.
    setUpFreeRvCoinGem();
    if (saves && saves->tutorialCompleted() == 1)
        if (auto* player = Need(playerUpgradeManager, "PlayerUpgradeManager.openSpeedPopUp"))
            player->openSpeedPopUp();
    ActivateProcessors();
    // Reads the played count before a tutorial can start. The second read further down therefore
    // may see a different value within the same call.
    if (!saves || saves->TutorialsPlayedCount() == 0)
        if (TutorialManager* tutorial = Need(tutorialManager, "TutorialManager.StartTutorial"))
            tutorial->StartTutorial();
    if (inventoryBuildingCustomization.HasSubscribers()) inventoryBuildingCustomization.Raise();
    if (TaskSystemManager* tasks = Need(TaskSystemManager::instance, "TaskSystemManager.AddDataInQueue"))
        tasks->AddDataInQueue();
    if (auto* milking = Need(milkingAreaController, "MilkingAreaController.manualStart"))
        milking->manualStart();
    // Restores the stacks in list order. Empty entries share one call text, so several of them
    // still give a single log line.
    for (const engine::Ref<StackHandler>& stack : stackstoSave)
        if (StackHandler* s = Need(stack, "StackHandler.CheckOnInitiation")) s->CheckOnInitiation();
    // The trains restore after the wagons hold their saved counts.
    if (TrainManager* trains = Need(trainManager, "TrainManager.SetTextsOnPlay")) trains->SetTextsOnPlay();
    setStatValues();
    // The callback captures this, so the token is kept and OnDisable uses it to leave the event
    // before the hub goes away.
    deepLinkToken_ = DeepLinkManager::fromDeepLinkAction.Add(this, [this] { OpenSeedsWindow(); });
    deepLinkJoined_ = true;
    // Covers a link that was opened before the subscription above existed; its event has already
    // been raised, and the flag is what remains of it.
    if (DeepLinkManager* links = DeepLinkManager::Instance())
        if (links->fromDeepLink) OpenSeedsWindow();
    // Read again: a first tutorial step started above counts itself as played.
    if (saves && saves->TutorialsPlayedCount() != 0) {
        TutorialManager* tutorial = Need(tutorialManager, "TutorialManager.currentTutorial");
        // A returning player, say with 3 tutorials played, skipped the start above and gets it
        // here after a second, unless a tutorial is already current. One that was just started is
        // not started again.
        if (!tutorial || !tutorial->currentTutorial) StartRoutine(waitForTutorial());
    }
    TurnPlayerRewardedBoosterOff();
    StartRoutine(CheckMultiplierBoosters());
}

// The check stands before the wait, so boosters that ended while the game was closed are handled
// at play start and not a minute later. The loop has no exit of its own, so start it once per hub.
engine::Routine GameManager::CheckMultiplierBoosters() {
    for (;;) {
        Booster::ProcessSaved();
        co_await engine::WaitSeconds(kMultiplierBoosterCheckSeconds);
    }
}

// The hub can be disabled before PlayGame has subscribed, in the 0.8 s after Start; the flag then
// prevents removal with a token that was not handed out. Clearing it makes a second disable do
// nothing.
void GameManager::OnDisable() {
    if (deepLinkJoined_) {
        DeepLinkManager::fromDeepLinkAction.Remove(deepLinkToken_);
        deepLinkJoined_ = false;
    }
}

void GameManager::OpenSeedsWindow() {
    if (auto* ui = Need(uiManager, "UIManager.OpenWindow(SeedsWindow)"))
        ui->OpenWindow<Assets::Brimvale::Scripts::UI::SeedsWindow>();
}

// --- tables ---

void GameManager::LoadPlayerUpgradesData() {
    // The three tables are read into a local first, and just the chosen one is copied into the
    // shared asset.
    PlayerUpgradeData parsed;
    if (auto doc =
            balance_json::Parse(PlayerPrefs::GetString(PlayerUpgrades_DATA_JSON), PlayerUpgrades_DATA_JSON)) {
        using Row = StatesData::stateValues;
        parsed.upgradesData1 = balance_json::ListMember<Row>(*doc, "upgradesData1", Row::Read);
        parsed.upgradesData2 = balance_json::ListMember<Row>(*doc, "upgradesData2", Row::Read);
        parsed.upgradesData3 = balance_json::ListMember<Row>(*doc, "upgradesData3", Row::Read);
    }
    // The variant is compared as text. A value other than "1", "2" or "3" leaves the asset's
    // present states alone, which start out as StatesData::PlayerDefaults.
    const std::string& variant = RemoteConfigHandler::ValuePlayerUpgrades;
    if (variant == "1")
        playerUpgradeData->states = parsed.upgradesData1;
    else if (variant == "2")
        playerUpgradeData->states = parsed.upgradesData2;
    else if (variant == "3")
        playerUpgradeData->states = parsed.upgradesData3;
}

void GameManager::LoadXpRewardsData() {
    // Without this, a failed parse would keep the shared asset's old rows, and the unlock
    // migration in Awake would act on them.
    levelUpRewards->levelUpRewards.clear();
    if (auto doc = balance_json::Parse(PlayerPrefs::GetString(XpReward_DATA_JSON), XpReward_DATA_JSON))
        levelUpRewards->levelUpRewards = balance_json::List<LevelUpReward>(*doc, LevelUpReward::Read);
}

// --- migrations of older saves ---

void GameManager::UnlockingMigrationForOldUser() {
    GameSavedDataManager* saves = GameSavedDataManager::Get("GameManager");
    if (!saves) return;
    const int level = saves->level();
    const auto& rows = levelUpRewards->levelUpRewards;
    // Rows count by position, not by a level field: a saved level of 3 covers rows 0, 1 and 2. The
    // size test comes first, so a level beyond the table stops at its last row.
    for (size_t i = 0; i < rows.size() && static_cast<int>(i) < level; ++i) {
        if (!rows[i].giveSkin) continue;
        // Limits the migration to the skins listed here. A reward row with another skin is passed
        // over, so a new skin that older saves should receive needs its own case.
        switch (rows[i].skinName) {
            case UpgradeID::SHCamelSkin1:
            case UpgradeID::ChickenSkin1:
            case UpgradeID::HadiSkin1:
            case UpgradeID::HadiSkin2:
            case UpgradeID::HindSkin1:
            case UpgradeID::HindSkin2:
            case UpgradeID::GoatSkin1:
            case UpgradeID::fenceVisual1:
                saves->setUpgradeUnlockStatue(rows[i].skinName);
                break;
            default:
                break;
        }
    }
}

// Moves three old shared counters to the character hadi. It runs at each start, and the tests for
// a value above 0 make it do its work once.
void GameManager::PlayerUpgradesMigration() {
    GameSavedDataManager* saves = GameSavedDataManager::Get("GameManager");
    if (!saves) return;
    // The setter takes a change: an old level of 3 is first given to hadi, then 3 + -3 leaves 0,
    // so the next start finds nothing to move. Copying has to come before clearing.
    if (const int old = saves->speedUp(); old > 0) {
        saves->SetPlayerSpeedUpgradeStatus(PlayerNames::hadi, old);
        saves->set_speedUp(-old);
    }
    if (const int old = saves->capacityUp(); old > 0) {
        saves->SetPlayerStackingUpgradeStatus(PlayerNames::hadi, old);
        saves->set_capacityUp(-old);
    }
    if (const int old = saves->herdingUp(); old > 0) {
        saves->SetPlayerHerdingUpgradeStatus(PlayerNames::hadi, old);
        saves->set_herdingUp(-old);
    }
}

void GameManager::checkforWideDisplay() {
    const bool wide = WideScreen();
    for (const engine::Ref<engine::CanvasScaler>& scaler : canvasScaler)
        if (engine::CanvasScaler* s = scaler.get()) s->set_matchWidthOrHeight(wide ? 1.0f : 0.0f);
    // Remembers the fit just applied. Update compares against it, so the canvases are touched
    // again when the screen crosses the 1.5 ratio and not in each frame.
    previousResolution = wide;
}

bool GameManager::IsRunningOnIPad() const {
    return WideScreen();
}

void GameManager::Update() {
    // A turned device refits the canvases in the frame it turned.
    if (WideScreen() != previousResolution) checkforWideDisplay();
    UpdateTimers();
}

// --- services ---

void GameManager::ActivateProcessors() {
    for (const engine::Ref<ProcessAreaController>& area : AreaProcessors)
        if (ProcessAreaController* a = Need(area, "ProcessAreaController.manualStart"))
            if (a->isOperatable()) a->manualStart();
}

void GameManager::InitializeCommercialADS() {
    if (CommercialAd* ad = Need(CommercialAds, "CommercialAd.Init")) ad->Init();
}

void GameManager::ReloadGame() {
    gameObject().world().LoadScene(0);
}

// Hides the popup and does nothing else: no scene is reloaded and no connection is tested.
// ReloadGame is the method that loads a scene.
void GameManager::RestartGameOnNoInternet() {
    if (engine::GameObject* panel = NoInternetPopUp.get()) panel->SetActive(false);
}

void GameManager::RateUsFunc() {
    if (engine::GameObject* panel = RateUsPanel.get()) panel->SetActive(false);
    // Records that the button was used, not that a rating was given.
    PlayerPrefs::SetInt("UserRated", 1);
    SayOnce("GameManager: opening " + storePageAddress + applicationIdentifier +
            " needs the URL opener, which is not in this build yet");
}

void GameManager::activateRateUsWithDelay() {
    // Invoke finds the method by its name, so it is registered first, and the test keeps a second
    // call from registering it twice.
    if (!HasMethod("rateUsEvent")) RegisterMethod("rateUsEvent", [this] { rateUsEvent(); });
    Invoke("rateUsEvent", 9.0f);
}

void GameManager::rateUsEvent() {
    if (InGameReview* review = Need(rateUs, "InGameReview.ShowInGameRateUs")) review->ShowInGameRateUs();
}

// Builds the event from the animal kind and the count GameValues holds at the time of the call.
// With camelAreaUnlocked() at 3, any camel area gives "Area Unlocked:Camel3"; the id itself does
// not choose the number.
void GameManager::SendAreaUnlockAnalyticsEvent(mapArea areaId) {
    const int a = static_cast<int>(areaId);
    // Relies on the enum keeping each kind's areas side by side and in order. A value inserted
    // between a first and last area would be reported as that kind.
    auto in = [a](mapArea first, mapArea last) {
        return a >= static_cast<int>(first) && a <= static_cast<int>(last);
    };
    const GameValues& v = *gameValues;
    std::string event;
    if (in(mapArea::shCamelArea1, mapArea::shCamelArea5))
        event = "Area Unlocked:Camel" + std::to_string(v.camelAreaUnlocked());
    else if (in(mapArea::goatsArea1, mapArea::goatsArea3))
        event = "Area Unlocked:Goat" + std::to_string(v.goatAreaUnlocked());
    else if (in(mapArea::dhCamelArea1, mapArea::dhCamelArea3))
        event = "Area Unlocked:Double Hump" + std::to_string(v.camelDHAreaUnlocked());
    else if (in(mapArea::chickenArea1, mapArea::chickenArea4))
        event = "Area Unlocked:Chicken" + std::to_string(v.chickenAreaUnlocked());
    else if (in(mapArea::cowArea1, mapArea::cowArea3))
        event = "Area Unlocked:Cow" + std::to_string(v.cowAreaUnlocked());
    else if (in(mapArea::sheepArea1, mapArea::sheepArea4))
        event = "Area Unlocked:Sheep" + std::to_string(v.sheepAreaUnlocked());
    else if (in(mapArea::ostrichArea1, mapArea::ostrichArea4))
        event = "Area Unlocked:Ostrich" + std::to_string(v.ostrichAreaUnlocked());
    else if (areaId == mapArea::cabbageArea1 || areaId == mapArea::cabbageArea2)
        event = "Area Unlocked:Cabbage1";
    else if (areaId == mapArea::waterMelonArea1)
        event = "Area Unlocked:WaterMelon1";
    else if (areaId == mapArea::datesArea1)
        event = "Area Unlocked:DatesArea1";
    else if (areaId == mapArea::cheeseMachineArea1)
        event = "Area Unlocked:CheeseFactory";
    // Areas that match no branch leave the text empty and send nothing.
    if (!event.empty()) Logger::LogDesignEvent(event);
}

void GameManager::PassDesignEvent(const std::string& message) {
    GameAnalytics::NewDesignEvent(message);
}

engine::Routine GameManager::wait() {
    co_await engine::WaitSeconds(45.0);
}

// --- timers ---

