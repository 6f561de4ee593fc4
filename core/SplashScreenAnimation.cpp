/*
 * Places the title cards and queues their moves on one tween sequence, skipping a card that is not
 * set.
 */
#include "core/SplashScreenAnimation.h"

#include "engine/tween/Tweens.h"

// Registers the animation under its name, so it can be started by that string; renaming the method
// means changing the string and whatever refers to it.
SplashScreenAnimation::SplashScreenAnimation() {
    RegisterMethod("PlaySplashAnimation", [this] { PlaySplashAnimation(); });
}

void SplashScreenAnimation::PlaySplashAnimation() {
    engine::Tweens& tweens = engine::Tweens::Get();
    engine::SequencePtr drop = tweens.NewSequence();
    if (engine::GameObject* title = TillwhistleCombinedTextImage.get()) {
        engine::Transform& t = title->transform();
        engine::Vector3 p = t.position();
        t.set_position({p.x, 345, p.z});
        drop->Append(tweens.MoveY(t, -159, 0.5f)->SetEase(engine::Ease::InElastic));
    }
    if (engine::GameObject* farm = FarmTextImage.get()) {
        engine::Transform& t = farm->transform();
        engine::Vector3 p = t.position();
        t.set_position({0, p.y, p.z});
        drop->Append(tweens.MoveX(t, 0, 0));
    }
}
