#pragma once
// Walks its object over the navigation mesh. Paths are planned at once (pathPending is always
// false); the agent moves in the frame's navigation phase on scaled time along the path's corners
// at up to speed, reached by acceleration, and its last step lands exactly on the end. No
// avoidance between agents. The object's transform is the agent's position.
// Units: world units, seconds, degrees.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

class NavMesh;

class NavMeshAgent : public Component {
  public:
    // Within this distance of the mesh an agent attaches (and is placed on it) on enable and Warp.
    static constexpr float kAttachDistance = 1.0f;

    float speed = 3.5f;             // world units per second
    float angularSpeed = 120.0f;    // degrees per second; 0: never turns (the caller turns it)
    float acceleration = 8.0f;      // world units per second squared
    float stoppingDistance = 0.0f;  // hasPath ends within this distance of the path's end
    int areaMask = -1;              // areas the agent may walk (bit 1 << area); -1 all
    bool updateRotation = true;     // face the direction of travel

    // Plans a path to target (the nearest mesh point when target is off the mesh: partial path).
    // Ignored with a warning when the agent is disabled or off the mesh. Setting the destination
    // it already walks to (or has just reached) again costs no planning and changes nothing.
    bool SetDestination(Vector3 target);
    // The path's end while a path exists, else the agent's position.
    Vector3 destination() const;
    void set_destination(Vector3 target) { SetDestination(target); }

    bool hasPath() const { return has_path_; }
    bool pathPending() const { return false; }
    NavMeshPathStatus pathStatus() const {
        return has_path_ ? path_.status : NavMeshPathStatus::PathComplete;
    }
    // Length of the rest of the path; 0 without a path.
    float remainingDistance() const;
    // Corners still ahead, the current position first (empty without a path).
    std::vector<Vector3> pathCorners() const;

    // Motion of the last navigation step (world units per second). Setting it sets the speed the
    // agent carries on with (zero stops it dead until it accelerates again).
    Vector3 velocity() const { return velocity_; }
    void set_velocity(Vector3 v);

    // The simulated position (the transform's). Setting it moves the agent to the nearest mesh
    // point and re-plans an existing path from there.
    Vector3 nextPosition() const;
    void set_nextPosition(Vector3 p);

    bool isOnNavMesh();
    // Moves the agent to the nearest mesh point and clears the path. False (agent unmoved) when
    // position is not within kAttachDistance of the mesh.
    bool Warp(Vector3 position);
    // Holds the agent still; keeps the path and hasPath.
    bool isStopped() const { return stopped_; }
    void set_isStopped(bool on) { stopped_ = on; }
    void ResetPath();

    // --- engine ---
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Step(float dt);

  private:
    friend class NavMesh;
    NavMesh* Mesh();
    // Places the agent on the current mesh once per mesh build.
    void EnsureAttached();
    void Arrive();

    NavMesh* mesh_ = nullptr;
    NavMeshPath path_;
    size_t next_ = 0;  // index of the corner walked to
    bool has_path_ = false;
    bool has_request_ = false;
    Vector3 requested_;
    bool stopped_ = false;
    bool on_mesh_ = false;
    uint64_t attached_generation_ = 0;
    float current_speed_ = 0;
    Vector3 velocity_;
};

}  // namespace engine
