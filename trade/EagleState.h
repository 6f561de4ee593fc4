#pragma once
// Where the pet eagle is in its flight with the player.
enum class EagleState {
    IdleOnPerch = 0,
    FlyingToPlayer = 1,
    Following = 2,
    Orbiting = 3,
    FlyingToPerch = 4,
};
