/*
 * Feed moves one unit at a time: while a stack stays in the trigger, OnTriggerStay takes a
 * matching item out of it, moves it to the trough and activates one slot. The saved fill and the
 * icons lag behind, with counter marking the debt, until SaveVisit settles it when the stack
 * leaves, cannot be picked from, or finds the trough full. Helpers and other carriers are searched
 * differently, but both end in the same fill step.
 */
#include "animals/CropPicker.h"

#include <algorithm>

#include "animals/FeedingArea.h"
#include "animals/FeedingManager.h"
#include "core/AchievementManager.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/LogOnce.h"
#include "core/PrefManager.h"
#include "core/UIManager.h"
#include "engine/physics/Collider.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "goals/TaskSystemManager.h"
#include "helpers/Helper.h"

bool CropPicker::Accepts(ItemType t) const {
    return std::find(pickType.begin(), pickType.end(), t) != pickType.end();
}

void CropPicker::SaveVisit() {
    // OnTriggerStay can call this on every physics step while the trough is full, so a visit that
    // added nothing, or is already saved, stops here.
    if (counter <= 0) return;
    counter = 0;
    if (!feedArea) return;
    if (auto* gm = GameManager::instance.get())
        if (auto* fm = gm->feedingManager.get()) fm->saveFeedingAreaState(feedArea->listIndex, true);
    feedArea->RefreshIcons();
}

void CropPicker::OnTriggerStay(engine::Collider& other) {
    StackHandler* stack = other.gameObject().GetComponent<StackHandler>();
    if (!stack || !feedArea) return;
    if (!stack->canPick() || !feedArea->HasSpace()) {
        SaveVisit();
        return;
    }
    gameItem* taken = nullptr;
    if (other.gameObject().GetComponent<Helper>()) {
        // A helper hands over only what lies on top of its first column.
        if (!stack->stackList.empty() && !stack->stackList[0].objStack.empty()) {
            gameItem* top = stack->stackList[0].objStack.back().get();
            if (top && Accepts(top->itemtype)) {
                if (auto* ach = AchievementManager::Get()) ach->ProgressAchievement("The Caretaker", 1, 0);
                taken = stack->popObj();
                if (audioSource) audioSource->Play();
            }
        }
    } else {
        // Columns are searched from the first and items from the top down, so a matching item
        // under two others is still found.
        for (int col = 0; col < static_cast<int>(stack->stackList.size()) && !taken; ++col) {
            auto& items = stack->stackList[col].objStack;
            for (auto it = items.rbegin(); it != items.rend(); ++it) {
                gameItem* item = it->get();
                if (item && Accepts(item->itemtype)) {
                    // Taking the item out may invalidate the iterator, so the loop must be left at
                    // once.
                    taken = stack->popSpecificObj(item, col);
                    break;
                }
            }
        }
        if (taken) {
            // An item pulled from the middle of a column leaves a gap to close; the helper branch
            // takes from the top and needs no such step.
            stack->RecalculateAllStackItemPositions();
            if (auto* gm = GameManager::instance.get())
                if (auto* ui = gm->uiManager.get()) ui->InvokeDropInTrough();
        }
    }
    if (!taken) return;
    taken->moveItem(taken->transform().position(), &transform(), engine::Vector3{}, stack->isPlayer, true,
                    false, false, nullptr);
    if (TaskSystemManager* tasks = TaskSystemManager::instance.get())
        tasks->UpdateFillTroughsTask(animaltype);
    else
        LogMissingOnce("TaskSystemManager.instance");
    auto* save = GameSavedDataManager::Get();
    if (save && save->tutorialCompleted() == 1 && feedArea->animalType == AnimalType::camel &&
        PrefManager::CornTroughFilled() <= 0)
        PrefManager::set_CornTroughFilled(1);
    if (feedArea->animalType == AnimalType::chicken && PrefManager::ChickenTroughFilled() <= 0)
        PrefManager::set_ChickenTroughFilled(1);
    feedArea->FillOne();
    ++counter;
    if (audioSource && !audioSource->isPlaying()) audioSource->Play();
}

void CropPicker::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().GetComponent<StackHandler>()) SaveVisit();
}
