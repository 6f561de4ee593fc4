#pragma once
// The player's upgrade window, opened from the profile zone: the character's name and avatar and
// the three stat panels of the player upgrades, whose buttons buy for hadi.
#include "backend/PlayerData.h"
#include "core/Window.h"
#include "engine/Object.h"

namespace engine {
class Image;
class Text;
}

namespace Assets::Brimvale::Scripts::UI {

class PlayerUpgradeWindow : public Window {
  public:
    engine::Ref<engine::Text> playerName;
    engine::Ref<engine::Image> profileImage;
    PlayerData playerData;  // the avatar pictures

    // Fills the panel and, when a guided herd-upgrade task waits and the stacking tutorial has not
    // run, enters it; then the pop-in.
    void Show() override;
    void PlayerSpeedUpgrade();
    void PlayerStackCapacityUpgrade();
    void PlayerHerdingCapacityUpgrade();
    void PlayerSpeedUpgradeWithAd();
    void PlayerStackCapacityUpgradeWithAd();
    void PlayerHerdingCapacityUpgradeWithAd();
    // The stacking tutorial's free button: grants the herd level.
    void PlayerStackCapacityUpgradeFree();
    void CloseUpgradesWindow();
};

}  // namespace Assets::Brimvale::Scripts::UI
