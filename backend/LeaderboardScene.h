#pragma once
// The leaderboard windows on the interface canvas: the leaderboard itself (completing the one the
// interface shell made, or making it), last week's winners and the week-ended reward, with their
// row prefabs, the podium, the medals, the rewards of the top three and the profile pictures.
namespace engine {
class World;
class GameObject;
}  // namespace engine

void BuildLeaderboardWindows(engine::World& world, engine::GameObject* canvas);
