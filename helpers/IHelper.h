#pragma once
// The job of an older helper host. The host creates and owns it when it starts.
class Helper;

class IHelper {
  public:
    virtual ~IHelper() = default;
    // Copies what the job needs from the host (kept for the host's life) and picks the first phase.
    virtual void onEnter(Helper& baseClass) = 0;
    // One step; the host calls it once a frame.
    virtual void onUpdate() = 0;
};
