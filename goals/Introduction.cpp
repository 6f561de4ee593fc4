/*
 * Runs one timed sequence: the cut scene replaces the other objects for 13 seconds, then they swap
 * back and NameFarmWindow opens. The tutorial advances once that window's object is no longer
 * active.
 */
#include "goals/Introduction.h"

#include "backend/NameFarmWindow.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "goals/TutorialManager.h"

using Assets::Brimvale::Scripts::UI::UIManager;

void Introduction::Enter() {
    TutorialTask::Enter();
    StartRoutine(UpdateRoutine());
}

engine::Routine Introduction::UpdateRoutine() {
    UIManager* ui = UIManager::UI.get();
    if (ui) ui->CloseAllOpenWindows();
    if (cutScene) cutScene->SetActive(true);
    if (otherObjects) otherObjects->SetActive(false);
    co_await engine::WaitSeconds(kCutSceneSeconds);

    if (cutScene) cutScene->SetActive(false);
    if (otherObjects) otherObjects->SetActive(true);
    if (ui) ui->OpenWindow<NameFarmWindow>();
    // Gives the window time to become active; otherwise the next check could pass at once. A null
    // nameFarmWindow counts as closed.
    co_await engine::WaitSeconds(1);
    co_await engine::WaitUntil([this] { return !nameFarmWindow || !nameFarmWindow->activeInHierarchy(); });
    CountPlayed();
    co_await engine::WaitSeconds(nextTaskDelay);
    if (TutorialManager* manager = Manager()) manager->NextTutorial();
}
