#pragma once
// The audio facility of a World: the mixer, the clip lengths and the journal of everything
// played, stopped, set and pulsed. Nothing is heard headless; tests and front ends read the
// journal.
#include <map>
#include <string>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRecord.h"

namespace engine {

class World;

class Audio final : public EngineSystem {
  public:
    explicit Audio(World& world);
    static Audio& Get();

    AudioMixer& mixer() { return mixer_; }

    // Length of a clip in seconds, registered by content loading. A clip without a registered
    // length counts as defaultClipLength long.
    void RegisterClip(const std::string& clipId, float seconds) { lengths_[clipId] = seconds; }
    float ClipLength(const std::string& clipId) const;
    float defaultClipLength = 1.0f;

    void Record(AudioRecord r);
    const std::vector<AudioRecord>& journal() const { return journal_; }
    void ClearJournal() { journal_.clear(); }
    // Records of one operation, in order.
    std::vector<AudioRecord> Find(const std::string& op) const;

    World& world() { return world_; }

  private:
    World& world_;
    AudioMixer mixer_;
    std::map<std::string, float> lengths_;
    std::vector<AudioRecord> journal_;
};

}  // namespace engine
