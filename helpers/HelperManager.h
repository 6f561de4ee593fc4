#pragma once
// The registry of every helper kind. Only the calls the window manager and the hub make are in
// place, and they do nothing yet: the tabs and helpers come with the helpers.
#include "engine/Component.h"
#include "engine/Debug.h"

class HelperManager : public engine::Component {
public:
    // Re-labels every hire tab in the current language.
    void CheckTabsStatus() { engine::Debug::Log("HelperManager.CheckTabsStatus: hire tabs not built yet"); }
    // Gives every helper kind the speed, capacity and herd size of its saved upgrade row.
    void SetHelpersStates();
};
