#include "core/FirstWindowAtPlay.h"

#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"

void FirstWindowAtPlay::Update() {
    if (opened_) return;
    GameManager* hub = GameManager::instance.get();
    auto* ui = Assets::Brimvale::Scripts::UI::UIManager::UI.get();
    if (!hub || !hub->inGame || !ui) return;
    opened_ = true;
    ui->OpenWindow<Assets::Brimvale::Scripts::UI::GameWindow>();
}
