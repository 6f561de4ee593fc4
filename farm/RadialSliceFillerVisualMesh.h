#pragma once
// Draws a raking ring on the ground: one flat mesh per slice, growing outwards from the centre (or
// from innerRadius) as the slice fills, tinted one colour while filling and another once full. It
// follows the ring's events and draws the last progress it was told, not the ring's own. Its slice
// objects are the only children of its object: it destroys any other child when it builds them.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Color.h"

namespace engine {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

class RadialSliceFiller;

class RadialSliceFillerVisualMesh : public engine::Component {
public:
    engine::Ref<RadialSliceFiller> filler;  // the ring on this object when not set
    std::shared_ptr<engine::Material> sliceMaterial;
    bool instanceMaterialPerSlice = true;  // each slice its own copy, so slices can differ in colour
    float yOffset = 0.03f;
    float innerRadius = 0;        // 0.0001 or less: solid pie slices
    int arcSegmentsPerSlice = 20;  // at least 3 are used
    engine::Color fillingColor{0.1f, 1, 0.6f, 0.35f};
    engine::Color filledColor{0.2f, 0.8f, 1, 0.45f};

    std::vector<std::shared_ptr<engine::Mesh>> _meshes;
    std::vector<engine::Ref<engine::MeshRenderer>> _renderers;
    std::vector<engine::Ref<engine::MeshFilter>> _filters;
    std::vector<float> _progressSnapshot;
    static constexpr engine::Vector3 Up{0, 1, 0};

    void Awake() override;
    void OnDestroy() override;

    // Rebuilds the slice objects when their number changed, then draws every slice empty.
    void ResetVisuals();
    // Redraws every slice from the last progress it was told.
    void ForceSyncAll();

private:
    int SliceCount() const;
    void Build();
    void Clear();
    void Draw(int i, float p);
    void Colour(int i, engine::Color c);
    void Leave();

    engine::Ref<RadialSliceFiller> joined_;  // the ring whose events this visual follows
};
