#pragma once
// Haptic pulses by name. Accepted names: "warning", "failure", "success", "light", "medium",
// "heavy", "default", "vibrate", "selection"; each is recorded in the audio journal.
#include <string>

namespace engine {

class Haptics {
  public:
    // False (with a log line, nothing recorded) for any other name.
    static bool TriggerHaptic(const std::string& name);
    static bool IsKnown(const std::string& name);
};

}  // namespace engine
