#pragma once
// The seeding effect: the player's seeding animation calls PlaySeedingParticle, which plays the
// seeding sound and every seed particle system.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/ParticleSystem.h"

class SeedingParticles : public engine::Component {
  public:
    std::vector<engine::Ref<engine::ParticleSystem>> SeedingParticle;
    engine::Ref<engine::AudioSource> seedingaudio;

    void Awake() override {
        RegisterMethod("PlaySeedingParticle", [this] { PlaySeedingParticle(); });
    }
    void PlaySeedingParticle() {
        if (engine::AudioSource* a = seedingaudio.get()) a->Play();
        for (const auto& p : SeedingParticle)
            if (engine::ParticleSystem* s = p.get()) s->Play();
    }
};
