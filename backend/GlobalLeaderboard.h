#pragma once
// The global ranking of this week's experience: the top three on the podium, a row for everyone
// after them, the player's own row below the list when the player is out of its range, and last
// week's top three behind a button.
#include <optional>
#include <string>
#include <vector>

#include "backend/PlayerData.h"
#include "backend/leaderBoardViewStruct.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "platform/backend/BackendTypes.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace Assets::Brimvale::Scripts::UI {

class LeaderboardEntryView;
class LeaderboardWindow;

class GlobalLeaderboard : public engine::Component {
public:
    PlayerData playerData;  // the podium's pictures
    engine::Ref<engine::Button> lastWeekButton;
    engine::Ref<LeaderboardEntryView> outOfRangeDisplay;
    int maxGlobalStart = 0;
    int maxGlobalEntries = 50;
    engine::Ref<engine::Transform> spawnParent;
    std::vector<leaderBoardViewStruct> globalPositions;  // the podium, first place first
    std::string m_NormalEntry;                           // row prefab
    engine::Ref<LeaderboardWindow> m_LeaderboardWindow;
    std::vector<engine::Ref<engine::GameObject>> globalEntries;
    std::vector<platform::LeaderboardEntry> lastWeekWinners;
    std::optional<platform::LeaderboardEntry> lastWeekPlayerEntry;

    void Init(LeaderboardWindow* window);
    void UpdateLeaderboard();
    void OnClickLastWeekBtn();

private:
    void OnLeaderboard(const platform::LeaderboardResult& result);
    void ReadLastWeek();
};

}  // namespace Assets::Brimvale::Scripts::UI
