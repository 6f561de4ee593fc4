#pragma once
// The front-end menu shown before play begins. Only the window itself is in place; its buttons
// come with the front-end windows.
#include "core/Window.h"

namespace Assets::Brimvale::Scripts::UI {

class MainWindow : public Window {};

}  // namespace Assets::Brimvale::Scripts::UI
