#include "core/ClaimRewardWindow.h"

#include "core/GameManager.h"
#include "core/LogOnce.h"
#include "core/UIManager.h"
#include "trade/BuyManager.h"

namespace Assets::Brimvale::Scripts::UI {

void ClaimRewardWindow::SetData(int coins, int xp, int gems) {
    m_Coins = coins;
    m_Xp = xp;
    m_Gem = gems;
    coinGivenCheck = coins != 0;
    xpGivenCheck = xp != 0;
    gemGivenCheck = gems != 0;
}

void ClaimRewardWindow::ShowCoinGemXpAnim() {
    if (coinGivenCheck || gemGivenCheck || xpGivenCheck) NotBuiltYet("ClaimRewardWindow fly effects");
    GameManager* hub = GameManager::instance.get();
    if (BuyManager* buying = hub ? hub->buyManager.get() : nullptr)
        buying->GiveRewards();
    else
        LogMissingOnce("GameManager.buyManager");
    if (UIManager* ui = hub ? hub->uiManager.get() : nullptr) ui->InvokeReward();
    if (hub) hub->updateTexts();
}

}  // namespace Assets::Brimvale::Scripts::UI
