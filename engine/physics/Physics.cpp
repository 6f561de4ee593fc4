/*
 * Runs a world's collision work: it registers colliders and bodies, bins colliders into a hashed
 * ground-plane grid, moves bodies, reports trigger events and answers queries and taps. A fixed
 * step builds the entries, integrates bodies, finds and sends trigger pairs, then simulates
 * particles. colliders_ and entries_ share slot numbers with hot_, and the grid refers to those
 * slots, so a slot change has to reach all of them. epoch_ marks registry changes for queries,
 * while body_epoch_ tells the attachment caches that a body came or went.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

constexpr float kCellSize = 4.0f;        // grid cell edge on the ground plane, world units
constexpr uint32_t kBuckets = 1024;      // power of two
constexpr int kMaxCellsPerEntry = 16;    // bigger colliders are tested against everything
constexpr int kMaxQueryCells = 64;       // bigger query areas scan every entry
constexpr float kGroundFriction = 8.0f;  // 1/s, horizontal slow-down of bodies resting on something
constexpr float kRestSpeed = 0.01f;      // units/s below which a resting body stops

// The mask works because kBuckets is a power of two. Different cells can land in one bucket, so
// readers also compare the full cell key.
uint32_t Hash(uint64_t cell) {
    uint32_t x = static_cast<uint32_t>(cell >> 32), z = static_cast<uint32_t>(cell);
    return ((x * 73856093u) ^ (z * 19349663u)) & (kBuckets - 1);
}

enum Kind { kExit, kEnter, kStay };

// xBit is the flag for the x axis, and the flags for y and z must be the next two higher bits. The
// caller picks position or rotation by the x flag it passes.
void Freeze(Vector3& v, int constraints, int xBit) {
    if (constraints & xBit) v.x = 0;
    if (constraints & (xBit << 1)) v.y = 0;
    if (constraints & (xBit << 2)) v.z = 0;
}

}  // namespace

Physics::Physics(World& world) : world_(world), buckets_(kBuckets) {
    // With every bit set, all layers collide until a pair is ignored.
    std::fill(std::begin(matrix_), std::end(matrix_), 0xFFFFFFFFu);
}

Physics& Physics::current() {
    return World::current()->System<Physics>();
}

// ---------------------------------------------------------------------------------------------
// Layers

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || b < 0 || a >= LayerMask::kLayerCount || b >= LayerMask::kLayerCount) {
        Debug::LogError("IgnoreLayerCollision: layers must be 0..31, got " + std::to_string(a) + " and " +
                        std::to_string(b));
        return;
    }
    // This can start or end pairs between colliders that did not change, which the incremental
    // search would not look at, so the next search is a full one.
    full_search_ = true;
    if (ignore) {
        // Both halves of the matrix are written so that it stays symmetric and a test gives the
        // same answer in either order.
        matrix_[a] &= ~(1u << b);
        matrix_[b] &= ~(1u << a);
    } else {
        matrix_[a] |= 1u << b;
        matrix_[b] |= 1u << a;
    }
}

bool Physics::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || b < 0 || a >= LayerMask::kLayerCount || b >= LayerMask::kLayerCount) return false;
    return (matrix_[a] & (1u << b)) == 0;
}

// ---------------------------------------------------------------------------------------------
// Registry

void Physics::Register(Collider& c) {
    if (c.physics_index_ >= 0) return;
    c.physics_index_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&c);
    // The blank entry keeps entries_ as long as colliders_; the next Build fills it in, and the
    // new epoch_ makes a query run that Build first.
    entries_.emplace_back();
    ++epoch_;
}

// Removes by moving the last slot into the gap: with slots 0 to 4, removing 1 turns slot 4 into
// slot 1. Unbin and Relabel have to come first, because they read the cells stored in the two
// entries before those are overwritten.
void Physics::Unregister(Collider& c) {
    int i = c.physics_index_;
    if (i < 0) return;
    Unbin(i);
    int last = static_cast<int>(colliders_.size()) - 1;
    if (i != last) {
        Relabel(last, i);
        if (static_cast<size_t>(last) < hot_.size()) hot_[i] = hot_[last];
    }
    colliders_[i] = colliders_.back();
    colliders_[i]->physics_index_ = i;
    colliders_.pop_back();
    entries_[i] = entries_.back();
    entries_.pop_back();
    if (hot_.size() > entries_.size()) hot_.resize(entries_.size());
    // Has to follow the move above: when c sits in the last slot itself, that code writes its old
    // index back.
    c.physics_index_ = -1;
    // Its overlaps end silently: a hidden visitor leaves without an exit.
    std::erase_if(pairs_, [&c](const Pair& p) { return p.trigger == &c || p.other == &c; });
    ++epoch_;
}

void Physics::Register(Rigidbody& b) {
    if (b.physics_index_ >= 0) return;
    b.physics_index_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&b);
    // emplace keeps an existing record, so the first body registered on an object stays the one
    // that is found.
    body_of_.emplace(&b.gameObject(), &b);
    ++epoch_;
    ++body_epoch_;
}

void Physics::Unregister(Rigidbody& b) {
    if (b.physics_index_ < 0) return;
    bodies_.erase(bodies_.begin() + b.physics_index_);
    // Bodies close up in order instead of swapping, so later ones get new indices. The per-body
    // lists made by Build use these indices and are made again at the next Build.
    for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->physics_index_ = static_cast<int>(i);
    b.physics_index_ = -1;
    auto it = body_of_.find(&b.gameObject());
    if (it != body_of_.end() && it->second == &b) body_of_.erase(it);
    // The pairs themselves stay, since the colliders may still overlap, but they must not keep a
    // pointer to the departed body.
    for (Pair& p : pairs_) {
        if (p.triggerBody == &b) p.triggerBody = nullptr;
        if (p.otherBody == &b) p.otherBody = nullptr;
    }
    ++epoch_;
    ++body_epoch_;
}

void Physics::Register(ParticleSystem& p) {
    if (std::find(particles_.begin(), particles_.end(), &p) == particles_.end()) particles_.push_back(&p);
}

void Physics::Unregister(ParticleSystem& p) {
    std::erase(particles_, &p);
}

// Finds the nearest body at or above the collider. While body_epoch_ is unchanged, comparing the
// parent chain with the stored one replaces a map lookup at each level.
Rigidbody* Physics::AttachedBody(const Collider& c) const {
    if (body_of_.empty()) return nullptr;
    if (c.chain_len_ >= 0 && c.chain_epoch_ == body_epoch_) {
        const Transform* t = &c.transform();
        int i = 0;
        while (i < c.chain_len_ && t == c.chain_[i]) t = t->parent(), ++i;
        // Same chain up to the body, or all the way to the root when there was none.
        if (i == c.chain_len_ && (c.cached_body_ || !t)) return c.cached_body_;
    }
    Rigidbody* found = nullptr;
    int len = 0;
    bool cacheable = true;
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        if (len < Collider::kChainCache)
            c.chain_[len++] = t;
        else
            cacheable = false;
        auto it = body_of_.find(&t->gameObject());
        if (it != body_of_.end()) {
            found = it->second;
            break;
        }
    }
    // A search that visits more than eight transforms does not fit the cache. Its result is still
    // returned, but -1 makes the next call search again.
    c.chain_len_ = cacheable ? len : -1;
    c.chain_epoch_ = body_epoch_;
    c.cached_body_ = found;
    return found;
}

bool Physics::Present(const Collider* c) const {
    return c->physics_index_ >= 0 && c->live() && !c->destroyed();
}

// ---------------------------------------------------------------------------------------------
// Broadphase

int Physics::CellOf(float v) const {
    // Rounds down, so cells stay equally wide across zero: 3.9 falls in cell 0, 4 in cell 1 and -1
    // in cell -1.
    float c = std::floor(v / kCellSize);
    if (std::isnan(c)) return 0;  // a broken position still bins somewhere
    // Clamped before the cast, because converting a float outside the range of int is undefined.
    return static_cast<int>(std::clamp(c, -1.0e9f, 1.0e9f));
}

// Refreshes the shape and the record of what it was made from, but not the grid. Callers that need
// the new cells in the grid have to call Rebin afterwards.
void Physics::ComputeEntry(Entry& e) {
    Collider& c = *e.collider;
    c.WorldShape(Pose::Of(c.transform()), e.shape);
    Vector3 lo = e.shape.aabb.min(), hi = e.shape.aabb.max();
    e.x0 = CellOf(lo.x), e.z0 = CellOf(lo.z), e.x1 = CellOf(hi.x), e.z1 = CellOf(hi.z);
    // A box from -1 to 5 on x and 0 to 9 on z covers cells -1..1 and 0..2, nine in all, so it is
    // binned by cell. The count is 64-bit because clamped bounds can span two billion cells on
    // each axis.
    int64_t cells = (static_cast<int64_t>(e.x1) - e.x0 + 1) * (static_cast<int64_t>(e.z1) - e.z0 + 1);
    e.large = cells > kMaxCellsPerEntry;
    // Remember what the shape came from.
    int n = 0;
    const Transform* t = &c.transform();
    for (; t && n < Entry::kChain; t = t->parent(), ++n) {
        e.chain[n] = t;
        e.version[n] = t->version();
    }
    // A chain longer than the record is marked -1, which makes ShapeCurrent fail and the shape be
    // computed afresh at each Build.
    e.chainLen = t ? -1 : n;
    // Shapes fill in just the values they have, so the rest are zeroed here and in ShapeCurrent to
    // let all eight be compared.
    std::fill(std::begin(e.params), std::end(e.params), 0.0f);
    c.ShapeParams(e.params);
}

bool Physics::ShapeCurrent(const Entry& e) const {
    if (e.chainLen < 1) return false;
    const Transform* t = e.chain[0];  // a collider keeps its object's transform for life
    // A re-parented link changes its own version, so the same versions mean the same chain.
    for (int i = 0; i < e.chainLen; ++i, t = t->parent())
        if (t != e.chain[i] || t->version() != e.version[i]) return false;
    if (t) return false;  // re-parented below a new root
    float p[8] = {};
    e.collider->ShapeParams(p);
    return std::equal(std::begin(p), std::end(p), std::begin(e.params));
}

// Brings every entry in line with its collider and recomputes just the shapes whose transforms or
// settings changed. An absent collider leaves the grid but keeps its slot, and is flagged as
// changed when it comes back.
void Physics::Build() {
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider* c = colliders_[i];
        Entry& e = entries_[i];
        if (e.collider != c) {
            Unbin(static_cast<int>(i));
            e = Entry{}, e.collider = c;
        }
        bool was = e.present;
        e.present = Present(c);
        if (!e.present) {
            Unbin(static_cast<int>(i));
            continue;
        }
        // An unmoved chain of transforms with no body come or gone keeps the body it had.
        const bool current = ShapeCurrent(e);
        Rigidbody* body = current && e.bodyEpoch == body_epoch_ ? e.body : AttachedBody(*c);
        e.bodyEpoch = body_epoch_;
        // The layer is used as a shift count and matrix index, so it is masked to 0..31.
        int layer = c->gameObject().layer & (LayerMask::kLayerCount - 1);
        // Flags gather until the next pair search uses them (queries build in between).
        if (!was || body != e.body || layer != e.layer || c->isTrigger != e.trigger) e.changed = true;
        e.body = body;
        e.id = c->GetInstanceID();
        e.layer = layer;
        e.trigger = c->isTrigger;
        if (!current) {
            ComputeEntry(e);
            e.changed = true;
        }
        if (e.changed || !e.binned) Rebin(static_cast<int>(i));
    }
    // Links each body's solid colliders into a list: body_first_ holds the first slot and
    // body_next_ the one after, with -1 as the end. Walking backwards and adding at the front
    // leaves the slots in rising order: entries 2 and 5 of one body give first 2, then 5, then -1.
    body_first_.assign(bodies_.size(), -1);
    body_next_.assign(entries_.size(), -1);
    for (int i = static_cast<int>(entries_.size()) - 1; i >= 0; --i) {
        Entry& e = entries_[i];
        if (!e.present || !e.body || e.trigger) continue;
        body_next_[i] = body_first_[e.body->physics_index_];
        body_first_[e.body->physics_index_] = i;
    }
    if (stamp_.size() != entries_.size()) {
        stamp_.assign(entries_.size(), 0);
        stamp_now_ = 0;
    }
    built_epoch_ = epoch_;
    built_frame_ = world_.frameCount();
    built_step_ = world_.fixedStepCount();
}

void Physics::Rebin(int i) {
    Entry& e = entries_[i];
    if (hot_.size() < entries_.size()) hot_.resize(entries_.size());
    // Written before the early return below, because the body, layer or trigger flag can change
    // while the cells stay the same.
    hot_[i] = Hot{e.body, e.x0, e.z0, static_cast<int16_t>(e.layer), e.trigger, e.trigger || e.body};
    if (e.binned && e.binnedLarge == e.large &&
        (e.large || (e.bx0 == e.x0 && e.bz0 == e.z0 && e.bx1 == e.x1 && e.bz1 == e.z1)))
        return;  // still in the same cells
    Unbin(i);
    e.binned = true;
    e.binnedLarge = e.large;
    e.bx0 = e.x0, e.bz0 = e.z0, e.bx1 = e.x1, e.bz1 = e.z1;
    if (e.large) {
        // Kept in rising order, which the binary search in Unbin relies on.
        large_.insert(std::upper_bound(large_.begin(), large_.end(), i), i);
        return;
    }
    auto byEntry = [](const CellItem& a, const CellItem& b) { return a.entry < b.entry; };
    for (int x = e.x0; x <= e.x1; ++x)
        for (int z = e.z0; z <= e.z1; ++z) {
            CellItem item{CellKey(x, z), i};
            auto& bucket = buckets_[Hash(item.cell)];
            // Buckets stay sorted by slot, so in FindPairs an earlier position among items of the
            // same cell means a lower slot.
            bucket.insert(std::upper_bound(bucket.begin(), bucket.end(), item, byEntry), item);
        }
}

void Physics::Unbin(int i) {
    Entry& e = entries_[i];
    if (!e.binned) return;
    e.binned = false;
    if (e.binnedLarge) {
        auto it = std::lower_bound(large_.begin(), large_.end(), i);
        if (it != large_.end() && *it == i) large_.erase(it);
        return;
    }
    // Walks the cells saved at binning time, not the current ones: ComputeEntry may have changed
    // those since, and the old items would then stay behind.
    for (int x = e.bx0; x <= e.bx1; ++x)
        for (int z = e.bz0; z <= e.bz1; ++z) {
            uint64_t key = CellKey(x, z);
            auto& bucket = buckets_[Hash(key)];
            for (size_t k = 0; k < bucket.size(); ++k)
                if (bucket[k].entry == i && bucket[k].cell == key) {
                    bucket.erase(bucket.begin() + static_cast<std::ptrdiff_t>(k));
                    break;
                }
        }
}

// Renames a slot in the grid and must run while entries_[from] still holds its cells. Each item is
// taken out and inserted again, not edited in place, because the new number belongs elsewhere in
// the sorted order.
void Physics::Relabel(int from, int to) {
    const Entry& e = entries_[from];
    if (!e.binned) return;
    if (e.binnedLarge) {
        std::erase(large_, from);
        large_.insert(std::upper_bound(large_.begin(), large_.end(), to), to);
        return;
    }
    auto byEntry = [](const CellItem& a, const CellItem& b) { return a.entry < b.entry; };
    for (int x = e.bx0; x <= e.bx1; ++x)
        for (int z = e.bz0; z <= e.bz1; ++z) {
            uint64_t key = CellKey(x, z);
            auto& bucket = buckets_[Hash(key)];
            for (size_t k = 0; k < bucket.size(); ++k)
                if (bucket[k].entry == from && bucket[k].cell == key) {
                    bucket.erase(bucket.begin() + static_cast<std::ptrdiff_t>(k));
                    CellItem item{key, to};
                    bucket.insert(std::upper_bound(bucket.begin(), bucket.end(), item, byEntry), item);
                    break;
                }
        }
}

// Rebuilds when the registry, the frame or the fixed step has moved on since the last Build. A
// transform changed by game code after that Build is not noticed here; SyncTransforms forces the
// update.
void Physics::EnsureFresh() {
    if (built_epoch_ != epoch_ || built_frame_ != world_.frameCount() ||
        built_step_ != world_.fixedStepCount())
        Build();
}

void Physics::SyncTransforms() {
    Build();
}

template <class F>
void Physics::ForCandidates(const Bounds& area, F&& f) {
    // The stamp marks entries already seen, since one entry can lie in several of the visited
    // cells. When the counter wraps to 0 the old marks are wiped, or they could pass for new ones.
    // The callback must not start another ForCandidates, because that would advance the stamp in
    // the middle of this walk.
    if (++stamp_now_ == 0) {
        std::fill(stamp_.begin(), stamp_.end(), 0);
        stamp_now_ = 1;
    }
    auto visit = [&](int i) {
        if (stamp_[i] == stamp_now_ || !entries_[i].present) return;
        stamp_[i] = stamp_now_;
        if (entries_[i].shape.aabb.Intersects(area)) f(i);
    };
    Vector3 lo = area.min(), hi = area.max();
    int x0 = CellOf(lo.x), z0 = CellOf(lo.z), x1 = CellOf(hi.x), z1 = CellOf(hi.z);
    int64_t cells = (static_cast<int64_t>(x1) - x0 + 1) * (static_cast<int64_t>(z1) - z0 + 1);
    // Very wide or unbounded areas scan the entry list, which costs less than walking a huge
    // number of cells.
    if (cells > kMaxQueryCells || !std::isfinite(lo.x) || !std::isfinite(hi.z)) {
        for (int i = 0; i < static_cast<int>(entries_.size()); ++i) visit(i);
        return;
    }
    for (int x = x0; x <= x1; ++x)
        for (int z = z0; z <= z1; ++z) {
            uint64_t key = CellKey(x, z);
            for (const CellItem& item : buckets_[Hash(key)])
                if (item.cell == key) visit(item.entry);
        }
    // Large entries are in no bucket, so a cell walk has to add them separately.
    for (int i : large_) visit(i);
}

// ---------------------------------------------------------------------------------------------
// Bodies

void Physics::Integrate(float dt) {
    bool moved = false;
    moved_.assign(bodies_.size(), 0);
    for (size_t bi = 0; bi < bodies_.size(); ++bi) {
        Rigidbody& rb = *bodies_[bi];
        if (rb.destroyed() || !rb.live()) continue;
        if (rb.isKinematic) {
            // Forces given to a kinematic body are dropped, so they do not pile up and act when it
            // turns dynamic.
            rb.force_ = rb.impulse_ = Vector3{};
            continue;
        }
        float m = rb.mass > 1e-6f ? rb.mass : 1e-6f;
        // Forces are scaled by time and mass, so a force of 10 on mass 2 over 0.02 seconds adds
        // 0.1. impulse_ is added as it is and therefore has to be a change of velocity already.
        Vector3 v = rb.velocity + rb.impulse_ + rb.force_ * (dt / m);
        rb.force_ = rb.impulse_ = Vector3{};
        if (rb.useGravity) v += gravity * dt;
        // Dividing keeps the factor between 0 and 1 however strong the drag, so damping cannot
        // reverse the motion. Drag 1 over 0.02 seconds gives about 0.98.
        if (rb.drag > 0) v *= 1.0f / (1.0f + rb.drag * dt);
        Freeze(v, rb.constraints, RigidbodyConstraints::FreezePositionX);
        Vector3 w = rb.angularVelocity;
        if (rb.angularDamping > 0) w *= 1.0f / (1.0f + rb.angularDamping * dt);
        Freeze(w, rb.constraints, RigidbodyConstraints::FreezeRotationX);

        Transform& t = rb.transform();
        const uint64_t before = t.version();
        if (v.sqrMagnitude() > 0) t.set_position(t.position() + v * dt);
        float speed = w.magnitude();
        if (speed > 1e-6f)
            t.set_rotation(Quaternion::AngleAxis(speed * dt * Mathf::Rad2Deg, w / speed) * t.rotation());
        // Stored before Resolve, which may slow the spin on rb directly. The linear velocity
        // travels through v instead and is stored afterwards.
        rb.angularVelocity = w;
        Resolve(rb, static_cast<int>(bi), dt, v);
        rb.velocity = v;
        // Resolve may have brought the colliders' shapes up to date already: the body's own
        // version says whether they moved this step.
        moved_[bi] = t.version() != before;
        moved = moved || moved_[bi];
    }
    if (!moved) return;
    // Resolve refreshes a body's solid shapes but not its triggers or its grid cells, so both are
    // brought up to date here for each moved body. Doing this after the loop is enough, because
    // Resolve skips candidates that have a body and does not depend on their cells.
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
        Entry& e = entries_[i];
        if (e.present && e.body && !e.body->isKinematic &&
            moved_[static_cast<size_t>(e.body->physics_index_)]) {
            ComputeEntry(e);
            // ComputeEntry has just recorded the new transform versions, so a later Build would
            // take the shape as unchanged. Without the flag set here, an incremental pair search
            // would miss the move.
            e.changed = true;
            Rebin(i);
        }
    }
}

// Pushes a body out of solids that have no body and keeps it above the ground plane at y = 0,
// changing v to match. One push can lead into another collider, so up to four passes run, ending
// early when nothing moved. Frozen axes are left out of the pushes.
void Physics::Resolve(Rigidbody& rb, int slot, float dt, Vector3& v) {
    bool frozenY = rb.constraints & RigidbodyConstraints::FreezePositionY;
    bool grounded = false;
    Transform& t = rb.transform();
    int first = body_first_[slot];
    // Without a solid collider there is no shape to rest on the ground, so the object's own
    // position is held at or above 0.
    if (first < 0) {
        Vector3 p = t.position();
        if (!frozenY && p.y < 0) {
            t.set_position({p.x, 0, p.z});
            if (v.y < 0) v.y = 0;
            grounded = true;
        }
    } else {
        for (int iter = 0; iter < 4; ++iter) {
            bool pushed = false;
            for (int e = first; e >= 0; e = body_next_[e]) ComputeEntry(entries_[e]);
            for (int e = first; e >= 0; e = body_next_[e]) {
                Entry& me = entries_[e];
                ForCandidates(me.shape.aabb, [&](int s) {
                    const Entry& other = entries_[s];
                    // Triggers do not block, and bodies do not push one another: just solids
                    // without a body, on a layer that collides with this one, get past this test.
                    if (other.trigger || other.body || !(matrix_[me.layer] & (1u << other.layer))) return;
                    Vector3 n;
                    float depth = 0;
                    if (!geom::Contact(me.shape, other.shape, &n, &depth)) return;
                    Vector3 push = n * depth;
                    Freeze(push, rb.constraints, RigidbodyConstraints::FreezePositionX);
                    if (push.sqrMagnitude() < 1e-12f) return;
                    t.set_position(t.position() + push);
                    // The shapes have to follow each push, or the next candidate would be tested
                    // at the old place and push the body again. The walk's area refers to these
                    // same bounds, so candidates still to come are filtered against the moved box.
                    for (int k = first; k >= 0; k = body_next_[k]) ComputeEntry(entries_[k]);
                    float into = Vector3::Dot(v, n);
                    if (into < 0) {
                        // Takes away just the part of v that points into the surface, so the body
                        // slides along it: (1, -3, 0) against an upward normal becomes (1, 0, 0).
                        v -= n * into;
                        Freeze(v, rb.constraints, RigidbodyConstraints::FreezePositionX);
                    }
                    // Surfaces tilted up to about 45 degrees count as ground.
                    if (n.y > 0.7f) grounded = true;
                    pushed = true;
                });
            }
            if (!frozenY) {
                float lowest = std::numeric_limits<float>::max();
                for (int e = first; e >= 0; e = body_next_[e])
                    lowest = std::min(lowest, entries_[e].shape.aabb.min().y);
                if (lowest < 0) {
                    // Lifts the body by the depth of its lowest point: a shape reaching down to
                    // -0.3 rises by 0.3.
                    t.set_position(t.position() + Vector3(0, -lowest, 0));
                    if (v.y < 0) v.y = 0;
                    grounded = true;
                    pushed = true;
                }
            }
            if (!pushed) break;
        }
    }
    if (grounded && rb.useGravity) {
        // A step of 0.02 keeps 1 - 0.16 = 0.84 of the speed. Steps longer than 0.125 seconds would
        // give a negative factor and reverse the body, hence the floor at 0.
        float f = std::max(0.0f, 1.0f - kGroundFriction * dt);
        v.x *= f;
        v.z *= f;
        rb.angularVelocity *= f;
        if (Vector3(v.x, 0, v.z).magnitude() < kRestSpeed) v.x = v.z = 0;
        if (rb.angularVelocity.magnitude() < kRestSpeed) rb.angularVelocity = Vector3{};
    }
}

// ---------------------------------------------------------------------------------------------
// Trigger pairs

bool Physics::PairAllowed(const Hot& a, const Hot& b) const {
    // Needs at least one trigger and at least one body, so two solids never report, nor do two
    // colliders that both lack a body.
    if (!a.trigger && !b.trigger) return false;
    if (!a.body && !b.body) return false;
    if (a.body == b.body) return false;  // parts of one body never pair
    return (matrix_[a.layer] & (1u << b.layer)) != 0;
}

// Collects the trigger pairs that touch now, sorted by key with no duplicates, as the merge in
// SendTriggers requires. It either searches the whole grid or keeps the old pairs of unchanged
// colliders and searches around the changed ones.
void Physics::FindPairs(std::vector<Pair>& out) {
    int present = 0, changed = 0;
    for (const Entry& e : entries_)
        if (e.present) ++present, changed += e.changed ? 1 : 0;
    // The full search runs when more than half have changed: with 10 present, 5 changed stay
    // incremental and 6 do not.
    bool full = full_search_ || changed * 2 > present;
    full_search_ = false;
    auto add = [&](const Entry& a, const Entry& b) {
        // Fixes which side comes first, so a pair has the same key whichever side found it. A lone
        // trigger leads; of two triggers the lower id does, so ids 7 and 3 give 3 in the upper
        // half of the key and 7 in the lower.
        bool aIsTrigger = a.trigger && (!b.trigger || a.id < b.id);
        const Entry& t = aIsTrigger ? a : b;
        const Entry& o = aIsTrigger ? b : a;
        out.push_back(
            Pair{(static_cast<uint64_t>(static_cast<uint32_t>(t.id)) << 32) | static_cast<uint32_t>(o.id),
                 t.collider, o.collider, t.body, o.body});
    };
    if (!full) {
        // Pairs between unchanged colliders still hold; only the changed ones look again.
        for (const Pair& p : pairs_) {
            // The slots are valid because unregistering a collider also erases its pairs.
            const Entry& a = entries_[p.trigger->physics_index_];
            const Entry& b = entries_[p.other->physics_index_];
            if (a.present && b.present && !a.changed && !b.changed) out.push_back(p);
        }
        for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
            const Entry& e = entries_[i];
            if (!e.present || !e.changed) continue;
            ForCandidates(e.shape.aabb, [&](int k) {
                if (k == i) return;
                const Entry& f = entries_[k];
                if (f.changed && k < i) return;  // that pair is found from k
                if (!PairAllowed(hot_[i], hot_[k])) return;
                if (geom::Contact(e.shape, f.shape)) add(e, f);
            });
        }
        auto byKey = [](const Pair& x, const Pair& y) { return x.key < y.key; };
        // Kept pairs are already in key order, so a step that adds none skips the sort.
        if (!std::is_sorted(out.begin(), out.end(), byKey)) std::sort(out.begin(), out.end(), byKey);
        return;
    }
    for (const std::vector<CellItem>& bucket : buckets_) {
        const size_t end = bucket.size();
        for (size_t i = 0; i < end; ++i) {
            const CellItem& ci = bucket[i];
            // hot_ holds the few fields the cheap rejections need, so the bigger entries are read
            // just for pairs that reach the contact test.
            const Hot& a = hot_[ci.entry];
            if (!a.leads)
                continue;  // a static solid pairs only with a trigger that has a body: that side leads
            for (size_t j = 0; j < end; ++j) {
                const CellItem& cj = bucket[j];
                if (j == i || cj.cell != ci.cell) continue;
                const Hot& b = hot_[cj.entry];
                // Each unordered pair once: the leader with the lower slot, unless b cannot lead.
                if (b.leads && j < i) continue;
                if (!PairAllowed(a, b)) continue;
                // Each pair once across cells: in the first cell both cover.
                if (CellKey(std::max(a.x0, b.x0), std::max(a.z0, b.z0)) != ci.cell) continue;
                if (geom::Contact(entries_[ci.entry].shape, entries_[cj.entry].shape))
                    add(entries_[ci.entry], entries_[cj.entry]);
            }
        }
    }
    // Large entries are in no bucket and are checked against every slot. Two large ones meet once,
    // from the lower slot.
    for (int li : large_) {
        const Entry& a = entries_[li];
        for (int k = 0; k < static_cast<int>(entries_.size()); ++k) {
            if (k == li) continue;
            const Entry& b = entries_[k];
            if (!b.present || (b.large && k < li)) continue;
            if (!PairAllowed(hot_[li], hot_[k])) continue;
            if (geom::Contact(a.shape, b.shape)) add(a, b);
        }
    }
    std::sort(out.begin(), out.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    out.erase(
        std::unique(out.begin(), out.end(), [](const Pair& x, const Pair& y) { return x.key == y.key; }),
        out.end());
}

void Physics::Deliver(int kind, Collider& self, Rigidbody* selfBody, Collider& other) {
    // The collider's own object hears first, then its body's object if that is another one.
    GameObject* targets[2] = {&self.gameObject(), nullptr};
    // A body that left during this step's callbacks is no longer told.
    if (selfBody && selfBody->physics_index_ >= 0 && &selfBody->gameObject() != targets[0])
        targets[1] = &selfBody->gameObject();
    for (GameObject* go : targets) {
        if (!go || go->destroyed() || !go->activeInHierarchy()) continue;
        // Checked again for the second target, since callbacks on the first may have removed
        // either collider.
        if (!Present(&self) || !Present(&other)) return;
        const uint8_t bit = kind == kExit ? Component::kTriggerExit
                            : kind == kEnter ? Component::kTriggerEnter
                                             : Component::kTriggerStay;
        const std::vector<Component*>& receivers = go->triggerReceivers();
        for (size_t i = 0; i < receivers.size(); ++i) {
            Component* c = receivers[i];
            if (!(c->callbacks() & bit) || !c->live() || c->destroyed()) continue;
            switch (kind) {
                case kExit:
                    c->OnTriggerExit(other);
                    break;
                case kEnter:
                    c->OnTriggerEnter(other);
                    break;
                default:
                    c->OnTriggerStay(other);
                    break;
            }
        }
    }
}

// Merges the old and new sorted pair lists by key. With old keys 1 and 2 and new keys 2 and 3,
// pair 1 exits, pair 3 enters, and pairs 2 and 3 both get a stay, so a new pair hears enter and
// stay in the same step. All exits go out first, then the enters, then the stays.
void Physics::SendTriggers(std::vector<Pair>& now) {
    struct Event {
        int kind;
        Collider* trigger;
        Collider* other;
        Rigidbody* triggerBody;
        Rigidbody* otherBody;
    };
    std::vector<Event> events;
    size_t i = 0, j = 0;
    std::vector<Event> enters;
    while (i < pairs_.size() || j < now.size()) {
        if (j == now.size() || (i < pairs_.size() && pairs_[i].key < now[j].key)) {
            const Pair& p = pairs_[i++];
            // Only a real parting sends an exit; a disabled or destroyed side leaves silently.
            if (Present(p.trigger) && Present(p.other))
                events.push_back({kExit, p.trigger, p.other, p.triggerBody, p.otherBody});
        } else if (i == pairs_.size() || now[j].key < pairs_[i].key) {
            enters.push_back({kEnter, now[j].trigger, now[j].other, now[j].triggerBody, now[j].otherBody});
            ++j;
        } else {
            ++i, ++j;
        }
    }
    events.insert(events.end(), enters.begin(), enters.end());
    for (const Pair& p : now) events.push_back({kStay, p.trigger, p.other, p.triggerBody, p.otherBody});
    // Replaced before any callback runs: a callback that disables a collider makes Unregister
    // erase from pairs_, which must by then be the current list. The events are a separate copy
    // and can be walked meanwhile.
    pairs_ = std::move(now);
    for (const Event& e : events) {
        if (!Present(e.trigger) || !Present(e.other)) continue;
        Deliver(e.kind, *e.trigger, e.triggerBody, *e.other);
        Deliver(e.kind, *e.other, e.otherBody, *e.trigger);
    }
}

// ---------------------------------------------------------------------------------------------
// The step

void Physics::FixedStep(float dt) {
    // Motion needs current shapes and the per-body lists, so Build comes first; pairs are searched
    // after motion so that events reflect the new positions.
    Build();
    bool anyDynamic = false;
    for (Rigidbody* rb : bodies_)
        if (!rb->isKinematic) anyDynamic = true;
    if (anyDynamic) Integrate(dt);
    std::vector<Pair> now;
    now.reserve(pairs_.size() + 8);
    FindPairs(now);
    // Cleared after the search has used the flags and before the callbacks, so a change picked up
    // by a query inside a callback stays flagged for the next step.
    for (Entry& e : entries_) e.changed = false;
    SendTriggers(now);
    if (!particles_.empty()) {
        // Works on a copy because collision callbacks can enable or disable emitters, and looks
        // each one up again to skip those that have left.
        auto systems = particles_;
        for (ParticleSystem* p : systems)
            if (std::find(particles_.begin(), particles_.end(), p) != particles_.end())
                p->Simulate(dt, *this);
    }
}

// ---------------------------------------------------------------------------------------------
// Queries

int Physics::OverlapSphere(Vector3 center, float radius, std::span<Collider*> results, int layerMask,
                           bool includeTriggers) {
    EnsureFresh();
    Shape q;
    q.kind = Shape::Kind::Sphere;
    q.center = center;
    q.radius = std::fabs(radius);
    q.FinishBounds();
    std::vector<std::pair<int, Collider*>> found;
    ForCandidates(q.aabb, [&](int i) {
        const Entry& e = entries_[i];
        Collider* c = e.collider;
        if (!Present(c)) return;
        // The layer and trigger flag come from the collider, not the entry, so a change made since
        // the last Build already counts.
        if (!(layerMask & (1 << (c->gameObject().layer & 31)))) return;
        if (c->isTrigger && !includeTriggers) return;
        if (geom::Contact(q, e.shape)) found.emplace_back(e.id, c);
    });
    // Ordering by id makes the result independent of the grid walk. If results is too small the
    // lowest ids are kept, and the return value counts those written, not all found.
    std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first < b.first; });
    size_t n = std::min(found.size(), results.size());
    for (size_t k = 0; k < n; ++k) results[k] = found[k].second;
    return static_cast<int>(n);
}

// dir must have unit length, so that t is a distance in world units. hit is written just when
// something is struck.
bool Physics::Cast(Vector3 origin, Vector3 dir, float maxT, int mask, bool triggers, RaycastHit& hit) {
    EnsureFresh();
    Bounds area;
    if (std::isfinite(maxT)) {
        Vector3 end = origin + dir * maxT;
        area = Bounds::FromMinMax(
            {std::min(origin.x, end.x), std::min(origin.y, end.y), std::min(origin.z, end.z)},
            {std::max(origin.x, end.x), std::max(origin.y, end.y), std::max(origin.z, end.z)});
    } else {
        // A ray without an end gets an infinite box, which makes ForCandidates scan all entries.
        float big = std::numeric_limits<float>::infinity();
        area = Bounds(Vector3{}, Vector3(big, big, big));
    }
    bool any = false;
    float best = maxT;
    int bestId = 0;
    ForCandidates(area, [&](int i) {
        const Entry& e = entries_[i];
        Collider* c = e.collider;
        if (!Present(c)) return;
        if (!(mask & (1 << (c->gameObject().layer & 31)))) return;
        if (c->isTrigger && !triggers) return;
        float t;
        Vector3 n;
        if (!geom::Ray(e.shape, origin, dir, maxT, &t, &n)) return;
        // At equal distance the lower id wins, so the answer does not depend on the order in which
        // candidates are visited.
        if (!any || t < best || (t == best && e.id < bestId)) {
            any = true;
            best = t;
            bestId = e.id;
            hit.collider = c;
            hit.distance = t;
            hit.point = origin + dir * t;
            hit.normal = n;
        }
    });
    return any;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      bool includeTriggers) {
    // Cast expects a unit direction, so callers may pass one of any length other than zero.
    Vector3 d = direction.normalized();
    if (d.sqrMagnitude() == 0 || maxDistance < 0) return false;
    return Cast(origin, d, maxDistance, layerMask, includeTriggers, hit);
}

bool Physics::Linecast(Vector3 a, Vector3 b, RaycastHit& hit, int layerMask) {
    Vector3 d = b - a;
    float len = d.magnitude();
    // Points this close give no usable direction, and dividing by len could divide by zero.
    if (len < 1e-6f) return false;
    return Cast(a, d / len, len, layerMask, false, hit);
}

bool Physics::Linecast(Vector3 a, Vector3 b, int layerMask) {
    RaycastHit hit;
    return Linecast(a, b, hit, layerMask);
}

bool Physics::CastParticle(Vector3 from, Vector3 to, int layerMask, RaycastHit& hit) {
    Vector3 d = to - from;
    float len = d.magnitude();
    if (len < 1e-6f) return false;
    // Triggers are included here, unlike in Linecast, so particles also die on them.
    return Cast(from, d / len, len, layerMask, true, hit);
}

// ---------------------------------------------------------------------------------------------
// Taps

bool Physics::Tap(Collider& collider) {
    if (!Present(&collider)) return false;
    GameObject& go = collider.gameObject();
    for (size_t i = 0; i < go.components().size(); ++i) {
        // An earlier component may switch the object off or destroy it; the rest are then skipped,
        // yet the tap still counts as delivered.
        if (go.destroyed() || !go.activeInHierarchy()) break;
        Component* c = go.components()[i].get();
        if (c->live() && !c->destroyed()) c->OnWorldTap();
    }
    return true;
}

// Taps the first enabled collider on the object at the path; a missing object and one without such
// a collider both log the warning.
bool Physics::TapPath(const std::string& path) {
    GameObject* go = world_.FindPath(path);
    if (go)
        for (Collider* c : go->GetComponents<Collider>())
            if (Present(c)) return Tap(*c);
    Debug::LogWarning("Tap: no enabled collider at \"" + path + "\"");
    return false;
}

bool Physics::TapRay(Vector3 origin, Vector3 direction, float maxDistance) {
    RaycastHit hit;
    // Triggers on every layer count, so a trigger in front of a solid takes the tap.
    if (!Raycast(origin, direction, hit, maxDistance, LayerMask::AllLayers, true)) return false;
    return Tap(*hit.collider);
}

}  // namespace engine
