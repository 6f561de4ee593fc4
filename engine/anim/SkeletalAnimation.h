#pragma once
// The tutorial character's 2D skeletal animation graphic, headless: tracks that hold an animation
// name and a loop flag, for front ends to draw and tests to read. Nothing is deformed or timed.
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

class SkeletalAnimation : public Component {
  public:
    // Names the skeleton has; when empty, any name is accepted.
    std::vector<std::string> animationNames;

    // Plays name on track (>= 0). An unknown name or a negative track logs a warning and changes nothing.
    bool SetAnimation(int track, const std::string& name, bool loop);
    void ClearTrack(int track);
    // Empty when the track plays nothing.
    const std::string& currentAnimation(int track = 0) const;
    bool currentLoop(int track = 0) const;

  private:
    struct Track {
        std::string name;
        bool loop = false;
    };
    std::vector<Track> tracks_;
};

}  // namespace engine
