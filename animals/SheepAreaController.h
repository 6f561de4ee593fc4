#pragma once
// The shearing area. Only the point where the herd's guide line ends for sheep is in place.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class SheepAreaController : public engine::Component {
  public:
    engine::Ref<engine::Transform> dropPoint;
};
