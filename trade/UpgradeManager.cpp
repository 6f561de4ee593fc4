#include "trade/UpgradeManager.h"

#include "core/NotBuiltYet.h"

void UpgradeManager::manualStart() {
    NotBuiltYet("UpgradeManager.manualStart");
}
