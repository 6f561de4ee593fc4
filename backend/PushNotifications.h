#pragma once
// Push and local notifications. Only what the launch calls is here yet: one instance for the
// whole process, and the notification-permission request, which asks nothing until notifications
// are built and says so.
#include "engine/Component.h"
#include "engine/Object.h"

class PushNotifications : public engine::Component {
  public:
    static engine::Ref<PushNotifications> instance;
    bool PermisionDealt = false;  // the player answered the permission request

    void Awake() override;
    void notificationPermission();
};
