#include "animals/MilkingAreaController.h"

#include "core/NotBuiltYet.h"

bool MilkingAreaController::canEnqueue() const {
    NotBuiltYet("MilkingAreaController.canEnqueue");
    return false;
}
bool MilkingAreaController::canEnqueueStaying() const {
    NotBuiltYet("MilkingAreaController.canEnqueueStaying");
    return false;
}
void MilkingAreaController::enqueueCamel(HerdBehavior&) { NotBuiltYet("MilkingAreaController.enqueueCamel"); }
void MilkingAreaController::EnqueueWaiting(HerdBehavior&) { NotBuiltYet("MilkingAreaController.EnqueueWaiting"); }
void MilkingAreaController::dequeueCamel() { NotBuiltYet("MilkingAreaController.dequeueCamel"); }
void MilkingAreaController::updateQueue() { NotBuiltYet("MilkingAreaController.updateQueue"); }
bool MilkingAreaController::AlreadyPresent(const HerdBehavior&) const {
    NotBuiltYet("MilkingAreaController.AlreadyPresent");
    return false;
}
int MilkingAreaController::ReturnIndex(const HerdBehavior&) const {
    NotBuiltYet("MilkingAreaController.ReturnIndex");
    return 0;
}

void MilkingAreaController::manualStart() { NotBuiltYet("MilkingAreaController.manualStart"); }
