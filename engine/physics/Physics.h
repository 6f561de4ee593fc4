#pragma once
// The world's physics: bodies, trigger pairs, queries, world taps and particle simulation.
// Made on first use by World::System<Physics>() (colliders and bodies do it when they enable).
//
// Each fixed step: bodies integrate; then trigger pairs are found through a uniform grid on the
// ground plane and their callbacks sent (all exits, then enters, then stays, each sorted by
// (trigger collider id, other collider id)); then particles move and report collisions.
// A pair needs a rigid body on at least one side and the layer matrix's consent. Disabling a
// collider, deactivating or destroying its object drops its pairs without an exit; enabling it
// again inside a trigger sends an enter.
//
// Queries see colliders where they stood at the first query after the last step (one snapshot
// per frame); call SyncTransforms() to see things moved later in the same frame.
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shape.h"

namespace engine {

class World;
class Collider;
class Rigidbody;
class ParticleSystem;
class GameObject;

class Physics final : public EngineSystem {
  public:
    explicit Physics(World& world);
    // The current world's physics.
    static Physics& current();

    Vector3 gravity{0, -9.81f, 0};  // world units / s^2

    // --- layer collision matrix (symmetric; every pair meets by default) ---
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // --- queries (triggers are skipped where said; only enabled colliders of active objects) ---
    // Fills results with colliders touching the sphere, by ascending instance id, and returns how
    // many it wrote (at most results.size()).
    int OverlapSphere(Vector3 center, float radius, std::span<Collider*> results,
                      int layerMask = LayerMask::AllLayers, bool includeTriggers = true);
    // The first solid collider on the segment a to b. A collider containing a is not hit.
    bool Linecast(Vector3 a, Vector3 b, RaycastHit& hit, int layerMask = LayerMask::AllLayers);
    bool Linecast(Vector3 a, Vector3 b, int layerMask = LayerMask::AllLayers);
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity(),
                 int layerMask = LayerMask::AllLayers, bool includeTriggers = true);
    void SyncTransforms();

    // --- world taps: OnWorldTap on every live component of the collider's object ---
    // False when the collider is disabled or its object inactive.
    bool Tap(Collider& collider);
    // The first enabled collider on the object at a scene path; false (with a log line) when none.
    bool TapPath(const std::string& path);
    // The nearest collider (triggers included) on the ray; false when the ray hits nothing.
    bool TapRay(Vector3 origin, Vector3 direction,
                float maxDistance = std::numeric_limits<float>::infinity());

    // --- state, for tests and tools ---
    size_t colliderCount() const { return colliders_.size(); }
    size_t bodyCount() const { return bodies_.size(); }
    // Trigger pairs overlapping after the last step.
    size_t triggerPairCount() const { return pairs_.size(); }

    // --- engine side ---
    void FixedStep(float dt) override;
    void Register(Collider& c);
    void Unregister(Collider& c);
    void Register(Rigidbody& b);
    void Unregister(Rigidbody& b);
    void Register(ParticleSystem& p);
    void Unregister(ParticleSystem& p);
    Rigidbody* AttachedBody(const Collider& c) const;
    // First collider (triggers included, layer mask applied) on the particle's path this step.
    bool CastParticle(Vector3 from, Vector3 to, int layerMask, RaycastHit& hit);

  private:
    // One per registered collider, same slot. Holds the snapshot and what it was made from, so an
    // unmoved, unchanged collider is not recomputed.
    struct Entry {
        Collider* collider = nullptr;
        Rigidbody* body = nullptr;
        uint64_t bodyEpoch = 0;  // body_epoch_ when body was found
        int id = 0;
        int layer = 0;
        bool trigger = false;
        bool present = false;  // enabled, active and not destroyed at the last build
        bool changed = true;   // moved, reshaped or re-flagged since the build before
        bool large = false;
        int x0 = 0, z0 = 0, x1 = 0, z1 = 0;  // grid cells covered; large entries are kept apart
        // Where the grid holds it now (it keeps its cells until it moves out of them).
        bool binned = false;
        bool binnedLarge = false;
        int bx0 = 0, bz0 = 0, bx1 = 0, bz1 = 0;
        Shape shape;
        // Made from:
        static constexpr int kChain = 4;
        int chainLen = -1;  // -1: recompute every build
        const Transform* chain[kChain];
        uint64_t version[kChain];  // each transform's version() then
        float params[8];
    };
    struct Pair {
        uint64_t key;  // trigger id << 32 | other id
        Collider* trigger;
        Collider* other;
        Rigidbody* triggerBody;  // attachments when the pair was found
        Rigidbody* otherBody;
    };
    struct CellItem {
        uint64_t cell;
        int entry;
    };
    // What the pair search reads per entry, packed together.
    struct Hot {
        Rigidbody* body;
        int x0, z0;
        int16_t layer;
        bool trigger;
        bool leads;  // a trigger or a body: can start a pair
    };

    void Build();
    void ComputeEntry(Entry& e);
    bool ShapeCurrent(const Entry& e) const;
    // Brings entry i's place in the grid up to date: only an entry that changed cells (or came
    // or went) is taken out and put back; the others keep theirs between steps.
    void Rebin(int i);
    void Unbin(int i);
    // The grid's items of entry `from` now belong to entry `to` (a slot moved).
    void Relabel(int from, int to);
    void EnsureFresh();
    template <class F>
    void ForCandidates(const Bounds& area, F&& f);
    void Integrate(float dt);
    void Resolve(Rigidbody& body, int bodyIndex, float dt, Vector3& v);
    void FindPairs(std::vector<Pair>& out);
    void SendTriggers(std::vector<Pair>& now);
    void Deliver(int kind, Collider& self, Rigidbody* selfBody, Collider& other);
    bool Present(const Collider* c) const;
    bool PairAllowed(const Hot& a, const Hot& b) const;
    bool Cast(Vector3 origin, Vector3 dir, float maxT, int mask, bool triggers, RaycastHit& hit);
    uint64_t CellKey(int x, int z) const {
        return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(z);
    }
    int CellOf(float v) const;

    World& world_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<ParticleSystem*> particles_;
    std::unordered_map<const GameObject*, Rigidbody*> body_of_;
    uint32_t matrix_[LayerMask::kLayerCount];
    std::vector<Pair> pairs_;  // sorted by key

    // Broadphase snapshot.
    std::vector<Entry> entries_;
    std::vector<std::vector<CellItem>> buckets_;  // by cell hash; each by ascending entry
    std::vector<Hot> hot_;
    std::vector<int> large_;  // ascending
    std::vector<uint32_t> stamp_;  // per entry, for de-duplicating query candidates
    uint32_t stamp_now_ = 0;
    std::vector<int> body_first_, body_next_;  // solid colliders per body (linked through entries)
    std::vector<char> moved_;  // per body: moved in this step's integration
    uint64_t epoch_ = 1, built_epoch_ = 0;
    uint64_t body_epoch_ = 1;  // changes whenever a body registers or leaves
    bool full_search_ = true;  // the layer matrix changed: search every pair afresh
    int64_t built_frame_ = -1, built_step_ = -1;
};

}  // namespace engine
