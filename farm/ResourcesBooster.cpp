#include "farm/ResourcesBooster.h"

#include "farm/FarmSaves.h"

bool ResourcesBooster::AreaToTrigger() const {
    return FarmSaves::AreaUnlockStatus(CheckAreaUnlock) == 1;
}
