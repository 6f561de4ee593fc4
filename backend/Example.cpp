/*
 * Asks for the vibration setting on each call, then lets a name through to the engine's haptics
 * only if it is in a fixed list.
 */
#include "backend/Example.h"

#include <array>

#include "core/PrefManager.h"
#include "engine/audio/Haptics.h"

void Example::TriggerHaptic(const std::string& name) {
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
