/*
 * Feeds fill progress to a ring of slices, by raising its event or by its timed fill, and reads
 * back the meshes, colours and child objects its visual produced. Make puts ring and visual on one
 * object and stores pointers to both in the fixture, where the tests and helpers pick them up. A
 * raised event changes the slice's mesh within the call, so those tests look at vertices at once;
 * the timed fill and the resets need world time to pass first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "farm/RadialSliceFiller.h"
#include "farm/RadialSliceFillerVisualMesh.h"
#include "tests/support/TestWorld.h"

namespace {

class RadialSliceFillerVisualMeshTest : public testing_support::TestWorld {
protected:
    // A ring of radius 2 and four slices with its visual; settings are in place before both wake.
    RadialSliceFillerVisualMesh* Make(float innerRadius = 0, int arcSegments = 20, bool withRing = true) {
        engine::GameObject* go = w().CreateGameObject("Ring");
        go->SetActive(false);
        go->AddComponent<engine::SphereCollider>();
        if (withRing) {
            ring = go->AddComponent<RadialSliceFiller>();
            ring->gateWithTreeShaker = false;
        }
        // A stray child: the visual owns its object's children.
        w().CreateGameObject("Stray", &go->transform());
        visual = go->AddComponent<RadialSliceFillerVisualMesh>();
        visual->innerRadius = innerRadius;
        visual->arcSegmentsPerSlice = arcSegments;
        visual->sliceMaterial = std::make_shared<engine::Material>("Slice");
        go->SetActive(true);
        return visual;
    }
    // Slices are numbered from 1 in the ring's events but from 0 here, so slice 1 is Mesh(0).
    const engine::Mesh& Mesh(int i) const { return *visual->_meshes[static_cast<size_t>(i)]; }
    static float Radius(engine::Vector3 v) { return std::hypot(v.x, v.z); }

    RadialSliceFiller* ring = nullptr;
    RadialSliceFillerVisualMesh* visual = nullptr;
};

TEST_F(RadialSliceFillerVisualMeshTest, HalfFilledFirstSliceIsAQuarterDiscFromForwardToRight) {
    Make();
    ASSERT_EQ(visual->transform().childCount(), 4) << "one object per slice, the stray child gone";
    EXPECT_EQ(visual->transform().GetChild(0)->gameObject().name, "SliceVisual_1");
    ring->onSliceFillProgress.Raise(1, 0.5f);
    const engine::Mesh& m = Mesh(0);
    // Filling widens the radius and leaves the angle alone: half of radius 2 is 1, while the arc
    // still spans a quarter turn. Its 20 pieces need 21 points, which with the centre make 22
    // vertices, and 20 triangles make 60 indices.
    ASSERT_EQ(m.vertexCount(), 22);
    EXPECT_EQ(m.vertices()[0], engine::Vector3::zero());
    for (int j = 1; j < m.vertexCount(); ++j) EXPECT_NEAR(Radius(m.vertices()[static_cast<size_t>(j)]), 1, 1e-4f);
    EXPECT_NEAR(m.vertices()[1].z, 1, 1e-5f) << "from forward";
    EXPECT_NEAR(m.vertices()[1].x, 0, 1e-5f);
    EXPECT_NEAR(m.vertices()[21].x, 1, 1e-5f) << "to right";
    EXPECT_NEAR(m.vertices()[21].z, 0, 1e-5f);
    EXPECT_EQ(m.triangles().size(), 60u);
    EXPECT_EQ(m.normals().size(), 22u);
    EXPECT_EQ(m.normals()[5], RadialSliceFillerVisualMesh::Up);
    EXPECT_NEAR(m.bounds().max().x, 1, 1e-5f);
    EXPECT_EQ(Mesh(1).vertexCount(), 0) << "an empty slice draws nothing";
}

TEST_F(RadialSliceFillerVisualMeshTest, RingSectionsAndTheLeastArc) {
    Make(0.5f);
    ring->onSliceFillProgress.Raise(2, 0);
    const engine::Mesh& m = Mesh(1);
    // With an inner radius, each of the 21 arc points gives an inner and an outer vertex, 42
    // together. The fill runs from the inner radius to the ring's, so at 0 both sit at 0.5 and at
    // 1 the outer one reaches 2.
    ASSERT_EQ(m.vertexCount(), 42) << "a section of zero width is still drawn";
    for (const engine::Vector3& v : m.vertices()) EXPECT_NEAR(Radius(v), 0.5f, 1e-5f);
    ring->onSliceFillProgress.Raise(2, 1);
    EXPECT_NEAR(Radius(Mesh(1).vertices()[1]), 2, 1e-5f) << "full reaches the ring's radius";
    EXPECT_NEAR(Radius(Mesh(1).vertices()[0]), 0.5f, 1e-5f);

    // The new world replaces the old one together with its ring and visual, so Make must run again
    // before either pointer is used.
    world = std::make_unique<engine::World>();
    Make(0, 1);
    ring->onSliceFillProgress.Raise(1, 1);
    // One piece was asked for but three are built: 3 triangles give 9 indices, and the centre with
    // 4 arc points gives 5 vertices.
    EXPECT_EQ(Mesh(0).triangles().size(), 9u) << "at least 3 pieces";
    EXPECT_EQ(Mesh(0).vertexCount(), 5);
}

TEST_F(RadialSliceFillerVisualMeshTest, ColoursFollowTheRingAndAResetKeepsTheObjects) {
    Make();
    auto colour = [this](int i) { return visual->_renderers[static_cast<size_t>(i)]->sharedMaterial()->color(); };
    ring->StartSliceFill(1);
    Seconds(1);
    EXPECT_EQ(colour(0), visual->fillingColor);
    EXPECT_GT(Mesh(0).vertexCount(), 0);
    // The slice was still filling after 1 s; by 2.2 s it is done.
    Seconds(1.2);
    EXPECT_EQ(colour(0), visual->filledColor);
    EXPECT_EQ(colour(1), visual->fillingColor) << "each slice its own material";
    EXPECT_NEAR(Radius(Mesh(0).vertices()[3]), 2, 1e-5f);

    engine::GameObject* first = &visual->transform().GetChild(0)->gameObject();
    ring->ResetSystem(true);
    Frames(1);
    EXPECT_EQ(&visual->transform().GetChild(0)->gameObject(), first) << "the same slice count keeps the objects";
    EXPECT_EQ(visual->transform().childCount(), 4);
    EXPECT_EQ(Mesh(0).vertexCount(), 0);
    EXPECT_EQ(colour(0), visual->fillingColor);

    ring->slices = 6;
    ring->ResetSystem(true);
    Frames(1);
    // Six children, not ten: the four old objects are gone within the frame.
    EXPECT_EQ(visual->transform().childCount(), 6) << "another count rebuilds them";
}

TEST_F(RadialSliceFillerVisualMeshTest, WithoutARingNothingIsDrawn) {
    Make(0, 20, false);
    EXPECT_TRUE(Logged("RadialSliceFillerVisualMesh needs RadialSliceFiller."));
    EXPECT_TRUE(visual->_meshes.empty());
    // The stray child from Make is still there, so the visual clears its children only when it has
    // found a ring.
    EXPECT_EQ(visual->transform().childCount(), 1) << "its object is left as it was";
}

}  // namespace
