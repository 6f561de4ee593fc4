#include "animals/ChickenAreaController.h"

#include "core/NotBuiltYet.h"

void ChickenAreaController::ManualStart() {
    NotBuiltYet("ChickenAreaController.ManualStart");
}
