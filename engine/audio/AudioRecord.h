#pragma once
// One line of the audio journal: what was played, stopped, set or pulsed, and when.
#include <string>

namespace engine {

struct AudioRecord {
    double time = 0;        // game time, seconds
    std::string source;     // the source object's scene path; empty for mixer and haptics
    std::string op;         // "Play", "Stop", "PlayOneShot", "SetFloat", "Haptic"
    std::string clip;       // clip id (Play, PlayOneShot)
    float volumeScale = 1;  // PlayOneShot's scale; the source volume for Play
    std::string name;       // mixer parameter or haptic pulse
    float value = 0;        // mixer value in dB
    std::string group;      // output group of the source
};

}  // namespace engine
