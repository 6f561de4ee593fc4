/*
 * Ties a button's click on the same object to two independent steps: opening the HUD through the
 * window manager, then playing the click sound.
 */
#include "core/ButtonHelper.h"

#include "core/GameWindow.h"
#include "core/MissingReference.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

void ButtonHelper::Start() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener(this, [this] { OnButtonClickAction(); });
}

void ButtonHelper::OnButtonClickAction() {
    if (UIManager* ui = UIManager::UI.get())
        ui->OpenWindow<GameWindow>();
    else
        MissingReference("UIManager.UI (back button)");
    // Runs even when no window manager was found; without a sound manager the press is silent.
    if (SoundManager* sound = SoundManager::SM.get()) sound->btnSound();
}
