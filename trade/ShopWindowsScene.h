#pragma once
// The content of the barn's shop windows on the interface canvas: the cosmetics window, the speed
// offer, the inventory, the storage popup and the seed shop's packs. The windows themselves are
// made with the interface shell; a window the scene lacks is skipped with an error line.
namespace engine {
class World;
}
class GameManager;

void BuildShopWindows(engine::World& world, GameManager& hub);
