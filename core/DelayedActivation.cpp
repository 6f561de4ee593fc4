#include "core/DelayedActivation.h"

void DelayedActivation::Awake() {
    RegisterMethod("delayActivate", [this] { delayActivate(); });
}

void DelayedActivation::OnEnable() {
    Invoke("delayActivate", DelayTime);
}

void DelayedActivation::delayActivate() {
    // The call outlives a hide; a hidden object has given up its reveal.
    if (!gameObject().activeInHierarchy()) return;
    if (engine::GameObject* target = objToActivate.get()) target->SetActive(!deactivate);
}
