#include "core/LevelUpWindow.h"

#include "backend/ProfileWindow.h"
#include "core/GameSavedDataManager.h"
#include "core/NotBuiltYet.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "trade/LevelCompleteAnim.h"

namespace Assets::Brimvale::Scripts::UI {

void LevelUpWindow::Show() {
    Window::Show();
    if (engine::GameObject* button = screenshotBtn.get()) button->SetActive(true);
    SetProfileImage();
    LevelCompleteAnim* screen = levelUpFunctions.get();
    if (screen && !screen->HasRowPastLevel()) {
        engine::Debug::Log("LevelUpWindow: no reward row past this level; nothing to show");
        Close();
    }
}

void LevelUpWindow::OnEnable() { SetProfileImage(); }

void LevelUpWindow::SetProfileImage() {
    engine::Image* image = ProfileImage.get();
    GameSavedDataManager* save = GameSavedDataManager::Get();
    UIManager* ui = UIManager::UI.get();
    if (!image || !save || !ui) return;
    ProfileWindow* profile = ui->GetWindow<ProfileWindow>();
    if (!profile) return;
    const auto& pictures = profile->playerData.profileImages;
    const int index = save->ProfileImagenumber();
    if (index < 0 || index >= static_cast<int>(pictures.size())) {
        engine::Debug::Logf("LevelUpWindow: no avatar picture {}; picture left as it is", index);
        return;
    }
    image->spriteId = pictures[static_cast<size_t>(index)];
}

void LevelUpWindow::OnSharingBtnClick() {
    if (engine::GameObject* button = screenshotBtn.get()) button->SetActive(false);
    NotBuiltYet("LevelUpWindow.OnSharingBtnClick: screen capture and share sheet");
}

}  // namespace Assets::Brimvale::Scripts::UI
