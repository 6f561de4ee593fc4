#pragma once
// The calls the farm hub makes into managers that live above the core (farm, animals, trade,
// helpers, goals, backend) or that this build does not hold yet. The folder that owns a manager
// fills its slots when its farm-scene builder runs, so the core never includes a higher folder.
// The hub logs once for a slot that nobody filled and goes on with the next step.
#include <functional>
#include <string>

#include "engine/Event.h"
#include "engine/Object.h"

class GameManager;
class ProcessAreaController;
class StackHandler;

struct HubLinks {
    using Call = std::function<void(GameManager&)>;

    // --- when the hub is created ---
    static inline Call takeCommercialAd;  // CommercialAds = the CommercialAd of the hub's own object
    static inline std::function<std::string()>
        valuePlayerUpgrades;  // RemoteConfigHandler.ValuePlayerUpgrades

    // --- when the hub starts ---
    static inline Call missionManagerInit;      // MissionManager.Init(uiManager)
    static inline Call dailyRewardsCheck;       // DailyRewards.CheckDailyReward
    static inline Call achievementManualStart;  // AchievementManager.instance.ManualStart
    static inline Call rosEventsManualStart;    // the single RosEvents' ManualStart

    // --- play start ---
    static inline Call huntingAreaManualStart;     // HuntingAreaController.ManualStart
    static inline Call buyManagerManualStart;      // BuyManager.ManualStart
    static inline Call upgradeManagerManualStart;  // UpgradeManager.manualStart
    static inline Call feedingManagerManualStart;  // FeedingManager.manualStart
    static inline Call cropSaverManualStart;       // CropSaver.manualStart
    static inline Call chickenAreaManualStart;     // ChickenAreaController.ManualStart
    static inline Call helperSetHelpersStates;     // HelperManager.SetHelpersStates
    static inline Call helperCheckTabsStatus;      // HelperManager.CheckTabsStatus
    static inline Call openSpeedPopUp;             // PlayerUpgradeManager.openSpeedPopUp
    static inline std::function<bool(const engine::Ref<ProcessAreaController>&)> processorIsOperatable;
    static inline std::function<void(const engine::Ref<ProcessAreaController>&)> processorManualStart;
    static inline Call tutorialStartTutorial;     // TutorialManager.StartTutorial
    static inline Call taskSystemAddDataInQueue;  // TaskSystemManager.instance.AddDataInQueue
    static inline Call milkingAreaManualStart;    // MilkingAreaController.manualStart
    static inline std::function<void(const engine::Ref<StackHandler>&)> stackCheckOnInitiation;
    // DeepLinkManager.fromDeepLinkAction: join with a handler, leave with its token.
    // The handler is bound to owner: skipped once the owner is destroyed.
    static inline std::function<engine::EventToken(engine::Object* owner, std::function<void()>)>
        joinDeepLinkAction;
    static inline std::function<void(engine::EventToken)> leaveDeepLinkAction;
    static inline std::function<bool()> openedFromDeepLink;      // DeepLinkManager.Instance.fromDeepLink
    static inline Call openSeedsWindow;                          // UIManager.OpenWindow of SeedsWindow
    static inline std::function<bool()> tutorialHasCurrentStep;  // TutorialManager.currentTutorial set

    // --- other hub services ---
    static inline Call commercialAdInit;  // CommercialAd.Init on CommercialAds
    static inline Call rateUsShow;        // InGameReview.ShowInGameRateUs on rateUs

    // Empties every slot (tests, a fresh world).
    static void Reset();
};
