#pragma once
// The back button of a full-screen window: a press opens the HUD again (which closes the current
// window) and plays the button sound. The flags are scene settings the game does not read.
#include <string>

#include "engine/Component.h"

class ButtonHelper : public engine::Component {
  public:
    bool isPopup = false;
    bool activate = true;
    bool activatewithoutHistory = false;
    bool gaEvent = false;
    bool progressionEvent = false;
    std::string eventMessage;

    void Start() override;
    void OnButtonClickAction();
};
