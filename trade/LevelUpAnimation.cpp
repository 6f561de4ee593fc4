/*
 * Enabling the component starts a timed coroutine that hides the stars, icons and banner, sets off
 * the fireworks through the camera, and then brings pieces in one at a time by switching each on
 * and tweening its scale to 1. The coroutine's handle is kept in the component, so a later enable
 * can stop a run still in progress.
 */
#include "trade/LevelUpAnimation.h"

#include "core/CameraFollow.h"
#include "core/FireworksVfx.h"
#include "core/MissingReference.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "trade/LevelCompleteAnim.h"

namespace {

void Hide(const engine::Ref<engine::GameObject>& go) {
    if (engine::GameObject* g = go.get()) g->SetActive(false);
}

// Shows go at scale from and eases it to its normal size.
void PopIn(const engine::Ref<engine::GameObject>& go, float from, float duration, engine::Ease ease) {
    engine::GameObject* g = go.get();
    if (!g) return;
    g->SetActive(true);
    engine::Transform& t = g->transform();
    t.set_localScale(engine::Vector3(from, from, from));
    engine::Tweens::Get().Scale(t, 1.0f, duration)->SetEase(ease);
}

}  // namespace

void LevelUpAnimation::OnEnable() {
    // Two runs at once would hide and pop the same objects against each other, so the old one
    // stops first, even when the check below then returns.
    if (IsRunning(sequence_)) StopRoutine(sequence_);
    // A screen with nothing to show closes again at once: no fireworks for it.
    if (const auto* screen = GetComponent<LevelCompleteAnim>(); screen && !screen->HasRowPastLevel()) return;
    sequence_ = StartRoutine(PlaySequence());
}

engine::Routine LevelUpAnimation::PlaySequence() {
    for (const auto* go : {&star1, &star2, &star3, &coinsIcon, &gemsIcon, &WheetIcon, &cornIcon, &banner}) Hide(*go);
    if (CameraFollow* camera = CameraFollow::CF.get())
        camera->PlayVfx<FireworksVfx>();
    else
        MissingReference("CameraFollow (the level-up fireworks)");
    co_await engine::WaitSeconds(1);

    PopIn(banner, 0, 1, engine::Ease::OutBounce);
    co_await engine::WaitSeconds(1);

    const engine::Ref<engine::GameObject>* pops[] = {&star1, &star2, &star3, &gemsIcon, &coinsIcon};
    // Each wait follows the pop of the same index. The 0.3 s waits equal the tween's length, so
    // one piece settles before the next; the claim button comes 1 + 1 + 4 * 0.3 + 1.5 = 4.7 s
    // after the start.
    const double waits[] = {0.3, 0.3, 0.3, 0.3, 1.5};
    for (int i = 0; i < 5; ++i) {
        PopIn(*pops[i], 2, 0.3f, engine::Ease::InBounce);
        co_await engine::WaitSeconds(waits[i]);
    }

    PopIn(claimButton, 0, 0.1f, engine::Ease::OutBounce);
    co_await engine::WaitSeconds(0.5);
    PopIn(claim2xButton, 0, 0.1f, engine::Ease::OutBounce);
}
