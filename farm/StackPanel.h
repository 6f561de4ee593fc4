#pragma once
// The HUD's carried-stack panel as the player's stack drives it: the "max" marker, the numbers
// and the stack icon's tint. It stands in for the HUD window's own panel fields until the HUD
// carries them; UpdateStackUI (the panel's fill and count) is not built yet.
#include "core/NotBuiltYet.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"

class StackPanel : public engine::Component {
public:
    static inline engine::Ref<StackPanel> current;

    engine::Ref<engine::GameObject> maxOnStack;
    engine::Ref<engine::GameObject> otherNumbers;
    engine::Ref<engine::Image> stackingUi;

    void Awake() override { current = this; }
    void UpdateStackUI() { NotBuiltYet("GameWindow.UpdateStackUI"); }
};
