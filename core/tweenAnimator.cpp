/*
 * Starts a flight whenever the component is enabled, either as a per-frame routine or as a tween
 * sequence held in sequence. OnDisable kills that sequence, so a flight cut short stops driving
 * the transforms. Without both end points there is no flight.
 */
#include "core/tweenAnimator.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

void tweenAnimator::OnEnable() {
    if (useIenum)
        StartRoutine(MoveCoinsIenum());
    else
        MoveCoins();
}

void tweenAnimator::OnDisable() {
    if (sequence) sequence->Kill();
    sequence.reset();
}

engine::Routine tweenAnimator::MoveCoinsIenum() {
    engine::Transform* from = startPoint.get();
    engine::Transform* to = EndPoint.get();
    if (!from || !to) co_return;
    // Both ends are read once, so moving them during the flight does not bend the path.
    const engine::Vector3 start = from->position(), path = to->position() - start;
    float m = kRoutineStart;
    while (m < kRoutineEnd) {
        // On the first pass m is 0.5, so coin 0 already stands halfway and coin 4 at 0.5 - 0.2 =
        // 0.3.
        for (size_t i = 0; i < coins.size(); ++i)
            if (engine::Transform* coin = coins[i].get())
                coin->set_position(start + path * std::clamp(m - kCoinLag * static_cast<float>(i), 0.0f, 1.0f));
        m += kRoutineRate * engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    gameObject().SetActive(false);
}

void tweenAnimator::MoveCoins() {
    engine::Transform* from = startPoint.get();
    engine::Transform* to = EndPoint.get();
    if (!from || !to) return;
    auto& tweens = engine::Tweens::Get();
    // A second call without a hide in between would otherwise leave two sequences moving the same
    // transforms.
    if (sequence) sequence->Kill();
    sequence = tweens.NewSequence();
    if (newAnimations) {
        if (engine::Text* text = amountText.get()) text->gameObject().SetActive(false);
        engine::GameObject* flier = objectToAnimate.get();
        if (!flier) return;
        flier->transform().set_position(from->position());
        // The callback runs later, so it holds a Ref and tests it before use.
        engine::Ref<engine::GameObject> self(&gameObject());
        sequence->Append(tweens.Move(flier->transform(), to->position(), kObjectSeconds)->SetEase(engine::Ease::Linear));
        sequence->AppendCallback([self] {
            if (engine::GameObject* go = self.get()) go->SetActive(false);
        });
        return;
    }
    for (size_t i = 0; i < coins.size(); ++i) {
        engine::Transform* coin = coins[i].get();
        if (!coin) continue;
        const float seconds = kCoinSeconds + kCoinStepSeconds * static_cast<float>(i);
        coin->set_position(from->position());
        // Inserting at 0 starts the coins together; coin 3 lands after 0.5 + 0.3 = 0.8 s.
        sequence->Insert(0, tweens.Move(*coin, to->position(), seconds)->SetEase(engine::Ease::Linear));
        if (shouldScale) {
            coin->set_localScale(startScale);
            sequence->Insert(0, tweens.Scale(*coin, endScale, seconds)->SetEase(engine::Ease::InOutBounce));
        }
    }
}
