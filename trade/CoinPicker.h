#pragma once
// The collector on a coin pile. When the player walks onto a pile that holds coins, the pile's
// whole count goes to the coin balance in one step and the pile empties (its saved count too).
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/audio/AudioSource.h"

class StackHandler;
class UIParticle;

namespace Assets::Brimvale::Scripts::UI {

class CoinPicker : public engine::Component {
  public:
    static constexpr int kMaxBurstRate = 200;  // coin icons a second at most

    engine::Ref<engine::AudioSource> sound;   // the collect sound
    engine::Ref<StackHandler> pickerStack;    // the pile; its stackCount is in coins
    engine::Ref<UIParticle> particlesImages;  // the coin burst

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Assets::Brimvale::Scripts::UI
