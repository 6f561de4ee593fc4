#pragma once
// The window a player has open over the farm's HUD: the one the window manager opened last, or
// one shown directly over the HUD (the speed offer). The HUD itself and the effects overlay are
// not such windows.
namespace engine {
class World;
}
namespace Assets::Brimvale::Scripts::UI {
class Window;
}

namespace app {

// Null when only the HUD (or nothing) is open.
const Assets::Brimvale::Scripts::UI::Window* ShownWindow(const engine::World& world);

// Closes the shown window for a window without a close or back button, so that none can hold the
// player: one the window manager opened goes back to the HUD through the manager (opening the HUD
// closes the others), one shown directly closes itself. False when there was none.
bool CloseShownWindow(engine::World& world);

}  // namespace app
