#pragma once
// The registry of every helper kind.
#include "engine/Component.h"

class HelperManager : public engine::Component {
public:
    // Gives every helper kind the speed, capacity and herd size of its saved upgrade row.
    void SetHelpersStates();
};
