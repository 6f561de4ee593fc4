#pragma once
// The level-up reward screen. In place: the grant (the level on the screen's texts, the coins and
// gems of the level's row, and its skin) and the plain claim, which closes the level-up window.
// The screen's layout, animations, the claim-twice offer and the season-pass and shop popups come
// with the level-up rewards.
#include <memory>
#include <vector>

#include "core/LevelUpRewards.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Text;
}

class LevelCompleteAnim : public engine::Component {
public:
    std::vector<engine::Ref<engine::Text>> levelTxt;  // every text that shows the level number
    std::shared_ptr<LevelUpRewards> levelUpRewards;   // taken from the hub by the grant
    // The season-pass button of the screen; the sale counters add season-pass points while it
    // is shown.
    engine::Ref<engine::GameObject> ramadanPassBtn;

    // Pays the reward of reaching the saved level L (row L - 1): coins and gems through the save
    // manager's adding setters, and the row's skin. A level without a row pays nothing.
    void GiveAllRewards();
    // The claim button: above level 2 marks "ClaimedPressed" (a tutorial step waits for it), plays
    // the coin and gem fly effects, tells the tutorial, and closes the level-up window.
    void playLevelclose();
};
