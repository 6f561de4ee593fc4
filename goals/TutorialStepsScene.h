#pragma once
// The main tutorial steps of the farm scene, made from their names in play order, each with its
// points, arrow, pictures and farm references. Called by the goals builder while the tutorial
// manager's object is still inactive.
#include <string>
#include <vector>

#include "core/FarmLayout.h"
#include "engine/World.h"

class GameManager;
class TutorialManager;
class TutorialTask;
class TutorialWindow;

// True when name is the name of a main step class.
bool IsMainStepName(const std::string& name);

namespace Assets::Brimvale::Scripts::UI {
class PlayerUpgradeWindow;
class UpgradeWindow;
}

class WelcomeRewardWindow;

// The welcome gift window's claim button.
void AddWelcomeRewardClaim(engine::World& world, WelcomeRewardWindow& window);

// The stack-upgrade side tutorial over the player-upgrade window's free stack button.
TutorialTask* AddStackUpgradeTutorial(engine::World& world, TutorialManager& tutorial,
                                      Assets::Brimvale::Scripts::UI::PlayerUpgradeWindow& window);

// The side tutorials of the chicken yard, the dates area and the cosmetics window, with their farm
// references; a window the scene lacks leaves the barn-skin step without its buttons.
TutorialTask* AddChickenEggTutorial(engine::World& world, GameManager& hub, TutorialManager& tutorial);
TutorialTask* AddDatesTutorial(engine::World& world, GameManager& hub, TutorialManager& tutorial);
TutorialTask* AddBarnSkinTutorial(engine::World& world, TutorialManager& tutorial,
                                  Assets::Brimvale::Scripts::UI::UpgradeWindow* window);
// One error line per reference the three side tutorials lack; false when any is missing.
bool CheckSideTutorials(const TutorialManager& tutorial);

// The tutorial window's message-card scroll and its continue button, which taps to continue.
void DressTutorialWindow(engine::World& world, TutorialWindow& window);

// Fills tutorial.newTutorialTask from names. Index 0 holds a place that is never entered. An empty
// or unknown name is an error line naming its index and leaves that place empty; false then.
bool AddMainSteps(engine::World& world, const FarmLayout& layout, GameManager& hub, TutorialManager& tutorial,
                  TutorialWindow* window, const std::vector<std::string>& names);
