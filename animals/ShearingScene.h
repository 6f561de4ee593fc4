#pragma once
// The shearing area's objects of the farm scene: hand-over zone, queue and waiting points, four
// stations with popups and shearer figures, the belt, the sewing machine and the wool table, all
// under the first sheep area's content (shown once that area is owned).
#include "core/FarmLayout.h"
#include "engine/World.h"

class GameManager;
class HerdBehavior;
class SheepAreaController;

SheepAreaController* BuildShearingScene(engine::World& world, const FarmLayout& layout, GameManager& hub);

// Gives a sheep its woolly body (a mesh whose first blend shape shrinks the fleece), its plain
// shorn skin (hidden until it is shorn) and the wool booster's particle.
void DressSheep(engine::World& world, HerdBehavior& sheep);
