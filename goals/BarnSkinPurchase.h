#pragma once
// Side tutorial of the cosmetics window, the first time it is shown: a dark overlay with a hole
// and a hand point at the camel skin entry, then at its free button; the press gives the first
// camel skin, worn at once. Everything else in the window stays locked meanwhile. It records
// itself as played only in its last stage, so a stopped walkthrough runs again next time.
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "goals/TutorialTask.h"

namespace engine {
class Button;
class RectTransform;
class ScrollRect;
}  // namespace engine
class UIHoleController;

class BarnSkinPurchase : public TutorialTask {
  public:
    engine::Ref<engine::RectTransform> skinBtn, freeBarnButton;
    engine::Ref<engine::GameObject> handPointer;
    engine::Ref<UIHoleController> OverLayObject;
    engine::Ref<engine::ScrollRect> uiScroll;
    std::vector<engine::Ref<engine::Button>> otherButtons;
    // Where the hand's picture stands from the button it points at (canvas units).
    engine::Vector3 handOffset{-159, -20, 0};

    bool skinPressed = false, freePressed = false;
    engine::Vector3 targetPos;

    void Enter() override;
    void Exit() override;
    engine::Routine UpdateRoutine() override;

  private:
    void PointAt(const engine::Ref<engine::RectTransform>& target);
    void LockOthers(bool locked);
};
