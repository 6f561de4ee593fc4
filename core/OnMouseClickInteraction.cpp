/*
 * Turns a tap on a world object into its two events and offers window openers that go through the
 * shared UIManager. An accepted tap sets onlyOnce and schedules ResetButton, which clears it
 * again. Without a UIManager the openers report the missing reference and do nothing.
 */
#include "core/OnMouseClickInteraction.h"

#include "backend/MainWindow.h"
#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/MissingReference.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "helpers/HelperUpgradeWindow.h"
#include "trade/ChickenUpgradeWindow.h"
#include "trade/SeedsWindow.h"
#include "trade/UpgradeWindow.h"

using namespace Assets::Brimvale::Scripts::UI;

namespace {

UIManager* Ui() {
    UIManager* ui = UIManager::UI.get();
    if (!ui) MissingReference("UIManager.UI (world taps)");
    return ui;
}

}  // namespace

void OnMouseClickInteraction::Awake() {
    // OnWorldTap passes this same string to Invoke; the two must stay equal or the lock is not
    // released by the timer.
    RegisterMethod("ResetButton", [this] { ResetButton(); });
}

void OnMouseClickInteraction::OnEnable() {
    // An object disabled while locked takes taps again as soon as it is enabled.
    onlyOnce = false;
}

void OnMouseClickInteraction::OnWorldTap() {
    if (onlyOnce) return;
    // Locked before the checks below, so a tap they turn down also uses up the second.
    onlyOnce = true;
    Invoke("ResetButton", kTapGapSeconds);
    if (!gameObject().activeInHierarchy()) return;
    if (CheckCondition && !missGameScreenCheck) {
        // Only from the bare HUD: a tap through an open popup is not meant for the world.
        const UIManager* ui = UIManager::UI.get();
        // The HUD itself counts as one window, so a count of 2 means something is open over it.
        if (!ui || !ui->CheckScreenActiveState<GameWindow>() || ui->GetActiveWindowsCount() >= 2) return;
    }
    Fire();
}

void OnMouseClickInteraction::Fire() {
    onTapCall.Raise();
    onTapCallV.Raise(eventParameter);
}

void OnMouseClickInteraction::ResetButton() {
    onlyOnce = false;
}

void OnMouseClickInteraction::OpenUpgradeWindow() {
    if (UIManager* ui = Ui()) ui->OpenWindow<UpgradeWindow>();
}

void OnMouseClickInteraction::ActivateScreen() {
    UIManager* ui = Ui();
    if (!ui) return;
    GameManager* hub = GameManager::instance.get();
    // With no GameManager, play counts as not begun.
    if (hub && hub->inGame)
        ui->OpenWindow<GameWindow>();
    else
        ui->OpenWindow<MainWindow>();
}

void OnMouseClickInteraction::OpenSeedsWindow() {
    if (UIManager* ui = Ui()) ui->OpenWindow<SeedsWindow>();
}

void OnMouseClickInteraction::OpenOstrichWindow() {
    UIManager* ui = Ui();
    if (!ui) return;
    ui->CloseAllOpenWindows();
    if (ChickenUpgradeWindow* window = ui->GetWindow<ChickenUpgradeWindow>()) window->Show();
}

void OnMouseClickInteraction::OpenHelpersUpgrades() {
    if (UIManager* ui = Ui()) ui->OpenWindow<HelperUpgradeWindow>();
}
