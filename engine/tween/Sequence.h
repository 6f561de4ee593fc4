#pragma once
// A timeline of tweens, intervals and callbacks, played as one tween. Steps are placed when added:
// Append at the current end, Join at the start of the last appended step, Insert at a time.
// Tweens placed in a sequence are driven by it alone and read their start values when the
// sequence first reaches them (the steps before them are in place by then). Sequences ease
// linearly unless told otherwise. Times are seconds.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

using SequencePtr = std::shared_ptr<Sequence>;

class Sequence final : public Tween {
  public:
    Sequence();

    SequencePtr Append(TweenPtr tween);
    SequencePtr Join(TweenPtr tween);
    SequencePtr Insert(float atSeconds, TweenPtr tween);
    SequencePtr AppendInterval(float seconds);
    SequencePtr PrependInterval(float seconds);
    SequencePtr AppendCallback(std::function<void()> fn);
    SequencePtr InsertCallback(float atSeconds, std::function<void()> fn);

    size_t stepCount() const { return items_.size(); }

  private:
    struct Item {
        double at = 0;
        TweenPtr tween;
        std::function<void()> callback;
        size_t order = 0;
        bool fired = false;  // callback run, or tween completed, in this play
    };

    bool Adoptable(const TweenPtr& tween);
    void Place(double at, TweenPtr tween, std::function<void()> callback);
    SequencePtr self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }
    void Render(double localTime, bool forward) override;
    void OnLoopBegin() override;
    void Rewind() override;

    std::vector<Item> items_;  // sorted by time, then by the order they were added
    double last_start_ = 0;
    size_t next_order_ = 0;
};

}  // namespace engine
