#pragma once
// The calls the farm makes into managers above it (animals, goals) or not built yet. The folder
// that owns a manager fills its slot when its farm-scene builder runs; an empty slot does
// nothing and says so once in the log.
#include <functional>
#include <optional>

#include "core/AnimalType.h"
#include "core/ItemType.h"
#include "core/mapArea.h"
#include "engine/Math.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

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

    static inline std::function<void(AnimalType, int)> updateHerdAnimalTask;  // TaskSystemManager
    static inline std::function<void(AnimalType, int)> updateHerdingMission;  // MissionManager
    static inline std::function<bool()> ftueIsPlaying;                        // TutorialManager.ftueIsPlaying

    // --- herd animals (the HerdBehavior component of an animal, found by its type name) ---
    static inline std::function<bool(engine::Component&)> herdCanHerd;      // HerdBehavior.canHerd
    static inline std::function<int(engine::Component&)> herdCurrentState;  // 1 = herding
    static inline std::function<AnimalType(engine::Component&)> herdAnimalType;
    static inline std::function<void(engine::Component&, engine::Transform*, bool)>
        setHerdingBehavior;  // follow point, isHerder
    static inline std::function<void(engine::Component&)> setFreeBehavior;
    static inline std::function<void(engine::Component&)> herdingStep;             // herdingBehavior.OnUpdate
    static inline std::function<std::optional<engine::Vector3>()> milkAreaEntry;   // MilkingAreaController
    static inline std::function<std::optional<engine::Vector3>()> sheepDropPoint;  // SheepAreaController

    // --- hunted animals (the HuntBehaviour component, found by its type name) ---
    static inline std::function<bool(engine::Component&)> huntInProcess;
    static inline std::function<void(engine::Component&, bool)> setHuntInProcess;
    static inline std::function<void(engine::Component&)>
        exitHuntBehavior;  // currentBehavior exited, cleared
    static inline std::function<void(engine::Component&)> takeDamageAndGiveSteak;
    // Starts HuntingAreaController.waitForAnimal as a routine of the given component.
    static inline std::function<void(engine::Component&)> startWaitForAnimal;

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

    static void UpdateHerdAnimalTask(AnimalType type, int amount);
    static void UpdateHerdingMission(AnimalType type, int amount);
    static bool FtueIsPlaying();
    static bool HerdCanHerd(engine::Component& animal);
    static int HerdCurrentState(engine::Component& animal);
    static AnimalType HerdAnimalType(engine::Component& animal);
    static void SetHerdingBehavior(engine::Component& animal, engine::Transform* point, bool isHerder);
    static void SetFreeBehavior(engine::Component& animal);
    static void HerdingStep(engine::Component& animal);
    static std::optional<engine::Vector3> MilkAreaEntry();
    static std::optional<engine::Vector3> SheepDropPoint();
    static bool HuntInProcess(engine::Component& animal);
    static void SetHuntInProcess(engine::Component& animal, bool on);
    static void ExitHuntBehavior(engine::Component& animal);
    static void TakeDamageAndGiveSteak(engine::Component& animal);
    static void StartWaitForAnimal(engine::Component& starter);

    // Empties every slot (tests, a fresh world).
    static void Reset();
};
