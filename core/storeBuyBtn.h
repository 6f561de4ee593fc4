#pragma once
// A coin-priced shop button. The purchase only takes the coins (what it should deliver is not
// settled, and no scene places one); with too few coins it opens the coin shortage popup.
#include "core/ItemType.h"
#include "engine/Component.h"

class storeBuyBtn : public engine::Component {
  public:
    ItemType itemType = ItemType::none;
    int itemAmount = 0, coinCost = 0, gemCost = 0;
    bool isSeedPack = false;
    int wheatAmount = 0, cornAmount = 0;

    // Bound to the button.
    void buyItem();
};
