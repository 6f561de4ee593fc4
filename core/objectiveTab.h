#pragma once
// One row of an objective list: holds its icon, texts and state objects for the scene; no
// behaviour of its own.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class objectiveTab : public engine::Component {
  public:
    engine::Ref<engine::Image> tabIcon;
    engine::Ref<engine::Text> itemPrice, itemDescrip;  // right-to-left capable
    engine::Ref<engine::GameObject> activeBTN, deactiveBTN, upgraded;
};
