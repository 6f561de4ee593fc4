/*
 * Fills the friends' ranking through a chain of backend requests. The window's update event asks
 * for the current ranking, its answer rebuilds the rows and asks for last week's top three, and
 * that answer asks for the player's own entry. Last week's results stay here until the button
 * hands them to the window. Each callback holds an engine::Ref and checks it first, because the
 * board may be gone when the answer arrives.
 */
#include "backend/FriendLeaderboard.h"

#include "backend/BackendFacilities.h"
#include "backend/LeaderboardEntryView.h"
#include "backend/LeaderboardWindow.h"
#include "core/GameSavedDataManager.h"
#include "core/TypeNames.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "platform/backend/BackendClient.h"

namespace Assets::Brimvale::Scripts::UI {

void FriendLeaderboard::Init(LeaderboardWindow* window) {
    m_LeaderboardWindow = window;
    window->UpdateLeaderboard.Add(this, [this] { UpdateLeaderboard(); });
    // The name is copied, so the window's template has to be set before Init, and a later change
    // to it does not reach this board.
    m_NormalEntry = window->normalEntryTemplate;
}

void FriendLeaderboard::UpdateLeaderboard() {
    engine::Ref<FriendLeaderboard> self(this);
    BackendFacilities::client().GetFriendLeaderboard(
        LeaderboardWindow::kStatistic, 0, maxEnteries, std::nullopt, {},
        [self](const platform::LeaderboardResult& r) {
            if (FriendLeaderboard* b = self.get()) b->OnLeaderboard(r);
        },
        [self](const platform::BackendError& e) {
            if (FriendLeaderboard* b = self.get())
                engine::Debug::Log(FullTypeName(typeid(*b)) + " : Fetching leaderboard failed with error " +
                                   e.message + " ");
        });
}

void FriendLeaderboard::OnLeaderboard(const platform::LeaderboardResult& result) {
    engine::World& world = gameObject().world();
    // Old rows go only once a new answer is here, so a failed request leaves the previous ranking
    // in place.
    for (auto& row : friendEntries)
        if (row) world.Destroy(row.get());
    friendEntries.clear();
    LeaderboardWindow* window = m_LeaderboardWindow.get();
    // The comparison fits positions counted from zero: with maxEnteries at 50, position 49 is
    // still the last row of the list, and position 50 needs the separate display.
    if (window && window->player && window->player->position >= maxEnteries && outOfRangeDisplay) {
        outOfRangeDisplay->Init(*window->player, true);
        if (engine::Transform* parent = outOfRangeDisplay->transform().parent())
            parent->gameObject().SetActive(true);
    }
    for (size_t i = 0; i < result.entries.size(); ++i) {
        // The order of the result decides the look: indexes 0, 1 and 2 have their own prefabs, and
        // from index 3 on the normal row is used, with true passed to the row's Init.
        const std::string& prefab = i == 0   ? firstEntryTemplate
                                    : i == 1 ? secondEntryTemplate
                                    : i == 2 ? thirdEntryTemplate
                                             : m_NormalEntry;
        engine::GameObject* row = world.Instantiate(prefab, spawnParent.get());
        // A prefab that gives no object costs only its own row; the entries after it are still
        // shown.
        if (!row) continue;
        if (auto* view = row->GetComponent<LeaderboardEntryView>()) view->Init(result.entries[i], i >= 3);
        friendEntries.emplace_back(row);
    }
    ReadLastWeek();
}

void FriendLeaderboard::ReadLastWeek() {
    engine::Ref<FriendLeaderboard> self(this);
    GameSavedDataManager* save = GameSavedDataManager::Get();
    // With a LeaderboardVersion of 7 this asks for version 6, the ranking before the current one.
    const int version = (save ? save->LeaderboardVersion() : 0) - 1;
    BackendFacilities::client().GetFriendLeaderboard(
        LeaderboardWindow::kStatistic, 0, 3, version, {},
        [self, version](const platform::LeaderboardResult& r) {
            FriendLeaderboard* b = self.get();
            if (!b) return;
            if (r.entries.empty()) {
                engine::Debug::Log(FullTypeName(typeid(*b)) + " : No Previous leaderboard");
                if (b->lastWeekButton) b->lastWeekButton->interactable = false;
                return;
            }
            // The winners are stored before the player's entry is requested, and the button is
            // switched on only in that second answer, when both requests are done. Asking for a
            // single entry around the player gives the player's own.
            b->lastWeekWinners = r.entries;
            BackendFacilities::client().GetFriendLeaderboardAroundPlayer(
                LeaderboardWindow::kStatistic, 1, version, {},
                [self](const platform::LeaderboardResult& mine) {
                    FriendLeaderboard* b = self.get();
                    if (!b) return;
                    // A player without an entry last week is no failure: the winners can still be
                    // shown, so the button is switched on in this case too.
                    if (mine.entries.empty())
                        engine::Debug::Log(FullTypeName(typeid(*b)) + " : Last Week Player didn't played");
                    else
                        b->lastWeekPlayerEntry = mine.entries.front();
                    if (b->lastWeekButton) b->lastWeekButton->interactable = true;
                },
                [self](const platform::BackendError& e) {
                    FriendLeaderboard* b = self.get();
                    if (!b) return;
                    engine::Debug::Log(FullTypeName(typeid(*b)) + " : Last week player Failed: " + e.message);
                    if (b->lastWeekButton) b->lastWeekButton->interactable = false;
                });
        },
        [self](const platform::BackendError& e) {
            FriendLeaderboard* b = self.get();
            if (!b) return;
            engine::Debug::Log("Previous leaderboard " + e.message);
            if (b->lastWeekButton) b->lastWeekButton->interactable = false;
        });
}

void FriendLeaderboard::OnClickLastWeekBtn() {
    if (LeaderboardWindow* window = m_LeaderboardWindow.get())
        window->OpenLastWeekLeaderboard(lastWeekWinners, lastWeekPlayerEntry);
}

}  // namespace Assets::Brimvale::Scripts::UI
