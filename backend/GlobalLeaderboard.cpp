/*
 * Fills the global board from a chain of backend requests, each started by the answer to the one
 * before. UpdateLeaderboard asks for the current ranking, OnLeaderboard draws it, and ReadLastWeek
 * then fetches the previous week's top three and after them the player's own entry. The last-week
 * button is enabled only at the end of that chain. Init has to run first, because it stores the
 * window and the row prefab that the answers use.
 */
#include "backend/GlobalLeaderboard.h"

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

namespace {

// Weeks are told apart by the leaderboard's version number, so a saved version of 5 makes last
// week 4.
int LastWeekVersion() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    return (save ? save->LeaderboardVersion() : 0) - 1;
}

}  // namespace

// The window must not be null, since its row template is read at once. The button stays off until
// ReadLastWeek has its answers.
void GlobalLeaderboard::Init(LeaderboardWindow* window) {
    if (lastWeekButton) lastWeekButton->interactable = false;
    m_LeaderboardWindow = window;
    m_NormalEntry = window->normalEntryTemplate;
    for (leaderBoardViewStruct& place : globalPositions) place.Init();
}

void GlobalLeaderboard::UpdateLeaderboard() {
    // The callbacks hold a Ref instead of this, so an answer that comes after the component is
    // gone is dropped.
    engine::Ref<GlobalLeaderboard> self(this);
    BackendFacilities::client().GetLeaderboard(
        LeaderboardWindow::kStatistic, maxGlobalStart, maxGlobalEntries, std::nullopt, {},
        [self](const platform::LeaderboardResult& r) {
            if (GlobalLeaderboard* b = self.get()) b->OnLeaderboard(r);
        },
        [self](const platform::BackendError& e) {
            if (GlobalLeaderboard* b = self.get())
                engine::Debug::Log(FullTypeName(typeid(*b)) + " : Fetching leaderboard failed with error " +
                                   e.message + " ");
        });
}

void GlobalLeaderboard::OnLeaderboard(const platform::LeaderboardResult& result) {
    // An empty answer ends here: rows drawn earlier stay, and last week is not requested.
    if (result.entries.empty()) {
        engine::Debug::Log(FullTypeName(typeid(*this)) + " : Leadeboard is Empty");
        return;
    }
    LeaderboardWindow* window = m_LeaderboardWindow.get();
    // Positions count from zero. With 50 entries, position 49 is still in the list and position 50
    // is the first to need the separate row.
    if (window && window->player && window->player->position >= maxGlobalEntries && outOfRangeDisplay) {
        outOfRangeDisplay->Init(*window->player, true);
        if (engine::Transform* parent = outOfRangeDisplay->transform().parent())
            parent->gameObject().SetActive(true);
    }
    engine::World& world = gameObject().world();
    // Rows of the previous refresh go first, or a second update would append the same players
    // again.
    for (auto& row : globalEntries)
        if (row) world.Destroy(row.get());
    globalEntries.clear();
    for (size_t i = 0; i < result.entries.size(); ++i) {
        const platform::LeaderboardEntry& entry = result.entries[i];
        // The first three entries belong to the podium and never become rows, so the entry at
        // index 3 is the first to be instantiated.
        if (i < 3) {
            if (i < globalPositions.size()) globalPositions[i].SetValue(entry, &playerData);
            continue;
        }
        engine::GameObject* row = world.Instantiate(m_NormalEntry, spawnParent.get());
        if (!row) continue;
        if (auto* view = row->GetComponent<LeaderboardEntryView>()) view->Init(entry, true);
        globalEntries.emplace_back(row);
    }
    ReadLastWeek();
}

void GlobalLeaderboard::ReadLastWeek() {
    engine::Ref<GlobalLeaderboard> self(this);
    // Read once and captured, so that the winners and the player's entry come from the same week.
    const int version = LastWeekVersion();
    platform::BackendClient& client = BackendFacilities::client();
    client.GetLeaderboard(
        LeaderboardWindow::kStatistic, 0, 3, version, {},
        [self, version](const platform::LeaderboardResult& r) {
            GlobalLeaderboard* b = self.get();
            if (!b) return;
            if (r.entries.empty()) {
                engine::Debug::Log(FullTypeName(typeid(*b)) + " : No Previous leaderboard");
                return;
            }
            // Kept before the second request goes out, so both results are in place when the
            // button is enabled.
            b->lastWeekWinners = r.entries;
            BackendFacilities::client().GetLeaderboardAroundPlayer(
                LeaderboardWindow::kStatistic, 1, version, {},
                [self](const platform::LeaderboardResult& mine) {
                    GlobalLeaderboard* b = self.get();
                    if (!b) return;
                    if (mine.entries.empty())
                        engine::Debug::Log(FullTypeName(typeid(*b)) + " : Last Week Player didn't played");
                    else
                        b->lastWeekPlayerEntry = mine.entries.front();
                    // A player without an entry still gets the button, since the winners can be
                    // shown without one.
                    if (b->lastWeekButton) b->lastWeekButton->interactable = true;
                },
                [self](const platform::BackendError& e) {
                    GlobalLeaderboard* b = self.get();
                    if (!b) return;
                    engine::Debug::Log(FullTypeName(typeid(*b)) + " : Last week player Failed: " + e.message);
                    // The winners are already stored at this point, but the button stays off
                    // without an answer about the player.
                    if (b->lastWeekButton) b->lastWeekButton->interactable = false;
                });
        },
        [self](const platform::BackendError& e) {
            GlobalLeaderboard* b = self.get();
            if (!b) return;
            engine::Debug::Log("Previous leaderboard " + e.message);
            if (b->lastWeekButton) b->lastWeekButton->interactable = false;
        });
}

void GlobalLeaderboard::OnClickLastWeekBtn() {
    if (LeaderboardWindow* window = m_LeaderboardWindow.get())
        window->OpenLastWeekLeaderboard(lastWeekWinners, lastWeekPlayerEntry);
}

}  // namespace Assets::Brimvale::Scripts::UI
