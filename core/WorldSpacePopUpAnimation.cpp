#include "core/WorldSpacePopUpAnimation.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

void WorldSpacePopUpAnimation::OnEnable() {
    engine::Transform* panel = popUp.get();
    if (!panel) return;
    auto& tweens = engine::Tweens::Get();
    tweens.Kill(panel);
    panel->set_localScale(engine::Vector3::zero());
    auto seq = tweens.NewSequence();
    seq->Append(tweens.Scale(*panel, 1.2f, kStepSeconds)->SetEase(engine::Ease::OutQuad));
    seq->Append(tweens.Scale(*panel, 1.0f, kStepSeconds)->SetEase(engine::Ease::OutQuad));
    seq->SetTarget(panel);
}

void WorldSpacePopUpAnimation::Close() {
    engine::Transform* panel = popUp.get();
    if (!panel) return;
    auto& tweens = engine::Tweens::Get();
    tweens.Kill(panel);
    panel->set_localScale(engine::Vector3::one());
    engine::Ref<engine::GameObject> self(&gameObject());
    tweens.Scale(*panel, 0.0f, kStepSeconds)->SetEase(engine::Ease::InQuad)->OnComplete([self] {
        if (engine::GameObject* go = self.get()) go->SetActive(false);
    });
    if (engine::Transform* second = secondPopUp.get()) {
        second->set_localScale(engine::Vector3::zero());
        tweens.Scale(*second, 1.0f, kStepSeconds);
    }
}
