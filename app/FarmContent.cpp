/*
 * Creates the ground, the fences and, where a canvas exists, a coin badge, then lists them with an
 * AssetAddressableManager under asset names. The manager's lists share the very materials the
 * renderers use, so the objects must be built before they are listed.
 */
#include "app/FarmContent.h"

#include <memory>

#include "core/AssetAddressableManager.h"
#include "engine/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace app {
namespace {

// Returns the material so that the caller can list the same instance the renderer holds; a copy
// would leave the visible object out of reach.
std::shared_ptr<engine::Material> Renderer(engine::World& w, const char* object, const char* mesh,
                                           const char* mat) {
    auto material = std::make_shared<engine::Material>(mat);
    auto* r = w.CreateGameObject(object)->AddComponent<engine::MeshRenderer>();
    r->meshId = mesh;
    r->set_sharedMaterial(material);
    return material;
}

}  // namespace

void BuildFarmContent(engine::World& world) {
    auto ground = Renderer(world, "FarmGround", "ground_plane", "GroundMat");
    auto fences = Renderer(world, "FarmFences", "fence_ring", "FenceMat");
    // Stays null when the world has no "Canvas", and the badge is then left out of the manager's
    // list as well.
    engine::Image* badge = nullptr;
    if (engine::GameObject* canvas = world.FindPath("Canvas")) {
        engine::GameObject* go = world.CreateGameObject("CoinBadge", &canvas->transform());
        go->AddComponent<engine::RectTransform>();
        badge = go->AddComponent<engine::Image>();
        badge->spriteId = "coin";
    }
    auto* manager =
        world.CreateGameObject("AssetAddressableManager")->AddComponent<AssetAddressableManager>();
    if (badge) manager->uiAssetList.push_back({"CoinBadge", {badge}});
    manager->textureAssetList.push_back({"GroundSand", {ground}});
    manager->textureAssetList.push_back({"FenceWood", {fences}});
    // The ground material is listed twice, once for its base texture and once for its normal map;
    // the fences have only the first.
    manager->textureAssetListNormals.push_back({"GroundSandNormal", {ground}});
}

}  // namespace app
