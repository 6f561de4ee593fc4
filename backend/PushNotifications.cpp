#include "backend/PushNotifications.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"

engine::Ref<PushNotifications> PushNotifications::instance;

void PushNotifications::Awake() {
    if (instance && instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void PushNotifications::notificationPermission() {
    static bool said = false;
    if (said) return;
    said = true;
    engine::Debug::LogWarning(
        "PushNotifications.notificationPermission: notifications are not built yet; no permission is asked");
}
