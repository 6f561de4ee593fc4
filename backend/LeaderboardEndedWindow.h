#pragma once
// Shown once after a weekly reset: the player's place in the week's ranking, the medal and the
// reward of the top three, claimed once or doubled after a rewarded advertisement.
#include <string>
#include <vector>

#include "backend/PlayerData.h"
#include "core/Reward.h"
#include "core/Window.h"
#include "engine/Object.h"
#include "platform/backend/BackendTypes.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Assets::Brimvale::Scripts::UI {

class LeaderboardEndedWindow : public Window {
public:
    engine::Ref<engine::GameObject> ranked, notRanked;
    engine::Ref<engine::Text> notRankedPositionDisplay, xpDisplay;
    engine::Ref<engine::Image> displayMedal, displayImage;
    engine::Ref<engine::Text> rewardDisplay;
    PlayerData playerData;
    std::vector<std::string> medals;  // sprite ids of first, second and third place
    std::vector<Missions::Reward> m_PositionRewards;  // one per place 0..2
    Missions::Reward m_PlayerReward;

    void Init(const platform::LeaderboardEntry& player);
    void OnPressClaimBtn();
    void OnPressClaim2XBtn();
    void OnClickContinueBtn();

private:
    // Pays the kept reward times factor, once.
    void Grant(int factor);
    void OpenLeaderboard();
};

}  // namespace Assets::Brimvale::Scripts::UI
