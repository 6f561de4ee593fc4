#include "animals/HuntingAreaController.h"

#include "core/NotBuiltYet.h"

void HuntingAreaController::ManualStart() {
    NotBuiltYet("HuntingAreaController.ManualStart");
}

engine::Routine HuntingAreaController::waitForAnimal() {
    co_await engine::WaitSeconds(30);
    NotBuiltYet("HuntingAreaController.waitForAnimal (adding a hunted animal)");
}
