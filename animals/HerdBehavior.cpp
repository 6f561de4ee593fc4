#include "animals/HerdBehavior.h"

#include "core/NotBuiltYet.h"

void HerdBehavior::Start() {
    NotBuiltYet("HerdBehavior states");
}
