/*
 * Small checks of the render components as plain data holders, with nothing drawn: a renderer's
 * own material against the shared one, the choice of the main camera, and the bounds of a line's
 * points. Objects are made in the fixture's world, and log messages are looked up through it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class RenderTest : public testing_support::TestWorld {};

TEST_F(RenderTest, OwnMaterialCopiesLeaveTheSharedOneAlone) {
    auto shared = std::make_shared<Material>("Tank");
    shared->SetFloat("_FillAmount", 0.2f);
    auto* a = w().CreateGameObject("A")->AddComponent<MeshRenderer>();
    auto* b = w().CreateGameObject("B")->AddComponent<MeshRenderer>();
    a->set_sharedMaterial(shared);
    b->set_sharedMaterial(shared);
    // Asking for material() gives this renderer its own copy. Later calls return that same copy,
    // so the values set here can be read back.
    a->material().SetFloat("_FillAmount", 0.9f);
    a->material().SetTexture("_MainTex", "hat_red");
    EXPECT_EQ(a->material().GetFloat("_FillAmount"), 0.9f);
    EXPECT_EQ(b->sharedMaterial()->GetFloat("_FillAmount"), 0.2f);
    EXPECT_EQ(shared->GetTexture("_MainTex"), "");
    EXPECT_EQ(a->material().name, "Tank");
}

TEST_F(RenderTest, MainCameraIsTheEnabledOneTaggedMainCameraAndLinesKeepTheirPoints) {
    EXPECT_EQ(Camera::main(), nullptr);
    // This camera is enabled and was made first, but it has no tag, so it must not be chosen even
    // when the tagged one is off.
    auto* ui = w().CreateGameObject("UiCam")->AddComponent<Camera>();
    GameObject* go = w().CreateGameObject("Main");
    go->tag = "MainCamera";
    auto* main = go->AddComponent<Camera>();
    main->fieldOfView = 30;
    main->cullingMask = 1 << 3;
    EXPECT_EQ(Camera::main(), main);
    EXPECT_TRUE(main->DrawsLayer(3));
    EXPECT_FALSE(main->DrawsLayer(0));
    main->set_enabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    (void)ui;

    auto* line = w().CreateGameObject("Rope")->AddComponent<LineRenderer>();
    line->set_positionCount(2);
    line->SetPosition(1, {1, 2, 3});
    // With two points the last index is 1. The write is logged and dropped, and the list does not
    // grow.
    line->SetPosition(2, {9, 9, 9});
    EXPECT_TRUE(Logged("position 2 out of range"));
    EXPECT_EQ(line->positions(), (std::vector<Vector3>{{0, 0, 0}, {1, 2, 3}}));
}

}  // namespace
