#include "animals/HuntBehaviour.h"

#include "core/NotBuiltYet.h"

void HuntBehaviour::TakeDamageAndGiveSteak() {
    NotBuiltYet("HuntBehaviour.TakeDamageAndGiveSteak (steak throw)");
}
