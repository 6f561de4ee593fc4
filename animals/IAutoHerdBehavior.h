#pragma once
// One state of a laying bird. The bird owns one object of each state; a state is entered and then
// driven by its own routine or by the laying area, so there is no exit or per-frame step.
class AutoHerdBehavior;

class IAutoHerdBehavior {
  public:
    virtual ~IAutoHerdBehavior() = default;
    virtual void Oninit(AutoHerdBehavior& host) = 0;
    virtual void OnEnter(AutoHerdBehavior& host) = 0;
};
