#pragma once
// The leaderboard window, opened from the HUD: this week's global and friends rankings of the
// players' experience, the time to the weekly reset, and, on the first opening after a reset, the
// window that tells the player's place in the week that ended.
#include <optional>
#include <string>
#include <vector>

#include "core/Window.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "platform/backend/BackendTypes.h"

namespace engine {
class Text;
}

namespace Assets::Brimvale::Scripts::UI {

class FriendLeaderboard;
class GlobalLeaderboard;

class LeaderboardWindow : public Window {
public:
    // The backend's name of the ranked statistic.
    static constexpr const char* kStatistic = "PlayerXp";

    bool loadOnce = false;  // not read
    engine::Ref<engine::Text> leaderboardTime;
    std::string normalEntryTemplate;  // row prefab
    engine::Ref<GlobalLeaderboard> globalLeaderboard;
    engine::Ref<FriendLeaderboard> friendLeaderboard;
    std::optional<platform::LeaderboardEntry> player;  // the player's own current entry
    engine::Event<> UpdateLeaderboard;                 // the friends board listens; nothing raises it
    engine::RoutineHandle m_TimeRoutine;

    void Init(UIManager* ui) override;
    void Show() override;
    void Close() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateLeaderboardPlayerEntry();
    // Close button: back to the HUD.
    void CloseWindow();
    void OpenLastWeekLeaderboard(const std::vector<platform::LeaderboardEntry>& entries,
                                 const std::optional<platform::LeaderboardEntry>& playerEntry);

    // "{d}D {h}H {m}M" of a span (a span already over reads as none left).
    static std::string FormatTimeLeft(int64_t ticksLeft);

private:
    void OnPlayerEntry(const platform::LeaderboardResult& result);
    void StopCountdown();
    engine::Routine Countdown(int64_t nextResetTicks);
};

}  // namespace Assets::Brimvale::Scripts::UI
