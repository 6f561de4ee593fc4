#pragma once
// The scene's navigation mesh and the stepping of its agents. Built with Recast from the active
// NavMeshSurface rectangles, with NavMeshObstacleBox footprints carved out (plus the agent radius)
// and NavMeshArea boxes marking area types; queried with Detour. Rebuilt when a scene is
// activated, or on demand (Build, or the first query after MarkDirty).
//
// The mesh is made of square tiles on world-fixed lines, each built from the inputs that reach
// it: a rebuild voxelises only the tiles whose inputs changed (a bought area's fences), and with
// a cache file the first build loads the tiles made for the same inputs by an earlier launch.
//
// Area masks: area index a has mask bit 1 << a (indices 0..15); AllAreas (-1) includes every area.
// Units: world units (metres), seconds.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <thread>
#include <unordered_set>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/Math.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

class World;
class NavMeshAgent;
class NavMeshSource;

class NavMesh final : public EngineSystem {
  public:
    static constexpr int AllAreas = -1;

    // Voxel and agent sizes used by the build (world units, degrees).
    struct Settings {
        float cellSize = 0.25f;
        float cellHeight = 0.1f;
        float agentRadius = 0.5f;
        float agentHeight = 2.0f;
        float agentMaxClimb = 0.4f;
        float agentMaxSlope = 45.0f;
        bool operator==(const Settings&) const = default;
    };

    explicit NavMesh(World& world);
    ~NavMesh() override;

    // The mesh of the current world (made on first use).
    static NavMesh& Current();

    Settings settings;
    // Where the tiles are kept between launches; empty keeps them in memory only.
    std::filesystem::path cacheFile;

    // Rebuilds now from the active surfaces, obstacles and areas of every loaded scene. False
    // (with a log line) when the build failed; an empty mesh (no surface) is not a failure.
    bool Build();
    // The next query or navigation step rebuilds first.
    void MarkDirty() { dirty_ = true; }
    bool dirty() const { return dirty_; }
    // Polygons of the current mesh (0 when there is none).
    int polygonCount();
    // Bumped by every build; agents re-attach when it changes.
    uint64_t generation() const { return generation_; }
    // CalculatePath calls so far (budget checks: re-setting an unchanged destination plans nothing).
    uint64_t pathsCalculated() const { return paths_calculated_; }
    // Tiles the last build had to voxelise (the rest it had already, or found in the cache file).
    int tilesBuilt() const { return tiles_built_; }

    // The nearest mesh point within maxDistance of point, on an area the mask includes.
    bool SamplePosition(Vector3 point, float maxDistance, int areaMask, NavMeshHit& hit);
    // A path over the areas the mask includes. The start must lie within reach of the mesh
    // (agentRadius * 2 across, agentHeight up or down); an end off the mesh or out of reach goes to
    // the nearest reachable point and the path is partial. False when the path is invalid.
    bool CalculatePath(Vector3 from, Vector3 to, int areaMask, NavMeshPath& path);

    // --- engine ---
    void SceneActivated(int sceneIndex) override;
    void Navigation(float dt) override;
    void AddAgent(NavMeshAgent* agent);
    void RemoveAgent(NavMeshAgent* agent);
    // A source turned on or off: dirty when that differs from what the last build used.
    void SourceChanged(const NavMeshSource& source, bool active);

  private:
    struct Impl;
    struct TileGrid;
    void EnsureBuilt();
    bool Assemble(const TileGrid& grid);
    void SaveCache();

    World& world_;
    std::unique_ptr<Impl> impl_;
    std::vector<NavMeshAgent*> agents_;
    std::unordered_set<int> built_from_;  // instance ids of the sources in the current mesh  // registration
                                          // order; nullptr once removed
    bool dirty_ = true;
    bool stepping_ = false;
    uint64_t generation_ = 0;
    uint64_t paths_calculated_ = 0;
    int tiles_built_ = 0;
    std::thread cache_writer_;
};

}  // namespace engine
