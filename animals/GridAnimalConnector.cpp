/*
 * Turns the object's position and scale into one shared grid and hands it to the listed herd
 * animals; one listed later needs GiveGrid again.
 */
#include "animals/GridAnimalConnector.h"

#include "animals/HerdBehavior.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

void GridAnimalConnector::Awake() {
    const engine::Transform& t = transform();
    const int width = static_cast<int>(t.localScale().x);
    const int depth = static_cast<int>(t.lossyScale().z);
    // Integer halving: x 10 and width 5 start the grid at 10 - 2 = 8.
    const int startX = static_cast<int>(t.position().x) - width / 2;
    const int startZ = static_cast<int>(t.position().z) - depth / 2;
    Grid =
        std::make_shared<::Grid>(::Grid::Point{startX, 0, startZ}, ::Grid::Point{width, 0, depth}, unitSize);
    GiveGrid();
}

void GridAnimalConnector::GiveGrid() {
    for (const auto& animal : animals)
        if (animal)
            if (HerdBehavior* h = animal->GetComponent<HerdBehavior>()) h->Grid = Grid;
}
