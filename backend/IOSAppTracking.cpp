/*
 * Start launches a routine that clears the waiting flag and then ends.
 */
#include "backend/IOSAppTracking.h"

void IOSAppTracking::Start() {
    StartRoutine(AskPermission());
}

engine::Routine IOSAppTracking::AskPermission() {
    waitingForPermission = false;
    co_await engine::NextFrame();
}
