#pragma once
// Last week's top three and the player's own place in that week.
#include <optional>
#include <vector>

#include "backend/leaderBoardViewStruct.h"
#include "core/Window.h"
#include "engine/Object.h"
#include "platform/backend/BackendTypes.h"

namespace engine {
class Text;
}

namespace Assets::Brimvale::Scripts::UI {

class LastWeekLeaderboardWindow : public Window {
public:
    engine::Ref<engine::Text> positionDisplay;
    std::vector<leaderBoardViewStruct> previousWinners;  // first place first

    // Places without a winner show "-"; a player who did not play that week reads "#-".
    void UpdateData(const std::vector<platform::LeaderboardEntry>& entries,
                    const std::optional<platform::LeaderboardEntry>& player);
    // Back button.
    void GoBack();
};

}  // namespace Assets::Brimvale::Scripts::UI
