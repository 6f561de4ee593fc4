#pragma once
// The registry of feed and water troughs.
#include "engine/Component.h"

class FeedingManager : public engine::Component {
public:
    // Fills every unlocked trough with its saved amount.
    void manualStart();
};
