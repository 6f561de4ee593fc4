#pragma once
// The advertisement objects of the scenes: the advertisement manager with its five controllers
// (launch scene, kept for the process; a direct farm start makes it there when none exists), and
// the farm's windows that the advertisements bring up.
namespace engine {
class GameObject;
class World;
}  // namespace engine

// Makes the manager unless one exists already.
void EnsureAdsManager(engine::World& world);
// The break countdown, the unavailable popup, the free-gift window and the reward popup's fly
// effects, under the interface canvas (canvas may be null: they are made at the root).
void BuildAdsWindows(engine::World& world, engine::GameObject* canvas);
