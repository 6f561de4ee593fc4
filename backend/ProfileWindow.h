#pragma once
// The profile window. Only the avatar picture list that the window manager reads at start is in
// place; the panels and buttons come with the profile work.
#include "backend/PlayerData.h"
#include "core/Window.h"

namespace Assets::Brimvale::Scripts::UI {

class ProfileWindow : public Window {
public:
    PlayerData playerData;

    void Show() override;
};

}  // namespace Assets::Brimvale::Scripts::UI
