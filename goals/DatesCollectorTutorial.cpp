/*
 * Runs a three-step guided sequence as a coroutine: shake the tree, collect its dates, drop them
 * into the machine. Enter subscribes to three interface events whose handlers only set flags, and
 * UpdateRoutine waits on those flags one after another, changing title, arrow and guide target as
 * it goes. The routine ends by asking the manager to leave the tutorial; Exit drops the
 * subscriptions and shows the hidden object again.
 */
#include "goals/DatesCollectorTutorial.h"

#include "core/GameManager.h"
#include "core/ItemType.h"
#include "core/Logger.h"
#include "core/MissingReference.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "farm/FruitManager.h"
#include "farm/TreeController.h"
#include "goals/DailyRewardWindow.h"
#include "goals/TaskSystemManager.h"
#include "goals/TutorialManager.h"
#include "trade/CustomerHandler.h"

using Assets::Brimvale::Scripts::UI::UIManager;

namespace {

void Shown(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

void SetFtuePlaying(TutorialManager* manager, bool on) {
    if (manager) manager->ftueIsPlaying = on;
}

// With no UIManager this reports false, so the wait at the start of the routine ends instead of
// hanging.
bool DailyRewardOnScreen() {
    UIManager* ui = UIManager::UI.get();
    return ui && ui->CheckScreenActiveState<DailyRewardWindow>();
}

// Null for a missing object, so the title, arrow and guide calls are handed a null target instead
// of a dereferenced empty reference.
engine::Transform* At(const engine::Ref<engine::GameObject>& obj) {
    return obj ? &obj->transform() : nullptr;
}

}  // namespace

void DatesCollectorTutorial::Enter() {
    // Entered again while it plays (the purchase and the launch's resume in the same second): one
    // run only, so nothing is paid twice.
    if (playing_) return;
    playing_ = true;
    TutorialTask::Enter();
    if (UIManager* ui = UIManager::UI.get()) {
        // The handlers only record that an event happened, so one that arrives early is kept:
        // dates collected in the one-second pause after the shake let the later wait finish at
        // once.
        ui->TreeShaked.Add(this, [this] { treeShaked = true; });
        ui->DatesCollect.Add(this, [this] { datesCollected = true; });
        ui->DatesDropInMachine.Add(this, [this] { datesDropInMachine = true; });
    } else {
        MissingReference("UIManager.UI");
    }
    SetFtuePlaying(Manager(), true);
    Shown(targetPointArrow, false);
    Shown(objectTodeactivate, false);
    updateRoutine = StartRoutine(UpdateRoutine());
}

void DatesCollectorTutorial::Exit() {
    playing_ = false;
    if (UIManager* ui = UIManager::UI.get()) {
        // The handlers capture this, so they must not outlive the tutorial's run; removal by owner
        // matches the owner passed to Add.
        ui->TreeShaked.RemoveOwner(this);
        ui->DatesCollect.RemoveOwner(this);
        ui->DatesDropInMachine.RemoveOwner(this);
    }
    TutorialTask::Exit();
    SetFtuePlaying(Manager(), false);
    if (TaskSystemManager* tasks = TaskSystemManager::instance.get())
        tasks->ShowArrowWithTask();
    else
        MissingReference("TaskSystemManager.instance");
    Shown(objectTodeactivate, true);
}

engine::Routine DatesCollectorTutorial::UpdateRoutine() {
    co_await engine::WaitSeconds(1);
    co_await engine::WaitUntil([] { return !DailyRewardOnScreen(); });

    // A ripe palm with nothing under it, so the shake is the player's own.
    if (TreeController* palm = tree ? tree->GetComponent<TreeController>() : nullptr) {
        palm->TreeResetForTutorial();
        if (palm->_fruitManager) palm->_fruitManager->ClearAllFruit();
    } else {
        MissingReference("DatesCollectorTutorial.tree (its TreeController)");
    }
    // Repeats Enter's hiding, in case the object was shown again during the waits above.
    Shown(objectTodeactivate, false);
    Logger::LogDesignEvent("FTUE:Shake Tree");
    OpenHud();
    Title(At(tree), "Shake Tree", shakeTreeSprite);
    Arrow(targetPointArrow.get(), treeTransform.get(), true);
    GuideTo(At(tree));
    co_await engine::WaitUntil([this] { return treeShaked; });
    TitleDone();
    co_await engine::WaitSeconds(1);

    Shown(objectTodeactivate, false);
    Logger::LogDesignEvent("FTUE:Collect Dates");
    Title(At(tree), "Collect Dates", collectDateSprite);
    // No arrow while collecting; the guide keeps leading to the tree.
    Arrow(targetPointArrow.get(), nullptr, false);
    GuideTo(At(tree));
    co_await engine::WaitUntil([this] { return datesCollected; });
    TitleDone();
    co_await engine::WaitSeconds(1);

    // Ordered before the player is told to fill the machine, so the counter already asks for two
    // dates during this step.
    if (CustomerHandler* counter = OrderCustomerHandler.get())
        counter->ForceGenerateOrder(kDatesOrdered, ItemType::date);
    else
        MissingReference("DatesCollectorTutorial.OrderCustomerHandler");
    Logger::LogDesignEvent("FTUE:Drop Dates In Machine");
    Title(At(DatesDropCollider), "Drop Dates In Machine", dropInMachineSprite);
    Arrow(targetPointArrow.get(), At(DatesDropCollider), true);
    GuideTo(At(DatesDropCollider));
    co_await engine::WaitUntil([this] { return datesDropInMachine; });
    TitleDone();
    co_await engine::WaitSeconds(1);

    // The manager's exit stops the kept routine: let go of it first.
    updateRoutine = {};
    if (TutorialManager* manager = Manager()) manager->ExitDatesTutorial();
}
