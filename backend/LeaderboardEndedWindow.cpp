/*
 * Shows the result of a finished week and pays its reward. Init chooses the panel for the player's
 * place and keeps the matching reward in m_PlayerReward. The claim buttons pay it through Grant,
 * either at once or doubled after a rewarded ad, and then open the leaderboard. Continue opens the
 * leaderboard without paying.
 */
#include "backend/LeaderboardEndedWindow.h"

#include "backend/AdsManager.h"
#include "backend/LeaderboardWindow.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Assets::Brimvale::Scripts::UI {

void LeaderboardEndedWindow::Init(const platform::LeaderboardEntry& player) {
    const int position = player.position;
    // Positions count from zero: 2 is third place and gets the ranked panel, while 3 gets the
    // other one and reads "#4".
    if (notRanked) notRanked->SetActive(position > 2);
    if (ranked) ranked->SetActive(position < 3);
    // Cleared first, so a reward from an earlier Init can't be claimed for a place that has none.
    m_PlayerReward = {};
    if (position >= 3) {
        if (notRankedPositionDisplay) notRankedPositionDisplay->text = "#" + std::to_string(position + 1);
    } else if (position >= 0) {
        // The check for a negative position comes before this cast, which would turn -1 into a
        // huge index.
        const auto place = static_cast<size_t>(position);
        if (place < m_PositionRewards.size())
            m_PlayerReward = m_PositionRewards[place];
        else
            engine::Debug::LogError("LeaderboardEndedWindow: no reward set for place " + std::to_string(position));
        if (rewardDisplay) rewardDisplay->text = std::to_string(m_PlayerReward.gems);
        if (displayMedal && place < medals.size()) displayMedal->spriteId = medals[place];
    }
    GameSavedDataManager* save = GameSavedDataManager::Get();
    const int picture = save ? save->ProfileImagenumber() : 0;
    // A picture number outside the list leaves the image as it was.
    if (displayImage && picture >= 0 && static_cast<size_t>(picture) < playerData.profileImages.size())
        displayImage->spriteId = playerData.profileImages[static_cast<size_t>(picture)];
    if (xpDisplay) xpDisplay->text = std::to_string(player.statValue);
}

// With no save manager it returns before the reward is cleared, so the reward is still held. Parts
// worth zero are skipped. First place as the scene sets it, 1000 coins and 50 gems, gives 2000 and
// 100 at factor 2.
void LeaderboardEndedWindow::Grant(int factor) {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) {
        engine::Debug::LogError("LeaderboardEndedWindow: no save manager; the reward is not paid");
        return;
    }
    const Missions::Reward reward = m_PlayerReward;
    m_PlayerReward = {};  // a second press while the window closes pays nothing
    if (reward.xp) save->set_xp(reward.xp * factor);
    if (reward.coins) save->set_coin(reward.coins * factor);
    if (reward.gems) save->set_gem(reward.gems * factor);
    if (GameManager* hub = GameManager::instance.get()) hub->updateTexts();
}

void LeaderboardEndedWindow::OpenLeaderboard() {
    UIManager* ui = UI ? UI.get() : UIManager::UI.get();
    if (ui) ui->OpenWindow<LeaderboardWindow>();
}

void LeaderboardEndedWindow::OnPressClaimBtn() {
    Grant(1);
    OpenLeaderboard();
}

// Nothing is paid when the button is pressed: Grant runs in the callback handed to ShowRewarded,
// and only if this window still exists then.
void LeaderboardEndedWindow::OnPressClaim2XBtn() {
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) {
        engine::Debug::LogError("LeaderboardEndedWindow: no advertisement manager");
        return;
    }
    engine::Ref<LeaderboardEndedWindow> self(this);
    ads->ShowRewarded([self] {
        if (LeaderboardEndedWindow* w = self.get()) {
            w->Grant(2);
            w->OpenLeaderboard();
        }
    });
}

void LeaderboardEndedWindow::OnClickContinueBtn() {
    OpenLeaderboard();
}

}  // namespace Assets::Brimvale::Scripts::UI
