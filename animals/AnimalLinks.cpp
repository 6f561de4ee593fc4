/*
 * Fetches the herder's speed through a replaceable callback, turning an unset callback or empty
 * answer into 0.
 */
#include "animals/AnimalLinks.h"

#include "core/NotBuiltYet.h"

float AnimalLinks::HerderSpeed(AnimalType kind) {
    if (!herderSpeed) {
        NotBuiltYet("HelperManager.herdingHelper / goatHelper speed");
        return 0;
    }
    return herderSpeed(kind).value_or(0.0f);
}

void AnimalLinks::Reset() {
    herderSpeed = nullptr;
}
