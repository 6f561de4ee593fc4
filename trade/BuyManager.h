#pragma once
// Area buying: gives every buyable area its record and unlocks what a bought area opens.
#include "engine/Component.h"

class BuyManager : public engine::Component {
public:
    // For every buy handler in order: its record, its unlock check, and what an unlocked area opens.
    void ManualStart();
    // Every buy handler re-checks whether its area can be unlocked now.
    void CheckNextUnlockables();
};
