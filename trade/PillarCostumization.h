#pragma once
// A gate post's look: the variant of the chosen fence, shown at each refresh of the environment.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

class PillarCostumization : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> fences = std::vector<engine::Ref<engine::GameObject>>(5);

    // Shows variant index, made from prefab fence when its slot is empty; hides the other made ones.
    void Selectpillar(int index, const std::string& fence);

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::EventToken joined_ = 0;
    bool listening_ = false;
};
