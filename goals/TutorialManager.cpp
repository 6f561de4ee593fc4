/*
 * Runs the first-time tutorial as a queue of steps, then hands the farm over to tasks, missions
 * and ad breaks. Start queues the steps not yet played, StartTutorial enters the first, and
 * NextTutorial exits one and enters the next until the saved count reaches the number of steps;
 * Start must therefore run before StartTutorial. Progress lives in the save data, and its
 * completed flag decides what EnableAndDisableThings switches on. Side tutorials for eggs, dates,
 * the barn skin and stacking run outside the queue, and viewNewUnlock flies the camera to a target
 * and back.
 */
#include "goals/TutorialManager.h"

#include <algorithm>

#include "animals/GridAnimalConnector.h"
#include "animals/HerdBehavior.h"
#include "backend/AdsManager.h"
#include "backend/CommercialAd.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/LogOnce.h"
#include "core/MissionManager.h"
#include "core/NotBuiltYet.h"
#include "core/SoundManager.h"
#include "core/TimeDifferenceManager.h"
#include "core/UIAnimationWindow.h"
#include "core/UIManager.h"
#include "core/mapArea.h"
#include "engine/Debug.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "goals/SeasonPassContent.h"
#include "goals/TaskSystemCoinAnimation.h"
#include "goals/TaskSystemManager.h"
#include "goals/TutorialTask.h"
#include "goals/TutorialWindow.h"
#include "goals/WelcomeRewardWindow.h"
#include "helpers/HelperManager.h"
#include "helpers/HelperUpgradeManager.h"

using Assets::Brimvale::Scripts::UI::UIAnimationWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

namespace {

// Callers still have to test for null: the log only reports the gap and does not stop anything.
GameManager* Hub() {
    GameManager* hub = GameManager::instance.get();
    if (!hub) LogMissingOnce("GameManager.instance");
    return hub;
}

HelperManager* Helpers() {
    GameManager* hub = Hub();
    HelperManager* helpers = hub ? hub->helperManager.get() : nullptr;
    // Reported only when the hub exists, since Hub has already logged its own absence and a second
    // message would blame the wrong link.
    if (hub && !helpers) LogMissingOnce("GameManager.helperManager");
    return helpers;
}

HelperUpgradeManager* HelperUpgrades() {
    GameManager* hub = Hub();
    HelperUpgradeManager* upgrades = hub ? hub->helperUpgradeManager.get() : nullptr;
    if (hub && !upgrades) LogMissingOnce("GameManager.helperUpgradeManager");
    return upgrades;
}

TaskSystemManager* Tasks() {
    TaskSystemManager* tasks = TaskSystemManager::instance.get();
    if (!tasks) LogMissingOnce("TaskSystemManager.instance");
    return tasks;
}

void LoadAndShowBanner() {
    if (AdsManager* ads = AdsManager::instance.get()) {
        ads->LoadBanner();
        ads->ShowBanner();
    } else {
        LogMissingOnce("AdsManager.instance");
    }
}

// True while the season pass's end date lies after the server-corrected UTC now.
bool SeasonRunning() {
    GameManager* hub = Hub();
    SeasonPassContent* season = hub ? hub->seasonPassManager.get() : nullptr;
    // Without a hub or a season pass the answer is false, so TurnOffSeasonPass then hides the
    // button.
    if (!season) {
        if (hub) LogMissingOnce("GameManager.seasonPassManager");
        return false;
    }
    return season->IsRunning(TimeDifferenceManager::UtcNow());
}

void OpenWelcomeRewardWindow() {
    if (UIManager* ui = UIManager::UI.get())
        ui->OpenWindow<WelcomeRewardWindow>();
    else
        LogMissingOnce("UIManager.UI");
}

GameSavedDataManager* Save() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) engine::Debug::LogError("TutorialManager: no save manager");
    return save;
}

// A missing save reads as not completed, so the farm then behaves as if the tutorial were still
// running.
bool Completed() {
    GameSavedDataManager* save = Save();
    return save && save->tutorialCompleted() == 1;
}

// Falls back to 0, which makes Start queue the list from its first step.
int PlayedCount() {
    GameSavedDataManager* save = Save();
    return save ? save->TutorialsPlayedCount() : 0;
}

// Ignores an empty reference, so scene objects that are not assigned need no test at the call.
void SetActive(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

// Coins and gems of a fresh game and of the cut-scene skip.
void PayStartGift() {
    // Sets the amounts instead of adding to them: paying twice still leaves 100 coins and 5 gems,
    // and whatever the player had before is overwritten.
    if (GameSavedDataManager* save = Save()) {
        save->set_coin(100);
        save->set_gem(5);
    }
}

}  // namespace

// For a finished tutorial all camels are put on one and the same spot; during the tutorial they
// keep their scene positions.
void TutorialManager::Awake() {
    if (!Completed() || !camelNewPositionAFterFtue) return;
    for (const auto& camel : camels)
        if (camel) camel->transform().set_position(camelNewPositionAFterFtue->transform().position());
}

void TutorialManager::Start() {
    // Comes before the early return because both states need it: a running tutorial has to switch
    // buttons off, a finished one has to switch them on.
    EnableAndDisableThings();
    if (Completed()) return;
    const int from = PlayedCount();
    // The saved count doubles as the index of the next step: with 10 steps and a count of 3, steps
    // 3 to 9 are queued. A negative count is raised to 0 so that it cannot index before the list.
    for (int i = std::max(from, 0); i < static_cast<int>(newTutorialTask.size()); ++i) {
        const engine::Ref<TutorialTask>& step = newTutorialTask[static_cast<size_t>(i)];
        if (!step) {
            engine::Debug::LogErrorf("TutorialManager: main step {} is missing", i);
            // The gap is left out of the queue, so TakeNext goes straight on to the following
            // step.
            continue;
        }
        step->Init(this);
        tutorialQueue.push_back(step);
    }
}

engine::Ref<TutorialTask> TutorialManager::TakeNext() {
    // An empty queue gives an empty reference, which EnterCurrent reports instead of entering.
    if (tutorialQueue.empty()) return {};
    engine::Ref<TutorialTask> next = tutorialQueue.front();
    tutorialQueue.pop_front();
    return next;
}

void TutorialManager::EnterCurrent() {
    if (currentTutorial)
        currentTutorial->Enter();
    else
        engine::Debug::LogError("TutorialManager: no main step left to enter");
}

// A player who has just finished the tutorial (true) gets no banner here and the first-time break
// length; a returning player (false) gets the banner and the later length. The length is set
// before the breaks are initialised.
void TutorialManager::ArmBannerAndBreak(bool firstTime) {
    if (!firstTime) LoadAndShowBanner();
    GameManager* hub = Hub();
    if (CommercialAd* ad = hub ? hub->CommercialAds.get() : nullptr)
        ad->AdDuration = firstTime ? ad->AdDurationFirstTime : ad->AdDurationSecondTime;
    else if (hub)
        LogMissingOnce("GameManager.CommercialAds");
    if (hub) hub->InitializeCommercialADS();
}

void TutorialManager::StartTutorial() {
    GameSavedDataManager* save = Save();
    if (!save) return;
    // Both side tutorials need ChickenAreaUnlocked at 1, and the exit of either sets it back to 0.
    // They are tested before the completed check because that one returns, and they must also be
    // able to start after the main tutorial.
    if (save->GetAreaUnlockStatus(mapArea::chickenArea1) == 1 && save->ChickenAreaUnlocked() == 1 &&
        save->ChickenEggTutorialPlayed() == 0)
        PlayChickenEggTutorial();
    if (save->GetAreaUnlockStatus(mapArea::datesArea1) == 1 && save->ChickenAreaUnlocked() == 1 &&
        save->DatesTutorialPlayed() == 0)
        PlayDatesTutorial();
    if (save->tutorialCompleted() == 1) {
        ArmBannerAndBreak(false);
        return;
    }
    // Stopped between the last step's count increment and its NextTutorial: nothing is left to
    // play, so the tutorial is complete.
    if (save->TutorialsPlayedCount() >= static_cast<int>(newTutorialTask.size())) {
        // Has to be saved before the two calls below: EnableAndDisableThings reads the flag, and
        // the task arrow shown by HandOver appears only when it is 1.
        save->set_tutorialCompleted(1);
        EnableAndDisableThings();
        if (seedSeller) seedSeller->SetActive(true);
        HandOver();
        return;
    }
    currentTutorial = TakeNext();
    // A fresh game pays the gift and passes over step 0: the step taken above is replaced by the
    // next one, and the count becomes 1 to match. With a saved count of 3 this is skipped, and
    // step 3, the front of the queue, is entered.
    if (save->TutorialsPlayedCount() == 0) {
        PayStartGift();
        save->set_TutorialsPlayedCount(1);
        currentTutorial = TakeNext();
    }
    EnterCurrent();
    EnableAndDisableThings();
}

// Expects the count to have been raised already, as it only reads it. With 10 steps, a count of 9
// enters the next step and a count of 10 ends the tutorial.
void TutorialManager::NextTutorial() {
    GameSavedDataManager* save = Save();
    if (!save) return;
    // Looks at the flag before it is rewritten below, so finishing the last step does not bring up
    // a banner here.
    if (save->tutorialCompleted() == 1) LoadAndShowBanner();
    const int count = save->TutorialsPlayedCount();
    // A count past the end (never expected) still ends the tutorial rather than leave it stuck.
    const bool complete = count >= static_cast<int>(newTutorialTask.size());
    save->set_tutorialCompleted(complete ? 1 : 0);
    EnableAndDisableThings();
    // The seller appears from a count of 8 on; the second test covers a list with fewer steps than
    // that.
    SetActive(seedSeller, count > 7 || complete);
    // The old step is left before the next is entered, so the two are never active together.
    if (currentTutorial) currentTutorial->Exit();
    if (!complete) {
        currentTutorial = TakeNext();
        EnterCurrent();
        return;
    }
    HandOver();
}

// Starts normal play. Each service is looked up on its own, so a missing one is logged and the
// rest still start.
void TutorialManager::HandOver() {
    if (TaskSystemManager* tasks = Tasks()) {
        tasks->ShowArrowWithTask();
        tasks->NewStateTaskSystem();
    }
    GameManager* hub = Hub();
    if (MissionManager* missions = MissionManager::instance.get())
        missions->Init(hub ? hub->uiManager.get() : nullptr);
    else
        LogMissingOnce("MissionManager.instance");
    if (HelperManager* helpers = Helpers()) helpers->CheckTabsStatus();
    ArmBannerAndBreak(true);
    for (const auto& camel : camels) {
        HerdBehavior* herd = camel ? camel->GetComponent<HerdBehavior>() : nullptr;
        if (!herd) continue;
        herd->ForceOnInit();
        // The state is read after ForceOnInit, so the test sees whatever that call leaves behind.
        if (herd->currentState == HerdState::free) herd->SetBehavior();
    }
}

// Leaves the cut scene early: clears the tutorial window, opens the welcome reward, swaps the
// scene objects and moves on one step without going through NextTutorial.
void TutorialManager::SkipFunctionality() {
    if (UIManager* ui = UIManager::UI.get()) {
        if (TutorialWindow* window = ui->GetWindow<TutorialWindow>()) {
            window->TapToContinueShowText(false);
            SetActive(window->skipButton, false);
            SetActive(window->ftueScrollOverlay, false);
            SetActive(window->ftueScroll, false);
            window->ClearMessageCards();
        }
    } else {
        NotBuiltYet("UIManager.GetWindow(TutorialWindow)");
    }
    OpenWelcomeRewardWindow();
    SetActive(cutScene, false);
    SetActive(otherObjects, true);
    GameSavedDataManager* save = Save();
    if (!save) return;
    // Raised here because the skipped step does not finish by itself. A skip at count 1 saves 2
    // and enters step 2, and a restart would resume at that same step.
    save->set_TutorialsPlayedCount(save->TutorialsPlayedCount() + 1);
    if (currentTutorial) currentTutorial->Exit();
    currentTutorial = TakeNext();
    EnterCurrent();
    PayStartGift();
}

// Hides the task panel until ExitChickenEggTutorial brings it back. Nothing is saved here, so one
// that is cut short starts again at the next StartTutorial.
void TutorialManager::PlayChickenEggTutorial() {
    if (chickenEggTutorial) chickenEggTutorial->Enter();
    SetActive(wholeTaskSystem, false);
}

void TutorialManager::PlayDatesTutorial() {
    if (datesTutorial) datesTutorial->Enter();
    SetActive(wholeTaskSystem, false);
}

// Unlike the egg and dates tutorials, this one and the stacking one leave the task panel visible.
void TutorialManager::EnterBarnSkinTutorial() {
    if (BarnSkinTutorial) BarnSkinTutorial->Enter();
}

void TutorialManager::EnterStackUpgradeTutorial() {
    if (stackUpgradeTutorial) stackUpgradeTutorial->Enter();
}

// Saves first, and either of the two values is enough to keep StartTutorial from playing it again.
// The corn footsteps follow only this tutorial, not the dates one.
void TutorialManager::ExitChickenEggTutorial() {
    if (GameSavedDataManager* save = Save()) {
        save->set_ChickenEggTutorialPlayed(1);
        save->set_ChickenAreaUnlocked(0);
    }
    if (chickenEggTutorial) chickenEggTutorial->Exit();
    SetActive(wholeTaskSystem, true);
    if (HelperManager* helpers = Helpers()) helpers->CheckTabsStatus();
    if (TaskSystemManager* tasks = Tasks()) tasks->GrowCornFootSteps();
}

void TutorialManager::ExitDatesTutorial() {
    if (GameSavedDataManager* save = Save()) {
        save->set_DatesTutorialPlayed(1);
        save->set_ChickenAreaUnlocked(0);
    }
    if (datesTutorial) datesTutorial->Exit();
    SetActive(wholeTaskSystem, true);
    if (HelperManager* helpers = Helpers()) helpers->CheckTabsStatus();
}

void TutorialManager::ExitBarnSkinTutorial() {
    // Marked as played even when no tutorial object is assigned.
    if (GameSavedDataManager* save = Save()) save->set_BarnSkinTutorial(1);
    if (BarnSkinTutorial) BarnSkinTutorial->Exit();
}

void TutorialManager::ExitStackUpgradeTutorial() {
    // Kept in the player's preferences, not in the save data like the other played flags.
    engine::PlayerPrefs::SetInt("StackingTutorial", 1);
    if (stackUpgradeTutorial) stackUpgradeTutorial->Exit();
}

// Brings the scene in line with the completed flag. It is called from Start, StartTutorial and
// NextTutorial, so everything in it has to stand being repeated.
void TutorialManager::EnableAndDisableThings() {
    if (!Completed()) {
        for (const auto& button : buttonsToDisableDuringTutorial) SetActive(button, false);
        return;
    }
    AssignCamelAreaGridToTutorialCamels();
    for (const auto& button : buttonsToDisableDuringTutorial) SetActive(button, true);
    GameSavedDataManager* save = Save();
    // Comes after the loop above, so the season pass button stays hidden while goatsArea1 is
    // locked even if it is in that list. Once the area is open, the other branch runs a single
    // time, and later calls leave the button as it is.
    if (save && save->GetAreaUnlockStatus(mapArea::goatsArea1) != 1) {
        SetActive(seasonPassButton, false);
    } else if (engine::PlayerPrefs::GetInt("seasonpassPopup", 0) == 0) {
        engine::PlayerPrefs::SetInt("seasonpassPopup", 1);
        if (SeasonRunning()) SetActive(seasonPassButton, true);
    }
    if (GameManager* hub = Hub()) hub->TurnPlayerRewardedBoosterOff();
    if (HelperManager* helpers = Helpers()) helpers->TurnHelperBoosterOff();
    EnableandDisableCropCornCollider();
    if (HelperUpgradeManager* upgrades = HelperUpgrades()) upgrades->EnableAndDisableMilkingHelperHotspot();
}

void TutorialManager::AssignCamelAreaGridToTutorialCamels() {
    // Two camels leave the tutorial pen once per run of the farm scene.
    if (camelsMoved_) return;
    // Set before the grids are checked, so a scene without them is reported once and not tried
    // again.
    camelsMoved_ = true;
    if (!tutorialGrid || !CamelArea1Grid) {
        NotBuiltYet("TutorialManager: tutorial pen and first camel area grids");
        return;
    }
    for (int i = 0; i < 2; ++i) {
        if (tutorialGrid->animals.empty()) {
            engine::Debug::LogError("TutorialManager: the tutorial grid holds fewer than two animals");
            return;
        }
        // Always takes the front and erases it, so two passes move the first two animals in their
        // order. That is also why emptiness is tested on each pass.
        engine::Ref<engine::GameObject> animal = tutorialGrid->animals.front();
        tutorialGrid->animals.erase(tutorialGrid->animals.begin());
        CamelArea1Grid->animals.push_back(animal);
        // An empty entry has still been moved and counts as one of the two.
        if (!animal) continue;
        if (auto* herd = animal->GetComponent<HerdBehavior>()) {
            herd->Grid = CamelArea1Grid->Grid;
            herd->ForceOnInit();  // its free roaming takes the new grid
        }
    }
}

void TutorialManager::EnableandDisableCropCornCollider() {
    SetActive(cropCornCollider, Completed());
}

void TutorialManager::TurnOffSeasonPass() {
    // Can only hide the button; showing it is left to EnableAndDisableThings.
    if (!SeasonRunning()) SetActive(seasonPassButton, false);
}

void TutorialManager::WelComeReward() {
    OpenWelcomeRewardWindow();
    if (SoundManager* sound = SoundManager::SM.get()) sound->winSound();
    // Stays set until RewardClaim clears it, which happens only while the tutorial is not
    // completed.
    taskCompleted = true;
}

void TutorialManager::RewardClaim() {
    if (!Completed() && taskCompleted) taskCompleted = false;
}

void TutorialManager::PlayCoinAnimTutorial() {
    UIManager* ui = UIManager::UI.get();
    UIAnimationWindow* overlay = ui ? ui->GetWindow<UIAnimationWindow>() : nullptr;
    if (overlay)
        overlay->Show();
    else
        NotBuiltYet("UIAnimationWindow");
    if (TaskSystemCoinAnimation* coins = taskSystemCoinAnim.get()) {
        // Switched on before SetCoins is called on it. A missing overlay does not keep the coins
        // from playing.
        coins->gameObject().SetActive(true);
        coins->SetCoins();
    } else {
        NotBuiltYet("TutorialManager.taskSystemCoinAnim");
    }
}

void TutorialManager::activateThingsToCLose(bool activate) {
    for (const auto& thing : thingsToCLose) SetActive(thing, activate);
    for (const auto& button : buttonInteractor)
        if (button) button->interactable = activate;
    // Both positions are absolute, so repeated calls with the same value do not make the bar
    // drift.
    if (xpRectT) xpRectT->anchoredPosition = activate ? engine::Vector2{180, 0} : engine::Vector2{50, 0};
}

// Takes the target by value because the routine outlives the call that starts it; a reference to
// the caller's variable could dangle after the first wait.
engine::Routine TutorialManager::viewNewUnlock(engine::Ref<engine::Transform> target) {
    // Checked before anything is switched off, so giving up here leaves the player's camera and
    // controls untouched.
    if (!target || !camTransform || !playerTransform) {
        engine::Debug::LogError("TutorialManager.viewNewUnlock: no target, camera rig or player");
        co_return;
    }
    // Both cameras get the same field of view, so the switch does not show as a jump in zoom.
    if (tutorialCameraRef && gameCameraRef) tutorialCameraRef->fieldOfView = gameCameraRef->fieldOfView;
    SetActive(playerCam, false);
    SetActive(joystickk, false);
    activateThingsToCLose(false);
    camTransform->gameObject().SetActive(true);
    // A target removed during the flight keeps its last place.
    engine::Vector3 place = target->position();
    if (objectDirector) {
        objectDirector->transform().set_position(place);
        objectDirector->SetActive(true);
    }
    const engine::Vector3 start = playerTransform->position();
    float progress = 0;
    // Progress grows by camSpeed per second, whatever the frame rate: at 0.5 the flight takes
    // about two seconds. camSpeed must be above zero, or the loop never ends.
    while (progress <= 1) {
        if (target) place = target->position();
        // Leaves only the loop, so the controls are still given back at the end.
        if (!camTransform) break;
        camTransform->set_position(start + (place - start) * std::clamp(progress, 0.0f, 1.0f));
        progress += camSpeed * engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    co_await engine::WaitSeconds(2);
    progress = 0;
    SetActive(objectDirector, false);
    while (progress <= 1 && camTransform && playerTransform) {
        // From where the rig is now, so the flight back closes in ever faster.
        const engine::Vector3 current = camTransform->position();
        // Moves by a share of the distance that is left: nothing in the first frame at progress 0,
        // half of the remainder at 0.5. The player's position is read each frame, so the rig
        // follows a player who moves.
        camTransform->set_position(current + (playerTransform->position() - current) *
                                                 std::clamp(progress, 0.0f, 1.0f));
        progress += camSpeed * engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // Undoes the switches made before the flight. It is reached even when the rig or the player
    // vanished on the way, so the player is not left without a joystick.
    activateThingsToCLose(true);
    SetActive(joystickk, true);
    SetActive(playerCam, true);
    if (camTransform) camTransform->gameObject().SetActive(false);
}
