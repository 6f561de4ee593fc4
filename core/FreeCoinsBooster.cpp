/*
 * Moves a coin reward point on a repeating timer and pays out its coins. Start runs the first
 * reset and each reset schedules the next by name, so the cycle keeps itself going; the base class
 * handles the offer and calls Pay.
 */
#include "core/FreeCoinsBooster.h"

#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/UIAnimationWindow.h"
#include "core/UIManager.h"

using Assets::Brimvale::Scripts::UI::UIAnimationWindow;

void FreeCoinsBooster::Awake() {
    RegisterMethod("ResetPoint", [this] { ResetPoint(); });
}

void FreeCoinsBooster::Start() {
    ResetPoint();
}

void FreeCoinsBooster::ResetPoint() {
    Invoke("ResetPoint", kResetSeconds);
    engine::Transform* nearest = nullptr;
    if (engine::Transform* from = player.get()) {
        float best = 0;
        for (const auto& ref : points) {
            engine::Transform* p = ref.get();
            if (!p) continue;
            const float d = (p->position() - from->position()).magnitude();
            // The first live point is taken whatever its distance, so best needs no large start
            // value.
            if (!nearest || d < best) {
                nearest = p;
                best = d;
            }
        }
    }
    // Without a player or a live point the object stays where it is, but still re-arms.
    if (nearest) transform().set_position(nearest->position());
    Rearm();
}

void FreeCoinsBooster::Pay(int amount) {
    if (GameSavedDataManager* save = GameSavedDataManager::Get()) save->set_coin(amount);
    GameManager* hub = GameManager::instance.get();
    if (auto* ui = hub ? hub->uiManager.get() : nullptr)
        if (UIAnimationWindow* fly = ui->GetWindow<UIAnimationWindow>()) {
            fly->Coins = amount;
            fly->PlayAnimationEffects<CoinAnimation>();
        }
}
