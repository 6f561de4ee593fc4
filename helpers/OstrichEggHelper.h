#pragma once
// The ostrich-egg helper's job: it does nothing (the helper stands where it was placed).
#include "helpers/IHelper.h"

class OstrichEggHelper : public IHelper {
  public:
    void onEnter(Helper&) override {}
    void onUpdate() override {}
};
