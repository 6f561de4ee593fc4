#pragma once
// One row of the missions window: the mission's text and icon, its progress, its gem reward and,
// once it is complete, the claim button. A row is open, claimable (moved to the top) or claimed;
// the claim button acts only on a claimable row, so a mission cannot be claimed twice.
#include <memory>

#include "core/Mission.h"
#include "engine/Component.h"
#include "engine/Object.h"

class AdjustLocalizedText;

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Assets::Brimvale::Scripts::UI {

class MissionsWindow;

class MissionView : public engine::Component {
  public:
    engine::Ref<engine::GameObject> normalState, claimedState;
    engine::Ref<engine::Button> claimBtn;
    engine::Ref<AdjustLocalizedText> missionText;
    engine::Ref<engine::Image> missionIcoin;
    engine::Ref<engine::GameObject> progressBar;
    engine::Ref<engine::Image> progressBarFill;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Text> gemsDisplay;

    std::shared_ptr<Missions::Mission> m_Mission;
    engine::Ref<MissionsWindow> m_ParentWindow;

    void Init(std::shared_ptr<Missions::Mission> mission, MissionsWindow* parent);
    // Pays the mission, then the set's bonus when it is the last claim, and redraws the list.
    void ClaimAction();
};

}  // namespace Assets::Brimvale::Scripts::UI
