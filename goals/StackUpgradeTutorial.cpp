/*
 * Runs the tutorial as one routine that stops in the middle to wait for a press. Enter subscribes
 * to the UI manager's event and starts the routine; the event only sets freePressed, which the
 * routine polls. After the press the routine unlocks the other buttons and tells the tutorial
 * manager to leave, and Exit drops the subscription.
 */
#include "goals/StackUpgradeTutorial.h"

#include "core/GameManager.h"
#include "core/LogOnce.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "goals/TutorialManager.h"
#include "goals/TutorialWindow.h"
#include "goals/UIHoleController.h"

using Assets::Brimvale::Scripts::UI::UIManager;

namespace {

void Shown(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

}  // namespace

void StackUpgradeTutorial::Enter() {
    TutorialTask::Enter();
    if (UIManager* ui = UIManager::UI.get())
        ui->FreeBtnPressed.Add(this, [this] { freePressed = true; });
    else
        LogMissingOnce("UIManager.UI");
    StartRoutine(UpdateRoutine());
}

void StackUpgradeTutorial::Exit() {
    if (UIManager* ui = UIManager::UI.get()) ui->FreeBtnPressed.RemoveOwner(this);
    TutorialTask::Exit();
}

engine::Routine StackUpgradeTutorial::UpdateRoutine() {
    ShowGuideLine(false);
    for (const auto& button : otherStackButtons) Shown(button, false);
    Shown(freeStackButtonToTurnOn, true);
    co_await engine::WaitSeconds(0.5);

    ShowGuideLine(false);
    if (m_TutorialWindow) m_TutorialWindow->Close();
    for (const auto& button : otherButtons)
        if (button) button->interactable = false;
    if (freeStackButton) freeStackButton->gameObject().SetActive(true);
    if (UIHoleController* overlay = OverLayObject.get()) {
        overlay->gameObject().SetActive(true);
        // The overlay is switched on and given its target before ShowArea runs, so that call
        // already has the button to work with.
        overlay->targetRect = freeStackButton;
        overlay->ShowArea();
    }
    Shown(handPointer, true);
    // The flag keeps its value, so a press made during the half-second pause above also counts and
    // ends this wait at once.
    co_await engine::WaitUntil([this] { return freePressed; });

    Shown(handPointer, false);
    if (OverLayObject) OverLayObject->gameObject().SetActive(false);
    if (freeStackButtonToTurnOn)
        if (auto* free = freeStackButtonToTurnOn->GetComponent<engine::Button>()) free->interactable = false;
    for (const auto& button : otherButtons)
        if (button) button->interactable = true;
    for (const auto& button : otherStackButtons) Shown(button, true);
    Shown(freeStackButtonToTurnOn, false);
    // Comes last, so the buttons are already restored when the manager takes over.
    if (TutorialManager* manager = Manager()) manager->ExitStackUpgradeTutorial();
}
