#pragma once
// Push notifications: the cloud-messaging token registered with the backend for Android push
// messages once the start-up sign-in has a player id, and the runtime notification permission
// that push messages and the local reminders need. One instance for the whole process.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Secret.h"

class PushNotifications : public engine::Component {
  public:
    static constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
    static constexpr double kRetrySeconds = 5.0;
    static engine::Ref<PushNotifications> instance;
    static inline engine::Secret messagingToken;  // never logged
    static inline bool messagingAppRef = false;  // the messaging platform is available
    bool PermisionDealt = false;  // answered, granted before, or no platform to ask
    bool registered = false;      // the backend confirmed the registration

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    void RegisterForPush();
    void notificationPermission();
    void OnTokenReceived(const engine::Secret& token);
    void OnMessageReceived(const std::string& message);
    engine::Routine GetTokenAsync();
    void InitializeMessaging();

  private:
    engine::EventToken tokenSub_ = 0, messageSub_ = 0;
    bool requested_ = false;  // the registration was sent; its answer is final for the process
};
