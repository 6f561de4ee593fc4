/*
 * Lets animation events start either of two clips on one shared audio source.
 */
#pragma once
// The sounds of a field's sprinkler, played by the sprinkler animation's events.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/audio/AudioSource.h"

class WaterSprinklerSoundClipHAndler : public engine::Component {
  public:
    engine::Ref<engine::AudioSource> sprinklerSoundSource;
    std::string openCloseClip, sprayClip;

    // The registered names are what the events call, so they must match the names in the
    // animation.
    void Awake() override {
        RegisterMethod("PlayOpenClose", [this] { PlayOpenClose(); });
        RegisterMethod("PlaySprayClip", [this] { PlaySprayClip(); });
    }
    void PlayOpenClose() { Play(openCloseClip); }
    void PlaySprayClip() { Play(sprayClip); }

  private:
    // Both sounds use one source, so a new clip replaces the previous one.
    void Play(const std::string& clip) {
        if (engine::AudioSource* s = sprinklerSoundSource.get()) {
            s->clip = clip;
            s->Play();
        }
    }
};
