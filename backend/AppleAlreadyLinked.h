#pragma once
// Tells the player that the chosen Apple identity already belongs to another backend
// account, and offers to switch the device to that account or to go back.
#include "core/Window.h"

namespace Assets::Brimvale::Scripts::UI {

class AppleAlreadyLinked : public Window {
  public:
    void RetreiveAccount();
    void Back();
};

}  // namespace Assets::Brimvale::Scripts::UI
