/*
 * Plays the popup's scale animations: OnEnable pops the main panel in while shrinking the optional
 * second one, and Close does the reverse, then deactivates the object. Both set the starting scale
 * themselves, so the result does not depend on where an earlier animation stopped.
 */
#include "core/WorldSpacePopUpAnimation.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

void WorldSpacePopUpAnimation::Awake() {
    if (transform().childCount() > 0) m_Popup = transform().GetChild(0);
}

void WorldSpacePopUpAnimation::OnEnable() {
    auto& tweens = engine::Tweens::Get();
    if (engine::Transform* panel = m_Popup.get()) {
        tweens.Kill(panel);  // a pop-in always replays from nothing
        panel->set_localScale(engine::Vector3::zero());
        // The two steps last 0.6 s together at the default duration, twice as long as the second
        // panel's shrink.
        auto seq = tweens.NewSequence();
        seq->Append(tweens.Scale(*panel, 1.2f, m_AnimateDuration)->SetEase(engine::Ease::OutQuad));
        seq->Append(tweens.Scale(*panel, 1.0f, m_AnimateDuration)->SetEase(engine::Ease::OutQuad));
        // Ties the sequence to the panel, so that the Kill at the next showing finds it.
        seq->SetTarget(panel);
    }
    if (engine::Transform* second = m_Popup2.get()) {
        tweens.Kill(second);
        second->set_localScale(engine::Vector3::one());
        tweens.Scale(*second, 0.0f, m_AnimateDuration)->SetEase(engine::Ease::InQuad);
    }
}

void WorldSpacePopUpAnimation::Close() {
    engine::Transform* panel = m_Popup.get();
    if (!panel) return;
    auto& tweens = engine::Tweens::Get();
    tweens.Kill(this);
    panel->set_localScale(engine::Vector3::one());
    // Guards against the object being destroyed during the shrink; it is deactivated only once the
    // panel has reached 0.
    engine::Ref<engine::GameObject> self(&gameObject());
    tweens.Scale(*panel, 0.0f, m_AnimateDuration)->SetEase(engine::Ease::InQuad)->OnComplete([self] {
        if (engine::GameObject* go = self.get()) go->SetActive(false);
    });
    if (engine::Transform* second = m_Popup2.get()) {
        second->set_localScale(engine::Vector3::zero());
        tweens.Scale(*second, 1.0f, m_AnimateDuration)->SetEase(engine::Ease::OutQuad);
    }
}
