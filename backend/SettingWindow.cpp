#include "backend/SettingWindow.h"

#include "backend/AccountWindow.h"
#include "backend/BackendAuthService.h"
#include "core/NotBuiltYet.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"

namespace Assets::Brimvale::Scripts::UI {

void SettingWindow::Show() {
    NotBuiltYet("SettingWindow content");
    Window::Show();
}

void SettingWindow::Update() { BackendAuthService::Instance()->ManualUpdate(); }

void SettingWindow::SaveProgressButton() {
    if (UI) UI->OpenWindow<AccountWindow>();
}

}  // namespace Assets::Brimvale::Scripts::UI
