// The visible side of the guided task list: the panel's states, its shown objects, the guide arrow
// and the camera pans.
#include <string>
#include <utility>

#include "animals/FeedingArea.h"
#include "animals/FeedingManager.h"
#include "animals/MilkingAreaController.h"
#include "backend/RemoteConfigHandler.h"
#include "core/GameAnalytics.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/MissingReference.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "goals/TaskSystemIcons.h"
#include "goals/TaskSystemManager.h"
#include "goals/TutorialManager.h"
#include "trade/BuyManager.h"
#include "trade/MilkBooster.h"

using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

namespace {

// Null when there is no UI manager or it holds no game window, so each caller has to test the
// result before using it.
GameWindow* Hud() {
    UIManager* ui = UIManager::UI.get();
    return ui ? ui->GetWindow<GameWindow>() : nullptr;
}

// A missing image or an index past the end of the list leaves the picture as it was, so a scene
// with a short sprite list keeps its old look instead of failing.
void SetSprite(const engine::Ref<engine::Image>& image, const std::vector<std::string>& sprites,
               size_t index) {
    if (engine::Image* i = image.get(); i && index < sprites.size()) i->spriteId = sprites[index];
}

// Decides by the task's details as well as its type: growing corn answers true, growing wheat
// false. A wheat task is not in HidesItems either, so NewStateTaskSystem then leaves the objects
// as the task before it set them.
bool ShowsItems(const baseData& task) {
    switch (task.taskType) {
        case TaskType::GrowCropsTask:
            return task.itemType == ItemType::corn;
        case TaskType::SellItemTask:
            return task.itemType == ItemType::milkBottle;
        case TaskType::HelpersUnlockingTask:
            switch (task.upgradeId) {
                case UpgradeID::milker1:
                case UpgradeID::herdingHelper:
                case UpgradeID::cropHelper:
                case UpgradeID::goatHelper:
                case UpgradeID::cropHelper2:
                case UpgradeID::cropHelper3:
                case UpgradeID::cowHerderHelper:
                case UpgradeID::DhCamelHerderHelper:
                case UpgradeID::chickenEggHelper:
                case UpgradeID::sheepHerderHelper:
                case UpgradeID::cropHelper4:
                case UpgradeID::dateHelper:
                    return true;
                default:
                    return false;
            }
        default:
            return false;
    }
}

// None of these types can make ShowsItems return true, so the order in which NewStateTaskSystem
// asks the two does not matter. Keep the two sets apart when adding a type, because there the
// first match wins.
bool HidesItems(TaskType type) {
    switch (type) {
        case TaskType::AreaUnlockingTask:
        case TaskType::CompleteOrderTask:
        case TaskType::FillTroughTask:
        case TaskType::HerdAnimalTask:
        case TaskType::packDatesTask:
        case TaskType::DropBottlesInCheeseMachine:
        case TaskType::UseBooster:
        case TaskType::pickItemTask:
            return true;
        default:
            return false;
    }
}

// Passes null through, so a lookup that finds nothing can be handed straight in and only the
// result needs testing.
engine::Transform* TransformOf(const engine::Component* c) {
    return c ? &c->transform() : nullptr;
}

// A trough of the kind that can take more feed, the nearest to the player; else the first of the
// kind. A farm without the trough registry says so once.
engine::Transform* TroughToFill(AnimalType kind, bool& said) {
    GameManager* hub = GameManager::instance.get();
    FeedingManager* troughs = hub ? hub->feedingManager.get() : nullptr;
    if (!troughs) {
        // The exchange returns the old flag while setting it: the first failing call sees false
        // and logs, later ones see true and stay quiet. The flag belongs to the caller, which is
        // what makes it last between calls.
        if (!std::exchange(said, true))
            engine::Debug::LogError(
                "TaskSystemManager: no trough registry (GameManager.feedingManager) in this scene");
        return nullptr;
    }
    // The second lookup is needed when no trough of the kind has room, so that the arrow still has
    // a place to point at.
    if (engine::Transform* empty = TransformOf(troughs->getEmptyFeedingArea(kind))) return empty;
    return TransformOf(troughs->getFeedingAreawithAnimalType(kind));
}

}  // namespace

// Sets the panel up for the current task: its objects first, then the pictures for an open task,
// then the pop-in. Without a current task the objects stay as they are, but the pictures and the
// animation still run.
void TaskSystemManager::NewStateTaskSystem() {
    if (currentTask) {
        if (ShowsItems(*currentTask))
            ShowItems();
        else if (HidesItems(currentTask->taskType))
            HideItems();
    }
    // Index 0 of both sprite lists is the open look and index 1 the finished one, which
    // CompleteStateTaskSystem uses.
    SetSprite(taskSystemBg, taskSystemBgSprite, 0);
    SetSprite(tickImage, taskSystemtickSprite, 0);
    engine::Image* bg = taskSystemBg.get();
    // Only the animation needs the background, so the objects and the tick are already right when
    // it is missing.
    if (!bg) return;
    engine::Transform& panel = bg->transform();
    const engine::Vector3 place = panel.position();
    panel.set_localScale({0, 0, 0});
    panel.set_position(place - engine::Vector3(0, offsetY, 0));
    engine::Tweens& tweens = engine::Tweens::Get();
    tweens.Kill(&panel, true);  // a pop-in still running ends where it was going
    // The tweens are appended, not joined: the panel first grows for half a second while still
    // offsetY below its place, then rises for another half second to place.y. OutBack overshoots
    // full size a little before it settles.
    tweens.NewSequence()
        ->Append(tweens.Scale(panel, 1.0f, 0.5f)->SetEase(engine::Ease::OutBack))
        ->Append(tweens.MoveY(panel, place.y, 0.5f)->SetEase(engine::Ease::OutCubic));
}

// Swaps the two pictures and nothing else; the panel keeps its size and place until
// CloseTaskSystem or NewStateTaskSystem changes them.
void TaskSystemManager::CompleteStateTaskSystem() {
    SetSprite(taskSystemBg, taskSystemBgSprite, 1);
    SetSprite(tickImage, taskSystemtickSprite, 1);
}

// Shrinks the panel to nothing but leaves its object active, so NewStateTaskSystem can scale it up
// again without switching anything on.
void TaskSystemManager::CloseTaskSystem() {
    if (engine::Image* bg = taskSystemBg.get())
        engine::Tweens::Get().Scale(bg->transform(), 0.0f, 0.5f)->SetEase(engine::Ease::InBack);
}

// Empty entries in the list are skipped, here and in HideItems, so one lost object does not stop
// the others.
void TaskSystemManager::ShowItems() {
    for (const auto& o : showAndHideObjects)
        if (engine::GameObject* go = o.get()) go->SetActive(true);
}

// Besides hiding the objects, sends one analytics event the first time it runs. NewStateTaskSystem
// also comes through here, so a task of a hiding type can be what sends it.
void TaskSystemManager::HideItems() {
    for (const auto& o : showAndHideObjects)
        if (engine::GameObject* go = o.get()) go->SetActive(false);
    // The key lives in the player's preferences, so the event is held back in later sessions too.
    // It has to be read before the write below, or the event would never go out.
    if (engine::PlayerPrefs::GetInt(kTaskPressedKey, 0) == 0)
        GameAnalytics::NewDesignEvent("Tutorial:TaskSystemPressed");
    engine::PlayerPrefs::SetInt(kTaskPressedKey, 1);
}

// Picks the panel's picture from the task's type and then from its area, animal, item, upgrade or
// booster. Without a task, an image or the icon table, the picture stays as it is.
void TaskSystemManager::ShowIcon() {
    if (!currentTask) return;
    engine::Image* icon = taskIcon.get();
    if (!icon) {
        MissingReference("TaskSystemManager.taskIcon");
        return;
    }
    if (!taskDataIcons) {
        MissingReference("TaskSystemManager.taskDataIcons");
        return;
    }
    const TaskSystemIcons& icons = *taskDataIcons;
    const baseData& task = *currentTask;
    switch (task.taskType) {
        case TaskType::AreaUnlockingTask:
            icon->spriteId = icons.GetAreaIcon(task.areaId);
            break;
        case TaskType::CompleteOrderTask:
            icon->spriteId = icons.completeOrderIcon;
            break;
        // Trough and herd tasks share the animal's picture, so the icon alone does not tell the
        // two apart.
        case TaskType::FillTroughTask:
        case TaskType::HerdAnimalTask:
            icon->spriteId = icons.AnimalSprite(task.animalType);
            break;
        case TaskType::GrowCropsTask:
        case TaskType::SellItemTask:
            icon->spriteId = icons.ItemSprite(task.itemType);
            break;
        case TaskType::HelpersUnlockingTask:
            icon->spriteId = icons.UpgradeSprite(task.upgradeId);
            break;
        case TaskType::packDatesTask:
            icon->spriteId = icons.packDatesTaskIcon;
            break;
        case TaskType::DropBottlesInCheeseMachine:
            // Only the four machines the task feeds have a picture; dates go to the packer instead.
            switch (task.itemType) {
                case ItemType::milkBottle:
                    icon->spriteId = icons.dropBottlesInCheeseMachineIcon;
                    break;
                case ItemType::wheat:
                    icon->spriteId = icons.dropwheatInMachineIcon;
                    break;
                case ItemType::tomato:
                    icon->spriteId = icons.droptomatoInMachineIcon;
                    break;
                case ItemType::olives:
                    icon->spriteId = icons.dropoliveInMachineIcon;
                    break;
                // Any other item keeps the picture that was there before.
                default:
                    break;
            }
            break;
        case TaskType::UseBooster:
            icon->spriteId = icons.BoosterSprite(task.boosterType);
            break;
        // Has no picture of its own, so the icon of the earlier task stays.
        case TaskType::pickItemTask:
            break;
    }
}

// Works out where the guide arrow belongs for the current task and moves it there. Nothing happens
// until the tutorial is saved as completed, so callers that finish the tutorial must set that flag
// first.
void TaskSystemManager::ShowArrowWithTask() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save || save->tutorialCompleted() != 1 || FtueIsPlaying() || !currentTask) return;
    // A copy, so that every choice below is made for one and the same task, even if a call on the
    // way replaces currentTask.
    const baseData task = *currentTask;
    // Big orders get no arrow: a count of 49 goes on to the target lookup, 50 hides the arrow and
    // stops here.
    if (task.taskType == TaskType::CompleteOrderTask && task.count >= 50) {
        ShowArrow(false);
        return;
    }
    GameWindow* hud = Hud();
    if (hud && hud->titleObject) hud->titleObject->SetActive(false);
    // Turned on before the target is known, so a return further down that does not hide it leaves
    // the arrow visible at its last place.
    ShowArrow(true);
    if (task.taskType == TaskType::pickItemTask) {
        ShowArrow(false);
        return;
    }

    GameManager* hub = GameManager::instance.get();
    engine::Transform* target = nullptr;
    // Tells two cases apart. True means the task's kind has no target listed, and the arrow goes
    // to the target remembered from before; a null target with this false means a listed target
    // could not be found, and the arrow is not moved.
    bool keepPrevious = false;
    // Takes a pointer to a GameWindow field so that the null test on the window is written once;
    // without a window every such point is simply null.
    auto hudPoint = [&](engine::Ref<engine::Transform> GameWindow::*field) -> engine::Transform* {
        return hud ? (hud->*field).get() : nullptr;
    };
    switch (task.taskType) {
        case TaskType::AreaUnlockingTask: {
            const mapArea a = task.areaId;
            const RemoteConfigHandler* config = RemoteConfigHandler::instance.get();
            // A missing config counts as false, so chickenArea4 loses its arrow only when the
            // config is present and its value is exactly "1". The other four areas never get one.
            const bool listA = config && config->ValueAreaData == "1";
            if (a == mapArea::shCamelArea5 || a == mapArea::goatsArea3 || a == mapArea::cowArea3 ||
                a == mapArea::ostrichArea4 || (a == mapArea::chickenArea4 && listA)) {
                ShowArrow(false);
                return;
            }
            target = hud ? hud->AreaBuyZone(a) : nullptr;
            break;
        }
        case TaskType::CompleteOrderTask:
            target = hub ? hub->trainsTransform.get() : nullptr;
            break;
        case TaskType::FillTroughTask:
            target = TroughToFill(task.animalType, troughsMissingSaid_);
            break;
        case TaskType::GrowCropsTask:
            switch (task.itemType) {
                case ItemType::wheat:
                    target = hudPoint(&GameWindow::wheatCropTransform);
                    break;
                case ItemType::corn:
                    target = hudPoint(&GameWindow::cornCropTransform);
                    break;
                case ItemType::cabage:
                    target = hudPoint(&GameWindow::cabageCropTransform);
                    break;
                case ItemType::waterMelon:
                    target = hudPoint(&GameWindow::waterMelonCropTransform);
                    break;
                case ItemType::tomato:
                    target = hudPoint(&GameWindow::tomatoCropTransform);
                    break;
                default:
                    keepPrevious = true;
            }
            break;
        case TaskType::HelpersUnlockingTask: {
            // Two steps: the upgrade gives a key, and the window turns that key into a place. An
            // unlisted upgrade falls back to the remembered target, while a listed one without a
            // window ends as a missing target.
            auto it = GameWindow::HelperTargets().find(task.upgradeId);
            if (it == GameWindow::HelperTargets().end())
                keepPrevious = true;
            else
                target = hud ? hud->HelperPlace(it->second) : nullptr;
            break;
        }
        case TaskType::HerdAnimalTask: {
            // The target is the first animal of the kind; the arrow itself stands at the milking
            // area, where the herd is brought.
            engine::Transform* animal = hud ? hud->FirstHerdAnimal(task.animalType) : nullptr;
            if (!animal) return;
            // Stored before the milking area is checked, so the target is updated even if the
            // arrow cannot be placed. The returns here also keep the shared code at the end from
            // putting the arrow on the animal.
            findAreaTransform = animal;
            MilkingAreaController* milking = hub ? hub->milkingAreaController.get() : nullptr;
            engine::Transform* point = milking ? milking->ArrowPointMilkingArea.get() : nullptr;
            if (!point) {
                MissingReference("MilkingAreaController.ArrowPointMilkingArea");
                return;
            }
            if (engine::GameObject* arrow = guideArrow.get())
                arrow->transform().set_position(point->position());
            return;
        }
        case TaskType::SellItemTask: {
            // The item gives the key of a sale table, and saleTables gives its transform. An item
            // that is not sold at any listed table leaves both the arrow and the remembered target
            // alone.
            auto it = GameWindow::SellingTargets().find(task.itemType);
            if (it == GameWindow::SellingTargets().end()) return;
            auto table = saleTables.find(it->second);
            target = table != saleTables.end() ? table->second.get() : nullptr;
            break;
        }
        case TaskType::packDatesTask:
            target = hudPoint(&GameWindow::packDatesTransform);
            break;
        case TaskType::DropBottlesInCheeseMachine:
            switch (task.itemType) {
                case ItemType::milkBottle:
                    target = hudPoint(&GameWindow::dropBottleForCheseTransform);
                    break;
                case ItemType::wheat:
                    target = hudPoint(&GameWindow::dropwheatForFlourTransform);
                    break;
                case ItemType::tomato:
                    target = hudPoint(&GameWindow::droptomatoForKetchupTransform);
                    break;
                case ItemType::olives:
                    target = hudPoint(&GameWindow::dropoliveForOilTransform);
                    break;
                default:
                    keepPrevious = true;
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
                // Both player upgrades are offered at the same point.
                case BoostersType::UpgradePlayerStack:
                case BoostersType::UpgradePlayerHerding:
                    target = hub ? hub->PlayerprofilePoint.get() : nullptr;
                    break;
                default:
                    keepPrevious = true;
            }
            break;
        // Already handled by the early return above; the case is here so that the switch names
        // this type as well.
        case TaskType::pickItemTask:
            return;
    }
    // A missing target leaves the arrow where it was.
    if (!keepPrevious) {
        if (!target) return;
        findAreaTransform = target;
    }
    // Read back from the field because with keepPrevious it still holds an earlier task's target,
    // which may be empty; the arrow then stays put.
    engine::Transform* at = findAreaTransform.get();
    if (engine::GameObject* arrow = guideArrow.get(); arrow && at)
        arrow->transform().set_position(at->position());
}

// Shows the area to be bought once the screen is free: after half a second, after the pop-ups, and
// after the game window is on screen. It reads areaId without looking at the task's type, so it
// should be started only for a task that has an area.
engine::Routine TaskSystemManager::PanCamera() {
    co_await engine::WaitSeconds(0.5);
    co_await engine::WaitUntil([this] { return popUpsDone; });
    // Fetches the window anew on each check, since it may not exist yet when the wait begins.
    co_await engine::WaitUntil([] {
        GameWindow* hud = Hud();
        return hud && hud->gameObject().activeInHierarchy();
    });
    // Tested only after the waits, because the task can change or go away while they last.
    if (!currentTask) co_return;
    engine::Transform* zone = Hud() ? Hud()->AreaBuyZone(currentTask->areaId) : nullptr;
    if (!zone) co_return;
    GameManager* hub = GameManager::instance.get();
    if (BuyManager* areas = hub ? hub->buyManager.get() : nullptr) areas->PanCameraForSearchingArea(zone);
}

engine::Routine TaskSystemManager::PanOnStart() {
    // The condition reads popUpsDone through this, so the manager has to stay alive for as long as
    // the wait runs.
    co_await engine::WaitUntil([this] { return popUpsDone; });
    if (GameWindow* hud = Hud()) hud->ShowAreaForStart();
}
