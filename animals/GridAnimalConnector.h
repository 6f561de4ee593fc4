#pragma once
// One pen's roaming grid, built from the connector object's position and scale when it is
// created: the object's x/z scale (whole units) is the pen's extent, centred on its position.
#include <memory>

#include "animals/Grid.h"
#include "engine/Component.h"

class GridAnimalConnector : public engine::Component {
  public:
    int unitSize = 1;              // cell spacing, world units; at least 1
    std::shared_ptr<::Grid> Grid;  // shared with the pen's animals

    void Awake() override;
};
