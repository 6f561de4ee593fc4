#pragma once
// The farm scene's achievements: the manager on its own object kept across scene loads, and the
// achievements window's rows.
namespace engine {
class World;
}
class GameManager;

// The prefab name of a row of the achievements window.
inline constexpr const char* kAchievementRowPrefab = "AchievementRow";
// Stars a row shows: the most levels an achievement has.
inline constexpr int kAchievementStars = 5;

void BuildAchievementsScene(engine::World& world, GameManager& hub);
