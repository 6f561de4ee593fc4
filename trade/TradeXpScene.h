#pragma once
// Trade's part of the hub's level-up and player-stat flow: the two player booster pads, the
// level-up window with its reward screen, and the chicken upgrade popup.
#include "engine/World.h"

class GameManager;

void BuildTradeXpScene(engine::World& world, GameManager& hub);

namespace Assets::Brimvale::Scripts::UI {
class PlayerUpgradeWindow;
}

// The player upgrade window's name, avatar and three stat panels, wired to the hub's player
// upgrade manager.
void BuildPlayerUpgradePanel(engine::World& world, Assets::Brimvale::Scripts::UI::PlayerUpgradeWindow& window,
                             GameManager& hub);
