#include "backend/CommercialBreakWindow.h"

#include "backend/AdsManager.h"
#include "backend/CommercialAd.h"
#include "core/GameSavedDataManager.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Assets::Brimvale::Scripts::UI {

void CommercialBreakWindow::Init(UIManager* ui) {
    UI = ui;
}

void CommercialBreakWindow::Show() {
    Window::Show();
    if (engine::Text* t = timerText.get()) t->text = "5s";
    if (engine::Image* f = fillBar.get()) f->set_fillAmount(0);
    StopCountdown();
    a = StartRoutine(Countdown());
}

void CommercialBreakWindow::Close() {
    StopCountdown();
    Window::Close();
}

void CommercialBreakWindow::StopCountdown() {
    if (a) StopRoutine(a);
    a = {};
}

engine::Routine CommercialBreakWindow::Countdown() {
    float t = 0;
    bool first = true;
    while (true) {
        // Engine predicate waits always cost a frame. The first one lets "5s" show for a frame;
        // later ones wait only while the HUD is busy, so the countdown takes 2 s of HUD time.
        if (first || !CommercialAd::HudIsFree())
            co_await engine::WaitUntil([] { return CommercialAd::HudIsFree(); });
        first = false;
        t += 2 * gameObject().world().deltaTime();
        if (engine::Text* text = timerText.get()) text->text = std::to_string(static_cast<int>(5 - t)) + "s";
        if (engine::Image* f = fillBar.get()) f->set_fillAmount(t * 0.25f);
        co_await engine::NextFrame();
        // A hair under 4 counts as done, so float drift never adds a "0s" frame.
        if (t >= 4 - 1e-3f) break;
    }
    if (engine::Image* f = fillBar.get()) f->set_fillAmount(1);
    a = {};  // this routine is ending; Close must not stop it under itself
    DelayInvoking();
}

void CommercialBreakWindow::DelayInvoking() {
    Close();
    AdsManager* manager = AdsManager::instance.get();
    if (!manager) {
        engine::Debug::LogWarning("CommercialBreakWindow: no advertisement manager; no break shown");
        return;
    }
    // The coins do not depend on the window still being there.
    manager->ShowInterRewarded([] {
        if (GameSavedDataManager* save = GameSavedDataManager::Get()) save->set_coin(kBreakCoins);
    });
}

void CommercialBreakWindow::afterad() {
    if (GameSavedDataManager* save = GameSavedDataManager::Get()) save->set_coin(kBreakCoins);
}

}  // namespace Assets::Brimvale::Scripts::UI
