#pragma once
// A plain animated panel; nothing opens it by name.
#include "core/Window.h"

namespace Assets::Brimvale::Scripts::UI {

class ObjectiveWindow : public Window {
public:
    void Init(UIManager* ui) override { UI = ui; }
};

}  // namespace Assets::Brimvale::Scripts::UI
