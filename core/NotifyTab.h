#pragma once
// A notice tab: holds its text for the scene; no behaviour of its own.
#include "engine/Component.h"
#include "engine/Object.h"

class AdjustLocalizedText;

class NotifyTab : public engine::Component {
  public:
    engine::Ref<AdjustLocalizedText> notifyTabTxt;
};
