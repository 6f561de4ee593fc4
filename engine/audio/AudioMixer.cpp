/*
 * Holds a fixed set of decibel parameters and group names; setting a parameter looks it up, clamps
 * it and then notifies the listener.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"

namespace engine {

AudioMixer::AudioMixer() : params_{{"MusicVol", 0.0f}, {"SfxVol", 0.0f}}, groups_{"Master", "Music", "SFX"} {}

bool AudioMixer::SetFloat(const std::string& name, float db) {
    auto it = params_.find(name);
    if (it == params_.end()) {
        Debug::LogErrorf("AudioMixer: no exposed parameter '{}'", name);
        return false;
    }
    // Tested before the clamp, because NaN would pass through std::clamp unchanged.
    if (std::isnan(db)) {
        Debug::LogErrorf("AudioMixer: refused NaN for '{}'", name);
        return false;
    }
    // The listener gets the stored value: a request for 35 dB is reported as 20.
    it->second = std::clamp(db, kSilenceDb, kMaxDb);
    if (changed) changed(name, it->second);
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& db) const {
    auto it = params_.find(name);
    if (it == params_.end()) return false;
    db = it->second;
    return true;
}

bool AudioMixer::HasGroup(const std::string& name) const {
    return std::find(groups_.begin(), groups_.end(), name) != groups_.end();
}

}  // namespace engine
