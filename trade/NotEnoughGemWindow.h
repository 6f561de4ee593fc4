#pragma once
// The gem-shortage popup, opened wherever a gem price cannot be paid: it offers the free gems for
// a rewarded advertisement and a way into the store's gem section.
#include "core/Window.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

namespace Assets::Brimvale::Scripts::UI {

class NotEnoughGemWindow : public Window {
  public:
    engine::Ref<engine::Text> gemText;

    void OnEnable() override;
    void CloseNotEnoughGemsWindow();
};

}  // namespace Assets::Brimvale::Scripts::UI
