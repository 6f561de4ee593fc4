/*
 * Turns reward amounts into a popup and later into fly effects, in the order SetData, Show,
 * ShowCoinGemXpAnim. SetData records the kinds twice: in the hub's shared list, which UpdateStats
 * reads for texts, blocks and camera bursts, and in the window's own flags, which decide the fly
 * effects at the claim. A missing manager costs only its own step. The row of unlocked items is
 * filled separately and hidden when the window is disabled.
 */
#include "core/ClaimRewardWindow.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/CameraFollow.h"
#include "core/CoinAnimation.h"
#include "core/CoinsVfx.h"
#include "core/DiamondsVfx.h"
#include "core/GameManager.h"
#include "core/GemAnimation.h"
#include "core/LogOnce.h"
#include "core/SoundManager.h"
#include "core/StarsVfx.h"
#include "core/UIAnimationWindow.h"
#include "core/UIManager.h"
#include "core/XPAnimation.h"
#include "engine/Debug.h"
#include "trade/BuyManager.h"

namespace Assets::Brimvale::Scripts::UI {

namespace {

// The hub's shared kinds list; nullptr (said once) in a scene without a hub.
std::vector<RewardChange>* Kinds() {
    // Callers get a pointer into the hub itself, so clearing or adding changes the list for
    // whoever else reads it.
    if (GameManager* hub = GameManager::instance.get()) return &hub->rewardUpdateList;
    LogMissingOnce("GameManager (the reward kinds list)");
    return nullptr;
}

// A null list holds nothing, so without a hub the reward blocks are hidden.
bool Holds(const std::vector<RewardChange>* kinds, RewardChange kind) {
    return kinds && std::find(kinds->begin(), kinds->end(), kind) != kinds->end();
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}

void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (engine::Text* text = t.get()) text->text = s;
}

template <class T>
void CameraBurst() {
    if (CameraFollow* camera = CameraFollow::CF.get())
        camera->PlayVfx<T>();
    else
        LogMissingOnce("CameraFollow (the reward popup's camera bursts)");
}

}  // namespace

void ClaimRewardWindow::SetData(int coins, int xp, int gems) {
    coinGivenCheck = xpGivenCheck = gemGivenCheck = false;
    m_Coins = coins;
    m_Xp = xp;
    m_Gem = gems;
    std::vector<RewardChange>* kinds = Kinds();
    // The previous reward's kinds must go first, or their blocks would show again with this one's.
    if (kinds) kinds->clear();
    auto add = [kinds](bool given, RewardChange kind, bool& flag) {
        if (!given) return;
        flag = true;
        if (kinds) kinds->push_back(kind);
    };
    // The test is for nonzero, so a negative amount also counts as given. SetData(50, 0, 2) leaves
    // Coins and Gem in the list and xpGivenCheck false.
    add(coins != 0, RewardChange::Coins, coinGivenCheck);
    add(xp != 0, RewardChange::Xp, xpGivenCheck);
    add(gems != 0, RewardChange::Gem, gemGivenCheck);
}

void ClaimRewardWindow::Show() {
    // The contents are filled before the base class shows the window, so SetData must have run by
    // now.
    UpdateStats();
    Window::Show();
}

void ClaimRewardWindow::UpdateStats() {
    if (SoundManager* sound = SoundManager::SM.get())
        sound->winSound();
    else
        LogMissingOnce("SoundManager (the reward popup's jingle)");
    const std::vector<RewardChange>* kinds = Kinds();
    // Only listed kinds get their text written; an unlisted kind keeps its old text, hidden with
    // its block below.
    if (kinds)
        for (RewardChange kind : *kinds) switch (kind) {
                case RewardChange::Gem:
                    SetText(gemText, std::to_string(m_Gem));
                    CameraBurst<DiamondsVfx>();
                    break;
                case RewardChange::Xp:
                    SetText(xpText, fmt::format("{} XP", m_Xp));
                    CameraBurst<StarsVfx>();
                    break;
                case RewardChange::Coins:
                    SetText(coinText, std::to_string(m_Coins));
                    CameraBurst<CoinsVfx>();
                    break;
            }
    SetShown(coinBlock, Holds(kinds, RewardChange::Coins));
    SetShown(rewardBlock, Holds(kinds, RewardChange::Xp));
    SetShown(gemBlock, Holds(kinds, RewardChange::Gem));
}

void ClaimRewardWindow::ShowCoinGemXpAnim() {
    UIManager* ui = UI.get() ? UI.get() : UIManager::UI.get();
    // Reads the flags and not the shared list, so the effects match this window's last SetData
    // even if the list has changed since.
    if (coinGivenCheck || gemGivenCheck || xpGivenCheck) {
        UIAnimationWindow* overlay = ui ? ui->GetWindow<UIAnimationWindow>() : nullptr;
        if (!overlay) LogMissingOnce("UIAnimationWindow (the reward popup's fly effects)");
        if (overlay && coinGivenCheck) {
            // The amount is stored before the effect starts; each kind given starts its own effect
            // on the same overlay.
            overlay->Coins = m_Coins;
            overlay->Show();
            overlay->PlayAnimationEffects<CoinAnimation>();
        }
        if (overlay && gemGivenCheck) {
            overlay->Gems = m_Gem;
            overlay->Show();
            overlay->PlayAnimationEffects<GemAnimation>();
        }
        if (overlay && xpGivenCheck) {
            overlay->Xp = m_Xp;
            overlay->Show();
            overlay->PlayAnimationEffects<XPAnimation>();
        }
    }
    GameManager* hub = GameManager::instance.get();
    if (BuyManager* buying = hub ? hub->buyManager.get() : nullptr)
        buying->GiveRewards();
    else
        LogMissingOnce("GameManager.buyManager");
    // Raised after GiveRewards, so listeners find the purchase's pending amounts already cleared;
    // the HUD texts come last and take in what listeners changed.
    if (ui) ui->InvokeReward();
    if (hub) hub->updateTexts();
}

void ClaimRewardWindow::showAdsUp(int amount, bool positive) {
    if (engine::Image* image = adsUpImage.get()) {
        // The sprite is set before SetNativeSize, so the size is taken from the new sprite.
        image->spriteId = positive ? plusAdsUp : minusAdsUp;
        image->SetNativeSize();
    }
    SetText(adsUpText, std::to_string(amount));
    SetShown(adsUpAnimation, true);
}

void ClaimRewardWindow::SetUnlockables(const std::vector<UnlockableItem>& items) {
    SetShown(unlockableArea, !items.empty());
    if (items.size() > unLockables.size())
        engine::Debug::LogError(fmt::format("ClaimRewardWindow: {} unlocked items for {} slots; the rest are left out",
                                            items.size(), unLockables.size()));
    // With 5 items and 3 slots n is 3, so the last two items are dropped and neither list is
    // indexed past its end.
    const size_t n = std::min(items.size(), unLockables.size());
    for (size_t i = 0; i < n; ++i) {
        if (engine::Image* image = unLockables[i].display.get()) {
            image->spriteId = items[i].display;
            image->gameObject().SetActive(true);
        }
        SetText(unLockables[i].amount, std::to_string(items[i].amount));
    }
}

void ClaimRewardWindow::OnDisable() {
    // SetUnlockables only turns slot images on; they are turned off here, so old items do not
    // linger into the next opening.
    SetShown(unlockableArea, false);
    for (const UnlockableItemView& view : unLockables)
        if (engine::Image* image = view.display.get()) image->gameObject().SetActive(false);
}

}  // namespace Assets::Brimvale::Scripts::UI
