#pragma once
// The task panel's coin effect: a burst of coins over the panel.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/physics/ParticleSystem.h"

class TaskSystemCoinAnimation : public engine::Component {
  public:
    engine::Ref<engine::ParticleSystem> vfx;

    // Switches the effect's object on when it is off, then plays it.
    void SetCoins() {
        if (!vfx) return;
        if (!vfx->gameObject().activeSelf()) vfx->gameObject().SetActive(true);
        vfx->Play();
    }
};
