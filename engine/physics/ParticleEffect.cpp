/*
 * Works out from the start time whether an effect still plays, so nothing has to tick: a
 * one-second play begun at time 3 is over at 4.
 */
#include "engine/physics/ParticleEffect.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

void ParticleEffect::Play() {
    playing_ = true;
    started_ = gameObject().world().time();
    ++plays_;
}

void ParticleEffect::Stop() {
    playing_ = false;
}

bool ParticleEffect::isPlaying() const {
    if (!playing_) return false;
    return loop || gameObject().world().time() - started_ < duration;
}

void ParticleEffect::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleEffect::OnDisable() {
    playing_ = false;
}

}  // namespace engine
