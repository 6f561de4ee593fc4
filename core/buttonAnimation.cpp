/*
 * Shows the badge unless the stored preference is 1; pressing the button stores 1 and hides it at
 * once.
 */
#include "core/buttonAnimation.h"

#include "engine/store/PlayerPrefs.h"

void buttonAnimation::OnEnable() {
    Badge(engine::PlayerPrefs::GetInt(prefName, 0) != 1);
}

void buttonAnimation::BtnCick() {
    engine::PlayerPrefs::SetInt(prefName, 1);
    Badge(false);
}

void buttonAnimation::Badge(bool on) {
    if (engine::Animator* a = animator.get()) a->SetBool("animate", on);
    if (engine::GameObject* dot = redBtn.get()) dot->SetActive(on);
}
