/*
 * Starts the coin particles from a given point and plays the collection sound, which is heard even
 * without a particle object; disabling kills a tween sequence if one is set.
 */
#include "core/CoinAnimation.h"

#include "core/SoundManager.h"
#include "engine/GameObject.h"

void CoinAnimation::SetCoins(engine::Transform* startPoint) {
    if (UIParticle* particles = vfx.get()) {
        particles->emitter = startPoint;
        if (!particles->gameObject().activeSelf()) particles->gameObject().SetActive(true);
        particles->Play();
    }
    if (SoundManager* sound = SoundManager::SM.get()) sound->CoinAndGemCollection();
}

void CoinAnimation::OnDisable() {
    if (sequence) sequence->Kill(false);
}
