#pragma once
// A viewer of the characters' animations: one character at a time, with a button per animation
// state built from the animButton prefab under scrollParent; a button plays the state it names.
// Not placed in the farm scene.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"

class CharacterShow : public engine::Component {
  public:
    struct animations {
        std::string name;
        engine::Ref<engine::GameObject> character;
        engine::Ref<engine::Animator> animator;
        std::vector<std::string> animName;  // state names
    };

    std::vector<animations> animationList;
    std::string animButton;  // prefab of one state button; its first child holds the text
    engine::Ref<engine::Transform> scrollParent;
    int index = 0;

    void Start() override;
    // Rebuilds the state buttons of the current character.
    void Anim();
    void LeftButton();
    void RightButton();
    void ShowCharacters();
    // Plays the state named on the selected button.
    void ShowAnim();

  private:
    void Step(int by);
    animations* Current();
};
