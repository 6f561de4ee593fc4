#pragma once
// Shows the tree model the player chose in the cosmetics shop: while shown it follows the hub's
// tree-customisation action, which passes the chosen model's index.
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class TreesCustomization : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> selectedTree;  // one per tree model

    void OnEnable() override;
    void OnDisable() override;
    // Shows model index and hides every other one.
    void SelectTree(int index);

  private:
    engine::EventToken joined_ = 0;
};
