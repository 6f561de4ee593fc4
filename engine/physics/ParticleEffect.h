#pragma once
// An on-demand effect that is only state (fireworks, smoke, dust, cut and boost effects): no
// particles are simulated, but Play/Stop/isPlaying behave as an emitter's would. Times run on
// scaled game time.
#include "engine/Component.h"

namespace engine {

class ParticleEffect final : public Component {
  public:
    float duration = 1.0f;  // seconds a non-looping play lasts
    bool loop = false;
    bool playOnAwake = true;  // plays whenever the object becomes active

    void Play();
    void Stop();
    void Clear() {}
    bool isPlaying() const;
    int playCount() const { return plays_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    double started_ = 0;
    bool playing_ = false;
    int plays_ = 0;
};

}  // namespace engine
