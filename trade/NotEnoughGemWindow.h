#pragma once
// The gem-shortage popup, opened wherever a gem price cannot be paid. Its gem offer (gems for a
// rewarded advertisement) and its way to the store are not built yet.
#include "core/Window.h"

namespace Assets::Brimvale::Scripts::UI {

class NotEnoughGemWindow : public Window {
  public:
    void Show() override;
};

}  // namespace Assets::Brimvale::Scripts::UI
