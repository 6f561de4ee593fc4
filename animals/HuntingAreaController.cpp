#include "animals/HuntingAreaController.h"

#include "core/NotBuiltYet.h"

void HuntingAreaController::ManualStart() {
    NotBuiltYet("HuntingAreaController.ManualStart");
}
