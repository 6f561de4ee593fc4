/*
 * Pays out a coin pile when a collider tagged Player enters: the count is banked, effects and the
 * reward window follow, and the pile is emptied last.
 */
#include "trade/CoinPicker.h"

#include <algorithm>

#include "core/ClaimRewardWindow.h"
#include "core/GameSavedDataManager.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "core/UIParticle.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "farm/StackHandler.h"

namespace Assets::Brimvale::Scripts::UI {

void CoinPicker::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    StackHandler* pile = pickerStack.get();
    if (!pile || !pile->canPick()) return;
    const int n = pile->stackCount;

    if (GameSavedDataManager* save = GameSavedDataManager::Instance.get()) save->set_coin(n);
    if (UIParticle* burst = particlesImages.get()) {
        // The burst grows with the amount up to the cap: 50 coins give a rate of 50, 350 give 200.
        burst->rateOverTime = static_cast<float>(std::min(n, kMaxBurstRate));
        burst->Play();
    }
    if (engine::AudioSource* s = sound.get()) s->Play();
    if (SoundManager* sm = SoundManager::SM.get()) sm->Vibrate();
    if (UIManager* ui = UIManager::UI.get())
        if (auto* window = ui->GetWindow<ClaimRewardWindow>()) window->showAdsUp(n, true);

    pile->stackCount = 0;
    // Saved after the zero is set; saving earlier would store the collected count again.
    pile->saveDataFunc();
    pile->AdjustSaleTableStack();
}

}  // namespace Assets::Brimvale::Scripts::UI
