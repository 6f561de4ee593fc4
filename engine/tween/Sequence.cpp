/*
 * Builds a timeline by giving tweens and callbacks a start time, then plays it by mapping its own
 * time onto each step. Place keeps items_ sorted and stretches duration_, while last_start_
 * remembers where Join begins. In play, Tween::Goto calls Render with the time inside the current
 * play and OnLoopBegin between plays; the fired flags keep a step from finishing twice in one
 * play.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/Debug.h"

namespace engine {

// The base class default, OutQuad, would bend the time of the whole timeline.
Sequence::Sequence() : Tween(0) {
    ease_ = Ease::Linear;
}

bool Sequence::Adoptable(const TweenPtr& tween) {
    if (advanced_) {
        Debug::LogError("Sequence: steps cannot be added once it has started");
        return false;
    }
    if (!tween) {
        Debug::LogError("Sequence: null tween");
        return false;
    }
    if (tween.get() == this || tween->nested_ || tween->advanced_ || !tween->IsActive()) {
        Debug::LogError("Sequence: a tween can join one sequence, before it starts");
        return false;
    }
    // An endless tween has a FullDuration of -1, which would give Place a negative length.
    if (tween->loops_ < 0) {
        Debug::LogWarning("Sequence: an endless tween inside a sequence plays once");
        tween->loops_ = 1;
    }
    return true;
}

void Sequence::Place(double at, TweenPtr tween, std::function<void()> callback) {
    if (tween) tween->nested_ = true;
    // The length is measured once, here, so a step's delay and loops must be set before it is
    // added.
    double length = tween ? tween->FullDuration() : 0;
    Item item{at, std::move(tween), std::move(callback), next_order_++, false};
    // upper_bound puts a step after those with the same time, which keeps the order of adding.
    auto pos = std::upper_bound(items_.begin(), items_.end(), item,
                                [](const Item& a, const Item& b) { return a.at < b.at; });
    items_.insert(pos, std::move(item));
    // A 3 s tween inserted at 0.5 into a 2 s sequence makes it 3.5 s long; a callback has length
    // 0.
    duration_ = std::max(duration_, at + length);
}

SequencePtr Sequence::Append(TweenPtr tween) {
    if (!Adoptable(tween)) return self();
    // Read before Place moves the end. After appending 1 s and 2 s tweens last_start_ is 1, so a
    // Join starts at 1.
    last_start_ = duration_;
    Place(duration_, std::move(tween), nullptr);
    return self();
}

SequencePtr Sequence::Join(TweenPtr tween) {
    if (!Adoptable(tween)) return self();
    Place(last_start_, std::move(tween), nullptr);
    return self();
}

SequencePtr Sequence::Insert(float atSeconds, TweenPtr tween) {
    if (!Adoptable(tween)) return self();
    double at = std::max(0.0f, atSeconds);
    last_start_ = at;
    Place(at, std::move(tween), nullptr);
    return self();
}

SequencePtr Sequence::AppendInterval(float seconds) {
    if (advanced_) {
        Debug::LogError("Sequence: steps cannot be added once it has started");
        return self();
    }
    // A Join after an interval starts together with the interval, not after it.
    last_start_ = duration_;
    duration_ += std::max(0.0f, seconds);
    return self();
}

SequencePtr Sequence::PrependInterval(float seconds) {
    if (advanced_) {
        Debug::LogError("Sequence: steps cannot be added once it has started");
        return self();
    }
    double s = std::max(0.0f, seconds);
    // The same shift for every item leaves the list sorted.
    for (Item& i : items_) i.at += s;
    duration_ += s;
    last_start_ += s;
    return self();
}

SequencePtr Sequence::AppendCallback(std::function<void()> fn) {
    if (advanced_) {
        Debug::LogError("Sequence: steps cannot be added once it has started");
        return self();
    }
    // last_start_ stays, so a Join after a callback still lines up with the last tween or
    // interval.
    Place(duration_, nullptr, std::move(fn));
    return self();
}

SequencePtr Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
    if (advanced_) {
        Debug::LogError("Sequence: steps cannot be added once it has started");
        return self();
    }
    Place(std::max(0.0f, atSeconds), nullptr, std::move(fn));
    return self();
}

void Sequence::Render(double localTime, bool forward) {
    double pos = localTime;
    if (duration_ > 0 && ease_ != Ease::Linear)
        pos = duration_ * EaseValue(ease_, static_cast<float>(localTime / duration_));
    auto keep = shared_from_this();  // a callback may drop the last outside handle
    if (forward) {
        // Index loop: a callback may not add steps (the sequence has started), but may kill it.
        for (size_t k = 0; k < items_.size() && IsActive(); ++k) {
            Item& item = items_[k];
            // Items are sorted by time, so nothing later is due either.
            if (pos < item.at) break;
            if (item.callback) {
                if (!item.fired) {
                    // Set before the call: a callback that completes this sequence with Kill(true)
                    // comes back into Render and must not run again.
                    item.fired = true;
                    item.callback();
                }
                continue;
            }
            if (item.fired) continue;  // a finished step leaves its target to others
            Tween& t = *item.tween;
            double full = t.FullDuration();
            // A long frame lands a step on its end: pos 3 with a 1.5 s step at 1 gives 1.5, not 2.
            double local = std::min(pos - item.at, full);
            bool end = t.Goto(local);
            // Goto can run the step's start callback, which may complete the whole sequence and so
            // finish this step already; hence the second look at fired.
            if (end && !item.fired) {
                item.fired = true;
                t.Finish();
            }
        }
        return;
    }
    // The way back of a yoyo: values only, latest steps first.
    for (size_t k = items_.size(); k-- > 0;) {
        Item& item = items_[k];
        if (!item.tween || !item.tween->started_) continue;
        double local = std::clamp(pos - item.at, 0.0, item.tween->FullDuration());
        item.tween->Goto(local);
    }
}

void Sequence::OnLoopBegin() {
    if (loop_type_ == LoopType::Yoyo) {
        // The way back ignores these flags; clearing them lets the next forward play run the steps
        // again.
        for (Item& i : items_) i.fired = false;
        return;
    }
    // Restart: every step back to its start, latest first so the earliest start values win.
    for (size_t k = items_.size(); k-- > 0;) {
        Item& item = items_[k];
        item.fired = false;
        if (item.tween && item.tween->started_) {
            item.tween->Rewind();
            item.tween->Render(0, true);
        }
    }
}

// Resets the steps' clocks without showing anything; a parent sequence calls this on a nested one
// and renders time 0 itself.
void Sequence::Rewind() {
    Tween::Rewind();
    for (size_t k = items_.size(); k-- > 0;) {
        Item& item = items_[k];
        item.fired = false;
        if (item.tween && item.tween->started_) item.tween->Rewind();
    }
}

}  // namespace engine
