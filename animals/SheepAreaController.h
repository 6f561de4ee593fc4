#pragma once
// The shearing area. Only the point where the herd's guide line ends for sheep is in place.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class SheepAreaController : public engine::Component {
  public:
    engine::Ref<engine::Transform> dropPoint;
    // Element i + 1 is where the hire tab of the (i+1)-th shearing helper stands.
    std::vector<engine::Ref<engine::Transform>> zonePoints;
};
