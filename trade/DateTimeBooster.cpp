#include "trade/DateTimeBooster.h"

#include "core/NotBuiltYet.h"

bool DateTimeBooster::IsBoosterActive() const {
    NotBuiltYet("DateTimeBooster.IsBoosterActive");
    return false;
}
