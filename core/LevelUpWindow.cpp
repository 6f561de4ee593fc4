/*
 * Runs the level-up popup and shares a picture of it. Showing the window refreshes the avatar from
 * the save and closes it again when the reward screen has no row to offer. The share click hides
 * its button and starts a routine that waits for the frame to be drawn, captures the screen,
 * writes a PNG to the cache folder and hands that file to the share sheet.
 */
#include "core/LevelUpWindow.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "backend/ProfileWindow.h"
#include "core/GameSavedDataManager.h"
#include "core/UIManager.h"
#include "engine/AppPaths.h"
#include "engine/Debug.h"
#include "engine/render/PngWriter.h"
#include "engine/ui/ScreenCapture.h"
#include "platform/services/ShareSheet.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "trade/LevelCompleteAnim.h"

namespace Assets::Brimvale::Scripts::UI {

void LevelUpWindow::Show() {
    Window::Show();
    if (engine::GameObject* button = screenshotBtn.get()) button->SetActive(true);
    SetProfileImage();
    LevelCompleteAnim* screen = levelUpFunctions.get();
    // Checked last, so that Close acts on a window that Window::Show has already opened. With no
    // reward screen assigned the window stays open.
    if (screen && !screen->HasRowPastLevel()) {
        engine::Debug::Log("LevelUpWindow: no reward row past this level; nothing to show");
        Close();
    }
}

void LevelUpWindow::OnEnable() { SetProfileImage(); }

// The save holds only an index; the pictures belong to the profile window's player data. With 5
// pictures, 0 to 4 are accepted, while 5 or -1 is logged and keeps the current sprite. A missing
// image, save, UI manager or profile window ends the call silently.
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
    StartRoutine(ShareScreenshot());
}

engine::Routine LevelUpWindow::ShareScreenshot() {
    co_await engine::WaitEndOfFrame{};  // the frame is drawn without the share button
    std::vector<uint8_t> png;
    {
        engine::CapturedImage shot = engine::CaptureScreen(gameObject().world());
        png = engine::EncodePng(shot.width, shot.height, shot.rgb);
    }  // the raw picture is released before the file is written
    if (png.empty()) {
        engine::Debug::LogError("LevelUpWindow: the screenshot could not be encoded; nothing shared");
        co_return;
    }
    // Our own cache folder and a fixed name: a new share replaces the last screenshot in one step.
    const std::filesystem::path folder = engine::AppPaths::cacheDir();
    const std::filesystem::path file = folder / kSharedFileName;
    const std::filesystem::path part = folder / (std::string(kSharedFileName) + ".part");
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    {
        // The bytes go to the .part file, so a failed write leaves the previous screenshot intact.
        // The inner scope closes the stream, and so flushes its buffer, before the rename.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!out) ec = std::make_error_code(std::errc::io_error);
    }
    // Runs only when the folder and write steps reported no error; a failed rename joins them in
    // the cleanup below.
    if (!ec) std::filesystem::rename(part, file, ec);
    if (ec) {
        std::filesystem::remove(part, ec);
        engine::Debug::LogError("LevelUpWindow: the screenshot could not be written; nothing shared");
        co_return;
    }
    // The game presents itself as an Android device, so the Android store page goes with it.
    platform::ShareSheet::Shared().Share(subject, message, androidLink, file,
                                         [](const std::string& result, const std::string& target) {
                                             engine::Debug::Log("Share result: " + result +
                                                                ", selected app: " + target);
                                         });
}

}  // namespace Assets::Brimvale::Scripts::UI
