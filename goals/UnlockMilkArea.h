#pragma once
// Area step of the milking station: the player buys the station at its buy zone; after the
// purchase's reward claim the tutorial character praises the player in two message cards.
#include "engine/Object.h"
#include "goals/TutorialTask.h"

class FtueTextBoxHandler;
class PlayerGuider;

class UnlockMilkArea : public TutorialTask {
  public:
    engine::Ref<engine::GameObject> objectToShow;  // the station's buy zone
    engine::Ref<engine::Transform> previewPoint;
    engine::Ref<PlayerGuider> playerArrow;
    engine::Ref<engine::GameObject> infinity;  // the tap hint before the first touch
    engine::Ref<engine::GameObject> targetPointArrow;
    engine::Ref<engine::Transform> lineRendrerendPoint;
    bool m_RewardClaimed = false;
    bool tapToContinue = false;
    engine::Ref<engine::GameObject> frame;  // the message card made last

    void Enter() override;
    void Exit() override;
    engine::Routine UpdateRoutine() override;

  private:
    // A message card under the window's scroll point with the localized text and mood.
    FtueTextBoxHandler* Card(TutorialWindow& window, const std::string& key, const std::string& mood);
};
