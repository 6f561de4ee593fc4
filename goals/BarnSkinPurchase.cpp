/*
 * Runs the walkthrough as one coroutine that waits on two flags, skinPressed and freePressed,
 * which UIManager events set. Enter subscribes and starts the routine, Exit unsubscribes and stops
 * it, and PointAt moves the overlay's hole and the hand to the current target. The routine locks
 * scrolling and the other buttons before the first wait, unlocks them after the second, and
 * finishes through the manager's ExitBarnSkinTutorial.
 */
#include "goals/BarnSkinPurchase.h"

#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/MissingReference.h"
#include "core/UIManager.h"
#include "core/UpgradeID.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "goals/TutorialManager.h"
#include "goals/UIHoleController.h"

using Assets::Brimvale::Scripts::UI::UIManager;

void BarnSkinPurchase::Enter() {
    // No guide line: the walkthrough stays inside the window. Shown again before it ended, the
    // window starts it over rather than run it twice.
    Exit();
    // Cleared before subscribing, so a press left from an earlier run cannot satisfy this run's
    // waits.
    skinPressed = freePressed = false;
    if (UIManager* ui = UIManager::UI.get()) {
        ui->SkinPressed.Add(this, [this] { skinPressed = true; });
        ui->FreeBtnPressed.Add(this, [this] { freePressed = true; });
    } else {
        MissingReference("UIManager.UI");
    }
    updateRoutine = StartRoutine(UpdateRoutine());
}

void BarnSkinPurchase::Exit() {
    if (UIManager* ui = UIManager::UI.get()) {
        ui->SkinPressed.RemoveOwner(this);
        ui->FreeBtnPressed.RemoveOwner(this);
    }
    if (updateRoutine) {
        StopRoutine(updateRoutine);
        // Emptied after the stop, so a second Exit finds no routine to stop.
        updateRoutine = {};
    }
}

void BarnSkinPurchase::PointAt(const engine::Ref<engine::RectTransform>& target) {
    if (UIHoleController* overlay = OverLayObject.get()) {
        overlay->targetRect = target;
        overlay->ShowArea();
    }
    if (!handPointer) return;
    if (target) {
        // With the default offset, a button at (400, 300, 0) puts the hand at (241, 280, 0).
        // Without a target the hand is still shown, at its previous position.
        targetPos = target->transform().position() + handOffset;
        handPointer->transform().set_position(targetPos);
    }
    handPointer->SetActive(true);
}

void BarnSkinPurchase::LockOthers(bool locked) {
    for (const auto& button : otherButtons)
        if (button) button->interactable = !locked;
}

engine::Routine BarnSkinPurchase::UpdateRoutine() {
    co_await engine::WaitSeconds(0.5);

    if (engine::ScrollRect* scroll = uiScroll.get()) {
        scroll->set_enabled(false);
        scroll->set_verticalNormalizedPosition(1);
    }
    LockOthers(true);
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (save) save->set_CamelSkin(0);
    if (freeBarnButton) freeBarnButton->gameObject().SetActive(true);
    if (OverLayObject) OverLayObject->gameObject().SetActive(true);
    PointAt(skinBtn);
    // The flag stays set once raised, so a press that comes just before this wait still counts.
    co_await engine::WaitUntil([this] { return skinPressed; });

    if (handPointer) handPointer->SetActive(false);
    PointAt(freeBarnButton);
    co_await engine::WaitUntil([this] { return freePressed; });

    if (handPointer) handPointer->SetActive(false);
    if (OverLayObject) OverLayObject->gameObject().SetActive(false);
    if (freeBarnButton) freeBarnButton->gameObject().SetActive(false);
    // Fetched again because the routine was suspended across two waits since the first lookup.
    save = GameSavedDataManager::Get();
    if (save) {
        save->setUpgradeUnlockStatue(UpgradeID::SHCamelSkin1);
        save->set_CamelSkin(1);
    }
    // Raised after the skin is stored, so subscribers that read the save find the new one.
    if (GameManager::AnimalCostumization.HasSubscribers()) GameManager::AnimalCostumization.Raise();
    if (save) save->set_BarnSkinTutorial(1);
    if (uiScroll) uiScroll->set_enabled(true);
    LockOthers(false);
    OpenHud();
    // The manager's exit stops the kept routine: let go of it first.
    updateRoutine = {};
    if (TutorialManager* manager = Manager()) manager->ExitBarnSkinTutorial();
}
