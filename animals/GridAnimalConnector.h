#pragma once
// The roaming grid of one pen and the animals that roam on it. Only the lists the tutorial moves
// camels between are here yet; the roaming itself comes with the herd animals.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class GridAnimalConnector : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> animals;  // in roaming order
    engine::Ref<engine::GameObject> grid;                  // the walkable grid of the pen
};
