#pragma once
// The storage building's skin: the saved skin's texture on the building's material, whenever the
// skin action is raised (at play start and when a skin is equipped).
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {
class Material;
}

class InventoryBuildingCustomization : public engine::Component {
  public:
    std::shared_ptr<engine::Material> InventoryBuildingMaterial;
    std::vector<std::string> InventoryBuildingSkinTexture;  // texture ids, by skin

    void InventoryBuilsingSkinCustomization();

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::EventToken joined_ = 0;
    bool listening_ = false;
};
