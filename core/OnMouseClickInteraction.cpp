#include "core/OnMouseClickInteraction.h"

#include "core/GameWindow.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"

using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

void OnMouseClickInteraction::OnEnable() {
    onlyOnce = false;
}

void OnMouseClickInteraction::OnWorldTap() {
    if (onlyOnce) return;
    onlyOnce = true;
    StartRoutine(ResetLater());
    if (!gameObject().activeInHierarchy()) return;
    if (CheckCondition && !missGameScreenCheck) {
        // Only from the bare HUD: a tap through an open popup is not meant for the world.
        const UIManager* ui = UIManager::UI.get();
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

engine::Routine OnMouseClickInteraction::ResetLater() {
    co_await engine::WaitSeconds(1);
    ResetButton();
}
