#pragma once
// The herd pens of the farm scene: the walkable ground every agent shares, the herd area over it,
// each pen's roaming grid, fence and gate, and the camels, two-humped camels, goats and cows in
// them. The pens of areas not bought yet are built locked, fence and animals hidden.
#include <string>
#include <vector>

#include "core/AnimalType.h"
#include "core/ItemType.h"
#include "core/FarmLayout.h"
#include "engine/World.h"

class GameManager;
class HerdBehavior;

namespace engine {
class GameObject;
class MeshRenderer;
}

void BuildHerdPensScene(engine::World& world, const FarmLayout& layout, GameManager& hub);

// The parts of a herd animal of a kind on an object: model with its kind's animations, navigation
// agent, body, hunger icon and particles. Also the template of the animals an area spawns.
HerdBehavior* AddHerdAnimal(engine::World& world, engine::GameObject& go, AnimalType type);

// The skin dresser of an animal model: its kind's accessories (hidden until a skin shows them)
// and looks, on the renderer the skins replace the material of.
void DressAnimalModel(engine::World& world, engine::GameObject& model, engine::MeshRenderer& skin, AnimalType type);

// The object name of the pen that holds an area's herd ("" for an area that has no herd pen here).
std::string HerdPenName(const std::string& areaName);

// A trough of the herd pens bought later: its layout point, kind, feed slots (0 for a water trough)
// and feed, and the areas whose purchase opens it. In save order: new ones go at the end.
struct HerdTroughSpec {
    const char* point;
    AnimalType kind;
    int slots;
    ItemType feed;
    std::vector<std::string> areas;
};
const std::vector<HerdTroughSpec>& HerdTroughs();
