#pragma once
// Dresses one animal model in the saved skin of its kind: when it starts, and again whenever the
// animal skins change (GameManager::AnimalCostumization) while it is active.
#include <memory>
#include <vector>

#include "core/AnimalType.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
}  // namespace engine

class Customizations;

class ApplyAnimalCustomizations : public engine::Component {
  public:
    AnimalType animalType = AnimalType::camel;
    std::vector<engine::Ref<engine::GameObject>> accessories;  // camels and goats use the first two
    engine::Ref<engine::MeshRenderer> Skin;
    std::vector<std::shared_ptr<engine::Material>> skin2Materials;  // camel and goat looks
    std::shared_ptr<engine::Material> baseMat, baseMatCutOut;      // cow and chicken: plain, dressed
    std::shared_ptr<Customizations> customizationAsset;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void UpdateAnimalSkins();
    void UpdateCamelSkin(int id);
    void UpdateGoatSkin(int id);
    void SetAccessoriesActive(bool on);

  private:
    void Accessory(size_t index, bool on);
    void Wear(size_t materialIndex);
    void Wear(const std::shared_ptr<engine::Material>& material);
    engine::EventToken joined_ = 0;
};
