/*
 * Guides the player round the corn loop by polling the field's stage, the table's count and the
 * carried stack; the trough alone is reported by an event, through dropInTrough. With corn on the
 * table the field part is skipped. Otherwise its blocks are tested in growth order, each entered
 * if the field is at that stage, so one run can pass through all of them. Collecting and filling
 * follow in either case.
 */
#include "goals/CropHarvesting.h"

#include "core/CropStages.h"
#include "core/ItemType.h"
#include "core/LogOnce.h"
#include "core/Logger.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "farm/CropsData.h"
#include "farm/StackHandler.h"
#include "goals/TutorialManager.h"

using Assets::Brimvale::Scripts::UI::UIManager;

namespace {

constexpr int kFullTable = 40;  // harvesting is over once the table holds this much

void Shown(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

}  // namespace

bool CropHarvesting::HasCornInAnyStack() {
    StackHandler* stack = PlayerStack();
    return stack && stack->ContainsItemType(ItemType::corn);
}

// Gives the stage as an int, with -1 for a missing record, so the waits can compare it without
// testing cropData themselves.
int CropHarvesting::Stage() const {
    if (!cropData) {
        LogMissingOnce("CropHarvesting.cropData");
        return -1;
    }
    return static_cast<int>(cropData->currentStage);
}

// A missing table counts as 0, which sends the routine through the field part.
int CropHarvesting::TableCount() const {
    return cornTableStack ? cornTableStack->stackCount : 0;
}

void CropHarvesting::Enter() {
    TutorialTask::Enter();
    // Subscribed before the routine starts. The flag is not cleared on the way, so a trough filled
    // during an earlier part already satisfies the last wait.
    if (UIManager* ui = UIManager::UI.get())
        ui->dropInTrough.Add(this, [this] { dropInTrough = true; });
    else
        LogMissingOnce("UIManager.UI");
    StartRoutine(UpdateRoutine());
}

void CropHarvesting::Exit() {
    if (UIManager* ui = UIManager::UI.get()) ui->dropInTrough.RemoveOwner(this);
    TutorialTask::Exit();
}

engine::Routine CropHarvesting::UpdateRoutine() {
    constexpr int seeding = static_cast<int>(CropStages::seeding);
    constexpr int watering = static_cast<int>(CropStages::watering);
    constexpr int growing = static_cast<int>(CropStages::growing);
    constexpr int harvest = static_cast<int>(CropStages::harvest);

    // Both points are hidden until their turn: pickPoint returns when collecting starts, dropPoint
    // after the trough is filled.
    Shown(pickPoint, false);
    Shown(dropPoint, false);
    Analytics("Tutorial:Started:CropHarvesting");
    OpenHud();
    Arrow(targetPointArrow.get(), previewPoint.get(), true);
    GuideTo(cropTransform.get());

    // Corn already on the table: straight to collecting.
    if (TableCount() < 1) {
        if (Stage() == seeding) {
            Title(cropTransform.get(), "Plant Crops", cropIcon);
            co_await engine::WaitUntil([this] { return Stage() == watering; });
            TitleDone();
            Logger::LogDesignEvent("FTUE:Seed Crops");
            co_await engine::WaitSeconds(1);
        }
        if (Stage() == watering) {
            // Waits for the stage to leave watering rather than to reach a given one, so a field
            // seen at growing or already at harvest goes on to the next block.
            co_await engine::WaitUntil([this] { return Stage() != watering; });
            Title(cropTransform.get(), "Harvest Crops", cropIcon);
        }
        if (Stage() == harvest || Stage() == growing) {
            co_await engine::WaitUntil([this] { return Stage() == harvest; });
            Title(cropTransform.get(), "Harvest Crops", cropIcon);
            OpenHud();
            co_await engine::WaitSeconds(1);
            // Ends when the field is back at seeding or the table is full. At 39 on the table with
            // crops still standing it waits; at 40 it goes on, so a full table cannot block the
            // step.
            co_await engine::WaitUntil([this] { return Stage() == seeding || TableCount() >= kFullTable; });
            TitleDone();
            Logger::LogDesignEvent("FTUE:Harvest Crops");
            co_await engine::WaitSeconds(1);
        }
    }

    // Collect.
    Title(tableTransformPoint.get(), "Collect Crops", cropIcon);
    Shown(pickPoint, true);
    GuideTo(tableTransformPoint.get());
    Arrow(targetPointArrow.get(), tableArrow.get(), true);
    co_await engine::WaitUntil([] {
        StackHandler* stack = PlayerStack();
        return stack && !stack->stackList.empty();
    });
    // The wait before accepts a stack with any column at all; this one needs corn, so carrying
    // something else is not enough.
    co_await engine::WaitUntil([] { return HasCornInAnyStack(); });
    TitleDone();
    Logger::LogDesignEvent("FTUE:Collect Crops");
    ShowGuideLine(false);
    co_await engine::WaitSeconds(1);

    // Fill.
    Title(troughTransformPoint.get(), "Fill feed troughs", feedTroughIcon);
    // Collecting ended by hiding the guide line, so it is shown again before it is aimed at the
    // trough.
    ShowGuideLine(true);
    GuideTo(troughTransformPoint.get());
    Arrow(targetPointArrow.get(), troughPoint.get(), true);
    OpenHud();
    co_await engine::WaitUntil([this] { return dropInTrough; });
    // Counted as soon as the trough is filled, so stopping during the closing second does not lose
    // the step.
    CountPlayed();
    ShowGuideLine(false);
    Logger::LogDesignEvent("FTUE:Fill Trough");
    TitleDone();
    co_await engine::WaitSeconds(1);
    Shown(dropPoint, true);
    Analytics("Tutorial:Completed:CropHarvesting");
    Arrow(targetPointArrow.get(), nullptr, false);
    if (TutorialManager* manager = Manager()) manager->NextTutorial();
}
