#pragma once
// One pen's roaming grid, built from the connector object's position and scale when it is
// created: the object's x/z scale (whole units) is the pen's extent, centred on its position.
#include <memory>
#include <vector>

#include "animals/Grid.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class GridAnimalConnector : public engine::Component {
  public:
    int unitSize = 1;                                      // cell spacing, world units; at least 1
    std::shared_ptr<::Grid> Grid;                          // shared with the pen's animals
    std::vector<engine::Ref<engine::GameObject>> animals;  // the pen's animals, in roaming order

    // Builds the grid and gives it to the animals listed so far.
    void Awake() override;
    // Gives the grid to every animal of animals (their Grid).
    void GiveGrid();
};
