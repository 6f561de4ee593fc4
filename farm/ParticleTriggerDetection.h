#pragma once
// On the particles of a seed or watering tool: every particle that hits a crop patch seeds or
// waters it.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/physics/ParticleSystem.h"
#include "farm/ICropInteractable.h"

class ParticleTriggerDetection : public engine::Component {
  public:
    enum class ColliderType { seed = 0, water = 1 };

    ColliderType currentState = ColliderType::seed;
    engine::Ref<engine::ParticleSystem> ps;

    void Start() override {
        ps = GetComponent<engine::ParticleSystem>();
        if (engine::ParticleSystem* p = ps.get()) p->collisionEnabled = true;
    }
    void OnParticleCollision(engine::GameObject& other) override {
        ICropInteractable* patch = other.GetComponent<ICropInteractable>();
        if (!patch) return;
        if (currentState == ColliderType::seed)
            patch->Seed();
        else
            patch->Water();
    }
};
