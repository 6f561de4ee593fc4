/*
 * Walks an object along a planned chain of corners while keeping it attached to the current mesh.
 * Calls that need the mesh go through EnsureAttached first, which compares a stored generation
 * with the mesh's and drops the path when they differ. SetDestination fills path_ and next_; Step
 * then spends speed times dt along the corners until Arrive ends the path. has_path_ means still
 * walking, while has_request_ outlives arrival so that a repeated target is recognised.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/nav/NavMesh.h"

namespace engine {

namespace {
constexpr float kArriveSlack = 1e-4f;  // float slack on the stopping test (world units)
}

NavMesh* NavMeshAgent::Mesh() {
    if (!mesh_) mesh_ = &gameObject().world().System<NavMesh>();
    return mesh_;
}

void NavMeshAgent::Awake() {
    Mesh()->AddAgent(this);
}

void NavMeshAgent::OnEnable() {
    // Generation 0 is the count before a first build, so the next EnsureAttached sees a difference
    // and places the agent again.
    attached_generation_ = 0;
}

void NavMeshAgent::OnDisable() {
    // A disabled agent leaves the mesh: its path goes, and it re-attaches when enabled again.
    ResetPath();
    on_mesh_ = false;
    attached_generation_ = 0;
}

void NavMeshAgent::OnDestroy() {
    if (NavMesh* mesh = gameObject().world().FindSystem<NavMesh>()) mesh->RemoveAgent(this);
    mesh_ = nullptr;
}

void NavMeshAgent::EnsureAttached() {
    NavMesh* mesh = Mesh();
    mesh->polygonCount();  // builds a dirty mesh first, which bumps the generation
    if (attached_generation_ == mesh->generation()) return;
    // Stored before the sampling, so a failed attach is not tried again, nor warned about on each
    // step, until the next build or enable.
    attached_generation_ = mesh->generation();
    // A new mesh: the old path's corners may cross new obstacles.
    has_path_ = false;
    has_request_ = false;
    path_.ClearCorners();
    NavMeshHit hit;
    on_mesh_ = mesh->SamplePosition(transform().position(), kAttachDistance, NavMesh::AllAreas, hit);
    if (on_mesh_)
        transform().set_position(hit.position);
    else
        Debug::LogWarningf("NavMeshAgent \"{}\": not close enough to the navigation mesh", name());
}

bool NavMeshAgent::isOnNavMesh() {
    if (!isActiveAndEnabled()) return false;
    EnsureAttached();
    return on_mesh_;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!isActiveAndEnabled()) {
        Debug::LogWarningf("NavMeshAgent \"{}\": SetDestination ignored: the agent is disabled", name());
        return false;
    }
    EnsureAttached();
    if (!on_mesh_) {
        Debug::LogWarningf(
            "NavMeshAgent \"{}\": SetDestination ignored: the agent is not on the navigation mesh", name());
        return false;
    }
    Vector3 pos = transform().position();
    // An unchanged target returns early while walking, or after arrival if the agent still stands
    // within stopping range; moved farther away, it plans again. Arrive keeps the corners, so
    // back() has an end to measure to.
    if (has_request_ && target == requested_ &&
        (has_path_ || Vector3::Distance(pos, path_.corners.back()) <= stoppingDistance + kArriveSlack))
        return true;
    NavMeshPath path;
    if (!Mesh()->CalculatePath(pos, target, areaMask, path)) {
        Debug::LogWarningf("NavMeshAgent \"{}\": no path to ({}, {}, {})", name(), target.x, target.y,
                           target.z);
        ResetPath();
        return false;
    }
    path_ = std::move(path);
    // Corner 0 is the path's start, so walking begins at corner 1; a path of one corner has only
    // index 0.
    next_ = path_.corners.size() > 1 ? 1 : 0;
    has_path_ = true;
    has_request_ = true;
    requested_ = target;
    return true;
}

Vector3 NavMeshAgent::destination() const {
    return has_path_ ? path_.corners.back() : transform().position();
}

float NavMeshAgent::remainingDistance() const {
    if (!has_path_) return 0;
    float total = Vector3::Distance(transform().position(), path_.corners[next_]);
    for (size_t i = next_ + 1; i < path_.corners.size(); ++i)
        total += Vector3::Distance(path_.corners[i - 1], path_.corners[i]);
    return total;
}

std::vector<Vector3> NavMeshAgent::pathCorners() const {
    std::vector<Vector3> out;
    if (!has_path_) return out;
    out.push_back(transform().position());
    out.insert(out.end(), path_.corners.begin() + static_cast<long>(next_), path_.corners.end());
    return out;
}

void NavMeshAgent::set_velocity(Vector3 v) {
    velocity_ = v;
    current_speed_ = v.magnitude();
}

Vector3 NavMeshAgent::nextPosition() const {
    return transform().position();
}

void NavMeshAgent::set_nextPosition(Vector3 p) {
    if (!isActiveAndEnabled()) {
        transform().set_position(p);
        return;
    }
    EnsureAttached();
    NavMeshHit hit;
    if (!Mesh()->SamplePosition(p, kAttachDistance, NavMesh::AllAreas, hit)) {
        Debug::LogWarningf("NavMeshAgent \"{}\": nextPosition is not near the navigation mesh; unchanged",
                           name());
        return;
    }
    transform().set_position(hit.position);
    on_mesh_ = true;
    if (has_path_) {
        Vector3 target = requested_;
        // has_path_ is still true, so without this SetDestination would take its early return and
        // keep the path planned from the old position.
        has_request_ = false;
        SetDestination(target);
    }
}

bool NavMeshAgent::Warp(Vector3 position) {
    // Runs before the checks, so a refused warp loses its path as well.
    ResetPath();
    if (!isActiveAndEnabled()) {
        Debug::LogWarningf("NavMeshAgent \"{}\": Warp ignored: the agent is disabled", name());
        return false;
    }
    EnsureAttached();
    NavMeshHit hit;
    if (!Mesh()->SamplePosition(position, kAttachDistance, NavMesh::AllAreas, hit)) {
        Debug::LogWarningf("NavMeshAgent \"{}\": Warp to ({}, {}, {}) is not near the navigation mesh",
                           name(), position.x, position.y, position.z);
        return false;
    }
    transform().set_position(hit.position);
    on_mesh_ = true;
    current_speed_ = 0;
    velocity_ = Vector3::zero();
    return true;
}

void NavMeshAgent::ResetPath() {
    has_path_ = false;
    has_request_ = false;
    path_.ClearCorners();
    next_ = 0;
}

// Ends the walk but, unlike ResetPath, keeps the request and the corners; SetDestination needs
// them to recognise the target just reached.
void NavMeshAgent::Arrive() {
    has_path_ = false;
    current_speed_ = 0;
    velocity_ = Vector3::zero();
}

void NavMeshAgent::Step(float dt) {
    EnsureAttached();
    if (!has_path_) {
        current_speed_ = 0;
        velocity_ = Vector3::zero();
        return;
    }
    if (stopped_) {
        velocity_ = Vector3::zero();
        current_speed_ = 0;  // accelerates again when released
        return;
    }
    // A zero step keeps the last velocity, and the division by dt below is not reached.
    if (dt <= 0) return;
    if (remainingDistance() <= stoppingDistance + kArriveSlack) {
        if (stoppingDistance <= 0) transform().set_position(path_.corners.back());
        Arrive();
        return;
    }

    Vector3 start = transform().position();
    Vector3 pos = start;
    // From rest at speed 3.5 and acceleration 8, steps of 0.1 s give 0.8, 1.6, 2.4, 3.2, then 3.5.
    current_speed_ = std::min(speed, current_speed_ + acceleration * dt);
    float budget = std::max(0.0f, current_speed_) * dt;
    // A step can pass several corners: with a budget of 0.5 and the corner 0.2 away, the agent
    // lands on it and spends 0.3 on the next leg. The division runs only when d exceeds a positive
    // budget, so d is not zero there.
    while (budget > 0 && next_ < path_.corners.size()) {
        Vector3 corner = path_.corners[next_];
        float d = Vector3::Distance(pos, corner);
        if (d <= budget) {
            pos = corner;  // land exactly on the corner
            budget -= d;
            ++next_;
        } else {
            pos = pos + (corner - pos) * (budget / d);
            budget = 0;
        }
    }
    // Past the last corner the index goes back to it, since remainingDistance reads
    // corners[next_].
    if (next_ >= path_.corners.size()) next_ = path_.corners.size() - 1;
    transform().set_position(pos);
    Vector3 moved = pos - start;
    velocity_ = moved / dt;

    Vector3 flat(moved.x, 0, moved.z);
    // A vertical or tiny move gives no usable heading. At 120 degrees per second, a 0.1 s step
    // turns at most 12 degrees.
    if (updateRotation && angularSpeed > 0 && flat.sqrMagnitude() > 1e-10f) {
        Quaternion want = Quaternion::LookRotation(flat.normalized());
        transform().set_rotation(Quaternion::RotateTowards(transform().rotation(), want, angularSpeed * dt));
    }
    if (remainingDistance() <= stoppingDistance + kArriveSlack) Arrive();
}

}  // namespace engine
