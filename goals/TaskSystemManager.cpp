/*
 * Runs the guided task list from loading to the pause between tasks. Awake parses and chooses a
 * list, AddDataInQueue queues it from the saved index, and StartTasks makes the front entry
 * current, sets up its kind object and checks whether the goal was already met. Gameplay then
 * reports through the Update hooks, which match the report to the current task and end in Finish.
 * CompleteTask advances the saved index and starts Waiting, which calls StartTasks again. The
 * saved TaskCounter and TasksCount must stay in step with taskQueue and the kind objects, so the
 * order of these steps matters.
 */
#include "goals/TaskSystemManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "backend/NameFarmWindow.h"
#include "backend/RemoteConfigHandler.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameValues.h"
#include "core/GameWindow.h"
#include "core/LogOnce.h"
#include "core/Logger.h"
#include "core/NotBuiltYet.h"
#include "core/PlayerNames.h"
#include "core/PrefManager.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/json/Json.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "goals/DailyRewardWindow.h"
#include "goals/GeneratePaths.h"
#include "goals/TutorialManager.h"
#include "trade/BuyHandler.h"
#include "trade/BuyManager.h"
#include "trade/BuyWithCoin.h"
#include "trade/MilkBooster.h"

using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

namespace {

constexpr double kFirstWait = 1.5;   // done state shown, seconds
constexpr double kShrinkWait = 1.0;  // panel shrinking, seconds
constexpr double kStartHold = 2.5;   // camera pans held at the start screen, seconds
// Seconds before the start screen opens once more than one tutorial has been played; with fewer it
// opens at once.
constexpr float kStartScreenDelay = 0.5f;
constexpr int kTutorialHoldIndex = 2;  // the first task that waits for the tutorial's end
// Serves twice: the TaskCounter value at which CompleteTask tries the second migration, and the
// index that migration keeps when none of its areas is open.
constexpr int kSecondMigrationIndex = 25;

// Looked up again on each use rather than cached, and tested for null by the callers, so the list
// can still run without a saved-data manager; it then keeps no progress.
GameSavedDataManager* Save() {
    return GameSavedDataManager::Get();
}

// Null both when there is no UI manager and when that manager has no game window, so callers need
// a single test before touching the panel.
GameWindow* Hud() {
    UIManager* ui = UIManager::UI.get();
    return ui ? ui->GetWindow<GameWindow>() : nullptr;
}

TutorialManager* Tutorial() {
    GameManager* hub = GameManager::instance.get();
    return hub ? hub->tutorialManager.get() : nullptr;
}

// The buy zone of the first area handler of the area buyer for area; nullptr when none.
BuyWithCoin* BuyZoneOf(mapArea area) {
    GameManager* hub = GameManager::instance.get();
    BuyManager* buying = hub ? hub->buyManager.get() : nullptr;
    if (!buying) {
        LogMissingOnce("GameManager.buyManager");
        return nullptr;
    }
    // The first handler with a matching area ends the search, even if its buyAreaObject is empty;
    // the caller then gets nullptr just as if no handler matched.
    for (const auto& h : buying->buyHandlers)
        if (BuyHandler* handler = h.get(); handler && handler->areaID == area)
            return handler->buyAreaObject.get();
    return nullptr;
}

// Callers compare the result with 0 for locked and 1 for open. Without saved data the answer is 0,
// so an area task is then treated as not yet done.
int AreaStatus(mapArea area) {
    GameSavedDataManager* save = Save();
    return save ? save->GetAreaUnlockStatus(area) : 0;
}

// An enumerator with no entry in the JSON name table comes back as its number in text form, so a
// log line or task text still gets something printable.
template <class E>
std::string NameOf(E value) {
    auto name = JsonEnumNames(value).Name(value);
    return name ? std::string(*name) : std::to_string(static_cast<int>(value));
}

// The name table doubles as the list of valid values. An enum read from data may hold a number
// outside it, which would match no switch case or hook later, so it is logged and replaced by the
// fallback.
template <class E>
void KeepKnown(E& value, E fallback, const char* member, const std::string& where) {
    if (JsonEnumNames(value).Name(value)) return;
    engine::Debug::LogError(where + ": " + member + " " + std::to_string(static_cast<int>(value)) +
                            " is no known value; kept " + NameOf(fallback));
    value = fallback;
}

}  // namespace

void baseData::KeepKnownValues(const std::string& where) {
    // A default-constructed record supplies the fallbacks, so changing a default in baseData also
    // changes what an unknown value turns into here.
    const baseData d;
    KeepKnown(taskType, d.taskType, "taskType", where);
    KeepKnown(boosterType, d.boosterType, "boosterType", where);
    KeepKnown(animalType, d.animalType, "animalType", where);
    KeepKnown(itemType, d.itemType, "itemType", where);
    KeepKnown(areaId, d.areaId, "areaId", where);
    KeepKnown(upgradeId, d.upgradeId, "upgradeId", where);
}

// --- loading ---

void TaskSystemManager::Awake() {
    // The first instance to wake keeps the slot; a second one does not displace it.
    if (!instance) instance = this;
    sellItemTask.required = 5;

    doubleData = {};
    const std::string text = engine::PlayerPrefs::GetString(kTaskDataKey, "");
    // On a failed read the data is reset again, so nothing half-filled is kept. Both lists are
    // then empty, the queue stays empty and StartTasks just hides the task box.
    if (!engine::Json::Read(text, doubleData, kTaskDataKey)) doubleData = {};
    // Both lists are checked before one is chosen, so log entries can concern the list that is not
    // used. The index in the message counts from 0 within its own list, and the message does not
    // tell which list that is.
    for (auto* list : {&doubleData.ListA, &doubleData.ListB})
        for (size_t i = 0; i < list->size(); ++i)
            (*list)[i].KeepKnownValues(std::string(kTaskDataKey) + " task " + std::to_string(i));

    RemoteConfigHandler* config = RemoteConfigHandler::instance.get();
    if (!config) engine::Debug::Log("TaskSystemManager: no remote configuration; task list B");
    // The list is copied once, here, so the remote value has to be available by the time Awake
    // runs. Any value other than "1", or no configuration object, selects ListB.
    tasks = config && config->ValueAreaData == "1" ? doubleData.ListA : doubleData.ListB;

    // AddDataInQueue delays this call through Invoke with the same string, so the two names must
    // stay identical.
    RegisterMethod("OpenStartScreen", [this] { OpenStartScreen(); });
    // The area-task guidance choices, by name for the scene to bind.
    RegisterMethod("ShowFootStepsRemoteConfig", [this] { ShowFootStepsRemoteConfig(); });
    RegisterMethod("ShowNothingRemoteConfig", [this] { ShowNothingRemoteConfig(); });
    RegisterMethod("PanCameraRemoteConfig", [this] { PanCameraRemoteConfig(); });
}

void TaskSystemManager::Start() {
    if (TutorialManager* t = Tutorial(); t && t->objectDirector) guideArrow = t->objectDirector;
}

void TaskSystemManager::OnDestroy() {
    // The test keeps a duplicate component that is being destroyed from clearing the slot of the
    // registered one.
    if (instance.get() == this) instance = nullptr;
}

TaskSystem* TaskSystemManager::Kind(TaskType type) {
    switch (type) {
        case TaskType::AreaUnlockingTask:
            return &areaUnlockingTask;
        case TaskType::CompleteOrderTask:
            return &completeOrderTask;
        case TaskType::FillTroughTask:
            return &fillTroughsTask;
        case TaskType::GrowCropsTask:
            return &growCropsTask;
        case TaskType::HelpersUnlockingTask:
            return &helpersUnlockingTask;
        case TaskType::HerdAnimalTask:
            return &herdAnimalsTask;
        case TaskType::SellItemTask:
            return &sellItemTask;
        case TaskType::packDatesTask:
            return &packDatesTask;
        case TaskType::DropBottlesInCheeseMachine:
            return &dropBottlesForCheeseTask;
        case TaskType::UseBooster:
            return &UseBoosterTask;
        case TaskType::pickItemTask:
            return nullptr;
    }
    // Reached only by a value outside the enumerators, since each listed kind returns from the
    // switch.
    return nullptr;
}

// --- the list ---

void TaskSystemManager::AddDataInQueue() {
    // Must come before TaskCounter is read below, because the migration may rewrite that index;
    // reading first would queue from the old position.
    ManualTaskSystemMigrationFirstPhase();
    GameSavedDataManager* save = Save();
    const int from = save ? save->TaskCounter() : 0;
    // A negative saved index is clamped to 0. An index at or past the end queues nothing: with 30
    // tasks and a counter of 30 the loop does not run and StartTasks hides the box.
    for (int i = std::max(from, 0); i < static_cast<int>(tasks.size()); ++i)
        taskQueue.push_back(tasks[static_cast<size_t>(i)]);
    StartTasks();

    UIManager* ui = UIManager::UI.get();
    // With the daily reward window showing, the task is already running but the start screen is
    // not opened from here.
    if (ui && ui->CheckScreenActiveState<DailyRewardWindow>()) return;
    if (!save || save->TutorialsPlayedCount() <= 1)
        OpenStartScreen();
    else
        Invoke("OpenStartScreen", kStartScreenDelay);
}

void TaskSystemManager::ManualTaskSystemMigrationFirstPhase() {
    if (engine::PlayerPrefs::GetInt(kFirstMigrationKey, 0) != 0) return;
    GameSavedDataManager* save = Save();
    // Returns without setting the key, so the migration is tried again on a later call when saved
    // data exists.
    if (!save) return;
    // An open cheese machine area puts the index at 20 whatever it was before. FirstMigrated is
    // set on this branch alone, and it is what later admits the player to ManualDoubleMigration.
    if (AreaStatus(mapArea::cheeseMachineArea1) == 1) {
        save->set_TaskCounter(20);
        engine::PlayerPrefs::SetInt(kFirstMigratedKey, 1);
    } else {
        struct Row {
            int from;
            mapArea area;
            int to;
        };
        // Each row reads: from this index on, if the area is still locked, go back to that index.
        // The first match wins, so rows must stay in list order to return the player to the
        // earliest locked area. With counter 15, shCamelArea2 open and datesArea1 locked, row one
        // fails, row two matches and the counter becomes 7. If no row matches the index is kept.
        static const Row kRows[] = {{5, mapArea::shCamelArea2, 5},
                                    {8, mapArea::datesArea1, 7},
                                    {13, mapArea::dhCamelArea1, 12},
                                    {18, mapArea::cheeseMachineArea1, 17}};
        const int i = save->TaskCounter();
        for (const Row& row : kRows) {
            if (i >= row.from && AreaStatus(row.area) == 0) {
                save->set_TaskCounter(row.to);
                break;
            }
        }
    }
    // Set even when nothing was moved, so the index is examined once and normal play afterwards is
    // not pulled back.
    engine::PlayerPrefs::SetInt(kFirstMigrationKey, 1);
}

// Called from CompleteTask when the index reaches 25, before Waiting starts the next task. It
// moves the index past areas the player already owns and rebuilds the queue to match. It needs
// FirstMigrated to be 1 and its own key to be 0, otherwise index and queue stay as they are.
void TaskSystemManager::ManualDoubleMigration() {
    if (engine::PlayerPrefs::GetInt(kFirstMigratedKey, 0) != 1 ||
        engine::PlayerPrefs::GetInt(kSecondMigrationKey, 0) != 0)
        return;
    GameSavedDataManager* save = Save();
    if (!save) return;
    // Listed from the furthest area to the nearest, so the first open one gives the largest jump.
    // With goatsArea1 and cowArea1 open but the four rows above them locked, cowArea1 is met first
    // and the index becomes 36, not 30.
    static const std::pair<mapArea, int> kRows[] = {
        {mapArea::cabbageArea1, 57}, {mapArea::sheepArea1, 51}, {mapArea::waterMelonArea1, 47},
        {mapArea::chickenArea1, 42}, {mapArea::cowArea1, 36},   {mapArea::goatsArea1, 30}};
    int index = kSecondMigrationIndex;
    for (const auto& [area, to] : kRows) {
        if (AreaStatus(area) == 1) {
            index = to;
            break;
        }
    }
    save->set_TaskCounter(index);
    engine::PlayerPrefs::SetInt(kSecondMigrationKey, 1);
    // The old queue still starts at the former index and has to be dropped, or the tasks being
    // skipped would run while the saved index points further on. An index past the end of the list
    // leaves the queue empty.
    taskQueue.clear();
    for (int i = index; i < static_cast<int>(tasks.size()); ++i)
        taskQueue.push_back(tasks[static_cast<size_t>(i)]);
}

void TaskSystemManager::StartTasks() {
    if (taskQueue.empty()) {
        GameWindow* hud = Hud();
        if (engine::GameObject* box = hud ? hud->taskBox.get() : nullptr) box->SetActive(false);
        return;
    }
    currentTask = taskQueue.front();
    taskQueue.pop_front();
    // A copy, because CompleteAtStart may call Finish, which empties currentTask; a reference into
    // the optional would then refer to a destroyed record.
    const baseData task = *currentTask;

    NewStateTaskSystem();
    ShowArrowWithTask();
    ShowIcon();
    // Has to precede SetDataTranslated, which reads obtained and required from the kind object.
    // The other way round, the panel would show the numbers left by an earlier task of the same
    // kind.
    SetUpKind(task);
    SetDataTranslated();
    // Comes last because it can finish the task on the spot, after which there is no current task
    // for the panel and arrow calls above to work from.
    CompleteAtStart(task);
}

// Loads the shared kind object with this task's target. For crops, herding and selling, the saved
// progress is put back into obtained, so a task interrupted at 3 of 5 goes on from 3. For selling
// it is assigned after SetTask, so the restored count is what remains.
void TaskSystemManager::SetUpKind(const baseData& task) {
    GameSavedDataManager* save = Save();
    const int progress = save ? save->TasksCount() : 0;
    switch (task.taskType) {
        case TaskType::AreaUnlockingTask:
            areaUnlockingTask.areaIds = task.areaId;
            break;
        case TaskType::CompleteOrderTask:
            completeOrderTask.SetTask(task.count);
            break;
        case TaskType::FillTroughTask:
            fillTroughsTask.animalType = task.animalType;
            break;
        case TaskType::GrowCropsTask:
            growCropsTask.itemType = task.itemType;
            growCropsTask.required = task.count;
            growCropsTask.obtained = progress;
            break;
        case TaskType::HelpersUnlockingTask:
            helpersUnlockingTask.upgradeId = task.upgradeId;
            break;
        case TaskType::HerdAnimalTask:
            herdAnimalsTask.animalType = task.animalType;
            herdAnimalsTask.required = task.count;
            herdAnimalsTask.obtained = progress;
            break;
        case TaskType::SellItemTask:
            sellItemTask.SetTask(task.itemType, task.count);
            sellItemTask.obtained = progress;
            break;
        case TaskType::packDatesTask:
            packDatesTask.SetTask(task.count);
            break;
        case TaskType::DropBottlesInCheeseMachine:
            dropBottlesForCheeseTask.SetTask(task.count);
            break;
        case TaskType::UseBooster:
            UseBoosterTask.typeOfBooster = task.boosterType;
            break;
        case TaskType::pickItemTask:
            break;
    }
}

// Handles goals the player may have met before the task came up, and starts guidance for some that
// are still open. Finishing here does not recurse into StartTasks: Finish starts the Waiting
// routine, so several tasks already done in a row pass one by one, each with its full wait.
void TaskSystemManager::CompleteAtStart(const baseData& task) {
    GameSavedDataManager* save = Save();
    switch (task.taskType) {
        case TaskType::AreaUnlockingTask: {
            // While this area is locked the path is laid straight away. The line is visible only
            // if the player can pay, and coins equal to the price are enough.
            if (task.areaId == mapArea::chickenArea1 && AreaStatus(task.areaId) == 0) {
                if (BuyWithCoin* zone = BuyZoneOf(task.areaId)) {
                    ShowGuideLine(save && save->coin() >= zone->buyPrice);
                    if (TutorialManager* t = Tutorial(); t && t->chickenAreaUnlockPoint)
                        GuideTo(t->chickenAreaUnlockPoint->transform().position());
                    SetFtueIsPlaying(true);
                }
            }
            if (AreaStatus(task.areaId) == 1) {
                Finish();
                return;
            }
            StartRoutine(PanCamera());
            return;
        }
        case TaskType::FillTroughTask:
            // Chicken and camel troughs have stored fill counters, so a trough filled before this
            // task began completes it. Other animals wait for UpdateFillTroughsTask.
            if ((task.animalType == AnimalType::chicken && PrefManager::ChickenTroughFilled() > 0) ||
                (task.animalType == AnimalType::camel && PrefManager::CornTroughFilled() > 0))
                Finish();
            return;
        case TaskType::GrowCropsTask: {
            if (task.itemType != ItemType::corn) return;
            const int grown = PrefManager::CornCropsGrown();
            if (grown >= task.count) {
                if (save) save->set_TasksCount(task.count);
                PrefManager::set_CornCropsGrown(-task.count);
                return;
            }
            if (grown > 0) {
                if (save) save->set_TasksCount(grown);
                PrefManager::set_CornCropsGrown(-grown);
            }
            // Guidance to the field is given only while the chicken area value is 0; at 1
            // SideTutorialPending silences the crop hook.
            if (save && save->ChickenAreaUnlocked() == 0) GrowCornFootSteps();
            return;
        }
        case TaskType::HelpersUnlockingTask:
            if (save && save->getUpgradeUnlockStatue(task.upgradeId) == 1) Finish();
            return;
        case TaskType::UseBooster: {
            // Guidance is switched on before the done test on purpose of order: Finish ends in
            // CompleteTask, which hides the line and clears the flag for this kind. Testing first
            // would leave both switched on after an already completed task.
            ShowGuideLine(true);
            GameManager* hub = GameManager::instance.get();
            // The guidance flag goes on even when the point is missing; only the path calculation
            // is skipped.
            auto guideToPoint = [&](engine::Transform* point) {
                if (point) GuideTo(point->position());
                SetFtueIsPlaying(true);
            };
            bool done = false;
            switch (task.boosterType) {
                case BoostersType::milkBooster:
                    guideToPoint(hub && hub->milkBoosterManager ? &hub->milkBoosterManager->transform() : nullptr);
                    done = engine::PlayerPrefs::GetInt(kMilkBoosterUsedKey, 0) == 1;
                    break;
                case BoostersType::spinWheel:
                    guideToPoint(hub ? hub->spinWheelPoint.get() : nullptr);
                    done = engine::PlayerPrefs::GetInt(kLuckySpinFirstTimeKey, 0) == 1;
                    break;
                case BoostersType::UpgradePlayerStack:
                    guideToPoint(hub ? hub->PlayerprofilePoint.get() : nullptr);
                    done = save && save->GetPlayerStackingUpgradeStatus(PlayerNames::hadi) > 0;
                    break;
                case BoostersType::UpgradePlayerHerding:
                    guideToPoint(hub ? hub->PlayerprofilePoint.get() : nullptr);
                    done = save && save->GetPlayerHerdingUpgradeStatus(PlayerNames::hadi) > 0;
                    break;
                default:
                    break;
            }
            if (done) Finish();
            return;
        }
        default:
            return;
    }
}

// The order matters: CompleteTask reads the event name, experience and kind from currentTask. Once
// it is emptied, the hooks ignore reports until StartTasks sets the next task, so one task cannot
// be completed twice during the wait.
void TaskSystemManager::Finish() {
    CompleteTask();
    currentTask.reset();
}

void TaskSystemManager::CompleteTask() {
    // Releases a start hold that is still running, so completing a task within its 2.5 s lets the
    // camera pans go ahead early.
    popUpsDone = true;
    GameSavedDataManager* save = Save();
    if (save) {
        // The progress is zeroed together with the index step, because TasksCount has no task of
        // its own and would otherwise be credited to the next one.
        save->set_TasksCount(0);
        save->set_TaskCounter(save->TaskCounter() + 1);
        // Tested after the increment, so it triggers when the task at index 24 completes. The
        // queue is rebuilt here, well before Waiting takes the next entry from it.
        if (save->TaskCounter() == kSecondMigrationIndex) ManualDoubleMigration();
    }
    // With no current task a default record is used, yet the saved index still advances; callers
    // should therefore have a task running.
    const baseData task = currentTask.value_or(baseData{});
    if (!task.gaEvent.empty()) Logger::LogDesignEvent(task.gaEvent);
    if (GameManager* hub = GameManager::instance.get()) {
        hub->GivePlayerXP(task.xp, false);
        hub->updateTexts();
    } else {
        NotBuiltYet("GameManager.GivePlayerXP (no hub)");
    }
    // The flag is read before the block below clears it, so this line leaves the arrow alone when
    // a guided task completes.
    if (!FtueIsPlaying()) ShowArrow(false);
    if (task.taskType == TaskType::AreaUnlockingTask || task.taskType == TaskType::GrowCropsTask ||
        task.taskType == TaskType::UseBooster) {
        ShowGuideLine(false);
        SetFtueIsPlaying(false);
    }
    CompleteStateTaskSystem();
    StartRoutine(Waiting());
}

engine::Routine TaskSystemManager::Waiting() {
    co_await engine::WaitSeconds(kFirstWait);
    CloseTaskSystem();
    co_await engine::WaitSeconds(kShrinkWait);
    GameSavedDataManager* save = Save();
    // The index was already advanced by CompleteTask, so this holds back the task at index 2, the
    // third in the list, until the tutorial is marked complete. Without saved data there is no
    // hold.
    if (save && save->TaskCounter() == kTutorialHoldIndex) co_await engine::WaitUntil(TutorialDone);
    StartTasks();
}

void TaskSystemManager::OpenStartScreen() {
    auto* naming = gameObject().world().FindObjectOfType<NameFarmWindow>(true);
    // The search can return a window that exists but is hidden, so its active state decides. While
    // it is up the HUD is not opened, but the hold below still runs.
    const bool naming_open = naming && naming->gameObject().activeInHierarchy();
    if (!naming_open) {
        if (UIManager* ui = UIManager::UI.get())
            ui->OpenWindow<GameWindow>();
        else
            engine::Debug::LogError("TaskSystemManager.OpenStartScreen: no window manager");
    }
    StartRoutine(StartScreen());
}

engine::Routine TaskSystemManager::StartScreen() {
    // Camera pans wait on this flag. PanOnStart is started after the flag is true again, and only
    // for a player with more than one tutorial behind them.
    popUpsDone = false;
    co_await engine::WaitSeconds(kStartHold);
    popUpsDone = true;
    GameSavedDataManager* save = Save();
    if (save && save->TutorialsPlayedCount() > 1) StartRoutine(PanOnStart());
}

// --- hooks ---

bool TaskSystemManager::SideTutorialPending() {
    GameSavedDataManager* save = Save();
    return save && save->ChickenAreaUnlocked() == 1;
}

bool TaskSystemManager::TutorialDone() {
    GameSavedDataManager* save = Save();
    return save && save->tutorialCompleted() == 1;
}

// The obtained argument must be the count inside the same kind object: UpdateTask changes it, and
// the reference then yields the new value to save. Saving comes before the completion test because
// Finish sets the saved count to 0; the reverse order would carry the old total into the next
// task.
void TaskSystemManager::Count(TaskSystem& kind, int& obtained, int amount) {
    kind.UpdateTask(amount);
    // The saved progress is the kind's own count, so a report of several items survives a restart.
    if (GameSavedDataManager* save = Save()) save->set_TasksCount(obtained);
    if (kind.CheckIfCompleted()) Finish();
}

void TaskSystemManager::UpdateUnlockAreaTask(mapArea area) {
    if (SideTutorialPending() || !currentTask) return;
    if (currentTask->taskType == TaskType::AreaUnlockingTask && currentTask->areaId == area) Finish();
}

void TaskSystemManager::UpdateCompleteOrderTask(int amount) {
    if (SideTutorialPending() || !currentTask) return;
    if (currentTask->taskType == TaskType::CompleteOrderTask)
        Count(completeOrderTask, completeOrderTask.obtained, amount);
}

void TaskSystemManager::UpdateDropBottlesInCheeseMAchine(ItemType type, int amount) {
    if (SideTutorialPending() || !currentTask) return;
    if (currentTask->taskType == TaskType::DropBottlesInCheeseMachine && currentTask->itemType == type)
        Count(dropBottlesForCheeseTask, dropBottlesForCheeseTask.obtained, amount);
}

void TaskSystemManager::UpdatePackDatesTask(int amount) {
    if (SideTutorialPending() || !currentTask) return;
    if (currentTask->taskType == TaskType::packDatesTask)
        Count(packDatesTask, packDatesTask.obtained, amount);
}

void TaskSystemManager::UpdateFillTroughsTask(AnimalType type) {
    if (SideTutorialPending() || !currentTask) return;
    // Fills reported before the tutorial is complete are ignored here; for chicken and camel,
    // CompleteAtStart looks at the stored fill counters instead.
    if (currentTask->taskType == TaskType::FillTroughTask && currentTask->animalType == type &&
        TutorialDone())
        Finish();
}

void TaskSystemManager::UpdateGrowCropsTask(ItemType crop, int amount) {
    if (SideTutorialPending() || !currentTask) return;
    if (currentTask->taskType == TaskType::GrowCropsTask && currentTask->itemType == crop)
        Count(growCropsTask, growCropsTask.obtained, amount);
}

// This kind has no task object, so its progress lives in TasksCount alone and the panel is written
// from here. For a count of 4, the second item shows "2/4" with the bar at 0.5. A count of 0 shows
// a full bar and completes on the first item.
void TaskSystemManager::UpdatePickItemTask(ItemType item, int amount) {
    (void)amount;  // one step per item pushed
    if (SideTutorialPending() || !currentTask) return;
    if (currentTask->taskType != TaskType::pickItemTask || currentTask->itemType != item) return;
    GameSavedDataManager* save = Save();
    if (!save) return;
    const int progress = save->TasksCount() + 1;
    save->set_TasksCount(progress);
    const int count = currentTask->count;
    if (std::optional<std::string> text = ChosenText(*currentTask, std::to_string(count))) {
        if (GameWindow* hud = Hud())
            hud->TaskSystemData(*text, true, std::to_string(progress) + "/" + std::to_string(count),
                                count != 0 ? static_cast<float>(progress) / static_cast<float>(count) : 1.0f);
    }
    // Comes after the panel update, so the last item is still shown before Finish clears the
    // progress and the current task.
    if (progress >= count) Finish();
}

void TaskSystemManager::UpdateUnlockHelpersTask(UpgradeID upgrade) {
    if (SideTutorialPending() || !currentTask) return;
    if (currentTask->taskType == TaskType::HelpersUnlockingTask && currentTask->upgradeId == upgrade)
        Finish();
}

void TaskSystemManager::UpdateHerdAnimalTask(AnimalType type, int amount) {
    if (SideTutorialPending() || !currentTask) return;
    if (currentTask->taskType == TaskType::HerdAnimalTask && currentTask->animalType == type &&
        TutorialDone())
        Count(herdAnimalsTask, herdAnimalsTask.obtained, amount);
}

void TaskSystemManager::UpdateItemSellingTask(ItemType item, int amount) {
    if (SideTutorialPending() || !currentTask) return;
    // A task whose itemType is none accepts a sale of any item; otherwise the item has to match.
    if (currentTask->taskType == TaskType::SellItemTask &&
        (currentTask->itemType == item || currentTask->itemType == ItemType::none))
        Count(sellItemTask, sellItemTask.obtained, amount);
}

void TaskSystemManager::UpdateUseBoosterTask(BoostersType booster) {
    // A pending side tutorial does not silence this one.
    if (!currentTask) return;
    if (currentTask->taskType == TaskType::UseBooster && currentTask->boosterType == booster) Finish();
}

// --- text ---

std::optional<std::string> TaskSystemManager::ChosenText(const baseData& record, const std::string& x) {
    // Starts at -1 so that a missing hub matches neither language and the stored preference
    // decides. English is tested first on both settings: 1 in memory with 0 stored gives English.
    int inMemory = -1;
    if (GameManager* hub = GameManager::instance.get(); hub && hub->gameValues)
        inMemory = static_cast<int>(hub->gameValues->selectedLanguage);
    const int stored = PrefManager::selectedLanguage();
    if (inMemory == 0 || stored == 0) return TaskSystem::FillX(record.description, x);
    if (inMemory == 1 || stored == 1) return TaskSystem::FillX(record.descriptionArab, x);
    return std::nullopt;
}

// Picks the replacement for the text and the counter for the kind, then sends both in a single
// panel call. With no matching language or no HUD the panel keeps what it showed.
void TaskSystemManager::SetDataTranslated() {
    if (!currentTask) return;
    const baseData& task = *currentTask;
    // The count is the default replacement; area and helper tasks put a name in its place, and
    // trough tasks an empty text.
    std::string x = std::to_string(task.count);
    bool counter = false;
    int obtained = 0;
    int required = 0;
    switch (task.taskType) {
        case TaskType::AreaUnlockingTask:
            x = NameOf(task.areaId);
            break;
        case TaskType::FillTroughTask:
            x.clear();
            break;
        case TaskType::HelpersUnlockingTask:
            x = NameOf(task.upgradeId);
            break;
        case TaskType::UseBooster:
            break;
        case TaskType::CompleteOrderTask:
            counter = true, obtained = completeOrderTask.obtained, required = completeOrderTask.required;
            break;
        case TaskType::GrowCropsTask:
            counter = true, obtained = growCropsTask.obtained, required = growCropsTask.required;
            break;
        case TaskType::HerdAnimalTask:
            counter = true, obtained = herdAnimalsTask.obtained, required = herdAnimalsTask.required;
            break;
        case TaskType::SellItemTask:
            counter = true, obtained = sellItemTask.obtained, required = sellItemTask.required;
            break;
        case TaskType::packDatesTask:
            counter = true, obtained = packDatesTask.obtained, required = packDatesTask.required;
            break;
        case TaskType::DropBottlesInCheeseMachine:
            counter = true, obtained = dropBottlesForCheeseTask.obtained,
            required = dropBottlesForCheeseTask.required;
            break;
        case TaskType::pickItemTask: {
            // The pick-item kind has no object to read from, so its numbers come from the saved
            // progress and the task record.
            GameSavedDataManager* save = Save();
            counter = true, obtained = save ? save->TasksCount() : 0, required = task.count;
            break;
        }
    }
    std::optional<std::string> text = ChosenText(task, x);
    if (!text) return;
    GameWindow* hud = Hud();
    if (!hud) return;
    // A target of 0 counts as full, which also avoids dividing by zero. With 3 of 5 the fill is
    // 0.6; kinds without a counter send an empty counter text and 0 instead.
    const float fill = required != 0 ? static_cast<float>(obtained) / static_cast<float>(required) : 1.0f;
    hud->TaskSystemData(*text, counter,
                        counter ? std::to_string(obtained) + "/" + std::to_string(required) : "",
                        counter ? fill : 0.0f);
}

// --- guide line, guidance flag and arrow ---

void TaskSystemManager::ShowGuideLine(bool shown) {
    TutorialManager* t = Tutorial();
    if (t && t->lineRendrer) t->lineRendrer->SetActive(shown);
}

void TaskSystemManager::GuideTo(const engine::Vector3& target) {
    if (GeneratePaths* paths = GeneratePaths::instance.get()) {
        // The target is stored first because the calculation takes no argument.
        paths->finalPosition = target;
        paths->CalaculatePath();
    }
}

// The flag lives in the tutorial manager and is shared with it; without that manager the call does
// nothing and FtueIsPlaying reports false.
void TaskSystemManager::SetFtueIsPlaying(bool on) {
    if (TutorialManager* t = Tutorial()) t->ftueIsPlaying = on;
}

bool TaskSystemManager::FtueIsPlaying() const {
    TutorialManager* t = Tutorial();
    return t && t->ftueIsPlaying;
}

void TaskSystemManager::ShowArrow(bool shown) {
    if (engine::GameObject* arrow = guideArrow.get()) arrow->SetActive(shown);
}

void TaskSystemManager::GrowCornFootSteps() {
    // The method is public, so it checks the task itself instead of relying on CompleteAtStart
    // having done so.
    if (!currentTask || currentTask->taskType != TaskType::GrowCropsTask ||
        currentTask->itemType != ItemType::corn)
        return;
    ShowGuideLine(true);
    GameWindow* hud = Hud();
    if (engine::Transform* field = hud ? hud->cornCropTransform.get() : nullptr) GuideTo(field->position());
    SetFtueIsPlaying(true);
}

// --- guidance choices for an area task ---

void TaskSystemManager::ShowFootStepsRemoteConfig() {
    if (!currentTask) return;
    const mapArea area = currentTask->areaId;
    BuyWithCoin* zone = BuyZoneOf(area);
    if (!zone) return;
    // These areas never get the guide line.
    const bool lastPen = area == mapArea::shCamelArea5 || area == mapArea::goatsArea3 ||
                         area == mapArea::chickenArea4 || area == mapArea::cowArea3 ||
                         area == mapArea::ostrichArea4;
    GameSavedDataManager* save = Save();
    // Coins and area decide only whether the line is visible. The path is laid and the guidance
    // flag set in either case.
    ShowGuideLine(!lastPen && save && save->coin() >= zone->buyPrice);
    GuideTo(zone->transform().position());
    SetFtueIsPlaying(true);
}

void TaskSystemManager::ShowNothingRemoteConfig() {}

void TaskSystemManager::PanCameraRemoteConfig() {
    StartRoutine(PanCamera());
}
