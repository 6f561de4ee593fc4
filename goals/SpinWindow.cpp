/*
 * Opens, closes and shrinks the lucky wheel's window. Show starts the grow-in first and only then
 * asks the wheel to refill its rewards, so a missing wheel costs a logged error but the window
 * still opens. Switching to another window goes through the UI manager, while CloseAnimation only
 * tweens the root's scale and leaves the object active.
 */
#include "goals/SpinWindow.h"

#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "goals/PremiumSpinWindow.h"
#include "goals/SpinController.h"

namespace Assets::Brimvale::Scripts::UI {

namespace {

SpinController* Wheels() {
    GameManager* hub = GameManager::instance.get();
    SpinController* wheels = hub ? hub->spinWheelManager.get() : nullptr;
    if (!wheels) engine::Debug::LogErrorOnce("SpinWindow.wheels", "SpinWindow: the game manager has no wheels");
    return wheels;
}

}  // namespace

void SpinWindow::GrowIn(Window& window) {
    engine::Tweens& tweens = engine::Tweens::Get();
    if (engine::Transform* popup = window.m_Popup.get()) {
        tweens.Kill(popup, false);
        // A popup caught halfway through a shrink would stay small inside the growing window, so
        // it goes back to full size.
        popup->set_localScale({1, 1, 1});
    }
    window.gameObject().SetActive(true);
    engine::Transform& self = window.transform();
    tweens.Kill(&self, false);
    self.set_localScale({0.5f, 0.5f, 0.5f});
    tweens.Scale(self, 1.0f, window.m_AnimateDuration)->SetEase(engine::Ease::InQuad);
}

void SpinWindow::Show() {
    GrowIn(*this);
    if (SpinController* wheels = Wheels()) wheels->PopulateLuckyRewards();
}

void SpinWindow::CloseSpinWindow() {
    if (SoundManager* sound = SoundManager::SM.get()) sound->ClosePopUpSound();
    // The window's own reference wins over the global manager; with neither, no window is
    // switched.
    UIManager* ui = UI.get() ? UI.get() : UIManager::UI.get();
    if (ui) ui->OpenWindow<GameWindow>();
}

void SpinWindow::OpenPremiumWheel() {
    UIManager* ui = UI.get() ? UI.get() : UIManager::UI.get();
    if (ui) ui->OpenWindow<PremiumSpinWindow>();
}

void SpinWindow::CloseAnimation() {
    engine::Tweens& tweens = engine::Tweens::Get();
    engine::Transform& self = transform();
    tweens.Kill(&self, false);
    // Full size is set first, so the shrink runs from 1 to 0 even when it cuts a grow-in short.
    self.set_localScale({1, 1, 1});
    tweens.Scale(self, 0.0f, m_AnimateDuration)->SetEase(engine::Ease::InQuad);
}

}  // namespace Assets::Brimvale::Scripts::UI
