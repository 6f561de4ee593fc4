#pragma once
// The calls the farm makes into managers above it (animals, goals) or not built yet. The folder
// that owns a manager fills its slot when its farm-scene builder runs; an empty slot does
// nothing and says so once in the log.
#include <functional>
#include <optional>

#include "core/ItemType.h"
#include "core/mapArea.h"
#include "engine/Math.h"

namespace engine {
class Transform;
}

struct FarmLinks {
    // --- goals ---
    static inline std::function<void(ItemType, int)>
        updatePickItemTask;  // TaskSystemManager.UpdatePickItemTask
    static inline std::function<void(ItemType, int)>
        updateCollectProductMission;                            // MissionManager.UpdateCollectProductMission
    static inline std::function<bool()> guideLineShown;         // TutorialManager.lineRendrer shown
    static inline std::function<void(bool)> setGuideLineShown;  // TutorialManager.lineRendrer shown / hidden
    static inline std::function<void()> calculateGuidePath;     // GeneratePaths.CalaculatePath
    static inline std::function<void(engine::Vector3)> setGuideTarget;      // GeneratePaths.finalPosition
    static inline std::function<std::optional<mapArea>()> currentTaskArea;  // area of the current guided task

    // --- animals ---
    // ChickenAreaController: the egg's transform leaves eggsPosition and its position leaves the
    // excluded x and z points (RemoveExcludedXPoint, RemoveExcludedZPoint).
    static inline std::function<void(engine::Transform&)> chickenEggPicked;
    // HuntingAreaController: the steak's transform leaves spawnItemsPosition.
    static inline std::function<void(engine::Transform&)> steakPicked;
    static inline std::function<bool(ItemType)> isEmptyFeedingAreaAvailable;  // FeedingManager
    static inline std::function<std::optional<engine::Vector3>(ItemType)>
        GetEmptyFeedingArea;  // its position

    // The calls themselves (an empty slot logs once and answers "nothing").
    static void UpdatePickItemTask(ItemType type, int amount);
    static void UpdateCollectProductMission(ItemType type, int amount);
    static bool GuideLineShown();
    static void SetGuideLineShown(bool shown);
    static void CalculateGuidePath();
    static void SetGuideTarget(engine::Vector3 target);
    static std::optional<mapArea> CurrentTaskArea();
    static void ChickenEggPicked(engine::Transform& egg);
    static void SteakPicked(engine::Transform& steak);
    static bool IsEmptyFeedingAreaAvailable(ItemType feed);
    static std::optional<engine::Vector3> EmptyFeedingArea(ItemType feed);

    // Empties every slot (tests, a fresh world).
    static void Reset();
};
