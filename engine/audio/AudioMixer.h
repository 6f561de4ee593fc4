#pragma once
// The mixer: exposed parameters in decibels, "MusicVol" and "SfxVol" (0 dB full, -80 dB
// silence), and the output groups sources play through.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class AudioMixer {
  public:
    static constexpr float kSilenceDb = -80.0f;
    static constexpr float kMaxDb = 20.0f;

    AudioMixer();
    // Clamped to [-80, 20] dB. False (with a log line) for a parameter that is not exposed.
    bool SetFloat(const std::string& name, float db);
    bool GetFloat(const std::string& name, float& db) const;
    bool HasParameter(const std::string& name) const { return params_.count(name) > 0; }
    // The output groups: "Master", "Music", "SFX".
    const std::vector<std::string>& groups() const { return groups_; }
    bool HasGroup(const std::string& name) const;

    // Called after each accepted SetFloat (the journal listens).
    std::function<void(const std::string&, float)> changed;

  private:
    std::map<std::string, float> params_;
    std::vector<std::string> groups_;
};

}  // namespace engine
