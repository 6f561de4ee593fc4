/*
 * Draws the free-gift journey from the saved gift index and handles the close button.
 * SetupRVWindow reads the save but does not change it, so it has to run again whenever the index
 * moves on.
 */
#include "core/FreeRVWindow.h"

#include "core/GameAnalytics.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/LogOnce.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/Debug.h"

namespace Assets::Brimvale::Scripts::UI {

namespace {

// Null for an index past the end as well as for an unset reference, so a short scene list leaves
// steps undrawn; i must not be negative.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
    return i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}

void SetShown(const std::vector<engine::Ref<engine::GameObject>>& list, int i, bool on) {
    if (engine::GameObject* go = At(list, i)) go->SetActive(on);
}

}  // namespace

void FreeRVWindow::SetupRVWindow() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) {
        LogMissingOnce("GameSavedDataManager (the free-gift journey)");
        return;
    }
    const int n = save->freeRewardRVIndex();
    for (int i = 0; i < kSteps; ++i) {
        // With n = 2, steps 0 and 1 are taken, step 2 is current and step 3 lies ahead; with n = 4
        // all four are taken.
        const bool taken = i < n, current = i == n, ahead = i > n;
        SetShown(freeRVdots, i, !ahead);
        SetShown(claimedTickfreeRv, i, taken);
        SetShown(claimBtnFreeRV, i, current);
        SetShown(Arrow, i, current);
        SetShown(locked, i, ahead);
        SetShown(locks, i, ahead);
        if (engine::Image* dot = At(dotImages, i); dot && !ahead) {
            dot->spriteId = taken ? filledDotSpr : camelDotSpr;
            dot->SetNativeSize();
        }
        if (engine::Image* gift = At(rvImage, i)) gift->SetNativeSize();
    }
    // Two gifts taken fill 2 * 0.24 = 0.48 of the bar, all four 0.96.
    if (engine::Image* bar = camelRvJourneyFiller.get()) bar->set_fillAmount(static_cast<float>(n) * kBarPerStep);
    if (engine::GameObject* done = freeRvTickObject.get()) done->SetActive(n > kSteps - 1);
}

void FreeRVWindow::CloseRVWindow() {
    GameAnalytics::NewDesignEvent("Game:FreeRVPopUp:Close");
    UIManager* ui = UI.get() ? UI.get() : UIManager::UI.get();
    if (ui) ui->OpenWindow<GameWindow>();
    if (GameManager* hub = GameManager::instance.get()) hub->PassProgressionEvent("Game_FreeRVPopUp_Close");
    if (SoundManager* sound = SoundManager::SM.get()) sound->btnSound();
}

}  // namespace Assets::Brimvale::Scripts::UI
