/*
 * Retries a missing camera each frame, then turns the active icon towards it.
 */
#include "core/UnFedIconsLookAt.h"

void UnFedIconsLookAt::Update() {
    if (!camera) FindCamera();
    engine::GameObject* cam = camera.get();
    if (cam && gameObject().activeInHierarchy()) transform().LookAt(cam->transform().position());
}
