/*
 * Keeps one child object with its own mesh per slice and reshapes it whenever the ring reports a
 * change. Awake builds the slices, then subscribes; the handlers store the latest fraction in
 * _progressSnapshot and pass it to Draw for the shape and to Colour for the tint. The meshes,
 * renderers, filters and snapshot are parallel lists that Build fills together, so one index means
 * the same slice in each. Event slice numbers start at 1 while these indexes start at 0, hence the
 * n - 1 in the handlers.
 */
#include "farm/RadialSliceFillerVisualMesh.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "farm/RadialSliceFiller.h"

namespace {

// Used for two tests in Draw: an outer radius this small draws nothing, and an inner radius this
// small gives a pie with a single centre vertex.
constexpr float kSolidBelow = 0.0001f;
constexpr int kMinArcPieces = 3;

}  // namespace

void RadialSliceFillerVisualMesh::Awake() {
    if (!filler) filler = GetComponent<RadialSliceFiller>();
    RadialSliceFiller* ring = filler.get();
    if (!ring) {
        engine::Debug::LogError("RadialSliceFillerVisualMesh needs RadialSliceFiller.");
        return;
    }
    // Building comes before subscribing, so a handler that fires finds its mesh and snapshot
    // entry.
    Build();
    // Remembered apart from filler, so that Leave unsubscribes from this ring even if filler is
    // pointed elsewhere later.
    joined_ = ring;
    ring->onSliceFillStarted.Add(this, [this](int n) {
        // A slice number of 0 becomes a huge unsigned value here, so the single upper bound test
        // rejects it too.
        const size_t i = static_cast<size_t>(n - 1);
        if (i >= _progressSnapshot.size()) return;
        _progressSnapshot[i] = std::max(_progressSnapshot[i], 0.0f);
        Colour(n - 1, fillingColor);
        Draw(n - 1, _progressSnapshot[i]);
    });
    ring->onSliceFillProgress.Add(this, [this](int n, float p) {
        const size_t i = static_cast<size_t>(n - 1);
        // An unknown slice number stores nothing, and Draw ignores it by its own range check.
        if (i < _progressSnapshot.size()) _progressSnapshot[i] = p;
        Draw(n - 1, p);
    });
    ring->onSliceFilled.Add(this, [this](int n) {
        const size_t i = static_cast<size_t>(n - 1);
        // The stored 1 is what makes ForceSyncAll pick the filled colour for this slice later.
        if (i < _progressSnapshot.size()) _progressSnapshot[i] = 1;
        Draw(n - 1, 1);
        Colour(n - 1, filledColor);
    });
    ring->onAllSlicesFilled.Add(this, [] {});
    ring->onReset.Add(this, [this] { ResetVisuals(); });
    ForceSyncAll();
}

void RadialSliceFillerVisualMesh::OnDestroy() {
    // The handlers capture this, so they must be gone before the object is.
    Leave();
    _meshes.clear();
}

// Removes the handlers by owner from the ring that was joined. If that ring no longer exists there
// is nothing to remove, and a second call does nothing because joined_ is empty by then.
void RadialSliceFillerVisualMesh::Leave() {
    if (RadialSliceFiller* ring = joined_.get()) {
        ring->onSliceFillStarted.RemoveOwner(this);
        ring->onSliceFillProgress.RemoveOwner(this);
        ring->onSliceFilled.RemoveOwner(this);
        ring->onAllSlicesFilled.RemoveOwner(this);
        ring->onReset.RemoveOwner(this);
    }
    joined_.reset();
}

// Never less than 1, even without a ring or with a slice count of 0 or below, so Build makes at
// least one slice.
int RadialSliceFillerVisualMesh::SliceCount() const {
    const RadialSliceFiller* ring = filler.get();
    return std::max(1, ring ? ring->slices : 1);
}

void RadialSliceFillerVisualMesh::Clear() {
    while (!_meshes.empty()) _meshes.pop_back();
    _renderers.clear();
    _filters.clear();
    // Every child goes, so the slices are the only children of this object.
    const std::vector<engine::Transform*> children = transform().children();
    // Walks the copied list, so destroying children cannot disturb the loop.
    for (engine::Transform* child : children) engine::Destroy(&child->gameObject());
}

void RadialSliceFillerVisualMesh::Build() {
    Clear();
    const int n = SliceCount();
    _progressSnapshot.assign(static_cast<size_t>(n), 0);
    engine::World& world = gameObject().world();
    for (int k = 1; k <= n; ++k) {
        engine::GameObject* slice = world.CreateGameObject("SliceVisual_" + std::to_string(k));
        slice->transform().SetParent(&transform(), false);
        slice->transform().set_localPosition({0, yOffset, 0});
        slice->layer = gameObject().layer;
        auto* holder = slice->AddComponent<engine::MeshFilter>();
        auto* renderer = slice->AddComponent<engine::MeshRenderer>();
        auto mesh = std::make_shared<engine::Mesh>("SliceMesh_" + std::to_string(k));
        mesh->MarkDynamic();
        holder->sharedMesh = mesh;
        if (sliceMaterial)
            renderer->set_sharedMaterial(instanceMaterialPerSlice ? std::make_shared<engine::Material>(*sliceMaterial)
                                                                  : sliceMaterial);
        // The lists are extended before Draw and Colour run, because both look the slice up by
        // index and return silently when it is not there yet.
        _filters.emplace_back(holder);
        _renderers.emplace_back(renderer);
        _meshes.push_back(mesh);
        Draw(k - 1, 0);
        Colour(k - 1, fillingColor);
    }
}

void RadialSliceFillerVisualMesh::ResetVisuals() {
    const size_t n = static_cast<size_t>(SliceCount());
    // Catches a ring whose slice count was changed since the last Build.
    if (_meshes.size() != n || _progressSnapshot.size() != n) Build();
    for (size_t i = 0; i < n; ++i) {
        _progressSnapshot[i] = 0;
        Draw(static_cast<int>(i), 0);
        Colour(static_cast<int>(i), fillingColor);
    }
}

void RadialSliceFillerVisualMesh::ForceSyncAll() {
    const size_t n = static_cast<size_t>(SliceCount());
    // Only the snapshot is resized here, which also drops the stored progress. The meshes are not
    // rebuilt, and Draw and Colour skip indexes that have none.
    if (_progressSnapshot.size() != n) _progressSnapshot.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        Draw(static_cast<int>(i), _progressSnapshot[i]);
        Colour(static_cast<int>(i), _progressSnapshot[i] >= 1 ? filledColor : fillingColor);
    }
}

void RadialSliceFillerVisualMesh::Draw(int i, float p) {
    if (i < 0 || static_cast<size_t>(i) >= _meshes.size()) return;
    engine::Mesh& mesh = *_meshes[static_cast<size_t>(i)];
    mesh.Clear();
    const RadialSliceFiller* ring = filler.get();
    const float ringRadius = ring ? ring->radius : 0;
    const int slices = std::max(1, ring ? ring->slices : 1);
    p = std::clamp(p, 0.0f, 1.0f);
    // Progress moves the outer edge linearly: with innerRadius 1, ring radius 5 and p 0.5 it lies
    // at 1 + 0.5 * 4 = 3.
    const float outer = innerRadius + p * (ringRadius - innerRadius);
    // The mesh was cleared above, so returning here leaves the slice invisible, as with
    // innerRadius 0 and p 0.
    if (outer <= kSolidBelow) {
        mesh.RecalculateBounds();
        return;
    }
    // With 8 slices each spans 45 degrees, so index 2 starts at 90 degrees plus the ring's offset.
    const float w = 360.0f / static_cast<float>(slices);
    const float a0 = (ring ? ring->sliceRotationOffset : 0) + static_cast<float>(i) * w;
    const int m = std::max(kMinArcPieces, arcSegmentsPerSlice);
    // Angles start at +z and turn towards +x: 0 degrees gives (0, 0, r) and 90 degrees gives (r,
    // 0, 0).
    auto at = [](float degrees, float r) {
        const float t = degrees * engine::Mathf::Deg2Rad;
        return engine::Vector3{r * std::sin(t), 0, r * std::cos(t)};
    };
    std::vector<engine::Vector3> vertices;
    std::vector<int> triangles;
    if (innerRadius <= kSolidBelow) {
        // The centre is vertex 0 and the arc points are 1 to m + 1, one more than the pieces. With
        // m = 20 the last triangle is 0, 20, 21.
        vertices.push_back(engine::Vector3::zero());
        for (int j = 0; j <= m; ++j) vertices.push_back(at(a0 + w * static_cast<float>(j) / static_cast<float>(m), outer));
        for (int j = 0; j < m; ++j) triangles.insert(triangles.end(), {0, j + 1, j + 2});
    } else {
        // Vertices come in pairs per arc step, the inner one at an even index and the outer one at
        // the odd index after it.
        for (int j = 0; j <= m; ++j) {
            const float theta = a0 + w * static_cast<float>(j) / static_cast<float>(m);
            vertices.push_back(at(theta, innerRadius));
            vertices.push_back(at(theta, outer));
        }
        for (int j = 0; j < m; ++j) {
            const int b = 2 * j + 1;
            triangles.insert(triangles.end(), {b, b - 1, b + 1, b, b + 1, b + 2});
        }
    }
    // Sized from vertices, so this must come before vertices is moved into the mesh.
    std::vector<engine::Vector3> normals(vertices.size(), Up);
    mesh.set_vertices(std::move(vertices));
    mesh.set_normals(std::move(normals));
    mesh.set_triangles(std::move(triangles));
    mesh.RecalculateBounds();
}

// Changes the material the renderer holds. With instanceMaterialPerSlice off that is the one
// shared by all slices, so tinting one slice tints them all.
void RadialSliceFillerVisualMesh::Colour(int i, engine::Color c) {
    if (i < 0 || static_cast<size_t>(i) >= _renderers.size()) return;
    engine::MeshRenderer* renderer = _renderers[static_cast<size_t>(i)].get();
    if (!renderer) return;
    if (const std::shared_ptr<engine::Material> m = renderer->sharedMaterial()) m->set_color(c);
}
