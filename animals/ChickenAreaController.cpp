#include "animals/ChickenAreaController.h"

#include <algorithm>

#include "core/NotBuiltYet.h"

void ChickenAreaController::ManualStart() {
    NotBuiltYet("ChickenAreaController.ManualStart");
}

void ChickenAreaController::RemoveEgg(const engine::GameObject& egg) {
    auto it = std::find_if(eggsPosition.begin(), eggsPosition.end(),
                           [&](const engine::Ref<engine::GameObject>& e) { return e.get() == &egg; });
    if (it != eggsPosition.end()) eggsPosition.erase(it);
}

void ChickenAreaController::RemoveExcludedXPoint(engine::Vector3 point) {
    std::erase(excludedXPoints, point.x);
}

void ChickenAreaController::RemoveExcludedZPoint(engine::Vector3 point) {
    std::erase(excludedZPoints, point.z);
}
