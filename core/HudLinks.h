#pragma once
// The calls the HUD window makes into parts that live above the core (the player and its stack,
// the task system, area buying, troughs, herds, hunting, helpers, missions). The folder that owns
// a part fills its slots when its farm-scene builder runs, so the core never includes a higher
// folder's code. A slot nobody filled does nothing, says so once in the log, and answers
// "nothing" (no target, no count).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/AnimalType.h"
#include "core/BoostersType.h"
#include "core/ItemType.h"
#include "core/TaskType.h"
#include "core/UpgradeID.h"
#include "core/mapArea.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}
class StackHandler;

struct HudLinks {
    // What a stack holds: its columns bottom first, an empty slot as nullopt, and its base
    // capacity (maxPickAmount, items).
    struct StackView {
        std::vector<std::vector<std::optional<ItemType>>> columns;
        int maxPickAmount = 0;
    };
    // The fields of the task system's current task that the area finder reads.
    struct TaskTarget {
        TaskType taskType = TaskType::AreaUnlockingTask;
        ItemType itemType = ItemType::none;
        AnimalType animalType = AnimalType::camel;
        UpgradeID upgradeId = UpgradeID::saleHelper;
        mapArea areaId{};
        BoostersType boosterType = BoostersType::milkBooster;
    };
    using Target = std::function<engine::Transform*()>;

    // --- player (farm) ---
    static inline std::function<StackView(const engine::Ref<StackHandler>&)> stackContents;
    static inline std::function<void(float)> setPlayerAnimationVal;  // PlayerController.SetAnimationVal
    // Shows or hides the player's seeding sack, watering can and harvesting tool.
    static inline std::function<void(bool seedingSack, bool wateringCan, bool harvestingTool)>
        showPlayerCropTools;

    // --- guidance (goals) ---
    static inline std::function<std::optional<TaskTarget>()> currentTask;  // TaskSystemManager.currentTask
    static inline std::function<void()> taskSystemHideItems;               // TaskSystemManager.HideItems
    static inline std::function<void()> taskSystemSetDataTranslated;  // TaskSystemManager.SetDataTranslated
    // A display transform of the task system by its field name ("camelMilkBottle", ...).
    static inline std::function<engine::Transform*(const std::string&)> taskSystemDisplay;
    static inline std::function<void()> tutorialHideItems;     // TutorialManager.HideItems
    static inline std::function<int()> completedMissionCount;  // MissionsContainer.GetCompletedMissionCount

    // --- areas, animals, boosters, helpers ---
    static inline std::function<void(engine::Transform*)> panCameraForSearchingArea;  // BuyManager
    // The buy zone of the first buy handler whose areaID is the area.
    static inline std::function<engine::Transform*(mapArea)> buyZoneOfArea;
    static inline std::function<engine::Transform*(AnimalType)>
        emptyFeedingArea;  // FeedingManager.getEmptyFeedingArea
    static inline std::function<engine::Transform*(AnimalType)> feedingArea;  // FeedingManager.getFeedingArea
    static inline std::function<engine::Transform*(AnimalType)>
        firstHerdAnimal;                            // herdTracker, first of the kind
    static inline Target firstPresentHuntedAnimal;  // HuntingAreaController.presentAnimals[0]
    static inline Target milkBoosterPoint;          // the milk booster pad's point
    // A place of the helper registry by its field name ("sellingHelper1", ...).
    static inline std::function<engine::Transform*(const std::string&)> helperPlace;

    // Empties every slot (tests, a fresh world).
    static void Reset();
};
