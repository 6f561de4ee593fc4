#pragma once
// The avatar picker: two popups showing the saved picture; choosing one previews it in the
// second popup, saving stores its index as the player's picture.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class Image;
}

class SelectProfilePicture : public engine::Component {
  public:
    engine::Ref<engine::GameObject> firstPopUp, secondPopUp;
    engine::Ref<engine::Image> mainImageSecondPopUp, mainImageFirstPopUp;
    std::vector<std::string> imageSprites;  // sprite ids
    int number = 0;                         // the picture being chosen
    int SavedImage = 0;                     // not read

    void OnEnable() override;
    void SelectImage(int index);
    void SaveImage();
    void OpenFirstPopUp();
    void OpenSecondPopUp();

  private:
    void ShowIn(const engine::Ref<engine::Image>& image, int index) const;
};
