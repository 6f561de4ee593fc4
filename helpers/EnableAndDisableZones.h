#pragma once
// Re-arms a hire tab's buy zone when the player walks off the tab (the UpgradeTab on the same
// object decides whether the zone shows).
#include "engine/Component.h"

class EnableAndDisableZones : public engine::Component {
public:
    void OnTriggerExit(engine::Collider& other) override;
};
