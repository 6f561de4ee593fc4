#pragma once
// The tree fruit helpers of the farm scene: the date helper of the first dates area, working the
// palms and delivering to the date packer, and the olive helper of the first olive area, raking
// the olive trees and delivering to the olive press. Built inactive on the kit of MakeHelperBody,
// each with a vacuum on its own stack; hiring shows them. Builds after the trees and machines.
#include "core/FarmLayout.h"
#include "engine/World.h"

class GameManager;

void BuildTreeFruitHelpers(engine::World& world, const FarmLayout& layout, GameManager& hub);
