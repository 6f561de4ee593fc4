#include "trade/BoosterWithEvents.h"

#include "core/NotBuiltYet.h"

bool BoosterWithEvents::IsBoosterActive() {
    NotBuiltYet("BoosterWithEvents countdown");
    return false;
}
