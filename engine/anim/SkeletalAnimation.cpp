/*
 * Stores a name and a loop flag per track in a vector that grows on demand; reading a track that
 * was never set gives an empty name and false.
 */
#include "engine/anim/SkeletalAnimation.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace engine {

namespace {
// currentAnimation returns a reference, so its empty answer needs an object that outlives the
// call.
const std::string kNone;
}

bool SkeletalAnimation::SetAnimation(int track, const std::string& name, bool loop) {
    if (track < 0) {
        Debug::LogWarningf("SkeletalAnimation on \"{}\": no track {}", gameObject().name, track);
        return false;
    }
    if (!animationNames.empty() &&
        std::find(animationNames.begin(), animationNames.end(), name) == animationNames.end()) {
        Debug::LogWarningf("SkeletalAnimation on \"{}\": animation \"{}\" not found", gameObject().name,
                           name);
        return false;
    }
    // Setting track 2 first makes three tracks, with 0 and 1 empty. Growth can move the names, so
    // don't hold a reference from currentAnimation across this call.
    if (tracks_.size() <= static_cast<size_t>(track)) tracks_.resize(static_cast<size_t>(track) + 1);
    tracks_[static_cast<size_t>(track)] = Track{name, loop};
    return true;
}

void SkeletalAnimation::ClearTrack(int track) {
    if (track >= 0 && static_cast<size_t>(track) < tracks_.size())
        tracks_[static_cast<size_t>(track)] = Track{};
}

const std::string& SkeletalAnimation::currentAnimation(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return kNone;
    return tracks_[static_cast<size_t>(track)].name;
}

bool SkeletalAnimation::currentLoop(int track) const {
    return track >= 0 && static_cast<size_t>(track) < tracks_.size() &&
           tracks_[static_cast<size_t>(track)].loop;
}

}  // namespace engine
