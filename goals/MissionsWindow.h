#pragma once
// The daily missions window, opened from the HUD: the day's missions, one row each, claimable
// rows first; above them today's completions out of three with a bar and the time left until the
// end of the UTC day, ticking each second while the window is open.
#include <memory>
#include <string>
#include <vector>

#include "core/MissionsContainer.h"
#include "core/Window.h"
#include "engine/DateTime.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Assets::Brimvale::Scripts::UI {

class MissionView;

class MissionsWindow : public Window {
  public:
    static constexpr int kBuyAllGems = 1000;  // the buy-all button wakes at this balance

    std::shared_ptr<Missions::MissionsContainer> active;  // the mission manager's set
    engine::Ref<engine::Transform> missionHolder;
    std::string missionViewTemplate;  // row prefab; it carries a MissionView
    engine::Ref<engine::Button> buyAllBtn;
    engine::Ref<engine::Text> dailyMissionTimeDisplay;
    engine::Ref<engine::Text> dailyMissionLeftText;
    engine::Ref<engine::Image> dailyMissionBar;
    std::vector<engine::Ref<MissionView>> activeViews;

    void Show() override;
    void Close() override;
    // Rebuilds the rows and restarts the countdown.
    void Populate();
    void DeleteAll();
    void CloseButton();

    // "HH:MM:SS" of the time left, each part at least two digits; a span already over reads 00:00:00.
    static std::string FormatTimeLeft(engine::TimeSpan left);

  private:
    engine::Routine TimerRoutine();
    engine::RoutineHandle timerHandle_;
};

}  // namespace Assets::Brimvale::Scripts::UI
