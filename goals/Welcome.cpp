/*
 * Enter subscribes to the claim and skip events and starts the routine, which opens the name
 * window, waits until it is gone, opens the gift window and waits for the claim. The two sides
 * meet in m_RewardClaimed: the event callback sets it and the routine polls it. Exit drops both
 * subscriptions by owner, because their callbacks hold this object's pointer.
 */
#include "goals/Welcome.h"

#include "backend/NameFarmWindow.h"
#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/LogOnce.h"
#include "core/Logger.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "goals/TutorialManager.h"
#include "goals/WelcomeRewardWindow.h"

using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

void Welcome::Enter() {
    TutorialTask::Enter();
    if (UIManager* ui = UIManager::UI.get()) {
        // Subscribed before the routine starts, so the listener is in place by the time the gift
        // window can be claimed.
        ui->WelcomeRewardAction.Add(this, [this] { m_RewardClaimed = true; });
        ui->CutSceneSkip.Add(this, [this] { Skip(); });
    } else {
        LogMissingOnce("UIManager.UI");
    }
    updateRoutine = StartRoutine(UpdateRoutine());
    Analytics("Tutorial:Started");
}

void Welcome::Exit() {
    if (UIManager* ui = UIManager::UI.get()) {
        ui->WelcomeRewardAction.RemoveOwner(this);
        ui->CutSceneSkip.RemoveOwner(this);
    }
    TutorialTask::Exit();
}

void Welcome::Skip() {
    if (GameManager* hub = GameManager::instance.get(); hub && hub->tutorialManager)
        hub->tutorialManager->SkipFunctionality();
    else
        LogMissingOnce("GameManager.tutorialManager");
    // The skip opened the gift window; the HUD takes its place.
    OpenHud();
    Logger::LogDesignEvent("Train Cutscene:Skip Button Pressed");
}

engine::Routine Welcome::UpdateRoutine() {
    ShowGuideLine(false);
    Analytics("Tutorial:Started:WelcomeTutorial");
    UIManager* ui = UIManager::UI.get();
    if (ui) ui->OpenWindow<NameFarmWindow>();
    co_await engine::WaitSeconds(1);
    // An unset or inactive name window counts as closed, so the window has the one second above to
    // become active; if it is not up by then, the gift follows at once.
    co_await engine::WaitUntil([this] { return !nameFarmWindow || !nameFarmWindow->activeInHierarchy(); });

    if (ui) ui->OpenWindow<WelcomeRewardWindow>();
    ShowGuideLine(false);
    CountPlayed();
    co_await engine::WaitUntil([this] { return m_RewardClaimed; });
    Analytics("Tutorial:Completed:WelcomeTutorial");
    co_await engine::WaitSeconds(nextTaskDelay);
    updateRoutine = {};  // NextTutorial's exit must not stop the routine that calls it
    if (TutorialManager* manager = Manager()) manager->NextTutorial();
}
