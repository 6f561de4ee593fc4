/*
 * Hides through a delayed call by name, so the name registered in the constructor must match the
 * one Play invokes.
 */
#include "core/CameraEffect.h"

#include "engine/GameObject.h"

CameraEffect::CameraEffect() {
    RegisterMethod("Hide", [this] { Hide(); });
}

void CameraEffect::Play() {
    gameObject().SetActive(true);
    Invoke("Hide", 2.0f);
}

void CameraEffect::Hide() {
    gameObject().SetActive(false);
}
