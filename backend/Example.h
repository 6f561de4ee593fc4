#pragma once
// The haptic trigger: plays a named pulse when vibration is switched on ("vibrat" above 0).
// Names are matched exactly ("Medium" is not "medium"); an unknown name does nothing.
#include <array>
#include <string>

#include "core/PrefManager.h"
#include "engine/Component.h"
#include "engine/audio/Haptics.h"

class Example : public engine::Component {
public:
    void TriggerHaptic(const std::string& name) {
        if (PrefManager::vibrat() == 0) return;
        static constexpr std::array<const char*, 9> kPulses = {
            "warning", "failure", "success", "light", "medium", "heavy", "default", "vibrate", "selection"};
        for (const char* pulse : kPulses) {
            if (name == pulse) {
                engine::Haptics::TriggerHaptic(pulse);
                return;
            }
        }
    }
};
