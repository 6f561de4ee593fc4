#pragma once
// The seed shop, opened by class through the window manager (a deep link opens it too). The
// shop's offers come with the seed-selling work; SeedVfx is the effect a seed purchase shows.
#include "core/NotBuiltYet.h"
#include "core/Window.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Assets::Brimvale::Scripts::UI {

class SeedsWindow : public Window {
public:
    engine::Ref<engine::GameObject> SeedVfx;

    void Show() override {
        NotBuiltYet("SeedsWindow: seed offers");
        Window::Show();
    }
};

}  // namespace Assets::Brimvale::Scripts::UI
