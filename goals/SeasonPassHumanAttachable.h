#pragma once
// A character accessory; nothing wears one yet, so claiming only marks it.
#include "goals/GenderType.h"
#include "goals/SeasonPassItem.h"

class SeasonPassHumanAttachable : public SeasonPassItem {
public:
    GenderType type = GenderType::Male;
    int skinIndex = 0;
};
