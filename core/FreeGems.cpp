/*
 * Re-arms a gem reward point on a repeating timer and pays out its gems. Awake registers ResetObj
 * under the name Invoke uses, Start runs it once, and each run schedules the next.
 */
#include "core/FreeGems.h"

#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/UIAnimationWindow.h"
#include "core/UIManager.h"

using Assets::Brimvale::Scripts::UI::UIAnimationWindow;

void FreeGems::Awake() {
    RegisterMethod("ResetObj", [this] { ResetObj(); });
}

void FreeGems::Start() {
    ResetObj();
}

void FreeGems::ResetObj() {
    Invoke("ResetObj", kResetSeconds);
    Rearm();
}

void FreeGems::Pay(int amount) {
    // The balance comes first, so a missing hub or window costs only the animation.
    if (GameSavedDataManager* save = GameSavedDataManager::Get()) save->set_gem(amount);
    GameManager* hub = GameManager::instance.get();
    if (auto* ui = hub ? hub->uiManager.get() : nullptr)
        if (UIAnimationWindow* fly = ui->GetWindow<UIAnimationWindow>()) {
            fly->Gems = amount;
            fly->PlayAnimationEffects<GemAnimation>();
        }
}
