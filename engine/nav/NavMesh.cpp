/*
 * Turns the world's enabled surfaces, obstacle boxes and area boxes into a tiled Detour mesh and
 * answers nearest-point and path queries on it. Build gathers the sources, gives each tile a
 * digest of its inputs, takes unchanged tiles from memory or the cache file, voxelises the rest on
 * a few threads, and Assemble joins them. SourceChanged only sets a dirty flag; the next query or
 * agent step rebuilds through EnsureBuilt. Query results get their heights from the original
 * ground quads, not from the voxels. Navigation steps the agents, whose list may change while it
 * runs.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <thread>
#include <tuple>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshArea.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavMeshObstacleBox.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine {

namespace {

constexpr int kMaxAreas = 16;  // Detour polygon flags are 16 bits: one per area
// The longest run of polygons a path may cross. A longer one is cut here and CalculatePath reports
// it as partial.
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 512;
constexpr int kMaxTiles = 1 << 14;

// Recast and Detour objects come from those libraries' own allocators, so each must go back
// through its matching free function and not through delete. The overload is picked by the pointer
// type.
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
            // An edge of no length has no side to be on, and dividing by its length would spoil
            // the test.
            if (len < 1e-6f) continue;
            // Dividing by the edge length turns the cross product into a signed distance from the
            // edge in world units, the unit margin is given in.
            float cross = (ex * (z - a.z) - ez * (x - a.x)) / len;
            if (sign == 0) sign = cross >= 0 ? 1.0f : -1.0f;
            if (cross * sign < -margin) return false;
        }
        return true;
    }
    // Solves the quad's plane equation for y. With corner (0, 1, 0) and normal (0, 0.8, 0.6), the
    // height at z = 4 is 1 - 0.6 * 4 / 0.8 = -2. A vertical quad has no single height at a point,
    // so it gives its first corner's height and avoids dividing by zero.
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
    // The signs go round the rectangle, so neighbouring entries share a side. The polygon marking
    // and AtLeast both rely on that order; a crossed order would give a bow tie.
    const float sx[4] = {-1, 1, 1, -1};
    const float sz[4] = {-1, -1, 1, 1};
    for (int i = 0; i < 4; ++i) {
        // All eight corners are transformed, because on a tilted box the highest or lowest point
        // can be any of them. Only the bottom four are written out as the footprint.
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

// A footprint (a parallelogram on the ground) made at least `least` across both ways: a thinner
// one is widened evenly on both sides, a wider one is kept as it is.
void AtLeast(const float in[12], float least, float out[12]) {
    // Moves each side out by half of what is missing, then puts each corner where its two moved
    // sides meet. A fence 4 long in x and 0.1 deep in z, with least 0.255, has both long sides
    // moved by (0.255 - 0.1) / 2 = 0.0775 and its ends left alone, so its depth becomes 0.255 and
    // its length stays 4.
    auto x = [&](int i) { return in[(i % 4) * 3]; };
    auto z = [&](int i) { return in[(i % 4) * 3 + 2]; };
    // Per side i (corner i to i + 1): its outward normal and how far it moves out.
    float nx[4] = {}, nz[4] = {}, d[4] = {};
    for (int i = 0; i < 4; ++i) {
        const float ex = x(i + 1) - x(i), ez = z(i + 1) - z(i);
        const float len = std::hypot(ex, ez);
        if (len < 1e-6f) continue;
        nx[i] = ez / len, nz[i] = -ex / len;
        // Across: from this side to the opposite one.
        const float across = nx[i] * (x(i) - x(i + 2)) + nz[i] * (z(i) - z(i + 2));
        // A negative distance means the normal points towards the opposite side. It is flipped, so
        // that a positive d moves the side outwards whichever way the footprint is wound.
        if (across < 0) nx[i] = -nx[i], nz[i] = -nz[i];
        d[i] = std::max(0.0f, (least - std::abs(across)) / 2);
    }
    for (int i = 0; i < 4; ++i) {
        const int a = (i + 3) % 4, b = i;  // the two sides that meet at corner i
        float mx = 0, mz = 0;
        // The move (mx, mz) must go d[a] along side a's normal and d[b] along side b's: two linear
        // equations, solved by Cramer's rule. In the fence example corner 0 has normals (-1, 0)
        // and (0, -1) with distances 0 and 0.0775, which gives the move (0, -0.0775).
        const float det = nx[a] * nz[b] - nz[a] * nx[b];
        if (std::abs(det) > 1e-6f) {
            mx = (d[a] * nz[b] - d[b] * nz[a]) / det;
            mz = (nx[a] * d[b] - nx[b] * d[a]) / det;
        } else {  // a side of no length: move along the other
            mx = nx[a] * d[a] + nx[b] * d[b];
            mz = nz[a] * d[a] + nz[b] * d[b];
        }
        out[i * 3] = in[i * 3] + mx;
        out[i * 3 + 1] = in[i * 3 + 1];
        out[i * 3 + 2] = in[i * 3 + 2] + mz;
    }
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Bit a of the mask admits area a, matching the flag 1 << a that TileGrid::Build gives each
// polygon. A mask of -1 becomes 0xffff and admits all 16 areas; a mask of 0 admits none.
dtQueryFilter FilterFor(int areaMask) {
    dtQueryFilter f;
    f.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & 0xffffu));
    f.setExcludeFlags(0);
    return f;
}


// Build inputs in world space.
struct BuildInput {
    struct Triangle {
        float v[9];
        unsigned char area;
    };
    struct Box {
        float poly[12];
        float hmin, hmax;
        // Obstacles keep this value, which makes cells unwalkable. Because it is 0 in Recast, real
        // area indices are stored one higher here and in triangles, so area 0 goes in as 1.
        unsigned char area = RC_NULL_AREA;
    };
    std::vector<Triangle> triangles;
    std::vector<Box> obstacles, marks;
};
using TileInput = BuildInput;  // the part of the inputs that reaches one tile

// Minimum and maximum x/z of a box's footprint.
void Extent(const float* poly, int n, float lo[2], float hi[2]) {
    lo[0] = hi[0] = poly[0];
    lo[1] = hi[1] = poly[2];
    for (int i = 1; i < n; ++i) {
        lo[0] = std::min(lo[0], poly[i * 3]);
        hi[0] = std::max(hi[0], poly[i * 3]);
        lo[1] = std::min(lo[1], poly[i * 3 + 2]);
        hi[1] = std::max(hi[1], poly[i * 3 + 2]);
    }
}

// A tile's data is Detour's, made for that place.
bool TileDataFits(const std::vector<unsigned char>& data, int tx, int ty) {
    // The bytes may come from a cache file, so a buffer too short to hold a header is turned away
    // before the copy. The place must match too, since Detour files a tile under the x, y and
    // layer in its header.
    if (data.size() < sizeof(dtMeshHeader)) return false;
    dtMeshHeader header;
    std::memcpy(&header, data.data(), sizeof header);
    return header.magic == DT_NAVMESH_MAGIC && header.version == DT_NAVMESH_VERSION && header.x == tx &&
           header.y == ty && header.layer == 0 && header.polyCount >= 0 && header.vertCount >= 0;
}

}  // namespace

// Square tiles on world-fixed lines (tile tx spans x in [tx, tx + 1) * tileWorld), so that a
// change to the farm rebuilds only the tiles it reaches; each is voxelised with a border wide
// enough for the agent radius, so that tiles meet seamlessly.
struct NavMesh::TileGrid {
    static constexpr int kTileCells = 64;
    static constexpr uint32_t kBuildVersion = 2;  // bump when the build steps change
    const Settings s;
    rcConfig base{};
    float tileWorld;
    float border;  // world units around a tile that its voxels cover

    // Recast takes the agent's measures in whole cells. Height and radius round up and climb
    // rounds down, so rounding never lets the agent fit or climb where its real size would not.
    // With cellHeight 0.2 and cellSize 0.25, a height of 1.5 is 8 cells, a climb of 0.5 is 2 and a
    // radius of 0.3 is 2. The cell sizes must be above zero, which NavMesh::Build checks before it
    // makes a grid.
    explicit TileGrid(const Settings& settings) : s(settings) {
        base.cs = s.cellSize;
        base.ch = s.cellHeight;
        base.walkableSlopeAngle = s.agentMaxSlope;
        base.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / base.ch));
        base.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / base.ch));
        base.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / base.cs));
        base.maxEdgeLen = static_cast<int>(12.0f / base.cs);
        base.maxSimplificationError = 1.3f;
        base.minRegionArea = 8 * 8;
        base.mergeRegionArea = 20 * 20;
        base.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
        base.detailSampleDist = 6.0f * base.cs;
        base.detailSampleMaxError = 1.0f * base.ch;
        base.tileSize = kTileCells;
        base.borderSize = base.walkableRadius + 3;
        // With a walkableRadius of 2 the border is 5 cells and the voxel field is 74 across: the
        // 64 cells the tile owns and 5 on each side. At cellSize 0.25, tileWorld is then 16 and
        // border 1.25.
        base.width = base.height = kTileCells + 2 * base.borderSize;
        tileWorld = kTileCells * base.cs;
        border = base.borderSize * base.cs;
    }

    // Rounds down rather than towards zero, so with tiles 16 wide x = -0.5 falls in tile -1. A
    // plain cast would put it in tile 0 together with x = 0.5.
    int TileOf(float x) const { return static_cast<int>(std::floor(x / tileWorld)); }
    // The last tile an extent ending at x reaches (one ending on a tile line stops before it).
    int LastTileOf(float x) const { return static_cast<int>(std::ceil(x / tileWorld)) - 1; }

    // The inputs reaching the tile's voxels (with a cell to spare).
    TileInput Gather(const BuildInput& in, int tx, int ty) const {
        // The spare cell also covers obstacles that Build widens afterwards: a thin one can move
        // out by about half a cell a side and reach voxels its own footprint did not.
        const float lo[2] = {tx * tileWorld - border - base.cs, ty * tileWorld - border - base.cs};
        const float hi[2] = {(tx + 1) * tileWorld + border + base.cs, (ty + 1) * tileWorld + border + base.cs};
        // Compares bounding rectangles, so a slanted shape may be taken in without touching the
        // tile. That costs a little work and changes no voxels, whereas a missed shape would leave
        // neighbouring tiles disagreeing along their shared line.
        auto overlaps = [&](const float* v, int n) {
            float a[2], b[2];
            Extent(v, n, a, b);
            return a[0] <= hi[0] && b[0] >= lo[0] && a[1] <= hi[1] && b[1] >= lo[1];
        };
        TileInput out;
        for (const auto& t : in.triangles)
            if (overlaps(t.v, 3)) out.triangles.push_back(t);
        for (const auto& b : in.obstacles)
            if (overlaps(b.poly, 4)) out.obstacles.push_back(b);
        for (const auto& b : in.marks)
            if (overlaps(b.poly, 4)) out.marks.push_back(b);
        return out;
    }

    // Two tiles with the same digest are taken to have the same data, so whatever Build reads has
    // to be hashed here. The place is part of it, since the finished data holds world positions
    // and tile coordinates.
    NavMeshCache::Digest DigestOf(const TileInput& in, int tx, int ty) const {
        NavMeshCache::Hasher h;
        // The fixed numbers set in the constructor, such as the region sizes and the
        // simplification error, are not hashed one by one. Changing one needs a new kBuildVersion,
        // or tiles made with the old number would still match.
        h.AddValue(kBuildVersion);
        h.AddValue(static_cast<uint32_t>(DT_NAVMESH_VERSION));
        for (float f : {s.cellSize, s.cellHeight, s.agentRadius, s.agentHeight, s.agentMaxClimb, s.agentMaxSlope})
            h.AddValue(f);
        h.AddValue(kTileCells);
        h.AddValue(tx);
        h.AddValue(ty);
        h.AddValue(in.triangles.size());
        for (const auto& t : in.triangles) {
            h.Add(t.v, sizeof t.v);
            h.AddValue(t.area);
        }
        for (const auto* list : {&in.obstacles, &in.marks}) {
            // The length goes in before the boxes to mark where one list ends and the next begins.
            // One obstacle and no marks is hashed as 1, box, 0, while the same box as a mark gives
            // 0, 1, box.
            h.AddValue(list->size());
            for (const auto& b : *list) {
                h.Add(b.poly, sizeof b.poly);
                h.AddValue(b.hmin);
                h.AddValue(b.hmax);
                h.AddValue(b.area);
            }
        }
        return h.Finish();
    }

    // Voxelises one tile; data is empty when nothing walkable is left in it. False on failure.
    bool Build(const TileInput& in, int tx, int ty, std::vector<unsigned char>& out) const {
        out.clear();
        rcConfig cfg = base;
        cfg.bmin[0] = tx * tileWorld - border;
        cfg.bmin[2] = ty * tileWorld - border;
        cfg.bmax[0] = (tx + 1) * tileWorld + border;
        cfg.bmax[2] = (ty + 1) * tileWorld + border;
        // These start inverted and are set by the triangles, so the input must hold at least one.
        // NavMesh::Build makes no job for a tile without triangles.
        float ylo = std::numeric_limits<float>::max(), yhi = std::numeric_limits<float>::lowest();
        std::vector<float> verts;
        std::vector<int> tris;
        std::vector<unsigned char> areas;
        verts.reserve(in.triangles.size() * 9);
        for (const auto& t : in.triangles) {
            int b = static_cast<int>(verts.size() / 3);
            verts.insert(verts.end(), t.v, t.v + 9);
            tris.insert(tris.end(), {b, b + 1, b + 2});
            areas.push_back(t.area);
            for (int k = 0; k < 3; ++k) {
                ylo = std::min(ylo, t.v[k * 3 + 1]);
                yhi = std::max(yhi, t.v[k * 3 + 1]);
            }
        }
        // Flat ground has ylo equal to yhi, which alone would give the voxel field no thickness.
        // Ground at 0 with an agent 1.5 high gets a field from -1 to 2.5.
        cfg.bmin[1] = ylo - 1.0f;
        cfg.bmax[1] = yhi + s.agentHeight + 1.0f;
        const int nverts = static_cast<int>(verts.size() / 3);
        const int ntris = static_cast<int>(tris.size() / 3);

        rcContext ctx(false);
        RcPtr<rcHeightfield> solid(rcAllocHeightfield());
        if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
            return false;
        // Only takes the area away from triangles that are too steep and leaves the other ids
        // alone. Recast's call that marks walkable triangles would overwrite the surfaces' own
        // areas with its default one.
        rcClearUnwalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, tris.data(), ntris,
                                   areas.data());
        if (!rcRasterizeTriangles(&ctx, verts.data(), nverts, tris.data(), areas.data(), ntris, *solid,
                                  cfg.walkableClimb))
            return false;
        // This pass can make spans walkable again when they lie within a climb of walkable ground.
        // It therefore runs before the ledge filter, whose results it could otherwise undo.
        rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
        rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
        rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
        RcPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
        if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
            return false;
        // The later steps read only the compact field. Freeing the voxels now keeps memory down
        // while several threads each build a tile.
        solid.reset();

        // Obstacles first, so that the erosion below keeps the agent radius clear of them too. A
        // cell is marked only when its centre lies inside: a wall thinner than a cell (a fence)
        // could fall between two rows of centres and not block at all, so it is made a little
        // over a cell across.
        for (const auto& b : in.obstacles) {
            float grown[12];
            AtLeast(b.poly, cfg.cs * 1.02f, grown);
            // The range starts one cell height lower to allow for voxel-rounded heights where a
            // box stands on the ground. With cellSize 0.25 the footprint is at least 0.255 across.
            rcMarkConvexPolyArea(&ctx, grown, 4, b.hmin - cfg.ch, b.hmax, RC_NULL_AREA, *chf);
        }
        if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return false;
        // Marks come after the erosion and only change the area of cells that are still walkable,
        // so they cannot reopen ground lost to an obstacle or an edge. Where two marks overlap,
        // the later one in the list wins. The extra cell height on both sides lets a flat mark
        // lying on the ground still meet its voxels.
        for (const auto& b : in.marks)
            rcMarkConvexPolyArea(&ctx, b.poly, 4, b.hmin - cfg.ch, b.hmax + cfg.ch, b.area, *chf);

        // The regions grow from this distance field, so it has to be built first. rcBuildRegions
        // then sets the border cells apart, which keeps them out of the polygons, so the tile's
        // mesh ends on its own lines.
        if (!rcBuildDistanceField(&ctx, *chf)) return false;
        if (!rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return false;
        RcPtr<rcContourSet> cset(rcAllocContourSet());
        if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) return false;
        // Success with empty data: the tile is kept in the list with its digest, so an unchanged
        // rebuild need not voxelise it again to learn that nothing is there. Assemble passes over
        // such tiles.
        if (cset->nconts == 0) return true;
        RcPtr<rcPolyMesh> pmesh(rcAllocPolyMesh());
        if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return false;
        RcPtr<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
        if (!dmesh ||
            !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
            return false;
        if (pmesh->npolys == 0) return true;

        // Recast area id a + 1 is area index a: Detour area a, flag bit 1 << a.
        for (int i = 0; i < pmesh->npolys; ++i) {
            // A surface with area 2 went in as 3 and becomes index 2 with flag 4, which an area
            // mask with bit 2 set lets through. The clamp keeps the shift inside the 16 flag bits.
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
        // Detour wants the agent's size in world units here, unlike the Recast steps above, so
        // these come from the settings and not from the rounded cell counts.
        params.walkableHeight = s.agentHeight;
        params.walkableRadius = s.agentRadius;
        params.walkableClimb = s.agentMaxClimb;
        params.tileX = tx;
        params.tileY = ty;
        params.tileLayer = 0;
        rcVcopy(params.bmin, pmesh->bmin);
        rcVcopy(params.bmax, pmesh->bmax);
        params.cs = cfg.cs;
        params.ch = cfg.ch;
        params.buildBvTree = true;
        unsigned char* data = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&params, &data, &size)) return false;
        // The bytes move into a vector so that they can be kept, compared and written to the
        // cache. Detour's own buffer is then released with dtFree, the partner of the allocator it
        // came from.
        out.assign(data, data + size);
        dtFree(data);
        return true;
    }
};

namespace {
}  // namespace

struct NavMesh::Impl {
    RcPtr<dtNavMesh> mesh;
    // The query holds a plain pointer to the mesh. It is declared after the mesh so that it is
    // destroyed first, and Clear resets the two in the same order.
    RcPtr<dtNavMeshQuery> query;
    std::vector<GroundQuad> ground;
    std::vector<NavMeshCache::Tile> tiles;  // pristine tile data, by row then column
    int polygons = 0;
    float bmin[3] = {0, 0, 0};  // bounds of the mesh (world units)
    float bmax[3] = {0, 0, 0};

    // Leaves tiles alone on purpose: Build calls this at its start and afterwards looks in them
    // for data it can reuse. Dropping them here would make each change rebuild the whole mesh.
    void Clear() {
        query.reset();
        mesh.reset();
        ground.clear();
        polygons = 0;
    }

    // Replaces Detour's voxel-rounded height with the ground's own height under the point.
    Vector3 OnGround(const float* p) const {
        // Where quads lie above one another, the one closest to Detour's height is chosen, so a
        // point on a bridge does not drop to the ground below. With quads at heights 0 and 3 and a
        // point at 2.9, the differences are 2.9 and 0.1 and the result is 3. A point over no quad
        // keeps its height.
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
        // The query must exist, so callers check it first. Finding nothing is not an error in
        // Detour: the call succeeds with ref 0, and out must then not be read.
        const float c[3] = {p.x, p.y, p.z};
        const float e[3] = {extents.x, extents.y, extents.z};
        dtPolyRef ref = 0;
        if (dtStatusFailed(query->findNearestPoly(c, e, &filter, &ref, out))) return 0;
        return ref;
    }
};

NavMesh::NavMesh(World& world) : world_(world), impl_(std::make_unique<Impl>()) {}

NavMesh::~NavMesh() {
    // Destroying a thread that is still joinable ends the program, so this waits for a cache write
    // in progress. The agents then lose their pointer to this mesh, as they may outlive it.
    if (cache_writer_.joinable()) cache_writer_.join();
    for (NavMeshAgent* a : agents_)
        if (a) a->mesh_ = nullptr;
}

NavMesh& NavMesh::Current() {
    return World::current()->System<NavMesh>();
}

void NavMesh::SceneActivated(int) {
    // Builds whether or not the mesh is marked dirty, since the newly active scene may bring other
    // sources. Tiles whose inputs did not change are still reused.
    Build();
}

void NavMesh::EnsureBuilt() {
    // Changes only mark the mesh, so several in one frame cost a single rebuild, done when
    // something first needs the mesh.
    if (dirty_) Build();
}

int NavMesh::polygonCount() {
    EnsureBuilt();
    return impl_->polygons;
}

bool NavMesh::Build() {
    // Cleared before the work starts, so a build that fails is not tried again by each following
    // query. The next source change marks it again.
    dirty_ = false;
    ++generation_;
    impl_->Clear();
    built_from_.clear();
    tiles_built_ = 0;

    const Settings& s = settings;
    // The tile grid divides by both cell sizes, so they must be above zero. A radius of zero is
    // allowed and simply means no erosion.
    if (s.cellSize <= 0 || s.cellHeight <= 0 || s.agentHeight <= 0 || s.agentRadius < 0) {
        Debug::LogError("NavMesh: build settings must be positive; no navigation mesh");
        impl_->tiles.clear();
        return false;
    }

    // Inputs, in world space.
    BuildInput in;
    for (NavMeshSurface* surface : world_.FindObjectsOfType<NavMeshSurface>()) {
        if (!surface->enabled()) continue;
        // Recorded before the area check, so a surface skipped for a bad area still counts as
        // seen. Otherwise SourceChanged would find it active but absent and ask for a rebuild that
        // could not add it.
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
        for (int i = 0; i < 4; ++i)
            quad.corners[i] = t.TransformPoint(surface->center + Vector3(sx[i] * h.x, 0, sz[i] * h.y));
        quad.normal =
            Vector3::Cross(quad.corners[2] - quad.corners[0], quad.corners[1] - quad.corners[0]).normalized();
        if (quad.normal.y < 0) quad.normal = -quad.normal;
        impl_->ground.push_back(quad);
        // Wound so that the face points up (Recast tests slopes by the triangle normal).
        auto id = static_cast<unsigned char>(surface->area + 1);
        for (const std::array<int, 3>& tri : {std::array<int, 3>{0, 2, 1}, std::array<int, 3>{0, 3, 2}}) {
            BuildInput::Triangle out;
            for (int k = 0; k < 3; ++k) {
                const Vector3& c = quad.corners[tri[k]];
                out.v[k * 3 + 0] = c.x;
                out.v[k * 3 + 1] = c.y;
                out.v[k * 3 + 2] = c.z;
            }
            out.area = id;
            in.triangles.push_back(out);
        }
    }
    for (NavMeshObstacleBox* box : world_.FindObjectsOfType<NavMeshObstacleBox>()) {
        if (!box->enabled()) continue;
        built_from_.insert(box->GetInstanceID());
        BuildInput::Box b;
        BoxFootprint(box->transform(), box->center, box->size, b.poly, b.hmin, b.hmax);
        in.obstacles.push_back(b);
    }
    for (NavMeshArea* mark : world_.FindObjectsOfType<NavMeshArea>()) {
        if (!mark->enabled()) continue;
        built_from_.insert(mark->GetInstanceID());
        if (mark->area < 0 || mark->area >= kMaxAreas) {
            Debug::LogErrorf("NavMesh: area box \"{}\" has area {} outside 0..{}; skipped", mark->name(),
                             mark->area, kMaxAreas - 1);
            continue;
        }
        BuildInput::Box b;
        BoxFootprint(mark->transform(), mark->center, mark->size, b.poly, b.hmin, b.hmax);
        b.area = static_cast<unsigned char>(mark->area + 1);
        in.marks.push_back(b);
    }
    // Counts as success. No query object exists afterwards, so SamplePosition and CalculatePath
    // return false until a later build finds ground.
    if (in.triangles.empty()) {  // nothing walkable in these scenes
        impl_->tiles.clear();
        return true;
    }

    // The tiles the ground covers, each with the digest of what it is built from.
    const TileGrid grid(s);
    float lo[2] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    float hi[2] = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const BuildInput::Triangle& t : in.triangles)
        for (int k = 0; k < 3; ++k) {
            lo[0] = std::min(lo[0], t.v[k * 3]);
            hi[0] = std::max(hi[0], t.v[k * 3]);
            lo[1] = std::min(lo[1], t.v[k * 3 + 2]);
            hi[1] = std::max(hi[1], t.v[k * 3 + 2]);
        }
    // With tiles 16 wide, ground from x = 0 to 32 covers tiles 0 and 1; tile 2 is only touched at
    // its line. The max keeps at least one tile: ground of no width at x = 16 starts in tile 1 but
    // would end in tile 0.
    const int tx0 = grid.TileOf(lo[0]), tx1 = std::max(tx0, grid.LastTileOf(hi[0]));
    const int ty0 = grid.TileOf(lo[1]), ty1 = std::max(ty0, grid.LastTileOf(hi[1]));
    // Counted in 64 bits, because two widely separated surfaces can span more tiles than an int
    // holds. 128 by 128 tiles is exactly the limit of 16384 and passes; 129 by 128 does not.
    if (static_cast<int64_t>(tx1 - tx0 + 1) * (ty1 - ty0 + 1) > kMaxTiles) {
        Debug::LogErrorf("NavMesh: the ground spans {} by {} tiles, more than {}; no navigation mesh",
                         tx1 - tx0 + 1, ty1 - ty0 + 1, kMaxTiles);
        impl_->tiles.clear();
        return false;
    }
    struct Job {
        NavMeshCache::Tile tile;
        TileInput input;
        bool ready = false;
        bool failed = false;
    };
    std::vector<Job> jobs;
    for (int ty = ty0; ty <= ty1; ++ty)
        for (int tx = tx0; tx <= tx1; ++tx) {
            Job job;
            job.tile.x = tx;
            job.tile.y = ty;
            job.input = grid.Gather(in, tx, ty);
            // Obstacles and marks only change ground that is already there, so a tile without
            // triangles has nothing to build. This also keeps gaps between distant surfaces from
            // costing any work.
            if (job.input.triangles.empty()) continue;
            job.tile.digest = grid.DigestOf(job.input, tx, ty);
            jobs.push_back(std::move(job));
        }

    // Tiles already built from the same inputs: this mesh's own, else the cache file's.
    auto reuse = [&](std::vector<NavMeshCache::Tile>& from) {
        // A tile is reused only when place and digest both match. Its bytes are moved out, so the
        // source list is spent afterwards. Jobs that are already ready are passed over, which
        // gives the mesh's own tiles, tried first, precedence over those in the file. Empty data
        // is accepted as it stands, for a tile with nothing walkable has no header to check.
        std::map<std::tuple<int, int>, NavMeshCache::Tile*> byPlace;
        for (NavMeshCache::Tile& t : from) byPlace[{t.x, t.y}] = &t;
        int used = 0;
        for (Job& job : jobs) {
            if (job.ready) continue;
            auto it = byPlace.find({job.tile.x, job.tile.y});
            if (it == byPlace.end() || it->second->digest != job.tile.digest) continue;
            if (!it->second->data.empty() && !TileDataFits(it->second->data, job.tile.x, job.tile.y)) continue;
            job.tile.data = std::move(it->second->data);
            job.ready = true;
            ++used;
        }
        return used;
    };
    // The file is read when this mesh has no tiles of its own (a launch, or the farm loaded
    // again): later rebuilds find their unchanged tiles in memory.
    const bool readFile = !cacheFile.empty() && impl_->tiles.empty();
    reuse(impl_->tiles);
    bool fromFile = false;
    if (readFile) {
        std::vector<NavMeshCache::Tile> cached;
        std::string why;
        if (NavMeshCache::Read(cacheFile, cached, &why)) {
            fromFile = true;
            reuse(cached);
        } else if (std::filesystem::exists(cacheFile)) {
            // A file that does not exist yet, as on a first launch, gives no warning. Only one
            // that is there but cannot be read does.
            Debug::LogWarningf("NavMesh: the cached mesh {} is not usable ({}); rebuilding it", cacheFile.string(),
                               why);
        }
    }
    // These point into jobs, which must not grow or shrink from here until the threads are joined.
    std::vector<Job*> todo;
    for (Job& job : jobs)
        if (!job.ready) todo.push_back(&job);
    if (fromFile && !todo.empty())
        Debug::LogWarningf("NavMesh: the cached mesh {} was made for other geometry; rebuilding {} of {} tiles",
                           cacheFile.string(), todo.size(), jobs.size());

    // Each tile is built from its own inputs alone, so the result does not depend on how the
    // work is spread over threads.
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The counter gives each index to exactly one thread, so no two write to the same job and
        // no lock is needed. A thread stops when the number it draws is past the end.
        for (size_t i; (i = next.fetch_add(1)) < todo.size();) {
            Job& job = *todo[i];
            job.failed = !grid.Build(job.input, job.tile.x, job.tile.y, job.tile.data);
        }
    };
    // The calling thread works as well, so few tiles need no helper: 3 tiles start none, 9 start
    // two, and from 12 on there are three, which makes four threads at work.
    const size_t helpers = std::min<size_t>(todo.size() / 4, 3);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
    work();
    // Only after this may the results be read, as the helpers write data and failed straight into
    // the jobs.
    for (std::thread& t : threads) t.join();
    tiles_built_ = static_cast<int>(todo.size());

    impl_->tiles.clear();
    for (Job& job : jobs) {
        if (job.failed) {
            Debug::LogErrorf("NavMesh: build failed for tile {}, {}; it is left out", job.tile.x, job.tile.y);
            job.tile.data.clear();
        }
        impl_->tiles.push_back(std::move(job.tile));
    }
    if (!Assemble(grid)) {
        Debug::LogError("NavMesh: the tiles could not be joined; no navigation mesh");
        impl_->Clear();
        return false;
    }
    // When each tile was reused nothing is written, which spares the disk on a launch where the
    // cache matched.
    if (!cacheFile.empty() && tiles_built_ > 0) SaveCache();
    return true;
}

bool NavMesh::Assemble(const TileGrid& grid) {
    int count = 0, maxPolys = 1;
    for (const NavMeshCache::Tile& t : impl_->tiles) {
        if (t.data.empty()) continue;
        ++count;
        maxPolys = std::max(maxPolys, reinterpret_cast<const dtMeshHeader*>(t.data.data())->polyCount);
    }
    if (count == 0) return true;  // everything carved away
    // The smallest number of bits that can number n things: 1 needs 0, 5 needs 3 and 8 needs 3.
    auto bitsFor = [](int n) {
        int b = 0;
        while ((1 << b) < n) ++b;
        return b;
    };
    const int tileBits = bitsFor(count), polyBits = bitsFor(maxPolys);
    // A polygon reference packs salt, tile and polygon into 32 bits, and Detour insists on at
    // least 10 for the salt, which leaves 22. 100 tiles take 7 of them, so each tile may have up
    // to 1 << 15 = 32768 polygons.
    if (tileBits + polyBits > 22) return false;  // no room left for the salt in a 32-bit reference
    dtNavMeshParams params{};
    // An origin of zero makes Detour's tile lines the same as those of TileGrid::TileOf. Any other
    // origin would make it look for tiles in the wrong place.
    params.orig[0] = params.orig[1] = params.orig[2] = 0;
    params.tileWidth = params.tileHeight = grid.tileWorld;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (22 - tileBits);
    RcPtr<dtNavMesh> mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(&params))) return false;
    impl_->polygons = 0;
    bool first = true;
    for (const NavMeshCache::Tile& t : impl_->tiles) {
        if (t.data.empty()) continue;
        // Detour links tiles inside their data: it gets a copy, the pristine bytes stay cached.
        auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(t.data.size()), DT_ALLOC_PERM));
        if (!data) return false;
        std::memcpy(data, t.data.data(), t.data.size());
        // With this flag the mesh owns the copy once addTile succeeds and frees it along with
        // itself. On failure the copy is still ours, hence the dtFree; tiles added before it go
        // with the local mesh.
        if (dtStatusFailed(mesh->addTile(data, static_cast<int>(t.data.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(data);
            return false;
        }
        const auto* header = reinterpret_cast<const dtMeshHeader*>(t.data.data());
        impl_->polygons += header->polyCount;
        for (int a = 0; a < 3; ++a) {
            impl_->bmin[a] = first ? header->bmin[a] : std::min(impl_->bmin[a], header->bmin[a]);
            impl_->bmax[a] = first ? header->bmax[a] : std::max(impl_->bmax[a], header->bmax[a]);
        }
        first = false;
    }
    RcPtr<dtNavMeshQuery> query(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(mesh.get(), 4096))) return false;
    // Both are handed over only when all steps have succeeded, so a failure never leaves a
    // half-filled mesh in use. The query's pointer stays good, since moving the owner does not
    // move the mesh.
    impl_->mesh = std::move(mesh);
    impl_->query = std::move(query);
    return true;
}

void NavMesh::SaveCache() {
    // Waits for the previous write, so that two threads never write the file at once. It is needed
    // for the assignment as well: giving a new thread to one that is still joinable ends the
    // program. The new thread works on its own copies of the path and tiles, so a rebuild may
    // change the originals meanwhile.
    if (cache_writer_.joinable()) cache_writer_.join();
    // Written on a thread of its own: the frame that rebuilt tiles does not wait for the disk.
    cache_writer_ = std::thread([file = cacheFile, tiles = impl_->tiles] { NavMeshCache::Write(file, tiles); });
}

bool NavMesh::SamplePosition(Vector3 point, float maxDistance, int areaMask, NavMeshHit& hit) {
    hit = NavMeshHit{};
    EnsureBuilt();
    // Written as a negated comparison so that a maxDistance of NaN is refused along with negative
    // ones.
    if (!impl_->query || !(maxDistance >= 0) || !Finite(point)) return false;
    dtQueryFilter filter = FilterFor(areaMask);
    float nearest[3];
    // The vertical reach allows for Recast's voxel-rounded heights.
    float reach = maxDistance + 2 * settings.cellHeight;
    dtPolyRef ref = impl_->Nearest(point, Vector3(maxDistance, reach, maxDistance), filter, nearest);
    if (!ref) return false;
    Vector3 p = impl_->OnGround(nearest);
    float d = Vector3::Distance(point, p);
    // The search covers a box, not a sphere, and the height has changed since. With maxDistance
    // 0.5, a point found at the box's corner is about 0.71 away on the flat and is dropped here.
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
    // The mesh keeps an agent radius away from edges and obstacles, so an agent pushed against one
    // stands off it. With radius 0.3 and cellSize 0.25, the start is looked for up to 0.85 to each
    // side.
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
        // The largest distance from the target to any side of the mesh's bounds, so the search box
        // holds the whole mesh. For a mesh from x = 0 to 40 and a target at x = 100, the reach in
        // x is at least 100.
        float ext =
            std::max({bmax[0] - bmin[0], bmax[2] - bmin[2], std::fabs(to.x - bmin[0]),
                      std::fabs(to.x - bmax[0]), std::fabs(to.z - bmin[2]), std::fabs(to.z - bmax[2])});
        float extY = std::max({bmax[1] - bmin[1], std::fabs(to.y - bmin[1]), std::fabs(to.y - bmax[1])}) +
                     settings.agentHeight;
        endRef = impl_->Nearest(to, Vector3(ext, extY, ext), filter, end);
        if (!endRef) return false;
    }
    Vector3 endOnGround = impl_->OnGround(end);
    // Compared on the flat only, since the height is replaced by the ground's anyway. A target
    // that had to be moved further than this makes the path partial even when its polygon is
    // reached.
    bool endOnMesh = std::hypot(endOnGround.x - to.x, endOnGround.z - to.z) <= 1e-3f;

    dtPolyRef polys[kMaxPathPolys];
    int npolys = 0;
    dtStatus st = q.findPath(startRef, endRef, start, end, &filter, polys, &npolys, kMaxPathPolys);
    if (dtStatusFailed(st) || npolys == 0) return false;
    // An unreachable end is not a failure for Detour: it returns the polygons leading to the one
    // it found nearest the end. A path longer than the array also stops short of endRef, and so
    // counts as partial too.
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
    // Pulls the run of polygons tight into a line that turns only where it must. Just those
    // turning points and the two ends become corners.
    st = q.findStraightPath(start, end, polys, npolys, straight, flags, refs, &ncorners, kMaxCorners);
    if (dtStatusFailed(st) || ncorners == 0) return false;
    path.corners.reserve(static_cast<size_t>(ncorners));
    for (int i = 0; i < ncorners; ++i) path.corners.push_back(impl_->OnGround(&straight[i * 3]));
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

void NavMesh::SourceChanged(const NavMeshSource& source, bool active) {
    // Marks the mesh when a source is active but was not in the last build, or was in it and is no
    // longer active. One whose state agrees with the build costs nothing. Only presence is
    // compared, not position or size.
    if ((built_from_.count(source.GetInstanceID()) > 0) != active) dirty_ = true;
}

void NavMesh::AddAgent(NavMeshAgent* agent) {
    if (std::find(agents_.begin(), agents_.end(), agent) == agents_.end()) agents_.push_back(agent);
}

void NavMesh::RemoveAgent(NavMeshAgent* agent) {
    auto it = std::find(agents_.begin(), agents_.end(), agent);
    if (it == agents_.end()) return;
    // Navigation is going through the list by index, and erasing now would make it skip the agent
    // that follows. The slot is emptied instead and removed after the loop.
    if (stepping_)
        *it = nullptr;
    else
        agents_.erase(it);
}

void NavMesh::Navigation(float dt) {
    if (agents_.empty()) return;
    EnsureBuilt();
    stepping_ = true;
    // Goes by index and reads the size afresh each time, because a Step may add agents and make
    // the vector move its storage. Agents added during the loop are reached in the same pass.
    for (size_t i = 0; i < agents_.size(); ++i) {
        NavMeshAgent* a = agents_[i];
        if (a && a->isActiveAndEnabled()) a->Step(dt);
    }
    stepping_ = false;
    std::erase(agents_, nullptr);
}

}  // namespace engine
