#pragma once
// The coin-shortage popup, opened wherever a coin price cannot be paid: it offers the free coins
// of the animal level for a rewarded advertisement and a way into the store's coin section.
#include <memory>

#include "core/Window.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

class FreeCoinsBooster;
class GameValues;

namespace Assets::Brimvale::Scripts::UI {

class NotEnoughCoinWindow : public Window {
  public:
    engine::Ref<engine::Text> coinText;  // the free-coins point's amount
    engine::Ref<engine::Text> coinTxt;   // the reward of the animal level
    engine::Ref<FreeCoinsBooster> coinBooster;
    int rewardIndex = 0;
    std::shared_ptr<GameValues> gameValues;

    void OnEnable() override;
    void CloseNotEnoughCoinsWindow();
};

}  // namespace Assets::Brimvale::Scripts::UI
