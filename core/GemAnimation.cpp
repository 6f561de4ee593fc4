/*
 * Plays a gem burst from a given point together with its sound; either part is skipped when its
 * object is missing.
 */
#include "core/GemAnimation.h"

#include "core/SoundManager.h"
#include "engine/GameObject.h"

void GemAnimation::SetGems(engine::Transform* gemAnimStartPoint) {
    if (UIParticle* particles = vfx.get()) {
        // Set before Play so the burst starts from this point.
        particles->emitter = gemAnimStartPoint;
        if (!particles->gameObject().activeSelf()) particles->gameObject().SetActive(true);
        particles->Play();
    }
    if (SoundManager* sound = SoundManager::SM.get()) sound->CoinAndGemCollection();
}

void GemAnimation::OnDisable() {
    if (sequence) sequence->Kill(false);
}
