#pragma once
// The playable characters' upgrades.
#include "engine/Component.h"

class PlayerUpgradeManager : public engine::Component {
public:
    // Kept for its caller at play start; it opens nothing.
    void openSpeedPopUp() {}
};
