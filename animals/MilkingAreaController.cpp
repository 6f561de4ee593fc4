#include "animals/MilkingAreaController.h"

#include "core/NotBuiltYet.h"

void MilkingAreaController::manualStart() {
    NotBuiltYet("MilkingAreaController.manualStart");
}
