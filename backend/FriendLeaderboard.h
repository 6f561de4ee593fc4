#pragma once
// The friends' ranking of this week's experience: the first three from their own row prefabs,
// everyone after them from the normal row, and last week's top three behind a button.
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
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

class FriendLeaderboard : public engine::Component {
public:
    int maxEnteries = 50;
    engine::Ref<engine::Transform> spawnParent;
    engine::Ref<engine::Button> lastWeekButton;
    engine::Ref<LeaderboardEntryView> outOfRangeDisplay;
    std::string firstEntryTemplate, secondEntryTemplate, thirdEntryTemplate;  // row prefabs
    std::vector<engine::Ref<engine::GameObject>> friendEntries;
    std::vector<platform::LeaderboardEntry> lastWeekWinners;
    std::optional<platform::LeaderboardEntry> lastWeekPlayerEntry;
    std::string m_NormalEntry;
    engine::Ref<LeaderboardWindow> m_LeaderboardWindow;

    void Init(LeaderboardWindow* window);
    void UpdateLeaderboard();
    void OnClickLastWeekBtn();

private:
    void OnLeaderboard(const platform::LeaderboardResult& result);
    void ReadLastWeek();
};

}  // namespace Assets::Brimvale::Scripts::UI
