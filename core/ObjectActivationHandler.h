#pragma once
// A placeholder the scenes carry: its activation does nothing.
#include "engine/Component.h"

class ObjectActivationHandler : public engine::Component {
  public:
    void OnEnable() override {}
};
