/*
 * The constructor registers Hide by name, because Play schedules it through Invoke with that same
 * string.
 */
#include "core/InGameAnimationEffects.h"

#include "engine/GameObject.h"

InGameAnimationEffects::InGameAnimationEffects() {
    RegisterMethod("Hide", [this] { Hide(); });
}

void InGameAnimationEffects::Play() {
    gameObject().SetActive(true);
    Invoke("Hide", 2.0f);
}

void InGameAnimationEffects::Hide() {
    gameObject().SetActive(false);
}
