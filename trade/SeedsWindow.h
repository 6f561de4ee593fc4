#pragma once
// The seed shop, opened by class through the window manager (a deep link opens it too): rows of
// seed packs, each bought for coins through the store. SeedVfx is the effect a seed purchase
// shows.
#include <vector>

#include "core/Window.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "trade/SeedDetails.h"

namespace Assets::Brimvale::Scripts::UI {

class SeedsWindow : public Window {
public:
    std::vector<SeedDetails> seedDetails;  // one per seed button
    engine::Ref<engine::GameObject> handPointer, wheatBuyAnimation;  // the tutorial's seed-buying hints
    engine::Ref<engine::GameObject> SeedVfx;

    void Init(UIManager* ui) override;
    // A row the window lacks buys nothing.
    void BuySeeds(int index);
    void CloseSeedSellerWindow();
};

}  // namespace Assets::Brimvale::Scripts::UI
