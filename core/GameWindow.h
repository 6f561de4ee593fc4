#pragma once
// The in-game HUD: the window that is open while the player walks the farm. It holds no game
// state of its own; other parts drive it through its operations. It shows the carried-stack
// panel, the crop action buttons and tools, the mission, achievement, season-pass and store
// badges, the eagle booster timer, the avatar and farm name, the buttons to the other windows,
// the task box with its title card, and the area finder that pans the camera to where the
// current task is done.
//
// Opening any other window closes it; its deactivation hook hides the joystick. Scene objects are
// scene settings; a missing one is skipped. The farm's managers are reached through the game
// manager and the static instances; one this scene lacks is said once and goes without.
// Positions in world units, durations in seconds.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/AnimalType.h"
#include "core/ItemType.h"
#include "core/UpgradeID.h"
#include "core/Window.h"
#include "core/mapArea.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace engine
class AdjustLocalizedText;
class BuyManager;
class GameManager;
class StackHandler;
class TaskSystemManager;
class UIHoleController;

namespace Assets::Brimvale::Scripts::UI {

class GameWindow : public Window {
  public:
    // The crop action the player's tool is set to.
    enum class playerStateForCrops { seeding = 0, watering = 1, harvesting = 2, pickup = 3, none = 4 };

    // One row of the stack panel; its count text is the first text below uiObject.
    struct ItemUIEntry {
        ItemType itemType = ItemType::none;
        engine::Ref<engine::GameObject> uiObject;
    };

    // --- profile, badges and buttons ---
    engine::Ref<engine::Image> ProfileImage;
    std::vector<engine::Ref<engine::Text>> farmNameText;
    engine::Ref<engine::Text> missonCompletedCount;  // its parent object is the badge
    engine::Ref<engine::Button> rewardedTokenBtn;    // not read
    engine::Ref<engine::GameObject> seedBtn, waterBtn, harvestBtn, pickBtn;
    std::vector<std::string> seedingSprites;  // sprite ids by crop index
    engine::Ref<engine::Image> seedingImage;
    engine::Ref<engine::Animator> storeBtnAnim;       // bool "animate"
    engine::Ref<engine::Animator> seasonPassBtnAnim;  // bool "animate"
    engine::Ref<engine::Text> achievementCompletedCount;
    engine::Ref<engine::GameObject> achievementsCountRedDot;
    playerStateForCrops playerCropStatus = playerStateForCrops::none;
    engine::Ref<engine::GameObject> storeRedDot;
    engine::Ref<engine::SpriteRenderer> zoneSprite;  // the avatar shown in the world
    engine::Ref<engine::GameObject> ramadanRedDot;

    // --- carried-stack panel ---
    engine::Ref<engine::Image> fillerStack;
    engine::Ref<StackHandler> stackHandler;  // the player's stack
    engine::Ref<engine::Text> totalCountText;
    engine::Ref<engine::GameObject> stackingUi;
    engine::Ref<engine::GameObject> maxOnStack, otherNumbers;  // switched by the stack itself

    // --- eagle booster ---
    engine::Ref<engine::GameObject> eagleIcon;
    engine::Ref<engine::Text> eagleRemainingTime;
    engine::Ref<engine::Image> eagleTimerFillBar;

    std::vector<ItemUIEntry> uiEntries;

    // --- shop tutorial ---
    engine::Ref<UIHoleController> OverLayObject;
    engine::Ref<engine::RectTransform> shop;
    engine::Ref<engine::GameObject> handPointer;
    engine::Vector3 targetPos;  // not read
    std::vector<engine::Ref<engine::Button>> blockers;

    // Built from uiEntries when the window is created; a later row of a kind replaces an earlier.
    std::map<ItemType, engine::Ref<engine::GameObject>> itemUIEntries;
    bool activateDot = false;  // store badge, computed by Show

    // --- task box and area finder ---
    engine::Ref<engine::Transform> dropBottleForCheseTransform, dropoliveForOilTransform,
        droptomatoForKetchupTransform, dropwheatForFlourTransform;
    engine::Ref<engine::Transform> packDatesTransform;
    engine::Ref<engine::Transform> cornCropTransform, wheatCropTransform, cabageCropTransform,
        waterMelonCropTransform, tomatoCropTransform;
    engine::Ref<engine::GameObject> titleObject;
    engine::Ref<AdjustLocalizedText> titleText;
    engine::Ref<engine::Image> taskFiller;
    engine::Ref<engine::GameObject> fillerArea;
    engine::Ref<engine::Text> taskCounterText;
    engine::Ref<AdjustLocalizedText> taskDescriptionText;
    engine::Ref<engine::GameObject> taskBox;
    engine::Ref<engine::Image> taskSystemBg;  // the title card, the animated object
    engine::Ref<engine::Image> tickImage;
    std::vector<std::string> taskSystemBgSprite, taskSystemtickSprite;  // 0 in progress, 1 done
    engine::Ref<engine::Transform> dummyTitlePos;                       // the card's resting position
    engine::Ref<engine::Transform> tutorialPanPoint;                    // set by ToggleTitle
    engine::Ref<engine::Transform> findAreaTransform;                   // last area-finder target, kept
    engine::RoutineHandle courotinewait;                                // the title card's hide routine

    GameWindow();

    // --- window ---
    void Awake() override;  // own creation step: the popup stays what the scene gave
    void Start() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show() override;

    // --- stack panel, crop state and tools ---
    void UpdateStackUI();
    void SeedBtnClick();
    void WaterBtnClick();
    void HarvestBtnClick();
    void PickBtnClick();
    void NoneStatus();
    void OpenSeedButton(int i);
    void OpenWaterButton();
    void OpenHarvestButton();
    void OpenPickButton();
    void CloseAllButtons();

    // --- badges, eagle, shop tutorial ---
    void UpdateMissionCountText();
    void UpdateAchievementCountText();
    void RamadanPassRedDot();
    void ShowEagleIcon();
    void DisableEagleIcon();
    // totalTime and remainingTime in seconds; time is the text shown ("MM:SS").
    void UpdateEagleTimer(int totalTime, double remainingTime, const std::string& time);
    void TutorialForShopClickEnter();
    void TutorialForShopClickExit();
    void GiveCoinsAndGemsAndSeeds();  // debug: +99999 coins and gems

    // --- buttons ---
    void OnPressingMissionBtn();
    void OnPressingAchievementBtn();
    void OpenInventoryWindow();
    void OpenProfileWindow();
    void OpenStore();
    void OpenBarn();
    void OpenSeasonPassWindow();
    void OpenSettingWindow();
    void OnPressingLeaderboardBtn();
    void OnPressingRewardedTokenBtn() {}

    // --- task box ---
    void TaskSystemData(const std::string& description, bool taskCounter, const std::string& taskCounterData,
                        float fillAmount);
    // point may be null (tutorialPanPoint is then kept); text is a localization key.
    void ToggleTitle(engine::Transform* point, const std::string& text, bool active);
    void NewStateTaskSystem();
    void CompleteStateTaskSystem();
    void CloseTaskSystem();

    // --- area finder ---
    void ShowArea();
    void ShowAreaForStart();
    void ShowTutorialArea();

    // The place-name tables of the area finder (field names of the helper registry and of the
    // task system's displays); a kind not listed has no entry.
    static const std::map<UpgradeID, const char*>& HelperTargets();
    static const std::map<ItemType, const char*>& SellingTargets();

    // Places in the farm that the area finder and the task arrow point at; nullptr when the farm
    // has none. A manager this scene lacks is said once per window.
    // The buy zone of the first area handler of the area manager whose area is the given one.
    engine::Transform* AreaBuyZone(mapArea area);
    // A helper or hire tab of the helper registry by its field name (see HelperTargets).
    engine::Transform* HelperPlace(const std::string& field);
    // The first animal of the herd registry of the kind.
    engine::Transform* FirstHerdAnimal(AnimalType kind);

  private:
    void ShowCropTools(playerStateForCrops state, float animationValue, bool seed, bool water, bool harvest);
    void ShowOnlyButton(const engine::Ref<engine::GameObject>& button);
    void SetJoystick(bool on);
    bool ComputeStoreDot() const;
    void FindArea(bool forStart);
    engine::Routine HideTitle();
    template <class T>
    void OpenWithSound();
    // A reference this scene lacks: one error line per window.
    void Missing(const std::string& what);
    // A manager held by the game manager, or nullptr (said once).
    template <class T>
    T* Manager(engine::Ref<T> GameManager::*field, const char* what);
    ::TaskSystemManager* Tasks();
    ::BuyManager* Areas();

    engine::EventToken completed_token_ = 0, claimed_token_ = 0;
    std::set<std::string> missing_;  // what Missing has said
};

}  // namespace Assets::Brimvale::Scripts::UI
