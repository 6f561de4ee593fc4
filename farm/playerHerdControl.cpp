#include "farm/playerHerdControl.h"

#include "core/NotBuiltYet.h"

void playerHerdControl::detachCamel() {
    if (herds.empty()) return;
    NotBuiltYet("HerdBehavior.SetFreeBehavior");
    herds.clear();
    NotBuiltYet("playerHerdControl.CheckIfCapacityIsFull");
}
