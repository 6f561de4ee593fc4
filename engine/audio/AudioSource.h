#pragma once
// Plays clips (content ids) through an output group of the mixer. Play and PlayOneShot on a
// source whose object is inactive or which is disabled do nothing (with a log line);
// deactivating the object stops it. Volumes 0..1; time is game time.
#include <string>

#include "engine/Component.h"

namespace engine {

class AudioSource : public Component {
  public:
    std::string clip;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;
    float pitch = 1;
    std::string outputAudioMixerGroup;

    float volume() const { return volume_; }
    void set_volume(float v);

    void Play();
    void Stop();
    void PlayOneShot(const std::string& clipId, float volumeScale = 1);
    // Playing the clip (a loop until stopped) or a one-shot not yet over.
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    bool CanPlay(const char* what) const;
    float volume_ = 1;
    bool playing_ = false;
    double clip_end_ = 0;
    double one_shot_end_ = -1;
};

}  // namespace engine
