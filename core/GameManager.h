#pragma once
// The farm scene's hub, one per farm scene, reached as GameManager::instance (a checked handle:
// it reads empty once the hub is destroyed). It holds the managers, data assets and scene points
// of every subsystem, parses the balance tables when it is created, and runs the fixed start-up
// order: the first managers when it starts, the rest in PlayGame 0.8 s later.
//
// The hub calls the managers through the fields below, which the folders' farm-scene builders
// set, or through their own static instances. A reference the scene lacks is skipped with one
// error line per hub.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/AreaValues.h"
#include "core/ByProductDetails.h"
#include "core/GameValues.h"
#include "core/LevelUpRewards.h"
#include "core/RewardChange.h"
#include "core/StatesData.h"
#include "core/mapArea.h"
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class CanvasScaler;
class GameObject;
class Image;
class Joystick;
class Text;
class Transform;
}  // namespace engine
namespace Assets::Brimvale::Scripts::UI {
class UIManager;
}  // namespace Assets::Brimvale::Scripts::UI

class AutoHerdTracker;
class BackendAccountLinking;
class BuyManager;
class ChickenAreaController;
class CommercialAd;
class CropSaver;
class CustomerHandler;
class DailyRewards;
class EagleBooster;
class FeedingManager;
class FreeCoinsBooster;
class FreeGems;
class HelperManager;
class HelperUpgradeManager;
class HuntingAreaController;
class InGameReview;
class ItemManager;
class MilkBooster;
class MilkingAreaController;
class MissionManager;
class OstrichEggBooster;
class PlayerController;
class PlayerUpgradeManager;
class PoolManager;
class ProcessAreaController;
class SeasonPassContent;
class SheepAreaController;
class SoundManager;
class SpinController;
class StackHandler;
class StoreManager;
class TrainManager;
class TreeController;
class TutorialManager;
class UpgradeHelperBooster;
class UpgradeManager;
class UpgradePlayerBooster;
class WoolBooster;
class herdTracker;
class playerHerdControl;

class GameManager : public engine::Component {
public:
    // --- remote data set names (title key, version key, cached JSON key) ---
    static constexpr const char* LEADERBOARD_ID = "GlobalLeaderboard";
    static constexpr const char* PLAYER_XP = "PlayerXp";
    static constexpr const char* LEVELXP_DATA_TITLE_KEY = "LevelXpV1";
    static constexpr const char* LEVELXP_DATA_VERSION = "LevelXPDataVersionV1";
    static constexpr const char* LEVELXP_DATA_JSON = "LevelXPDataJson";
    static constexpr const char* PlayerUpgrades_DATA_TITLE_KEY = "PlayerUpgradesV1";
    static constexpr const char* PlayerUpgrades_DATA_VERSION = "PlayerUpgradesDataVersionV1";
    static constexpr const char* PlayerUpgrades_DATA_JSON = "PlayerUpgradesDataJson";
    static constexpr const char* ByProducts_DATA_TITLE_KEY = "ByProductsDataV3";
    static constexpr const char* ByProducts_DATA_VERSION = "ByProductsDataVersionV3";
    static constexpr const char* ByProducts_DATA_JSON = "ByProductsUpgradesDataJsonV3";
    static constexpr const char* XpReward_DATA_TITLE_KEY = "LevelUpRewardsDataV2";
    static constexpr const char* XpReward_DATA_VERSION = "LevelUpRewardsDataVersionV2";
    static constexpr const char* XpReward_DATA_JSON = "LevelUpRewardsDataJson";

    // One row of the experience table; xp is the experience that finishes a level.
    struct XpData {
        int level = 0;
        int xp = 0;
    };
    // Indexed by list position: the requirement for level L is the row at position L.
    struct XpClass {
        std::vector<XpData> xpData;
    };
    // Three alternative player-upgrade tables; the remote configuration picks one.
    struct PlayerUpgradeData {
        std::vector<StatesData::stateValues> upgradesData1, upgradesData2, upgradesData3;
    };

    static engine::Ref<GameManager> instance;

    // --- customisation events; listener components join while active ---
    static inline engine::Event<> playerCostumization;
    static inline engine::Event<> AnimalCostumization;
    // Fence index and the look prefab of its fence, gate post or gate.
    static inline engine::Event<int, const std::string&> fencesCustomization;
    static inline engine::Event<int, const std::string&> pillarCustomization;
    static inline engine::Event<int, const std::string&> gatesCustomization;
    static inline engine::Event<int> treeCustomization;                         // tree index
    static inline engine::Event<> inventoryBuildingCustomization;

    // --- managers and controllers (scene settings) ---
    engine::Ref<PlayerController> playerController;
    engine::Ref<playerHerdControl> playerHerdController;
    engine::Ref<StackHandler> playerStackController;
    engine::Ref<SeasonPassContent> seasonPassManager;
    engine::Ref<HuntingAreaController> huntingAreaController;
    engine::Ref<UpgradePlayerBooster> playerBoosterManager;
    engine::Ref<EagleBooster> playerBoosterEagleManager;
    engine::Ref<UpgradeHelperBooster> helperBoosterManager;
    engine::Ref<MilkBooster> milkBoosterManager;
    engine::Ref<WoolBooster> woolBoosterManager;
    engine::Ref<OstrichEggBooster> ostrichEggBoosterManager;
    engine::Ref<InGameReview> rateUs;
    engine::Ref<SpinController> spinWheelManager;
    engine::Ref<MissionManager> missionsManager;
    engine::Ref<ChickenAreaController> newChickenController;
    engine::Ref<ProcessAreaController> ostrichAreaController;
    engine::Ref<SheepAreaController> SheeringAreaController;
    engine::Ref<MilkingAreaController> milkingAreaController;
    engine::Ref<FeedingManager> feedingManager;
    engine::Ref<herdTracker> herdManager;
    engine::Ref<AutoHerdTracker> autoHerdManager;
    engine::Ref<CropSaver> cropSaver;
    engine::Ref<PoolManager> poolManager;
    engine::Ref<ItemManager> itemManager;
    engine::Ref<BuyManager> buyManager;
    engine::Ref<Assets::Brimvale::Scripts::UI::UIManager> uiManager;
    engine::Ref<StoreManager> storeManager;
    engine::Ref<TutorialManager> tutorialManager;
    engine::Ref<PlayerUpgradeManager> playerUpgradeManager;
    engine::Ref<HelperUpgradeManager> helperUpgradeManager;
    engine::Ref<UpgradeManager> upgradeManager;
    engine::Ref<HelperManager> helperManager;
    engine::Ref<DailyRewards> dailyRewards;
    engine::Ref<SoundManager> soundManager;
    engine::Ref<BackendAccountLinking> backendCanvasHandle;
    engine::Ref<CommercialAd> CommercialAds;  // taken from the hub's own object when it is created
    engine::Ref<FreeCoinsBooster> freeCoinsBooster;
    engine::Ref<FreeGems> freeGemBooster;
    engine::Ref<CustomerHandler> customerHandler1, customerHandler2;
    engine::Ref<TrainManager> trainManager;
    std::vector<engine::Ref<TreeController>> dateTrees;
    std::vector<engine::Ref<ProcessAreaController>> AreaProcessors;  // started at play start, in order
    std::vector<engine::Ref<StackHandler>> stackstoSave;             // saved counts restored at play start

    // --- data tables (shared assets) ---
    std::shared_ptr<GameValues> gameValues = std::make_shared<GameValues>();
    std::shared_ptr<ByProductDetails> byProductData = std::make_shared<ByProductDetails>();
    std::shared_ptr<StatesData> playerUpgradeData =
        std::make_shared<StatesData>(StatesData::PlayerDefaults());
    std::shared_ptr<LevelUpRewards> levelUpRewards = std::make_shared<LevelUpRewards>();
    XpClass XpRequired;
    int xpRquired = 0;                       // experience that finishes the current level
    std::shared_ptr<AreaValues> areaValyes = std::make_shared<AreaValues>();  // held; nothing reads it

    // --- interface elements of the HUD texts and countdowns ---
    std::vector<engine::Ref<engine::Text>> coinText, gemText, seedsText;
    engine::Ref<engine::Text> LevelText;
    std::vector<engine::Ref<engine::Image>> fillerImageXP;
    std::vector<engine::Ref<engine::CanvasScaler>> canvasScaler;
    engine::Ref<engine::Text> specialEndsInTimer, freeRvTimer, freeRVPopupTimer, spinTimer, gemsTimer,
        CoinsTimer;

    // --- timer state of the HUD and store countdowns ---
    engine::DateTime oldfreedate, oldRvTime, oldSpinTime, oldCoinsTime, oldGemsTime;
    engine::TimeSpan currentTime, currentRvTime, currentSpinTime, currentGemsTime, currentCoinsTime;
    float freeRewardDelay = 6;        // hours
    bool previousResolution = false;  // true while the tall-screen fit is applied
    engine::Ref<engine::GameObject> store, freeGems, timeGems, claimGreyGems, claimGreenGems, freeCoins,
        timeCoins, claimGreyCoins, claimGreenCoins, freeRvPopUp, RateUsPanel, NoInternetPopUp;

    // --- scene points and objects other subsystems read through the hub ---
    engine::Ref<engine::Transform> PlayerprofilePoint, spinWheelPoint, trainsTransform, trainsTransform2,
        targetTree;
    bool olivesRaking = false;
    engine::Ref<engine::GameObject> joyStick, joystickBackground;
    engine::Ref<engine::Joystick> joystickNew;
    bool joyStickMoved = false;
    engine::Vector2 move;
    engine::Ref<engine::GameObject> levelUpAnimation, gameXpTrainAnim, freeSpin, newUpdateAnimal;
    std::vector<std::string> dailyRewardSprites;  // sprite ids
    // The kinds the reward popups show; the popup filled last decides what the next one shows.
    std::vector<RewardChange> rewardUpdateList;
    engine::DateTime expireTime;
    float notifyTimer = 0;

    // False until PlayGame; never reset.
    bool inGame = false;

    // The store page opened by RateUsFunc, followed by the application identifier.
    static inline std::string storePageAddress = "https://play.google.com/store/apps/details?id=";
    static inline std::string applicationIdentifier = "com.brimvale.farm";

    // --- start-up ---
    void PlayGame();
    engine::Routine waitToLoadGame();   // 0.8 s, then PlayGame
    engine::Routine waitForTutorial();  // 1 s, then TutorialManager.StartTutorial
    void LoadPlayerUpgradesData();
    void LoadXpRewardsData();
    void UnlockingMigrationForOldUser();
    void PlayerUpgradesMigration();
    // Canvases match height (1) while the screen's height / width is below 1.5, else width (0).
    void checkforWideDisplay();
    bool IsRunningOnIPad() const;  // height / width below 1.5

    // --- services ---
    void ActivateProcessors();
    void InitializeCommercialADS();
    void ReloadGame();
    void RestartGameOnNoInternet();
    void RateUsFunc();
    void activateRateUsWithDelay();  // rateUsEvent by name, 9 s later
    void rateUsEvent();
    void SendAreaUnlockAnalyticsEvent(mapArea areaId);
    void PassDesignEvent(const std::string& message);
    void PassProgressionEvent(const std::string&) {}
    void PassDesignEventCheckGameState(const std::string&) {}
    void PassProgressionEventCheckGameState(const std::string&) {}
    void RewardClaimWithSkipIts(int) {}
    engine::Routine wait();  // 45 s, nothing else

    // --- timers (their own issue builds these) ---
    void setUpFreeRvCoinGem();

    // ======== experience, levels and player stats (GameManagerXp.cpp) ========
    // Balances, seeds, level and experience come from the save manager; the player's upgrade
    // levels are always the first character's (hadi), whatever character shows.
    //
    // HUD refresh: the level text, the coin, gem and seed texts and the experience bars.
    void updateTexts();
    // Display text of a count: "999", "1K", "1.3K", "1000K", "1M" (one optional decimal, half away
    // from zero, the game's one number format).
    static std::string FormatNumber(double number);
    // Experience that finishes level. Past the table's end the last row's, with a log line; 0 for
    // an empty table.
    int calculateXpRequired(int level) const;
    // Awards xp experience: at most one level-up per call, the carry-over kept as experience.
    // isGameEffect true leaves the experience fly effect to the caller. 0 or less saves nothing.
    void GivePlayerXP(int xp, bool isGameEffect);
    // Tweens every experience bar to XpFillRatio in 1 s; each completion sets the exact ratio.
    void UpdateXpFiller();
    // Saved experience / xpRquired, within 0..1; 0 while the requirement is 0 or less.
    float XpFillRatio() const;
    // The level-up routine: 1 s, then once per frame until the HUD is the opened window and no
    // reward popup or reveal camera is up, then the level's reward and the level-up window.
    engine::Routine ActivatewithWait();
    void SendLevelUpAnalyticsEvent() {}  // sends nothing
    // Walking speed, stack capacity and herd size from the upgrade table and the two boosters.
    void setStatValues();
    // Hides the player booster pad once the three player levels are all at the top (5).
    void TurnPlayerRewardedBoosterOff();
    // HelperManager.SetHelpersStates.
    void SetHelperStates();
    // ======== end of experience, levels and player stats ========

    // ===================== timers and rewarded grants (GameManagerTimers.cpp) =====================
    // The HUD's and store's countdowns and the free-gift cycle, run every frame after the screen
    // fit; the grants behind the store's and HUD's offer buttons. Times come from the game clock.
    // setUpFreeRvCoinGem (declared above) is defined there too.
    static constexpr int kFreeGiftsPerCycle = 4;
    static constexpr int kDailyCoins = 200;  // coins of the store's daily claim
    static constexpr int kDailyGems = 5;     // gems of the store's daily claim
    // "hh:mm:ss" of a remainder, each part at least two digits.
    static std::string FormatCountdown(engine::TimeSpan remainder);
    void UpdateTimers();
    void openFreeRVPopUP();
    void WatchADToClaimFreeRV();
    void ineumStartForFreeRv();
    void ClaimDailyCoins();
    void ClaimDailyGems();
    void WatchAdForCoin();
    void WatchAdForGem();
    void giveRewardCoin();
    void giveRewardGem();
    engine::Routine RVAdIenum();
    engine::Routine RVAdGemIenum();
    // ================================================================================================

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    // The referenced component, or nullptr after one error line per hub that the scene lacks it
    // (call is the operation that is skipped).
    template <class T>
    T* Need(const engine::Ref<T>& ref, const char* call) {
        if (T* p = ref.get()) return p;
        ReportMissing(call);
        return nullptr;
    }
    void ReportMissing(const char* call);
    void OpenSeedsWindow();
    // The season pass's multiplier boosters end by the game clock: checked at play start and
    // once a minute.
    engine::Routine CheckMultiplierBoosters();
    std::vector<std::string> reportedMissing_;
    engine::EventToken deepLinkToken_ = 0;
    bool deepLinkJoined_ = false;
};
