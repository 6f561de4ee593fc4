#pragma once
// Side tutorial of the player-upgrade window: a dark overlay with a hole over the free
// stack-capacity button, the other buttons locked until the free one is pressed.
#include <vector>

#include "engine/Object.h"
#include "goals/TutorialTask.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine
class UIHoleController;

class StackUpgradeTutorial : public TutorialTask {
  public:
    engine::Ref<engine::RectTransform> freeStackButton;
    engine::Ref<engine::GameObject> freeStackButtonToTurnOn;
    std::vector<engine::Ref<engine::GameObject>> otherStackButtons;
    std::vector<engine::Ref<engine::Button>> otherButtons;
    engine::Ref<UIHoleController> OverLayObject;
    engine::Ref<engine::GameObject> handPointer;
    bool freePressed = false;

    void Enter() override;
    void Exit() override;
    engine::Routine UpdateRoutine() override;
};
