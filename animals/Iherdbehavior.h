#pragma once
// One behaviour state of a herd animal. The host (HerdBehavior) owns one object of each state and
// runs the current one: Oninit once when it starts, OnEnter/OnExit on a change, OnUpdate every frame.
class HerdBehavior;

class Iherdbehavior {
  public:
    virtual ~Iherdbehavior() = default;
    virtual void Oninit(HerdBehavior& host) = 0;
    virtual void OnEnter(HerdBehavior& host) = 0;
    virtual void OnExit() = 0;
    virtual void OnUpdate() = 0;
};
