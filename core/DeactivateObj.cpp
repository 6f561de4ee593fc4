/*
 * Awake registers the hide method by name so that OnEnable can schedule it through Invoke.
 */
#include "core/DeactivateObj.h"

#include "engine/GameObject.h"

void DeactivateObj::Awake() {
    RegisterMethod("deactivateObj", [this] { deactivateObj(); });
}

void DeactivateObj::OnEnable() {
    Invoke("deactivateObj", lifeTime);
    if (UIParticle* p = vfx.get()) p->Play();
}

void DeactivateObj::deactivateObj() {
    gameObject().SetActive(false);
}
