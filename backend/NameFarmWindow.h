#pragma once
// The naming window: pick one of the two base characters and name the farm (the name is also the
// player's name). The continue button shows as enabled once a character is chosen and a name is
// typed; confirming takes whatever the input holds.
#include <vector>

#include "core/Window.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class InputField;
class Transform;
}  // namespace engine

class NameFarmWindow : public Assets::Brimvale::Scripts::UI::Window {
  public:
    // Marks of the chosen character.
    std::vector<engine::Ref<engine::GameObject>> hadiSelected, hindSelected;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::GameObject> continueButtonActive, continueButtonDeactive;
    engine::Ref<engine::Transform> m_PopupChild;
    // A character was chosen in this window; kept when the window closes.
    bool isSelected = false;

    // Its own creation step: the first child is the popup panel it grows itself.
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void SelectHadi();
    void SelectHind();
    void FarmNameButton();
    void CloseButton();
};
