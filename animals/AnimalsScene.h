#pragma once
// The animals' objects of the farm scene.
#include "core/AnimalType.h"
#include "core/FarmLayout.h"
#include "engine/World.h"

class GameManager;

void BuildAnimalsScene(engine::World& world, const FarmLayout& layout, GameManager& hub);

class AutoHerdBehavior;

// Gives go what a laying bird needs to walk, show its hunger and its laying bar, tinted with its
// laying area's shared material.
AutoHerdBehavior* AddLayingBird(engine::World& world, engine::GameObject& go, AnimalType type, GameManager& hub);
