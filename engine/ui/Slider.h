/*
 * Passes each assigned value through Fit before storing it. Changing the bounds or wholeNumbers
 * does not touch the stored value until the next assignment.
 */
#pragma once
// A value between minValue and maxValue; a change runs the listeners with the new value.
#include <algorithm>
#include <cmath>

#include "engine/Math.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Slider : public Selectable {
  public:
    UiEvent<float> onValueChanged;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;

    float value() const { return value_; }
    void set_value(float v) {
        float c = Fit(v);
        // Compared after fitting, so pushing further past an end does not run the listeners again.
        if (c == value_) return;
        value_ = c;
        onValueChanged.Invoke(value_);
    }
    void SetValueWithoutNotify(float v) { value_ = Fit(v); }
    float normalizedValue() const {
        // Equal bounds would divide by zero. Reversed bounds work: from 10 to 0, a value of 2.5
        // gives 0.75.
        return maxValue == minValue ? 0 : (value_ - minValue) / (maxValue - minValue);
    }
    void set_normalizedValue(float t) { set_value(minValue + (maxValue - minValue) * Mathf::Clamp01(t)); }

  private:
    float Fit(float v) const {
        float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
        v = Mathf::Clamp(v, lo, hi);
        return wholeNumbers ? std::round(v) : v;
    }
    float value_ = 0;
};

}  // namespace engine
