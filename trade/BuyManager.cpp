#include "trade/BuyManager.h"

#include "core/NotBuiltYet.h"

void BuyManager::ManualStart() {
    NotBuiltYet("BuyManager.ManualStart");
}

void BuyManager::CheckNextUnlockables() {
    NotBuiltYet("BuyManager.CheckNextUnlockables");
}
