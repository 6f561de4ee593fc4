/*
 * Shows the places it is handed by UpdateData and leads back to the leaderboard; it requests
 * nothing itself.
 */
#include "backend/LastWeekLeaderboardWindow.h"

#include <string>

#include "backend/LeaderboardWindow.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace Assets::Brimvale::Scripts::UI {

void LastWeekLeaderboardWindow::UpdateData(const std::vector<platform::LeaderboardEntry>& entries,
                                           const std::optional<platform::LeaderboardEntry>& player) {
    // Positions count from zero, so position 4 reads "#5".
    if (positionDisplay) positionDisplay->text = player ? "#" + std::to_string(player->position + 1) : "#-";
    // Runs over the places, not the entries: with two entries and three places the third is reset,
    // so no earlier winner lingers.
    for (size_t i = 0; i < previousWinners.size(); ++i) {
        if (i < entries.size())
            previousWinners[i].SetValue(entries[i], nullptr);
        else
            previousWinners[i].Init();
    }
}

void LastWeekLeaderboardWindow::GoBack() {
    UIManager* ui = UI ? UI.get() : UIManager::UI.get();
    if (ui) ui->OpenWindow<LeaderboardWindow>();
}

}  // namespace Assets::Brimvale::Scripts::UI
