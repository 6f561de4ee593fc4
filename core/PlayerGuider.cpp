/*
 * Turns towards the target and hides by setting the sprite's alpha rather than deactivating the
 * object, so Update keeps running and can show it again.
 */
#include "core/PlayerGuider.h"

#include "engine/render/SpriteRenderer.h"

void PlayerGuider::Update() {
    engine::Transform* t = target.get();
    if (!t) return;
    transform().LookAt(t->position());
    if (engine::SpriteRenderer* sprite = spriteRenderer.get()) {
        const float distance = (transform().position() - t->position()).magnitude();
        sprite->color.a = distance <= kHideWithin ? 0.0f : 1.0f;
    }
}
