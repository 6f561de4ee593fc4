#pragma once
// The registry of every helper kind. Only the language refresh of the hire tabs, which the
// window manager calls, is in place, and it does nothing yet: the tabs come with the helpers.
#include "engine/Component.h"
#include "engine/Debug.h"

class HelperManager : public engine::Component {
  public:
    // Re-labels every hire tab in the current language.
    void CheckTabsStatus() { engine::Debug::Log("HelperManager.CheckTabsStatus: hire tabs not built yet"); }
};
