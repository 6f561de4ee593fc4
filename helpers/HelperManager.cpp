#include "helpers/HelperManager.h"

#include "core/NotBuiltYet.h"

void HelperManager::SetHelpersStates() {
    NotBuiltYet("HelperManager.SetHelpersStates");
}
