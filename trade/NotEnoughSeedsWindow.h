#pragma once
// The popup that tells the player a crop's seeds ran out, with seeds for an advertisement.
#include <string>

#include "core/ItemType.h"
#include "core/Window.h"
#include "engine/Object.h"

class AdjustLocalizedText;

namespace Assets::Brimvale::Scripts::UI {

class NotEnoughSeedsWindow : public Window {
  public:
    engine::Ref<AdjustLocalizedText> seedRanOutDescrip;
    std::string wheatRanOutMessage, cornRanOutMessage, cabbageRanOutMessage;  // string-table keys

    // Names the crop (cabbage, corn or wheat; another kind keeps the last message) and opens.
    void showNotEnougSeedPanel(ItemType seedType);
    void CloseNotEnoughSeedsWindow();
};

}  // namespace Assets::Brimvale::Scripts::UI
