/*
 * Keeps a pending pair of coin and gem amounts, displays it and pays it out. SetData stores the
 * pair and fills the hub's rewardUpdateList, which UpdateStats reads during Show, so SetData has
 * to come first. The advertisement path goes from WatchAdFor2XClaim through claim2x to
 * Claim2xRoutine, which pays the pair and zeroes it, while claimWelcomReward pays fixed amounts
 * and leaves the pair alone.
 */
#include "goals/ClaimDailyRewardWindow.h"

#include <algorithm>
#include <vector>

#include "backend/AdsManager.h"
#include "backend/MainWindow.h"
#include "core/CameraFollow.h"
#include "core/CoinsVfx.h"
#include "core/DiamondsVfx.h"
#include "core/GameAnalytics.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/LogOnce.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "goals/TutorialManager.h"

namespace Assets::Brimvale::Scripts::UI {

namespace {

void ButtonSound() {
    if (SoundManager* sound = SoundManager::SM.get()) sound->btnSound();
}

// The effect is chosen by type. Without a camera the burst is skipped and the claim around it
// carries on.
template <class T>
void CameraBurst() {
    if (CameraFollow* camera = CameraFollow::CF.get())
        camera->PlayVfx<T>();
    else
        LogMissingOnce("CameraFollow (the daily claim popup's camera bursts)");
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}

}  // namespace

void ClaimDailyRewardWindow::SetData(int coins, int gems) {
    // Stored before the hub is looked up, so a claim has its amounts even when the kinds list
    // cannot be filled.
    cointmp = coins;
    gemtmp = gems;
    GameManager* hub = GameManager::instance.get();
    if (!hub) {
        LogMissingOnce("GameManager (the reward kinds list)");
        return;
    }
    // The list is shared, so kinds left from an earlier reward must go first. SetData(50, 0) then
    // leaves just Coins in it.
    hub->rewardUpdateList.clear();
    if (coins != 0) hub->rewardUpdateList.push_back(RewardChange::Coins);
    if (gems != 0) hub->rewardUpdateList.push_back(RewardChange::Gem);
}

void ClaimDailyRewardWindow::Show() {
    // Texts and displays are set before the base class shows the window, so it does not open with
    // the previous reward.
    UpdateStats();
    Window::Show();
}

void ClaimDailyRewardWindow::UpdateStats() {
    if (SoundManager* sound = SoundManager::SM.get()) sound->winSound();
    GameManager* hub = GameManager::instance.get();
    // Static, so the reference below has something that outlives this call to bind to when there
    // is no hub; both displays are then hidden.
    static const std::vector<RewardChange> none;
    const std::vector<RewardChange>& kinds = hub ? hub->rewardUpdateList : none;
    for (RewardChange kind : kinds) {
        // rewardText carries the gems and coinsText the coins.
        if (kind == RewardChange::Gem)
            if (engine::Text* t = rewardText.get()) t->text = std::to_string(gemtmp);
        if (kind == RewardChange::Coins)
            if (engine::Text* t = coinsText.get()) t->text = std::to_string(cointmp);
    }
    auto holds = [&kinds](RewardChange k) { return std::find(kinds.begin(), kinds.end(), k) != kinds.end(); };
    SetShown(coinsDisplay, holds(RewardChange::Coins));
    SetShown(gemsDisplay, holds(RewardChange::Gem));
}

// The flag picks the picture and the amount is printed as given, so the caller must keep the two
// in agreement. The native size is applied after the sprite changes, to fit the new one.
void ClaimDailyRewardWindow::showAdsUp(int amount, bool positive) {
    if (engine::Image* image = adsUpImage.get()) {
        image->spriteId = positive ? plusAdsUp : minusAdsUp;
        image->SetNativeSize();
    }
    if (engine::Text* t = adsUpText.get()) t->text = std::to_string(amount);
    SetShown(adsUpAnimation, true);
}

void ClaimDailyRewardWindow::playFXDaily() {
    if (cointmp > 0) CameraBurst<CoinsVfx>();
    if (gemtmp > 0) CameraBurst<DiamondsVfx>();
}

void ClaimDailyRewardWindow::WatchAdFor2XClaim() {
    ButtonSound();
    GameAnalytics::NewDesignEvent("DReward:ClaimRAD:Tap");
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) {
        LogMissingOnce("AdsManager (the daily claim popup)");
        return;
    }
    // The advertisement ends some time later, when the popup may be gone, so the callback holds a
    // Ref and checks it rather than using a bare this.
    engine::Ref<ClaimDailyRewardWindow> self(this);
    ads->ShowRewarded([self] {
        if (ClaimDailyRewardWindow* popup = self.get()) popup->claim2x();
    });
}

void ClaimDailyRewardWindow::claim2x() {
    StartRoutine(Claim2xRoutine());
}

engine::Routine ClaimDailyRewardWindow::Claim2xRoutine() {
    co_await engine::NextFrame();
    // Has to run before the amounts are zeroed, because it reads them to choose the bursts.
    playFXDaily();
    if (GameSavedDataManager* save = GameSavedDataManager::Get()) {
        save->set_coin(cointmp);
        save->set_gem(gemtmp);
    } else {
        LogMissingOnce("GameSavedDataManager (the daily claim popup)");
    }
    // A repeated claim finds nothing left: with 50 coins and 5 gems pending, the first pays 50 and
    // 5, the next 0 and 0.
    cointmp = 0;
    gemtmp = 0;
    UIManager* ui = UI.get() ? UI.get() : UIManager::UI.get();
    GameManager* hub = GameManager::instance.get();
    if (ui) {
        if (hub && hub->inGame)
            ui->OpenWindow<GameWindow>();
        else
            ui->OpenWindow<MainWindow>();
    }
    GameAnalytics::NewDesignEvent("DReward:ClaimRAD:Displayed");
}

void ClaimDailyRewardWindow::claimWelcomReward() {
    ButtonSound();
    // Both bursts play without a check, since both welcome amounts are above zero.
    CameraBurst<CoinsVfx>();
    CameraBurst<DiamondsVfx>();
    if (GameSavedDataManager* save = GameSavedDataManager::Get()) {
        save->set_coin(kWelcomeCoins);
        save->set_gem(kWelcomeGems);
    }
    UIManager* ui = UI.get() ? UI.get() : UIManager::UI.get();
    if (ui) ui->OpenWindow<GameWindow>();
    GameManager* hub = GameManager::instance.get();
    if (TutorialManager* tutorial = hub ? hub->tutorialManager.get() : nullptr)
        tutorial->RewardClaim();
    else
        LogMissingOnce("GameManager.tutorialManager");
    if (hub) hub->updateTexts();
}

void ClaimDailyRewardWindow::ActivatePreviosScreen() {
    UIManager* ui = UI.get() ? UI.get() : UIManager::UI.get();
    if (ui) ui->OpenWindow<MainWindow>();
}

}  // namespace Assets::Brimvale::Scripts::UI
