#pragma once
// The balances part of the headless status line, read from the hub's own HUD texts.
#include <string>

class GameManager;

namespace app {

// " | level L | coins C | gems G | seeds S" while play runs; empty before play or without a hub.
std::string BalancesLine(const GameManager* hub);

}  // namespace app
