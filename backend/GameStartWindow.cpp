/*
 * Answers the title screen's two buttons by opening the next window through the window manager in
 * UI. Both handlers play the click sound first and, when UI is unset, report the missing reference
 * and open nothing.
 */
#include "backend/GameStartWindow.h"

#include "backend/AccountWindow.h"
#include "backend/MainWindow.h"
#include "backend/NameFarmWindow.h"
#include "core/GameSavedDataManager.h"
#include "core/MissingReference.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"

namespace Assets::Brimvale::Scripts::UI {

namespace {

void ButtonSound() {
    if (SoundManager* sound = SoundManager::SM.get()) sound->btnSound();
}

}  // namespace

void GameStartWindow::PlayButton() {
    ButtonSound();
    if (!UI) return MissingReference("window manager (Window.UI)");
    GameSavedDataManager* save = GameSavedDataManager::Get("GameStartWindow");
    // Only a name that was set and emptied asks again; a name never set goes to the menu.
    const auto name = save ? save->FarmName() : GameSavedDataManager::SavedText();
    // Presence is tested before content, so an unset name is never dereferenced.
    if (name && name->empty())
        UI->OpenWindow<NameFarmWindow>();
    else
        UI->OpenWindow<MainWindow>();
}

void GameStartWindow::RetrieveProgressButton() {
    ButtonSound();
    if (!UI) return MissingReference("window manager (Window.UI)");
    // The flag is raised before the window opens, so code that runs on opening already finds it
    // set.
    if (AccountWindow* account = UI->GetWindow<AccountWindow>()) account->userReterive = true;
    UI->OpenWindow<AccountWindow>();
}

}  // namespace Assets::Brimvale::Scripts::UI
