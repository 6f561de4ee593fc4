#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshArea.h"
#include "engine/nav/NavMeshObstacleBox.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine {

namespace {

constexpr int kMaxAreas = 16;  // Detour polygon flags are 16 bits: one per area
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 512;

struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};
template <class T>
using RcPtr = std::unique_ptr<T, RecastDeleter>;

// A flat ground quad in world space, kept to give exact heights: Recast's heights are voxel-rounded.
struct GroundQuad {
    std::array<Vector3, 4> corners;
    Vector3 normal;
    bool Contains(float x, float z, float margin) const {
        // Convex quad in XZ: the point must be on the same side of every edge.
        float sign = 0;
        for (int i = 0; i < 4; ++i) {
            const Vector3& a = corners[i];
            const Vector3& b = corners[(i + 1) % 4];
            float ex = b.x - a.x, ez = b.z - a.z;
            float len = std::sqrt(ex * ex + ez * ez);
            if (len < 1e-6f) continue;
            float cross = (ex * (z - a.z) - ez * (x - a.x)) / len;
            if (sign == 0) sign = cross >= 0 ? 1.0f : -1.0f;
            if (cross * sign < -margin) return false;
        }
        return true;
    }
    float HeightAt(float x, float z) const {
        const Vector3& p = corners[0];
        if (std::fabs(normal.y) < 1e-6f) return p.y;
        return p.y - (normal.x * (x - p.x) + normal.z * (z - p.z)) / normal.y;
    }
};

// The four corners of a local box's footprint (bottom face) in world space, and its height range.
void BoxFootprint(const Transform& t, Vector3 center, Vector3 size, float out[12], float& hmin, float& hmax) {
    Vector3 h = size * 0.5f;
    hmin = std::numeric_limits<float>::max();
    hmax = std::numeric_limits<float>::lowest();
    const float sx[4] = {-1, 1, 1, -1};
    const float sz[4] = {-1, -1, 1, 1};
    for (int i = 0; i < 4; ++i) {
        for (float sy : {-1.0f, 1.0f}) {
            Vector3 w = t.TransformPoint(center + Vector3(sx[i] * h.x, sy * h.y, sz[i] * h.z));
            hmin = std::min(hmin, w.y);
            hmax = std::max(hmax, w.y);
            if (sy < 0) {
                out[i * 3 + 0] = w.x;
                out[i * 3 + 1] = w.y;
                out[i * 3 + 2] = w.z;
            }
        }
    }
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

dtQueryFilter FilterFor(int areaMask) {
    dtQueryFilter f;
    f.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & 0xffffu));
    f.setExcludeFlags(0);
    return f;
}

}  // namespace

struct NavMesh::Impl {
    RcPtr<dtNavMesh> mesh;
    RcPtr<dtNavMeshQuery> query;
    std::vector<GroundQuad> ground;
    int polygons = 0;
    float bmin[3] = {0, 0, 0};  // bounds of the mesh (world units)
    float bmax[3] = {0, 0, 0};

    void Clear() {
        query.reset();
        mesh.reset();
        ground.clear();
        polygons = 0;
    }

    // Replaces Detour's voxel-rounded height with the ground's own height under the point.
    Vector3 OnGround(const float* p) const {
        Vector3 v(p[0], p[1], p[2]);
        const GroundQuad* best = nullptr;
        float bestDy = std::numeric_limits<float>::max();
        for (const GroundQuad& q : ground) {
            if (!q.Contains(v.x, v.z, 1e-3f)) continue;
            float dy = std::fabs(q.HeightAt(v.x, v.z) - v.y);
            if (dy < bestDy) {
                bestDy = dy;
                best = &q;
            }
        }
        if (best) v.y = best->HeightAt(v.x, v.z);
        return v;
    }

    // Nearest polygon within the half extents; ref 0 when none.
    dtPolyRef Nearest(Vector3 p, Vector3 extents, const dtQueryFilter& filter, float out[3]) const {
        const float c[3] = {p.x, p.y, p.z};
        const float e[3] = {extents.x, extents.y, extents.z};
        dtPolyRef ref = 0;
        if (dtStatusFailed(query->findNearestPoly(c, e, &filter, &ref, out))) return 0;
        return ref;
    }
};

NavMesh::NavMesh(World& world) : world_(world), impl_(std::make_unique<Impl>()) {}

NavMesh::~NavMesh() {
    for (NavMeshAgent* a : agents_)
        if (a) a->mesh_ = nullptr;
}

NavMesh& NavMesh::Current() {
    return World::current()->System<NavMesh>();
}

void NavMesh::SceneActivated(int) {
    Build();
}

void NavMesh::EnsureBuilt() {
    if (dirty_) Build();
}

int NavMesh::polygonCount() {
    EnsureBuilt();
    return impl_->polygons;
}

bool NavMesh::Build() {
    dirty_ = false;
    ++generation_;
    impl_->Clear();
    built_from_.clear();

    const Settings& s = settings;
    if (s.cellSize <= 0 || s.cellHeight <= 0 || s.agentHeight <= 0 || s.agentRadius < 0) {
        Debug::LogError("NavMesh: build settings must be positive; no navigation mesh");
        return false;
    }

    // Ground triangles.
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    for (NavMeshSurface* surface : world_.FindObjectsOfType<NavMeshSurface>()) {
        if (!surface->enabled()) continue;
        built_from_.insert(surface->GetInstanceID());
        if (surface->area < 0 || surface->area >= kMaxAreas) {
            Debug::LogErrorf("NavMesh: surface \"{}\" has area {} outside 0..{}; skipped", surface->name(),
                             surface->area, kMaxAreas - 1);
            continue;
        }
        const Transform& t = surface->transform();
        Vector2 h = surface->size * 0.5f;
        GroundQuad quad;
        const float sx[4] = {-1, 1, 1, -1};
        const float sz[4] = {-1, -1, 1, 1};
        int base = static_cast<int>(verts.size() / 3);
        for (int i = 0; i < 4; ++i) {
            Vector3 w = t.TransformPoint(surface->center + Vector3(sx[i] * h.x, 0, sz[i] * h.y));
            quad.corners[i] = w;
            verts.insert(verts.end(), {w.x, w.y, w.z});
        }
        quad.normal =
            Vector3::Cross(quad.corners[2] - quad.corners[0], quad.corners[1] - quad.corners[0]).normalized();
        if (quad.normal.y < 0) quad.normal = -quad.normal;
        impl_->ground.push_back(quad);
        // Wound so that the face points up (Recast tests slopes by the triangle normal).
        tris.insert(tris.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
        auto id = static_cast<unsigned char>(surface->area + 1);
        areas.insert(areas.end(), {id, id});
    }
    if (tris.empty()) return true;  // nothing walkable in these scenes

    const int nverts = static_cast<int>(verts.size() / 3);
    const int ntris = static_cast<int>(tris.size() / 3);
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = 6.0f * cfg.cs;
    cfg.detailSampleMaxError = 1.0f * cfg.ch;
    rcCalcBounds(verts.data(), nverts, cfg.bmin, cfg.bmax);
    // Grid lines on multiples of the cell size, so that boxes on round coordinates carve exactly.
    for (int axis : {0, 2}) {
        cfg.bmin[axis] = std::floor(cfg.bmin[axis] / cfg.cs) * cfg.cs;
        cfg.bmax[axis] = std::ceil(cfg.bmax[axis] / cfg.cs) * cfg.cs;
    }
    cfg.bmin[1] -= 1.0f;
    cfg.bmax[1] += s.agentHeight + 1.0f;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    auto fail = [&](const char* step) {
        Debug::LogErrorf("NavMesh: build failed at {}; no navigation mesh", step);
        impl_->Clear();
        return false;
    };

    RcPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return fail("the heightfield");
    rcClearUnwalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, tris.data(), ntris,
                               areas.data());
    if (!rcRasterizeTriangles(&ctx, verts.data(), nverts, tris.data(), areas.data(), ntris, *solid,
                              cfg.walkableClimb))
        return fail("rasterising the ground");
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RcPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return fail("the compact heightfield");
    solid.reset();

    // Obstacles first, so that the erosion below keeps the agent radius clear of them too.
    for (NavMeshObstacleBox* box : world_.FindObjectsOfType<NavMeshObstacleBox>()) {
        if (!box->enabled()) continue;
        built_from_.insert(box->GetInstanceID());
        float poly[12], hmin, hmax;
        BoxFootprint(box->transform(), box->center, box->size, poly, hmin, hmax);
        rcMarkConvexPolyArea(&ctx, poly, 4, hmin - cfg.ch, hmax, RC_NULL_AREA, *chf);
    }
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return fail("eroding by the agent radius");
    for (NavMeshArea* mark : world_.FindObjectsOfType<NavMeshArea>()) {
        if (!mark->enabled()) continue;
        built_from_.insert(mark->GetInstanceID());
        if (mark->area < 0 || mark->area >= kMaxAreas) {
            Debug::LogErrorf("NavMesh: area box \"{}\" has area {} outside 0..{}; skipped", mark->name(),
                             mark->area, kMaxAreas - 1);
            continue;
        }
        float poly[12], hmin, hmax;
        BoxFootprint(mark->transform(), mark->center, mark->size, poly, hmin, hmax);
        rcMarkConvexPolyArea(&ctx, poly, 4, hmin - cfg.ch, hmax + cfg.ch,
                             static_cast<unsigned char>(mark->area + 1), *chf);
    }

    if (!rcBuildDistanceField(&ctx, *chf)) return fail("the distance field");
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return fail("the regions");
    RcPtr<rcContourSet> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
        return fail("the contours");
    RcPtr<rcPolyMesh> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return fail("the polygon mesh");
    RcPtr<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return fail("the detail mesh");
    if (pmesh->npolys == 0) return true;  // everything carved away

    // Recast area id a + 1 is area index a: Detour area a, flag bit 1 << a.
    for (int i = 0; i < pmesh->npolys; ++i) {
        int index = std::clamp(static_cast<int>(pmesh->areas[i]) - 1, 0, kMaxAreas - 1);
        pmesh->areas[i] = static_cast<unsigned char>(index);
        pmesh->flags[i] = static_cast<unsigned short>(1u << index);
    }

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return fail("the Detour data");
    RcPtr<dtNavMesh> mesh(dtAllocNavMesh());
    if (!mesh) {
        dtFree(data);
        return fail("allocating the Detour mesh");
    }
    if (dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return fail("initialising the Detour mesh");
    }
    RcPtr<dtNavMeshQuery> query(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(mesh.get(), 4096))) return fail("the Detour query");
    impl_->mesh = std::move(mesh);
    impl_->query = std::move(query);
    impl_->polygons = pmesh->npolys;
    rcVcopy(impl_->bmin, pmesh->bmin);
    rcVcopy(impl_->bmax, pmesh->bmax);
    return true;
}

bool NavMesh::SamplePosition(Vector3 point, float maxDistance, int areaMask, NavMeshHit& hit) {
    hit = NavMeshHit{};
    EnsureBuilt();
    if (!impl_->query || !(maxDistance >= 0) || !Finite(point)) return false;
    dtQueryFilter filter = FilterFor(areaMask);
    float nearest[3];
    // The vertical reach allows for Recast's voxel-rounded heights.
    float reach = maxDistance + 2 * settings.cellHeight;
    dtPolyRef ref = impl_->Nearest(point, Vector3(maxDistance, reach, maxDistance), filter, nearest);
    if (!ref) return false;
    Vector3 p = impl_->OnGround(nearest);
    float d = Vector3::Distance(point, p);
    if (d > maxDistance + 1e-4f) return false;
    unsigned short flags = 0;
    impl_->mesh->getPolyFlags(ref, &flags);
    hit.hit = true;
    hit.position = p;
    hit.distance = d;
    hit.mask = flags;
    return true;
}

bool NavMesh::CalculatePath(Vector3 from, Vector3 to, int areaMask, NavMeshPath& path) {
    path.ClearCorners();
    ++paths_calculated_;
    EnsureBuilt();
    if (!impl_->query || !Finite(from) || !Finite(to)) return false;
    const dtNavMeshQuery& q = *impl_->query;
    dtQueryFilter filter = FilterFor(areaMask);

    float start[3];
    Vector3 startReach(settings.agentRadius * 2 + settings.cellSize, settings.agentHeight,
                       settings.agentRadius * 2 + settings.cellSize);
    dtPolyRef startRef = impl_->Nearest(from, startReach, filter, start);
    if (!startRef) return false;

    // The end: on the mesh nearby, else the nearest point anywhere on the mesh.
    float end[3];
    dtPolyRef endRef = impl_->Nearest(
        to, Vector3(settings.cellSize * 2, settings.agentHeight, settings.cellSize * 2), filter, end);
    if (!endRef) {
        const float* bmin = impl_->bmin;
        const float* bmax = impl_->bmax;
        float ext =
            std::max({bmax[0] - bmin[0], bmax[2] - bmin[2], std::fabs(to.x - bmin[0]),
                      std::fabs(to.x - bmax[0]), std::fabs(to.z - bmin[2]), std::fabs(to.z - bmax[2])});
        float extY = std::max({bmax[1] - bmin[1], std::fabs(to.y - bmin[1]), std::fabs(to.y - bmax[1])}) +
                     settings.agentHeight;
        endRef = impl_->Nearest(to, Vector3(ext, extY, ext), filter, end);
        if (!endRef) return false;
    }
    Vector3 endOnGround = impl_->OnGround(end);
    bool endOnMesh = std::hypot(endOnGround.x - to.x, endOnGround.z - to.z) <= 1e-3f;

    dtPolyRef polys[kMaxPathPolys];
    int npolys = 0;
    dtStatus st = q.findPath(startRef, endRef, start, end, &filter, polys, &npolys, kMaxPathPolys);
    if (dtStatusFailed(st) || npolys == 0) return false;
    bool partial = dtStatusDetail(st, DT_PARTIAL_RESULT) || polys[npolys - 1] != endRef || !endOnMesh;
    if (polys[npolys - 1] != endRef) {
        // Unreachable: walk to the point of the last polygon nearest the end.
        float closest[3];
        if (dtStatusFailed(q.closestPointOnPoly(polys[npolys - 1], end, closest, nullptr))) return false;
        rcVcopy(end, closest);
    }

    float straight[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef refs[kMaxCorners];
    int ncorners = 0;
    st = q.findStraightPath(start, end, polys, npolys, straight, flags, refs, &ncorners, kMaxCorners);
    if (dtStatusFailed(st) || ncorners == 0) return false;
    path.corners.reserve(static_cast<size_t>(ncorners));
    for (int i = 0; i < ncorners; ++i) path.corners.push_back(impl_->OnGround(&straight[i * 3]));
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

void NavMesh::SourceChanged(const NavMeshSource& source, bool active) {
    if ((built_from_.count(source.GetInstanceID()) > 0) != active) dirty_ = true;
}

void NavMesh::AddAgent(NavMeshAgent* agent) {
    if (std::find(agents_.begin(), agents_.end(), agent) == agents_.end()) agents_.push_back(agent);
}

void NavMesh::RemoveAgent(NavMeshAgent* agent) {
    auto it = std::find(agents_.begin(), agents_.end(), agent);
    if (it == agents_.end()) return;
    if (stepping_)
        *it = nullptr;
    else
        agents_.erase(it);
}

void NavMesh::Navigation(float dt) {
    if (agents_.empty()) return;
    EnsureBuilt();
    stepping_ = true;
    for (size_t i = 0; i < agents_.size(); ++i) {
        NavMeshAgent* a = agents_[i];
        if (a && a->isActiveAndEnabled()) a->Step(dt);
    }
    stepping_ = false;
    std::erase(agents_, nullptr);
}

}  // namespace engine
