/*
 * Leads the player through two polled goals, an egg on the carried stack and then an egg on the
 * counter's sale stack, and pays kCoinsPerStage after each. Enter raises playing_ and the
 * manager's ftueIsPlaying before the routine gets past its first wait; Exit lowers both and brings
 * the task arrow back. The scene objects hidden at the start of a stage are the routine's own to
 * show again.
 */
#include "goals/ChickenEggCollector.h"

#include "animals/ChickenAreaController.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/ItemType.h"
#include "core/Logger.h"
#include "core/MissingReference.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "goals/DailyRewardWindow.h"
#include "goals/TaskSystemManager.h"
#include "goals/TutorialManager.h"
#include "trade/CustomerHandler.h"

using Assets::Brimvale::Scripts::UI::UIManager;

namespace {

// An unset reference is skipped, so the step still runs in a scene that lacks one of these
// objects.
void Shown(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

void SetFtuePlaying(TutorialManager* manager, bool on) {
    if (manager) manager->ftueIsPlaying = on;
}

// No UIManager counts as no window on screen, so the wait in UpdateRoutine ends instead of holding
// up the tutorial.
bool DailyRewardOnScreen() {
    UIManager* ui = UIManager::UI.get();
    return ui && ui->CheckScreenActiveState<DailyRewardWindow>();
}

// The save and the manager are handled separately: if one is missing, the other still does its
// part.
void PayCoins(TutorialManager* manager, int coins) {
    if (GameSavedDataManager* save = GameSavedDataManager::Get()) save->set_coin(coins);
    if (manager) manager->PlayCoinAnimTutorial();
}

void ShowArrowWithTask() {
    if (TaskSystemManager* tasks = TaskSystemManager::instance.get())
        tasks->ShowArrowWithTask();
    else
        MissingReference("TaskSystemManager.instance");
}

}  // namespace

// Searches column by column and stops at the first egg, skipping empty slots. Without a hub or a
// stack the answer is false, which keeps the waiting routine polling.
bool ChickenEggCollector::PlayerCarriesEgg() {
    GameManager* hub = GameManager::instance.get();
    StackHandler* stack = hub ? hub->playerStackController.get() : nullptr;
    if (!stack) return false;
    for (const auto& column : stack->stackList)
        for (const auto& item : column.objStack)
            if (item && item->itemtype == ItemType::chickenEgg) return true;
    return false;
}

void ChickenEggCollector::Enter() {
    // Entered again while it plays (the purchase and the launch's resume in the same second): one
    // run only, so nothing is paid twice.
    if (playing_) return;
    // Lowered again in Exit, so a later Enter can start a new run.
    playing_ = true;
    TutorialTask::Enter();
    updateRoutine = StartRoutine(UpdateRoutine());
    SetFtuePlaying(Manager(), true);
    Shown(targetPointArrow, false);
}

void ChickenEggCollector::Exit() {
    playing_ = false;
    SetFtuePlaying(Manager(), false);
    ShowArrowWithTask();
    TutorialTask::Exit();
}

engine::Routine ChickenEggCollector::UpdateRoutine() {
    co_await engine::WaitSeconds(1);
    co_await engine::WaitUntil([] { return !DailyRewardOnScreen(); });

    Shown(helperHotspot, false);
    OpenHud();
    Shown(chickenDropCollider, false);
    Shown(chickenEggTableDropPoint, false);
    GameManager* hub = GameManager::instance.get();
    ChickenAreaController* yard = hub ? hub->newChickenController.get() : nullptr;
    if (yard)
        yard->SpawnEggsForTutorial();
    else
        MissingReference("GameManager.newChickenController");
    engine::Transform* firstEgg = nullptr;
    // The list can be empty or its first entry gone, so both are tested before use. Otherwise
    // firstEgg stays null, and Title and GuideTo receive that null.
    if (yard && !yard->eggsPosition.empty() && yard->eggsPosition[0]) firstEgg = &yard->eggsPosition[0]->transform();
    Title(firstEgg, "Collect eggs", eggSprite);
    GuideTo(firstEgg);
    co_await engine::WaitSeconds(1);

    // Tests what the player carries, not what lies in the yard, so an egg picked up earlier passes
    // at once.
    co_await engine::WaitUntil([] { return PlayerCarriesEgg(); });
    TitleDone();
    co_await engine::WaitSeconds(1);

    // Ordered before the sale stage begins, so the counter asks for the one egg the player has
    // just been told to fetch.
    if (CustomerHandler* counter = OrderCustomerHandler.get())
        counter->ForceGenerateOrder(1, ItemType::chickenEgg);
    else
        MissingReference("ChickenEggCollector.OrderCustomerHandler");
    if (UIManager* ui = UIManager::UI.get()) ui->ftueText = "Sell egg";
    TitleDone();
    PayCoins(Manager(), kCoinsPerStage);
    co_await engine::WaitSeconds(1);

    Title(deliverPointTransform.get(), "Sell egg", eggSprite);
    Arrow(targetPointArrow.get(), deliverPointTransform.get(), true);
    GuideTo(deliverPointTransform.get());
    if (!OrderEggStack) MissingReference("ChickenEggCollector.OrderEggStack");
    // One egg is enough: a stackCount of 0 keeps waiting, 1 passes.
    co_await engine::WaitUntil([this] { return OrderEggStack && OrderEggStack->stackCount >= 1; });

    TitleDone();
    PayCoins(Manager(), kCoinsPerStage);
    co_await engine::WaitSeconds(1);

    Shown(chickenEggTableDropPoint, true);
    Logger::LogDesignEvent("FTUE:Sold Eggs");
    Shown(helperHotspot, true);
    Shown(targetPointArrow, false);
    // The manager's exit stops the kept routine: let go of it first.
    updateRoutine = {};
    if (TutorialManager* manager = Manager()) manager->ExitChickenEggTutorial();
}
