#pragma once
// The tutorial manager's farm-scene references and its calls into the advertisements, the
// commercial break, the season pass and the herd; called by the goals builder while the
// manager's object is still inactive, so it wakes with its scene in place.
#include "core/FarmLayout.h"
#include "engine/World.h"

class GameManager;
class TutorialManager;

void LinkTutorialScene(engine::World& world, const FarmLayout& layout, GameManager& hub,
                       TutorialManager& tutorial);
