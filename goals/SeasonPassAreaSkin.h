#pragma once
// A building's skin by index; only the inventory building has one.
#include "core/mapArea.h"
#include "goals/SeasonPassItem.h"

class SeasonPassAreaSkin : public SeasonPassItem {
public:
    mapArea area = mapArea::inventoryBuilding;
    int skinIndex = 0;

    void ClaimReward() override;
};
