#pragma once
// The swing doors of a milking station's gate. The station opens them when a milked animal walks
// out and closes them once it is through; both act at once, without animation.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class MilkingDoors : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Transform>> doorTransformsLeft, doorTransformsRight;  // door leaves

    // Left leaves to (0, -90, 0) degrees, right leaves to (0, -270, 0).
    void openDoor();
    // Every leaf to (0, -180, 0) degrees.
    void closeDoor();
    bool isOpen() const { return open_; }  // as last swung

  private:
    bool open_ = false;
};
