#pragma once
// The title screen: play (to the naming window for a farm whose name was emptied, else the main
// menu) and retrieve the progress of another device (the account window with its welcome).
#include "core/Window.h"

namespace Assets::Brimvale::Scripts::UI {

class GameStartWindow : public Window {
public:
    void PlayButton();
    void RetrieveProgressButton();
};

}  // namespace Assets::Brimvale::Scripts::UI
