/*
 * Leads the player through herding and a first milking as one long routine that waits on game
 * state between stages. A second, self-restarting routine keeps the guide on the camels until the
 * main one sets waitTillCamelCollected. The last stage waits for m_milkCamels, a flag set by a UI
 * event that is subscribed in Enter and dropped in Exit.
 */
#include "goals/MilkCamels.h"

#include "animals/HerdBehavior.h"
#include "animals/MilkingAreaController.h"
#include "farm/playerHerdControl.h"
#include "core/GameManager.h"
#include "core/ItemType.h"
#include "core/LogOnce.h"
#include "core/Logger.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/LayerMask.h"
#include "goals/TutorialManager.h"
#include "trade/CustomerHandler.h"

using Assets::Brimvale::Scripts::UI::UIManager;

namespace {

// Null when the hub or its area is missing; callers read that as "not yet", so their waits can
// poll it each time.
MilkingAreaController* MilkingArea() {
    GameManager* hub = GameManager::instance.get();
    MilkingAreaController* area = hub ? hub->milkingAreaController.get() : nullptr;
    if (!area) LogMissingOnce("GameManager.milkingAreaController");
    return area;
}

// Looks at station 0 only. A missing area or an empty list reads as not milking.
bool FirstStationMilking() {
    MilkingAreaController* area = MilkingArea();
    return area && !area->ismilking.empty() && area->ismilking[0];
}

engine::Transform* Of(const engine::Ref<engine::GameObject>& point) {
    return point ? &point->transform() : nullptr;
}

}  // namespace

void MilkCamels::Enter() {
    TutorialTask::Enter();
    // Subscribed before the routine starts, so an event raised during an early stage is kept in
    // the flag for the final wait.
    if (UIManager* ui = UIManager::UI.get())
        ui->CamelForceMilking.Add(this, [this] { m_milkCamels = true; });
    else
        LogMissingOnce("UIManager.UI");
    for (const auto& camel : camels) {
        if (!camel) continue;
        camel->isLocked = false;
        camel->gameObject().SetActive(true);
        // At speed 0 the agent stays put even though the camel is unlocked and active;
        // SpeedUpCamels later raises the speed to 10.
        if (camel->agent) camel->agent->speed = 0;
    }
    StartRoutine(UpdateRoutine());
}

void MilkCamels::Exit() {
    // The callback captures this, so it has to go when the task ends.
    if (UIManager* ui = UIManager::UI.get()) ui->CamelForceMilking.RemoveOwner(this);
    TutorialTask::Exit();
}

// With alsoWaiting false, a camel in the waiting state keeps its speed and one in milking gets 10;
// with true both get 10.
void MilkCamels::SpeedUpCamels(bool alsoWaiting) {
    for (const auto& camel : camels) {
        if (!camel || !camel->agent) continue;
        if (camel->currentState == HerdState::milking || (alsoWaiting && camel->currentState == HerdState::waiting))
            camel->agent->speed = 10;
    }
}

engine::Routine MilkCamels::followCamels() {
    if (!waitTillCamelCollected) {
        GuideTo(Of(previewPoint));
        Arrow(targetPointArrow.get(), Of(previewPoint), true);
        co_await engine::WaitSeconds(0.5);
        // Each pass starts a new routine and ends. The first pass that sees the flag set points to
        // the milk area instead and starts no successor, which ends the chain.
        StartRoutine(followCamels());
        co_return;
    }
    GuideTo(milkAreaPoint.get());
    Arrow(targetPointArrow.get(), Of(previewPoint2), true);
}

engine::Routine MilkCamels::UpdateRoutine() {
    if (customerHandler)
        customerHandler->ForceGenerateOrder(1, ItemType::milkBottle);
    else
        LogMissingOnce("MilkCamels.customerHandler");
    GuideTo(Of(previewPoint));
    OpenHud();
    Analytics("Tutorial:Started:MilkCamels");
    Title(Of(previewPoint), "Guide camels to milking station", milkCamelSprite);
    StartRoutine(followCamels());
    Arrow(targetPointArrow.get(), Of(previewPoint), true);
    for (const auto& camel : camels)
        if (camel) camel->gameObject().layer = engine::LayerMask::Herd;
    OpenHud();
    co_await engine::WaitSeconds(0.5);

    GameManager* hub = GameManager::instance.get();
    // Passes as soon as the player's herd holds one camel, not the whole group.
    co_await engine::WaitUntil([hub] {
        return hub && hub->playerHerdController && !hub->playerHerdController->herds.empty();
    });

    waitTillCamelCollected = true;
    GuideTo(milkAreaPoint.get());
    Arrow(targetPointArrow.get(), Of(previewPoint2), true);
    Logger::LogDesignEvent("FTUE:Herd Camels");
    co_await engine::WaitUntil([] {
        MilkingAreaController* area = MilkingArea();
        return area && !area->herdInQueue.empty();
    });

    TitleDone();
    GuideTo(tablePoint.get());
    Title(Of(previewPoint), "Collect Milk Bottles", pickMilkBottleSprite);
    Arrow(targetPointArrow.get(), tablePoint.get(), false);
    SpeedUpCamels(false);
    co_await engine::WaitUntil([] { return HudOnScreen(); });
    // A milking that ended before this point does not count: wait for the station's next one.
    co_await engine::WaitUntil([] { return FirstStationMilking(); });
    // If the milking ends while the HUD is hidden, the following wait passes at once when the HUD
    // returns.
    co_await engine::WaitUntil([] { return HudOnScreen(); });
    co_await engine::WaitUntil([] { return !FirstStationMilking(); });

    SpeedUpCamels(true);
    // Passes immediately if the event already came in an earlier stage.
    co_await engine::WaitUntil([this] { return m_milkCamels; });
    CountPlayed();
    Analytics("Tutorial:Completed:MilkCamels");
    if (TutorialManager* manager = Manager()) manager->NextTutorial();
}
