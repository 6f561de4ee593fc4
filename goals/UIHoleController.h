#pragma once
// The dark screen overlay with a hole over one interface rectangle, for the shop tutorial. Only
// the call the HUD makes is in place; cutting the hole comes with the tutorial work.
#include "core/NotBuiltYet.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"

class UIHoleController : public engine::Component {
  public:
    engine::Ref<engine::RectTransform> targetRect;

    // Cuts the hole over targetRect.
    void ShowArea() { NotBuiltYet("UIHoleController.ShowArea"); }
};
