#pragma once
// The farm scene's wheels of fortune: the lucky wheel's window, the premium wheel's rotor, slice
// texts and buttons, and the wheel component's scene slices and reminder texts.
namespace engine {
class World;
}
class GameManager;

void BuildSpinWheels(engine::World& world, GameManager& hub);
