/*
 * Checks a pulse name against a fixed list and, when it matches, passes a record carrying that
 * name to the audio journal.
 */
#include "engine/audio/Haptics.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/Debug.h"
#include "engine/audio/Audio.h"

namespace engine {

namespace {
constexpr std::array<std::string_view, 9> kNames = {"warning", "failure", "success", "light",    "medium",
                                                    "heavy",   "default", "vibrate", "selection"};
}

// Matches the whole name including case, so "Light" is unknown although "light" is accepted.
bool Haptics::IsKnown(const std::string& name) {
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

bool Haptics::TriggerHaptic(const std::string& name) {
    if (!IsKnown(name)) {
        Debug::LogErrorf("Haptics: unknown pulse '{}'", name);
        return false;
    }
    AudioRecord r;
    r.op = "Haptic";
    r.name = name;
    Audio::Get().Record(std::move(r));
    return true;
}

}  // namespace engine
