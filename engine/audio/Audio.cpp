/*
 * Collects audio operations in one journal stamped with the world's time, including mixer changes,
 * which arrive through a callback.
 */
#include "engine/audio/Audio.h"

#include "engine/World.h"

namespace engine {

Audio::Audio(World& world) : world_(world) {
    // The callback captures this, so the Audio object must stay at the same address while its
    // mixer is in use.
    mixer_.changed = [this](const std::string& name, float db) {
        AudioRecord r;
        r.op = "SetFloat";
        r.name = name;
        r.value = db;
        Record(std::move(r));
    };
}

Audio& Audio::Get() {
    return World::current()->System<Audio>();
}

float Audio::ClipLength(const std::string& clipId) const {
    auto it = lengths_.find(clipId);
    return it == lengths_.end() ? defaultClipLength : it->second;
}

void Audio::Record(AudioRecord r) {
    // Overwrites any time the caller filled in.
    r.time = world_.time();
    journal_.push_back(std::move(r));
}

std::vector<AudioRecord> Audio::Find(const std::string& op) const {
    std::vector<AudioRecord> out;
    for (const AudioRecord& r : journal_)
        if (r.op == op) out.push_back(r);
    return out;
}

}  // namespace engine
