#pragma once
// A newer helper that serves a group of tables: once a second it walks to the fullest of them,
// where the table's picker zone loads it, then carries the load to its drop point, where the
// counter's zone takes it. Finding every table empty, it rests and looks again 5 s later.
//
// The three sales helpers are delivery helpers. Each may also work on a time-limited hire (its
// flag "SalesHelperNTempHired" is 1): once the hire has ended and the helper is empty-handed, it
// walks to its rest point and, standing there, hides itself, shows its rest point's object,
// clears the flag and has the registry set its floor zones and hire tabs again.
#include <vector>

#include "core/UpgradeID.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "helpers/HelperBase.h"

class StackHandler;

class ProductDeliveryHelper : public HelperBase {
  public:
    static constexpr float kDecisionInterval = 1;  // seconds of level time
    static constexpr float kRestInterval = 5;      // after finding every table empty

    engine::Ref<engine::Transform> dropPoint;
    std::vector<engine::Ref<StackHandler>> pickStacks;  // the tables served, in order of preference
    UpgradeID helperId = UpgradeID::saleHelper;
    engine::Ref<StackHandler> PickStack;    // the table of the current trip, or none
    engine::Ref<StackHandler> HelperStack;  // the helper's own stack, taken at start

    void Start() override;
    void Update() override;

    // The empty-handed decision: the timed-hire end, then the choice of table.
    void HandlePick();
    // The loaded decision: once the helper stands still, off to the drop point.
    virtual void HandleDrop();

  protected:
    // Logs a scene fault of this helper once.
    void LogOnce(bool& logged, const char* what);

  private:
    // True when the helper's timed hire is over and this decision went into leaving.
    bool TimedHireOver();
    StackHandler* Fullest() const;
    bool loggedNoWork_ = false, loggedNoWindow_ = false, loggedNoPickPoint_ = false;
};
