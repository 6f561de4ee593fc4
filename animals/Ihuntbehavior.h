#pragma once
// One behaviour state of a hunted animal; the same four operations, in the same order, as a herd
// animal's states. The animal runs Oninit once when it starts, OnEnter/OnExit on a change and
// OnUpdate every frame.
class HuntBehaviour;

class Ihuntbehavior {
  public:
    virtual ~Ihuntbehavior() = default;
    virtual void Oninit(HuntBehaviour& host) = 0;
    virtual void OnEnter(HuntBehaviour& host) = 0;
    virtual void OnExit() = 0;
    virtual void OnUpdate() = 0;
};
