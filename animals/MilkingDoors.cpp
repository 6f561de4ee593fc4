/*
 * Swings both sets of door leaves to fixed local yaw angles in a single step, passing over empty
 * references, and records the result for isOpen.
 */
#include "animals/MilkingDoors.h"

namespace {
void Turn(const std::vector<engine::Ref<engine::Transform>>& leaves, float yaw) {
    for (const auto& leaf : leaves)
        if (leaf) leaf->set_localEulerAngles({0, yaw, 0});
}
}  // namespace

void MilkingDoors::openDoor() {
    open_ = true;
    Turn(doorTransformsLeft, -90);
    Turn(doorTransformsRight, -270);
}

void MilkingDoors::closeDoor() {
    open_ = false;
    Turn(doorTransformsLeft, -180);
    Turn(doorTransformsRight, -180);
}
