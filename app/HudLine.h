#pragma once
// The HUD part of the headless status line, read from the hub's own HUD texts.
#include <string>

class GameManager;

namespace app {

// " | level L | coins C | gems G | seeds S" while play runs; empty before play or without a hub.
std::string HudLine(const GameManager* hub);

}  // namespace app
