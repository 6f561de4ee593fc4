#include "trade/IncomeBooster.h"

#include "core/NotBuiltYet.h"

bool IncomeBooster::IsBoosterActive() {
    NotBuiltYet("IncomeBooster countdown");
    return false;
}
