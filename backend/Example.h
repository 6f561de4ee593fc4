#pragma once
// The haptic trigger: plays a named pulse when vibration is switched on ("vibrat" above 0).
// Names are matched exactly ("Medium" is not "medium"); an unknown name does nothing.
#include <string>

#include "engine/Component.h"

class Example : public engine::Component {
public:
    void TriggerHaptic(const std::string& name);
};
