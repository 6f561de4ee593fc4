#include "trade/UpgradePlayerBooster.h"

#include "engine/GameObject.h"

bool UpgradePlayerBooster::IsBoosterActive() const {
    return !iscompleted && gameObject().activeInHierarchy();
}
