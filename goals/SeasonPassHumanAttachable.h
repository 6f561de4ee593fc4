#pragma once
// A character accessory; nothing wears one yet, so claiming only marks it.
#include "trade/GenderType.h"
#include "goals/SeasonPassItem.h"

class SeasonPassHumanAttachable : public SeasonPassItem {
public:
    GenderType type = GenderType::male;
    int skinIndex = 0;
};
