#pragma once
// The owner of the guided task list: an ordered list of small goals that leads the player beside
// and after the first-time tutorial. One task is current at a time; gameplay reports progress
// through one hook per task kind, and a completed task pays its experience, sends its design
// event and, 2.5 s later, the next task starts. Between runs only two numbers survive, the index
// of the current task (TaskCounter) and the progress within it (TasksCount).
//
// One scene component; the single instance is `instance`. It starts no work of its own: the hub's
// start sequence calls AddDataInQueue once, and the hooks, the tutorial and the manager's own
// routines do the rest. Main thread only.
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/AnimalType.h"
#include "core/BoostersType.h"
#include "core/ItemType.h"
#include "core/UpgradeID.h"
#include "core/mapArea.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "goals/AreaUnlockingTask.h"
#include "goals/CompleteOrdersTask.h"
#include "goals/DropBottlesForCheeseTask.h"
#include "goals/FillTroughsTask.h"
#include "goals/GrowCropsTask.h"
#include "goals/HelpersUnlockingTask.h"
#include "goals/HerdAnimalsTask.h"
#include "goals/PackDatesTask.h"
#include "goals/SellItemsTask.h"
#include "goals/UseBoosterTask.h"
#include "goals/baseData.h"
#include "goals/doubleJsonTask.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

class TaskSystemIcons;

class TaskSystemManager : public engine::Component {
  public:
    static inline engine::Ref<TaskSystemManager> instance;

    // Preference keys of this list.
    static constexpr const char* kTaskDataTitleKey = "TasksDataV5";  // the remote data set
    static constexpr const char* kTaskDataKey = "TaskDataJsonV5";
    static constexpr const char* kFirstMigrationKey = "MigrationsTaskSystemPhase1";
    static constexpr const char* kFirstMigratedKey = "FirstMigrated";
    static constexpr const char* kSecondMigrationKey = "MigrationsTaskSystemPhase2";
    static constexpr const char* kTaskPressedKey = "ForceTaskSytemPressed";
    static constexpr const char* kMilkBoosterUsedKey = "BoosterUsedMilk";
    static constexpr const char* kLuckySpinFirstTimeKey = "LuckySpinFirstTime";

    // --- the list ---
    doubleJsonTask doubleData;            // the parsed task data
    std::vector<baseData> tasks;          // the chosen list
    std::deque<baseData> taskQueue;       // tasks still to run, in list order
    std::optional<baseData> currentTask;  // the running task; empty when none
    // One object per kind, made with the manager and set up again for every task of its kind.
    AreaUnlockingTask areaUnlockingTask;
    CompleteOrdersTask completeOrderTask;
    DropBottlesForCheeseTask dropBottlesForCheeseTask;
    FillTroughsTask fillTroughsTask;
    GrowCropsTask growCropsTask;
    HelpersUnlockingTask helpersUnlockingTask;
    HerdAnimalsTask herdAnimalsTask;
    SellItemsTask sellItemTask;
    ::UseBoosterTask UseBoosterTask;
    PackDatesTask packDatesTask;
    // The start hold: the camera pans wait until it is true. Its first value is a scene setting.
    bool popUpsDone = false;

    // --- panel and guidance (scene settings) ---
    engine::Ref<engine::Image> taskSystemBg, tickImage;
    std::vector<std::string> taskSystemBgSprite, taskSystemtickSprite;  // 0 open, 1 done
    engine::Ref<engine::Image> taskIcon;
    std::shared_ptr<const TaskSystemIcons> taskDataIcons;
    float offsetY = 2;  // how far below its place the panel starts when a task pops in
    std::vector<engine::Ref<engine::GameObject>> showAndHideObjects;
    engine::Ref<engine::GameObject> guideArrow;
    engine::Ref<engine::Transform> findAreaTransform;  // the current arrow target
    // The sale tables the arrow stands over, by field name ("camelMilkBottle", "goatMilkBottle",
    // "DatesPack", "cowBottle", "CheeseSlice", "chickenEggTray", "oliveOilTable", "steakTable",
    // "wheatTable", "tomatoTable", "ketchupTable", "flourTable", "yarnBall", "ostrichEgg",
    // "waterMelonSlice", "cabbage").
    std::map<std::string, engine::Ref<engine::Transform>> saleTables;

    void Awake() override;
    // Takes the tutorial manager's place marker as the guide arrow when it has one.
    void Start() override;
    void OnDestroy() override;

    // --- the list ---
    // Runs the first migration, queues the chosen list from the saved index on and starts it.
    void AddDataInQueue();
    // Starts the next queued task; hides the task box when none is left.
    void StartTasks();
    // Finishes the current task: progress cleared, index + 1, design event, experience, done
    // state, then the wait before the next task.
    void CompleteTask();
    void ManualTaskSystemMigrationFirstPhase();
    void ManualDoubleMigration();
    // Opens the HUD (unless the farm-naming window is up) and holds the camera pans for 2.5 s.
    void OpenStartScreen();

    // --- progress hooks (no current task, another kind or another target: nothing changes) ---
    void UpdateUnlockAreaTask(mapArea area);
    void UpdateCompleteOrderTask(int amount);
    void UpdateDropBottlesInCheeseMAchine(ItemType type, int amount);
    void UpdatePackDatesTask(int amount);
    void UpdateFillTroughsTask(AnimalType type);
    void UpdateGrowCropsTask(ItemType crop, int amount);
    void UpdatePickItemTask(ItemType item, int amount);
    void UpdateUnlockHelpersTask(UpgradeID upgrade);
    void UpdateHerdAnimalTask(AnimalType type, int amount);
    void UpdateItemSellingTask(ItemType item, int amount);
    void UpdateUseBoosterTask(BoostersType booster);

    // --- panel and guidance ---
    void NewStateTaskSystem();
    void CompleteStateTaskSystem();
    void CloseTaskSystem();
    void ShowItems();
    void HideItems();
    // Rewrites the panel text of the current task in the chosen language.
    void SetDataTranslated();
    void ShowIcon();
    void ShowArrowWithTask();
    // The guide line to the corn field, while the current task is a corn harvest.
    void GrowCornFootSteps();
    engine::Routine PanCamera();
    engine::Routine PanOnStart();
    // Interchangeable guidance for an area task, for the scene to bind: the guide line to the
    // area's buy zone (shown only while the player can pay), nothing, or a camera pan.
    void ShowFootStepsRemoteConfig();
    void ShowNothingRemoteConfig();
    void PanCameraRemoteConfig();

    // The task text in the chosen language with every "[X]" replaced by x: English when either
    // language setting is 0, else Arabic when either is 1, else nothing.
    static std::optional<std::string> ChosenText(const baseData& record, const std::string& x);
    // The object of a kind; nullptr for the pick-item kind.
    TaskSystem* Kind(TaskType type);

  private:
    engine::Routine Waiting();
    engine::Routine StartScreen();
    // A counted report: the kind's count + amount, the saved progress = the kind's count,
    // completion at the target.
    void Count(TaskSystem& kind, int& obtained, int amount);
    // Completion at start or by a hook: CompleteTask, then no task is current.
    void Finish();
    // True when hooks are silenced by a pending side tutorial.
    static bool SideTutorialPending();
    static bool TutorialDone();
    void SetUpKind(const baseData& task);
    void CompleteAtStart(const baseData& task);
    // The guide line shown or hidden with its target and the tutorial guidance flag.
    void ShowGuideLine(bool shown);
    void GuideTo(const engine::Vector3& target);
    void SetFtueIsPlaying(bool on);
    bool FtueIsPlaying() const;
    void ShowArrow(bool shown);

    bool troughsMissingSaid_ = false;  // the arrow has said that the farm has no trough registry
};
