/*
 * Swaps the HUD for the joystick while the menu is enabled and swaps them back when it is
 * disabled. Start puts the saved avatar on the menu once; later changes are written straight into
 * profileImage by ProfileWindow. The three buttons share one template that plays the click sound
 * and opens the wanted window.
 */
#include "backend/MainWindow.h"

#include "backend/ProfileWindow.h"
#include "backend/SettingWindow.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/MissingReference.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "trade/StoreWindow.h"

namespace Assets::Brimvale::Scripts::UI {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

UIManager* Manager(const engine::Ref<UIManager>& ui) {
    return ui ? ui.get() : UIManager::UI.get();
}

// The sound and the window are independent: a missing sound manager is reported, and the window
// still opens.
template <class T>
void OpenWithSound(const engine::Ref<UIManager>& ref) {
    GameManager* hub = GameManager::instance.get();
    if (SoundManager* sound = hub ? hub->soundManager.get() : nullptr)
        sound->btnSound();
    else
        MissingReference("GameManager.soundManager (SoundManager.btnSound)");
    if (UIManager* ui = Manager(ref))
        ui->OpenWindow<T>();
    else
        MissingReference("window manager (Window.UI)");
}

}  // namespace

void MainWindow::OnEnable() {
    // The HUD goes first: hiding it ends the HUD window, which takes the joystick with it.
    if (UIManager* ui = Manager(UI)) SetShown(ui->hud, false);
    if (GameManager* hub = GameManager::instance.get()) SetShown(hub->joyStick, true);
}

void MainWindow::OnDisable() {
    // The joystick goes before the HUD returns, so whatever the returning HUD does to the joystick
    // is not undone here.
    if (GameManager* hub = GameManager::instance.get()) SetShown(hub->joyStick, false);
    if (UIManager* ui = Manager(UI)) SetShown(ui->hud, true);
}

void MainWindow::Start() {
    GameSavedDataManager* save = GameSavedDataManager::Get("MainWindow");
    engine::Image* image = profileImage.get();
    if (!save || !image) return;
    // Used as stored: only the game's own picture buttons write the number.
    const int number = save->ProfileImagenumber();
    // With five pictures, 0 to 4 are valid; -1 or 5 is logged and the image keeps the sprite it
    // had.
    if (number >= 0 && number < static_cast<int>(playerData.profileImages.size()))
        image->spriteId = playerData.profileImages[static_cast<size_t>(number)];
    else
        engine::Debug::LogError("MainWindow: profile picture " + std::to_string(number) + " is not in the list");
}

void MainWindow::OpenProfileWindow() {
    OpenWithSound<ProfileWindow>(UI);
}
void MainWindow::OpenSettingWindow() {
    OpenWithSound<SettingWindow>(UI);
}
void MainWindow::OpenStoreWindow() {
    OpenWithSound<StoreWindow>(UI);
}

}  // namespace Assets::Brimvale::Scripts::UI
