#pragma once
// The upgrade list: buying, and applying upgrades (visuals, skins, helpers, storage, coops).
#include "engine/Component.h"

class UpgradeManager : public engine::Component {
public:
    // Refreshes the hire tabs, sets the helpers up, the ostrich nests and every upgrade's state.
    void manualStart();
};
