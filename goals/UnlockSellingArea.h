#pragma once
// The selling area's highlight step: as the crop field's, with quicker camera flights and no
// pause between the reward claim and the next step.
#include "goals/UnlockCrops.h"

class UnlockSellingArea : public UnlockCrops {
  public:
    bool m_sellingArea = false;  // the reward popup was claimed

    UnlockSellingArea() {
        area_ = mapArea::selling;
        flightTime_ = 0.5f;
        pauseBeforeNext_ = false;
    }

  protected:
    bool& Claimed() override { return m_sellingArea; }
};
