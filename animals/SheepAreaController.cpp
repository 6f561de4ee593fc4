#include "animals/SheepAreaController.h"

#include "core/NotBuiltYet.h"

bool SheepAreaController::canEnqueue() const {
    NotBuiltYet("SheepAreaController.canEnqueue");
    return false;
}
bool SheepAreaController::canEnqueueStaying() const {
    NotBuiltYet("SheepAreaController.canEnqueueStaying");
    return false;
}
void SheepAreaController::enqueueSheep(HerdBehavior&) {
    NotBuiltYet("SheepAreaController.enqueueSheep");
}
void SheepAreaController::EnqueueWaiting(HerdBehavior&) {
    NotBuiltYet("SheepAreaController.EnqueueWaiting");
}
