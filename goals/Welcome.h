#pragma once
// Asks the new player for a character and a farm name, then hands out the welcome gift and ends
// when it is claimed. While current it also answers the skip of the opening cut scene.
#include "engine/Object.h"
#include "goals/TutorialTask.h"

class Welcome : public TutorialTask {
  public:
    engine::Ref<engine::GameObject> nameFarmWindow;  // the name window's object
    bool m_RewardClaimed = false;

    void Enter() override;
    void Exit() override;
    engine::Routine UpdateRoutine() override;

  private:
    void Skip();
};
