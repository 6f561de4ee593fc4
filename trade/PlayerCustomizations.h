#pragma once
// Shows the chosen character and its outfit on the player: when it starts, and again whenever the
// choice changes (GameManager::playerCostumization) while it is active. The carried stack and the
// pelvis items move to the chosen model's anchors, and the player controller drives its animator.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "trade/GenderType.h"

namespace engine {
class GameObject;
class Material;
class Transform;
}  // namespace engine

class PlayerCustomizations : public engine::Component {
  public:
    engine::Ref<engine::GameObject> hadiObj, hindObj, amirObj;
    engine::Ref<engine::GameObject> hadiCutScene, hindCutScene, amirCutScene;
    std::shared_ptr<engine::Material> hadiClothMat, hindClothMat, amirClothMat, amirSkinMat;
    std::vector<std::string> haditex, hindTex, amirClothTex, amirSkinTex;  // by skin index
    engine::Ref<engine::Transform> hadihand, hindhand, amirhand;
    engine::Ref<engine::Transform> hadiPelvis, hindPelvis, amirPelvis;
    engine::Ref<engine::Transform> itemContainer;
    std::vector<engine::Ref<engine::Transform>> itemToBeInPelvis;
    GenderType gender = GenderType::male;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void SelectCharecterAndSkin();

  private:
    engine::EventToken joined_ = 0;
};
