/*
 * Drives the main in-game screen: badges, carried-item panel, crop buttons, task card and the
 * camera pan to a task's goal. Show refreshes the state before the base window appears, OnEnable
 * fills in texts and turns the joystick on, and other code calls the update methods as things
 * change. Managers are looked up at each use, and most lookups tolerate a missing one, some
 * logging it once per window. The task card and the pan share state across calls: ToggleTitle
 * keeps the tutorial point and the running hide routine, and FindArea keeps the last target it
 * found.
 */
#include "core/GameWindow.h"

#include "animals/FeedingArea.h"
#include "animals/FeedingManager.h"
#include "animals/HerdBehavior.h"
#include "animals/HuntBehaviour.h"
#include "animals/HuntingAreaController.h"
#include "animals/herdTracker.h"
#include "backend/LeaderboardWindow.h"
#include "backend/ProfileWindow.h"
#include "backend/SettingWindow.h"
#include "core/AchievementManager.h"
#include "core/AdjustLocalizedText.h"
#include "core/GameLocalization.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/MissionManager.h"
#include "core/SoundManager.h"
#include "core/TimeDifferenceManager.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "goals/AchievementWindow.h"
#include "goals/MissionsWindow.h"
#include "goals/SeasonPassWindow.h"
#include "goals/TaskSystemManager.h"
#include "goals/TutorialManager.h"
#include "goals/UIHoleController.h"
#include "helpers/HelperManager.h"
#include "helpers/UpgradeTab.h"
#include "trade/BuyHandler.h"
#include "trade/BuyManager.h"
#include "trade/BuyWithCoin.h"
#include "trade/MilkBooster.h"
#include "trade/InventoryWindow.h"
#include "trade/StoreWindow.h"
#include "trade/UpgradeWindow.h"

namespace Assets::Brimvale::Scripts::UI {

namespace {

// An unset reference is skipped silently, so a scene may leave out optional objects.
void SetShown(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (engine::GameObject* o = obj.get()) o->SetActive(on);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->text = value;
}

// Without a save manager the tutorial counts as not completed, which keeps the mission badge
// untouched and the profile window shut.
int TutorialCompleted() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    return save ? save->tutorialCompleted() : 0;
}

// A claim stamp as the save manager keeps it: empty, "0" or an unreadable text is no stamp.
bool DueAfterOneDay(const GameSavedDataManager::SavedText& stamp, engine::DateTime now) {
    // No stamp means the offer has not been claimed, so it is due at once.
    if (!stamp) return true;
    std::optional<engine::DateTime> claimed = engine::DateTime::FromBinaryText(*stamp);
    if (!claimed) return true;
    // The limit is inclusive: a claim at 10:00 is due again at exactly 10:00 the next day, not at
    // 09:59.
    return now >= claimed->AddHours(24);
}

// Entry i of a scene list; outside the list nothing, with an error line (a scene set-up fault).
const std::string* Entry(const std::vector<std::string>& list, int i, const char* what) {
    // The sign is tested before the cast, since a negative int would turn into a huge size_t. The
    // pointer returned refers into the list, so use it before the list changes.
    if (i >= 0 && i < static_cast<int>(list.size())) return &list[static_cast<size_t>(i)];
    engine::Debug::LogError(std::string("GameWindow: no ") + what + " " + std::to_string(i) +
                            " in a list of " + std::to_string(list.size()));
    return nullptr;
}

// The image is checked first, so a scene without it logs no list error. A bad index logs one and
// leaves the current sprite in place.
void SetSprite(const engine::Ref<engine::Image>& image, const std::vector<std::string>& list, int i,
               const char* what) {
    engine::Image* img = image.get();
    if (!img) return;
    if (const std::string* sprite = Entry(list, i, what)) img->spriteId = *sprite;
}

engine::Transform* TransformOf(const engine::Component* c) {
    return c ? &c->transform() : nullptr;
}

}  // namespace

// The set remembers what was already reported, so a lookup repeated on each refresh writes its
// error line once per window and text. Two callers using different texts for the same object would
// log it twice.
void GameWindow::Missing(const std::string& what) {
    if (missing_.insert(what).second) engine::Debug::LogError("GameWindow: no " + what + " in this scene");
}

template <class T>
T* GameWindow::Manager(engine::Ref<T> GameManager::*field, const char* what) {
    // The member pointer selects which reference of the hub to read. A missing hub and an empty
    // reference take the same path: one log line and a null result that the caller has to test.
    GameManager* hub = GameManager::instance.get();
    T* manager = hub ? (hub->*field).get() : nullptr;
    if (!manager) Missing(what);
    return manager;
}

// The task system has its own static instance and is not a hub member, so it can't go through
// Manager.
TaskSystemManager* GameWindow::Tasks() {
    TaskSystemManager* tasks = TaskSystemManager::instance.get();
    if (!tasks) Missing("task system (TaskSystemManager.instance)");
    return tasks;
}

BuyManager* GameWindow::Areas() {
    return Manager(&GameManager::buyManager, "area manager (GameManager.buyManager)");
}

// The strings are the names that bindings look up, so renaming a method here must leave its string
// as it is. The lambdas capture this and are therefore valid only while the window lives.
GameWindow::GameWindow() {
    // Scene-bound buttons.
    RegisterMethod("OnPressingMissionBtn", [this] { OnPressingMissionBtn(); });
    RegisterMethod("OnPressingAchievementBtn", [this] { OnPressingAchievementBtn(); });
    RegisterMethod("OpenInventoryWindow", [this] { OpenInventoryWindow(); });
    RegisterMethod("OpenProfileWindow", [this] { OpenProfileWindow(); });
    RegisterMethod("OpenStore", [this] { OpenStore(); });
    RegisterMethod("OpenBarn", [this] { OpenBarn(); });
    RegisterMethod("OpenSeasonPassWindow", [this] { OpenSeasonPassWindow(); });
    RegisterMethod("OpenSettingWindow", [this] { OpenSettingWindow(); });
    RegisterMethod("OnPressingLeaderboardBtn", [this] { OnPressingLeaderboardBtn(); });
    RegisterMethod("OnPressingRewardedTokenBtn", [this] { OnPressingRewardedTokenBtn(); });
    RegisterMethod("TutorialForShopClickExit", [this] { TutorialForShopClickExit(); });
    RegisterMethod("GiveCoinsAndGemsAndSeeds", [this] { GiveCoinsAndGemsAndSeeds(); });
    RegisterMethod("ShowArea", [this] { ShowArea(); });
    RegisterMethod("ShowTutorialArea", [this] { ShowTutorialArea(); });
}

// --- window ---

void GameWindow::Awake() {
    // Rebuilt from the scene list for lookup by item type. If two entries share a type, the later
    // one wins and the earlier row is no longer updated.
    itemUIEntries.clear();
    for (const ItemUIEntry& entry : uiEntries) itemUIEntries[entry.itemType] = entry.uiObject;
}

void GameWindow::Start() {
    // Both events lead to a full recount, not a step up or down, so the badge stays right whatever
    // order they arrive in. The tokens are kept for OnDestroy.
    completed_token_ =
        AchievementManager::OnAchievementCompleted.Add(this, [this] { UpdateAchievementCountText(); });
    claimed_token_ =
        AchievementManager::OnAchievementClaimed.Add(this, [this] { UpdateAchievementCountText(); });
}

void GameWindow::OnDestroy() {
    // The events are static and can outlive this window. Without the removal they would later call
    // lambdas whose this is gone.
    AchievementManager::OnAchievementCompleted.Remove(completed_token_);
    AchievementManager::OnAchievementClaimed.Remove(claimed_token_);
}

void GameWindow::OnEnable() {
    // Uses the flag that Show last computed; it is not worked out again here.
    if (engine::Animator* anim = storeBtnAnim.get()) anim->SetBool("animate", activateDot);
    GameSavedDataManager* save = GameSavedDataManager::Get();
    // A missing save manager or an unset name both give an empty text, which clears the labels
    // instead of leaving the scene's placeholder.
    const std::string name = save ? save->playerName().value_or("") : "";
    for (const auto& text : farmNameText) SetText(text, name);
    UpdateAchievementCountText();
    // Before the tutorial is completed the mission badge is left as the scene or an earlier call
    // set it.
    if (TutorialCompleted() == 1) UpdateMissionCountText();
    SetJoystick(true);
    Window::OnEnable();
}

void GameWindow::OnDisable() {
    // Pairs with OnEnable: the stick belongs to the hub, not to this window, so it would stay on
    // screen if it were not switched off here.
    SetJoystick(false);
}

void GameWindow::SetJoystick(bool on) {
    if (GameManager* hub = GameManager::instance.get()) SetShown(hub->joyStick, on);
}

void GameWindow::Show() {
    // Puts away any crop tool left in the player's hands, so the screen opens in the none state.
    NoneStatus();
    RamadanPassRedDot();
    if (TutorialCompleted() == 1) UpdateMissionCountText();

    // The window's own manager reference comes first, the global one is the fallback; the other
    // window lookups here follow the same order.
    UIManager* ui = UI.get() ? UI.get() : UIManager::UI.get();
    ProfileWindow* profile = ui ? ui->GetWindow<ProfileWindow>() : nullptr;
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (profile && save) {
        // Used as stored: only the game's own picture buttons write the number.
        const int number = save->ProfileImagenumber();
        // The pictures belong to the profile window's data. A number outside that list logs an
        // error and leaves both images unchanged.
        if (const std::string* picture =
                Entry(profile->playerData.profileImages, number, "profile picture")) {
            if (engine::SpriteRenderer* zone = zoneSprite.get()) zone->spriteId = *picture;
            if (engine::Image* image = ProfileImage.get()) image->spriteId = *picture;
        }
    }

    // Must come before Window::Show: OnEnable feeds this flag to the store button's animator, so
    // an enable caused by that call would otherwise see the old value.
    activateDot = ComputeStoreDot();
    SetShown(storeRedDot, activateDot);
    Window::Show();
}

// One due offer is enough: gems claimed an hour ago and coins claimed 30 hours ago still light the
// dot. Without a save manager nothing is shown as due.
bool GameWindow::ComputeStoreDot() const {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) return false;
    const engine::DateTime now = TimeDifferenceManager::UtcNow();
    return DueAfterOneDay(save->dailySpecialGems(), now) || DueAfterOneDay(save->dailySpecialCoins(), now);
}

// --- stack panel ---

void GameWindow::UpdateStackUI() {
    StackHandler* stack = stackHandler.get();
    if (!stack) {
        Missing("player's stack (GameWindow.stackHandler)");
        return;
    }
    // Tallied afresh from all columns on each call, so no running count has to be kept in step
    // with picking and dropping. Empty references are skipped.
    std::map<ItemType, int> counts;
    for (const auto& column : stack->stackList)
        for (const auto& item : column.objStack)
            if (const gameItem* i = item.get()) ++counts[i->itemtype];

    int total = 0;
    // Walks the rows, not the tallies, so a type with no row, or whose row object is gone, is
    // missing from the total as well as from the list.
    for (const auto& [type, row] : itemUIEntries) {
        engine::GameObject* rowObject = row.get();
        if (!rowObject) continue;
        const int count = counts.count(type) ? counts[type] : 0;
        if (count > 0) {
            rowObject->SetActive(true);
            // The true argument includes inactive children, so the label is found even if its own
            // object is switched off.
            if (auto* text = rowObject->GetComponentInChildren<engine::Text>(true))
                text->text = std::to_string(count);
            total += count;
        } else {
            rowObject->SetActive(false);
        }
    }
    // The player's crates hold twice the stack's base capacity.
    const int capacity = 2 * stack->maxPickAmount;
    // With maxPickAmount 10 and 5 counted items the label reads 5/20 and the bar fills to 0.25.
    SetText(totalCountText, std::to_string(total) + "/" + std::to_string(capacity));
    if (engine::Image* fill = fillerStack.get())
        fill->set_fillAmount(static_cast<float>(total) / static_cast<float>(capacity));
    // The whole panel goes when no counted item is carried, after its label and bar have been set.
    SetShown(stackingUi, total > 0);
}

// --- crop state and tools ---

void GameWindow::ShowCropTools(playerStateForCrops state, float animationValue, bool seed, bool water,
                               bool harvest) {
    // Stored before the player lookup, so the crop state changes even when no player is found and
    // only the visible part is skipped.
    playerCropStatus = state;
    PlayerController* player =
        Manager(&GameManager::playerController, "player (GameManager.playerController)");
    if (!player) return;
    // The animation value and the three tool flags are set together on each change, so a tool from
    // the previous state can't stay visible.
    player->SetAnimationVal(animationValue);
    SetShown(player->seedingSack, seed);
    SetShown(player->wateringCan, water);
    SetShown(player->harvestingTool, harvest);
}

void GameWindow::SeedBtnClick() {
    ShowCropTools(playerStateForCrops::seeding, 0.5f, true, false, false);
}
void GameWindow::WaterBtnClick() {
    ShowCropTools(playerStateForCrops::watering, 0.75f, false, true, false);
}
void GameWindow::HarvestBtnClick() {
    ShowCropTools(playerStateForCrops::harvesting, 1.0f, false, false, true);
}
// Looks the same as NoneStatus, with value 0 and no tool; only the stored state tells the two
// apart.
void GameWindow::PickBtnClick() {
    ShowCropTools(playerStateForCrops::pickup, 0.0f, false, false, false);
}
void GameWindow::NoneStatus() {
    ShowCropTools(playerStateForCrops::none, 0.0f, false, false, false);
}

void GameWindow::ShowOnlyButton(const engine::Ref<engine::GameObject>& button) {
    // Exactly the matching button is shown and the others are hidden. The extra test on button
    // matters for an empty argument: an unset member would otherwise compare equal to it, null
    // against null.
    for (const auto* b : {&seedBtn, &waterBtn, &harvestBtn, &pickBtn})
        SetShown(*b, b->get() == button.get() && button);
}

// A bad index keeps the old picture, but the button still appears, so the player is not blocked
// from seeding.
void GameWindow::OpenSeedButton(int i) {
    SetSprite(seedingImage, seedingSprites, i, "seed picture");
    ShowOnlyButton(seedBtn);
}
void GameWindow::OpenWaterButton() {
    ShowOnlyButton(waterBtn);
}
void GameWindow::OpenHarvestButton() {
    ShowOnlyButton(harvestBtn);
}
void GameWindow::OpenPickButton() {
    ShowOnlyButton(pickBtn);
}
void GameWindow::CloseAllButtons() {
    // An empty reference matches none of the four, which hides them all.
    ShowOnlyButton({});
}

// --- badges ---

void GameWindow::UpdateMissionCountText() {
    MissionManager* missions = MissionManager::instance.get();
    if (!missions) Missing("mission manager (MissionManager.instance)");
    // A missing manager or mission list counts as 0, which hides the badge below.
    const int count = missions && missions->missions ? missions->missions->GetCompletedMissionCount() : 0;
    engine::Text* text = missonCompletedCount.get();
    if (!text) return;
    // The text's parent is the badge itself, so hiding that takes the background along with the
    // number. At 0 the old text stays, but it is out of sight.
    engine::Transform* badge = text->transform().parent();
    if (badge) badge->gameObject().SetActive(count > 0);
    if (count > 0) text->text = std::to_string(count);
}

void GameWindow::UpdateAchievementCountText() {
    AchievementManager* achievements = AchievementManager::Get();
    const int count = achievements ? achievements->GetCompleteAchievementCount() : 0;
    // The dot is switched even at 0, while the number is rewritten only when it will be seen.
    SetShown(achievementsCountRedDot, count > 0);
    if (count > 0) SetText(achievementCompletedCount, std::to_string(count));
}

void GameWindow::RamadanPassRedDot() {
    UIManager* ui = UI.get() ? UI.get() : UIManager::UI.get();
    SeasonPassWindow* pass = ui ? ui->GetWindow<SeasonPassWindow>() : nullptr;
    // A season pass window that can't be found counts as nothing to claim, so the dot and the
    // button animation both go off together.
    const bool claimable = pass && pass->IsClaimable();
    SetShown(ramadanRedDot, claimable);
    if (engine::Animator* anim = seasonPassBtnAnim.get()) anim->SetBool("animate", claimable);
}

// --- eagle booster ---

void GameWindow::ShowEagleIcon() {
    SetShown(eagleIcon, true);
}
void GameWindow::DisableEagleIcon() {
    SetShown(eagleIcon, false);
}
void GameWindow::UpdateEagleTimer(int totalTime, double remainingTime, const std::string& time) {
    // The bar drains as time runs out: 30 left of 120 gives 0.25. The caller supplies the label
    // already formatted.
    if (engine::Image* bar = eagleTimerFillBar.get())
        bar->set_fillAmount(static_cast<float>(remainingTime / static_cast<double>(totalTime)));
    SetText(eagleRemainingTime, time);
}

// --- shop tutorial ---

void GameWindow::TutorialForShopClickEnter() {
    if (UIHoleController* hole = OverLayObject.get()) {
        // The overlay is activated and given its target before ShowArea is called, so the hole is
        // drawn for the shop button and not for an earlier target.
        hole->gameObject().SetActive(true);
        hole->targetRect = shop;
        hole->ShowArea();
    }
    SetShown(handPointer, true);
    // The listed buttons stay visible but stop reacting, which together with the hidden joystick
    // leaves the shop as the way forward.
    for (const auto& b : blockers)
        if (engine::Button* button = b.get()) button->interactable = false;
    SetJoystick(false);
}

// Undoes the enter step piece by piece. It does not recall earlier states: each listed button
// becomes interactable, even one that was disabled before the tutorial.
void GameWindow::TutorialForShopClickExit() {
    if (UIHoleController* hole = OverLayObject.get()) hole->gameObject().SetActive(false);
    SetShown(handPointer, false);
    for (const auto& b : blockers)
        if (engine::Button* button = b.get()) button->interactable = true;
    SetJoystick(true);
}

void GameWindow::GiveCoinsAndGemsAndSeeds() {
    if (GameSavedDataManager* save = GameSavedDataManager::Get()) {
        // Replaces the balances and does not add to them: a call with 500 coins leaves 99999, not
        // 100499.
        save->set_coin(99999);
        save->set_gem(99999);
    }
}

// --- buttons ---

template <class T>
void GameWindow::OpenWithSound() {
    // Sound and window are independent: without a sound manager the window still opens, just
    // silently.
    if (SoundManager* sound = SoundManager::SM.get()) sound->OpenPopupSound();
    if (UIManager* ui = UI.get() ? UI.get() : UIManager::UI.get()) ui->OpenWindow<T>();
}

void GameWindow::OnPressingMissionBtn() {
    OpenWithSound<MissionsWindow>();
}
void GameWindow::OnPressingAchievementBtn() {
    OpenWithSound<AchievementWindow>();
}
void GameWindow::OpenInventoryWindow() {
    OpenWithSound<InventoryWindow>();
}
void GameWindow::OpenProfileWindow() {
    // Ignored until the tutorial is completed, and also while this window's own object is switched
    // off.
    if (TutorialCompleted() != 1 || !gameObject().activeSelf()) return;
    OpenWithSound<ProfileWindow>();
}
void GameWindow::OpenStore() {
    OpenWithSound<StoreWindow>();
}
void GameWindow::OpenBarn() {
    OpenWithSound<UpgradeWindow>();
}
void GameWindow::OpenSeasonPassWindow() {
    OpenWithSound<SeasonPassWindow>();
}
void GameWindow::OpenSettingWindow() {
    OpenWithSound<SettingWindow>();
}
void GameWindow::OnPressingLeaderboardBtn() {
    // Opens without the popup sound that the other window buttons play through OpenWithSound.
    if (UIManager* ui = UI.get() ? UI.get() : UIManager::UI.get()) ui->OpenWindow<LeaderboardWindow>();
}

// --- task box ---

void GameWindow::TaskSystemData(const std::string& description, bool taskCounter,
                                const std::string& taskCounterData, float fillAmount) {
    // A task without a counter hides the bar and leaves its old text and fill untouched; they are
    // rewritten before the bar is next of use.
    SetShown(fillerArea, taskCounter);
    if (taskCounter) {
        SetText(taskCounterText, taskCounterData);
        if (engine::Image* fill = taskFiller.get()) fill->set_fillAmount(fillAmount);
    }
    if (AdjustLocalizedText* text = taskDescriptionText.get()) text->AdjustText(description);
}

void GameWindow::ToggleTitle(engine::Transform* point, const std::string& text, bool active) {
    SetShown(titleObject, true);
    if (active) {
        // Stops a pending hide first. Otherwise the routine of the last finished task would shrink
        // and switch off the new card a second or two after it appeared.
        StopRoutine(courotinewait);
        NewStateTaskSystem();
        if (AdjustLocalizedText* title = titleText.get()) {
            GameLocalization* localization = GameLocalization::instance.get();
            // The text is used as a localization key; without the localization object the key
            // itself is shown.
            title->AdjustText(localization ? localization->GetLocalizedString(text) : text);
        }
        // A null point keeps the earlier one, so ShowTutorialArea still pans to the last place
        // that was given.
        if (point) tutorialPanPoint = point;
    } else {
        CompleteStateTaskSystem();
        // Ends an earlier countdown before starting a new one, so two completions in a row don't
        // leave two routines closing the same card.
        StopRoutine(courotinewait);
        // Stays empty while the HUD is hidden: the card then waits for the next ToggleTitle.
        courotinewait = StartRoutine(HideTitle());
    }
}

// The finished card stays for 1 second, then shrinks for half a second, and its object goes off at
// about 2 seconds. The second wait must be longer than the shrink, or the card would vanish in
// mid-animation.
engine::Routine GameWindow::HideTitle() {
    co_await engine::WaitSeconds(1);
    CloseTaskSystem();
    co_await engine::WaitSeconds(1);
    SetShown(titleObject, false);
}

void GameWindow::NewStateTaskSystem() {
    // Entry 0 of both sprite lists is the open look, entry 1 the completed one, so each list needs
    // at least two entries.
    SetSprite(taskSystemBg, taskSystemBgSprite, 0, "title card background");
    SetSprite(tickImage, taskSystemtickSprite, 0, "title card tick");
    engine::Image* bg = taskSystemBg.get();
    engine::Transform* rest = dummyTitlePos.get();
    if (!bg || !rest) return;
    engine::Transform& card = bg->transform();
    // Start pose, set before the tweens: scale zero and 250 units below the rest point. The card
    // grows there for 0.5 seconds, then rises for 0.5 seconds. The rest point is a separate
    // object, so repeated runs don't drift.
    card.set_localScale({0, 0, 0});
    card.set_position(rest->position() - engine::Vector3(0, 250, 0));
    engine::Tweens& tweens = engine::Tweens::Get();
    tweens.NewSequence()
        ->Append(tweens.Scale(card, 1.0f, 0.5f)->SetEase(engine::Ease::OutBack))
        ->Append(tweens.MoveY(card, rest->position().y, 0.5f)->SetEase(engine::Ease::OutCubic));
}

void GameWindow::CompleteStateTaskSystem() {
    SetSprite(taskSystemBg, taskSystemBgSprite, 1, "title card background");
    SetSprite(tickImage, taskSystemtickSprite, 1, "title card tick");
}

void GameWindow::CloseTaskSystem() {
    // Only shrinks the card; the title object stays active until HideTitle switches it off.
    if (engine::Image* bg = taskSystemBg.get())
        engine::Tweens::Get().Scale(bg->transform(), 0.0f, 0.5f)->SetEase(engine::Ease::InBack);
}

// --- area finder ---

const std::map<UpgradeID, const char*>& GameWindow::HelperTargets() {
    // Links an upgrade to a name that HelperPlace resolves, so each name must also be a key in one
    // of its two maps. The three milkers share one place. An id absent here, such as
    // ostrichEggHelper, makes FindArea pan to the last target again.
    static const std::map<UpgradeID, const char*> table = {
        {UpgradeID::saleHelper, "sellingHelper1"},
        {UpgradeID::saleHelper2, "sellingHelper2"},
        {UpgradeID::milker1, "milkingHelper"},
        {UpgradeID::milker2, "milkingHelper"},
        {UpgradeID::milker3, "milkingHelper"},
        {UpgradeID::DhCamelHerderHelper, "dhCamelHerdingHelper"},
        {UpgradeID::herdingHelper, "shCamelHerdingHelperTab"},
        {UpgradeID::goatHelper, "goatHerdingHelperTab"},
        {UpgradeID::cowHerderHelper, "cowHerdingHelperTab"},
        {UpgradeID::cropHelper, "cornCropHelperTab"},
        {UpgradeID::cropHelper2, "wheatCropHelperTab"},
        {UpgradeID::cropHelper3, "cabageCropHelperTab"},
        {UpgradeID::cropHelper4, "watermelonCropHelperTab"},
        {UpgradeID::sheepHerderHelper, "sheepAreaHelperTab"},
        {UpgradeID::chickenEggHelper, "chickenEggHelperTab"},
        {UpgradeID::dateHelper, "dateHelperTab"},
        {UpgradeID::tomatoCropHelper, "tomatoHelperTab"},
        {UpgradeID::oliveHelper, "oliveHelperTab"},
        {UpgradeID::WheatCropHelper, "wheatHelperTab"},
        {UpgradeID::huntingHelper, "huntingHelperTab"},
    };
    return table;
}

const std::map<ItemType, const char*>& GameWindow::SellingTargets() {
    // The values are keys into the task system's saleTables and must match them exactly. A type
    // absent here, such as corn, ends FindArea without a pan.
    static const std::map<ItemType, const char*> table = {
        {ItemType::milkBottle, "camelMilkBottle"},
        {ItemType::ostrichegg, "ostrichEgg"},
        {ItemType::wheat, "wheatTable"},
        {ItemType::waterMelon, "waterMelonSlice"},
        {ItemType::milkGoat, "goatMilkBottle"},
        {ItemType::date, "DatesPack"},
        {ItemType::cabage, "cabbage"},
        {ItemType::cheese, "CheeseSlice"},
        {ItemType::wool, "yarnBall"},
        {ItemType::tomato, "tomatoTable"},
        {ItemType::milkCow, "cowBottle"},
        {ItemType::steak, "steakTable"},
        {ItemType::egg, "chickenEggTray"},
        {ItemType::olivesOil, "oliveOilTable"},
        {ItemType::tomatoKethup, "ketchupTable"},
        {ItemType::wheatFloor, "flourTable"},
    };
    return table;
}

engine::Transform* GameWindow::AreaBuyZone(mapArea area) {
    BuyManager* areas = Areas();
    if (!areas) return nullptr;
    // The first handler with this area id decides. If its buy zone is unset the result is null,
    // even if a later handler has the same id.
    for (const auto& h : areas->buyHandlers)
        if (const BuyHandler* handler = h.get(); handler && handler->areaID == area)
            return TransformOf(handler->buyAreaObject.get());
    return nullptr;
}

engine::Transform* GameWindow::HelperPlace(const std::string& field) {
    using Object = engine::Ref<engine::GameObject> HelperManager::*;
    using Tab = engine::Ref<UpgradeTab> HelperManager::*;
    // Two maps are needed because the members differ in type: plain game objects here, UpgradeTab
    // components below. A name belongs in one of them; objects are searched first.
    static const std::map<std::string, Object> objects = {
        {"sellingHelper1", &HelperManager::sellingHelper1},
        {"sellingHelper2", &HelperManager::sellingHelper2},
        {"milkingHelper", &HelperManager::milkingHelper},
        {"dhCamelHerdingHelper", &HelperManager::dhCamelHerdingHelper},
    };
    static const std::map<std::string, Tab> tabs = {
        {"shCamelHerdingHelperTab", &HelperManager::shCamelHerdingHelperTab},
        {"goatHerdingHelperTab", &HelperManager::goatHerdingHelperTab},
        {"cowHerdingHelperTab", &HelperManager::cowHerdingHelperTab},
        {"cornCropHelperTab", &HelperManager::cornCropHelperTab},
        {"wheatCropHelperTab", &HelperManager::wheatCropHelperTab},
        {"cabageCropHelperTab", &HelperManager::cabageCropHelperTab},
        {"watermelonCropHelperTab", &HelperManager::watermelonCropHelperTab},
        {"sheepAreaHelperTab", &HelperManager::sheepAreaHelperTab},
        {"chickenEggHelperTab", &HelperManager::chickenEggHelperTab},
        {"dateHelperTab", &HelperManager::dateHelperTab},
        {"tomatoHelperTab", &HelperManager::tomatoHelperTab},
        {"oliveHelperTab", &HelperManager::oliveHelperTab},
        {"wheatHelperTab", &HelperManager::wheatHelperTab},
        {"huntingHelperTab", &HelperManager::huntingHelperTab},
    };
    HelperManager* helpers =
        Manager(&GameManager::helperManager, "helper registry (GameManager.helperManager)");
    if (!helpers) return nullptr;
    if (auto it = objects.find(field); it != objects.end()) {
        engine::GameObject* helper = (helpers->*(it->second)).get();
        return helper ? &helper->transform() : nullptr;
    }
    if (auto it = tabs.find(field); it != tabs.end()) return TransformOf((helpers->*(it->second)).get());
    // A name in neither map gives null, which FindArea treats as a failed lookup: no pan and the
    // last target kept.
    return nullptr;
}

engine::Transform* GameWindow::FirstHerdAnimal(AnimalType kind) {
    herdTracker* herds = Manager(&GameManager::herdManager, "herd registry (GameManager.herdManager)");
    if (!herds) return nullptr;
    // List order decides, not distance to the player. Empty entries are skipped, and a kind with
    // no animal in the list gives null.
    for (const auto& h : herds->allHerds)
        if (const HerdBehavior* animal = h.get(); animal && animal->animalType == kind)
            return &animal->transform();
    return nullptr;
}

void GameWindow::ShowArea() {
    // Hides the task items first, then searches; the start variant leaves them alone.
    if (TaskSystemManager* tasks = Tasks()) tasks->HideItems();
    FindArea(false);
}

void GameWindow::ShowAreaForStart() {
    // The flag changes one case: an area unlocking task does not move the camera at the start.
    FindArea(true);
}

void GameWindow::FindArea(bool forStart) {
    TaskSystemManager* tasks = Tasks();
    // With no current task there is nothing to point at, and the last target is not panned to
    // either.
    if (!tasks || !tasks->currentTask) return;
    const baseData task = *tasks->currentTask;

    // What the task points at. A lookup that finds nothing ends without a pan; "previous" keeps
    // the last target and pans there again.
    enum class Pick { target, previous, none };
    Pick pick = Pick::target;
    engine::Transform* target = nullptr;
    GameManager* hub = GameManager::instance.get();

    switch (task.taskType) {
        case TaskType::AreaUnlockingTask:
            // Returns before the lookup, so the last target is kept as well.
            if (forStart) return;
            target = AreaBuyZone(task.areaId);
            break;
        case TaskType::CompleteOrderTask:
            target = hub ? hub->trainsTransform.get() : nullptr;
            break;
        case TaskType::FillTroughTask:
            if (FeedingManager* troughs =
                    Manager(&GameManager::feedingManager, "trough registry (GameManager.feedingManager)")) {
                // An empty trough of the right kind is preferred, since that is the one to fill;
                // if none is found, the general lookup for that kind supplies the target.
                target = TransformOf(troughs->getEmptyFeedingArea(task.animalType));
                if (!target) target = TransformOf(troughs->getFeedingArea(task.animalType));
            }
            break;
        case TaskType::GrowCropsTask:
            switch (task.itemType) {
                case ItemType::wheat:
                    target = wheatCropTransform.get();
                    break;
                case ItemType::corn:
                    target = cornCropTransform.get();
                    break;
                case ItemType::cabage:
                    target = cabageCropTransform.get();
                    break;
                case ItemType::waterMelon:
                    target = waterMelonCropTransform.get();
                    break;
                case ItemType::tomato:
                    target = tomatoCropTransform.get();
                    break;
                default:
                    break;
            }
            // A crop with no field in this scene: the previous target.
            if (!target) pick = Pick::previous;
            break;
        case TaskType::HelpersUnlockingTask: {
            auto it = HelperTargets().find(task.upgradeId);
            // An upgrade without a table entry falls back to the previous target, while one with
            // an entry whose object is missing ends without a pan.
            if (it == HelperTargets().end())
                pick = Pick::previous;
            else
                target = HelperPlace(it->second);
            break;
        }
        case TaskType::HerdAnimalTask:
            target = FirstHerdAnimal(task.animalType);
            break;
        case TaskType::SellItemTask: {
            auto it = SellingTargets().find(task.itemType);
            // Unlike an unknown helper, an unknown item does not fall back to the previous target.
            if (it == SellingTargets().end()) return;
            auto table = tasks->saleTables.find(it->second);
            // The item is known but its table may not be registered; the null target then ends the
            // search below.
            target = table != tasks->saleTables.end() ? table->second.get() : nullptr;
            break;
        }
        case TaskType::packDatesTask:
            target = packDatesTransform.get();
            break;
        case TaskType::DropBottlesInCheeseMachine:
            switch (task.itemType) {
                case ItemType::milkBottle:
                    target = dropBottleForCheseTransform.get();
                    break;
                case ItemType::wheat:
                    target = dropwheatForFlourTransform.get();
                    break;
                case ItemType::tomato:
                    target = droptomatoForKetchupTransform.get();
                    break;
                case ItemType::olives:
                    target = dropoliveForOilTransform.get();
                    break;
                default:
                    // Only an item not listed above reuses the previous target. A listed one whose
                    // scene reference is unset leaves the target null and ends without a pan.
                    pick = Pick::previous;
            }
            break;
        case TaskType::UseBooster:
            switch (task.boosterType) {
                case BoostersType::milkBooster:
                    target = hub && hub->milkBoosterManager ? hub->milkBoosterManager->point.get() : nullptr;
                    break;
                case BoostersType::spinWheel:
                    target = hub ? hub->spinWheelPoint.get() : nullptr;
                    break;
                case BoostersType::UpgradePlayerStack:
                // Both player upgrades lead to the same profile point.
                case BoostersType::UpgradePlayerHerding:
                    target = hub ? hub->PlayerprofilePoint.get() : nullptr;
                    break;
                default:
                    pick = Pick::previous;
            }
            break;
        case TaskType::pickItemTask:
            // The pointer declared in the condition keeps the emptiness test and the use together:
            // front() is undefined on an empty list, so presentAnimals must hold an entry before
            // it is read.
            if (HuntingAreaController* hunting =
                    Manager(&GameManager::huntingAreaController,
                            "hunting ground (GameManager.huntingAreaController)");
                hunting && !hunting->presentAnimals.empty())
                target = TransformOf(hunting->presentAnimals.front().get());
            break;
        default:
            return;
    }

    // Only a successful lookup replaces the stored target. If a herd task found an animal and the
    // next task asks for an upgrade without a table entry, the camera returns to that animal; a
    // failed lookup returns here and keeps it for later.
    if (pick == Pick::target) {
        if (!target) return;
        findAreaTransform = target;
    }
    engine::Transform* pan = findAreaTransform.get();
    // Covers a fallback to the previous target when none has been stored yet.
    if (!pan) return;
    if (BuyManager* areas = Areas()) areas->PanCameraForSearchingArea(pan);
}

void GameWindow::ShowTutorialArea() {
    // Signals the press to the UI manager and hides the tutorial items before the camera moves.
    if (UIManager* ui = UIManager::UI.get()) ui->InvokeTaskSytemPressed();
    if (TutorialManager* tutorial =
            Manager(&GameManager::tutorialManager, "tutorial (GameManager.tutorialManager)"))
        tutorial->HideItems();
    // Uses the point stored by ToggleTitle, not the target of FindArea, so the tutorial and task
    // searches don't overwrite each other's place.
    if (BuyManager* areas = Areas()) areas->PanCameraForSearchingArea(tutorialPanPoint.get());
}

}  // namespace Assets::Brimvale::Scripts::UI
