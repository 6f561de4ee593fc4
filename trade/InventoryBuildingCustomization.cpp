/*
 * Joins an event while enabled and, at each raise, sets the texture of the saved skin on a
 * material. The token from Add is kept for Remove, and listening_ keeps joining and leaving in
 * pairs, so a repeated enable does not add a second handler.
 */
#include "trade/InventoryBuildingCustomization.h"

#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "engine/Debug.h"
#include "engine/render/Material.h"

void InventoryBuildingCustomization::InventoryBuilsingSkinCustomization() {
    auto* save = GameSavedDataManager::Get();
    // Without save data, skin 0 is used.
    const int skin = save ? save->selectedInventoryBuildingSkin() : 0;
    if (!InventoryBuildingMaterial) {
        engine::Debug::LogWarning("InventoryBuildingCustomization: no building material");
        return;
    }
    // A saved index can lie beyond the texture list; the material then keeps its present texture.
    if (skin < 0 || skin >= static_cast<int>(InventoryBuildingSkinTexture.size())) {
        engine::Debug::LogWarningf("InventoryBuildingCustomization: no texture for skin {}", skin);
        return;
    }
    InventoryBuildingMaterial->SetTexture("_MainTex", InventoryBuildingSkinTexture[static_cast<size_t>(skin)]);
}

void InventoryBuildingCustomization::OnEnable() {
    if (listening_) return;
    joined_ = GameManager::inventoryBuildingCustomization.Add(this, [this] { InventoryBuilsingSkinCustomization(); });
    listening_ = true;
}

void InventoryBuildingCustomization::OnDisable() {
    if (!listening_) return;
    GameManager::inventoryBuildingCustomization.Remove(joined_);
    listening_ = false;
}
