#include "core/FirstWindowAtPlay.h"

#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "goals/DailyRewardWindow.h"

void FirstWindowAtPlay::Update() {
    if (opened_) return;
    GameManager* hub = GameManager::instance.get();
    auto* ui = Assets::Brimvale::Scripts::UI::UIManager::UI.get();
    if (!hub || !hub->inGame || !ui) return;
    opened_ = true;
    // The login calendar opened at farm start stays up; its claim or close leads to the HUD.
    if (ui->CheckScreenActiveState<DailyRewardWindow>()) return;
    ui->OpenWindow<Assets::Brimvale::Scripts::UI::GameWindow>();
}
