/*
 * Fetches the cloud-messaging token and registers it with the backend once per process, while
 * tracking whether the notification permission question is settled. Start launches two independent
 * paths: the dependency check leads to the token fetch and the message subscriptions, while
 * RegisterForPush polls until both the token and the backend id exist. The paths meet only in the
 * static messagingToken, so either may finish first. Awake must have claimed the instance before
 * Start does anything.
 */
#include "backend/PushNotifications.h"

#include <memory>
#include <optional>

#include "backend/BackendAuthService.h"
#include "backend/BackendFacilities.h"
#include "core/GameAnalytics.h"
#include "core/Logger.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/backend/BackendClient.h"
#include "platform/services/CloudMessaging.h"
#include "platform/notify/LocalNotifications.h"

engine::Ref<PushNotifications> PushNotifications::instance;

// The first object to wake becomes the instance and survives scene loads; a later copy destroys
// its whole game object and leaves the instance untouched.
void PushNotifications::Awake() {
    if (instance && instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void PushNotifications::Start() {
    // A copy turned away in Awake must not subscribe or register a second time.
    if (instance.get() != this) return;
    GameAnalytics::Initialize();
    // The dependency answer can come after this component is gone, so the callback holds a Ref and
    // checks it before use.
    engine::Ref<PushNotifications> self(this);
    platform::CloudMessaging::Shared().CheckAndFixDependenciesAsync([self](bool available) {
        PushNotifications* push = self.get();
        if (!push) return;
        if (!available) {
            engine::Debug::LogWarning("PushNotifications: cloud messaging is not available");
            // Without messaging there is no token to fetch, so the permission question counts as
            // settled and the callback ends before subscribing.
            push->PermisionDealt = true;
            return;
        }
        messagingAppRef = true;
        push->StartRoutine(push->GetTokenAsync());
        if (platform::LocalNotifications::Shared().IsPermissionGranted(kPermission))
            push->PermisionDealt = true;
        auto& messaging = platform::CloudMessaging::Shared();
        push->tokenSub_ = messaging.TokenReceived.Add(push, [push](const engine::Secret& t) { push->OnTokenReceived(t); });
        push->messageSub_ =
            messaging.MessageReceived.Add(push, [push](const std::string& m) { push->OnMessageReceived(m); });
    });
    // The stored flag limits the launch event to the first start that finds it unset.
    if (engine::PlayerPrefs::GetInt("GameLaunch") != 1) {
        engine::PlayerPrefs::SetInt("GameLaunch", 1);
        Logger::LogDesignEvent("Game Launch");
    }
    RegisterForPush();
}

// The handlers capture a plain pointer to this component, so they have to be removed here. A zero
// token means the subscription was never made.
void PushNotifications::OnDisable() {
    auto& messaging = platform::CloudMessaging::Shared();
    if (tokenSub_) messaging.TokenReceived.Remove(tokenSub_);
    if (messageSub_) messaging.MessageReceived.Remove(messageSub_);
    tokenSub_ = messageSub_ = 0;
}

// Calls itself again every kRetrySeconds until both values are present. With the id known after 3
// seconds and the token after 7, the tries at 0 and 5 seconds wait and the one at 10 sends.
void PushNotifications::RegisterForPush() {
    if (registered || requested_) return;
    if (messagingToken.empty() || BackendAuthService::BackendId.empty()) {
        // Invoke finds the method by name, so the name is registered before the first wait and not
        // again on later rounds.
        if (!HasMethod("RegisterForPush")) RegisterMethod("RegisterForPush", [this] { RegisterForPush(); });
        Invoke("RegisterForPush", static_cast<float>(kRetrySeconds));
        return;
    }
    // Set before sending, so a call made while the answer is pending sends nothing. It stays set
    // after a failure, which leaves registered false.
    requested_ = true;
    engine::Ref<PushNotifications> self(this);
    BackendFacilities::client().AndroidDevicePushNotificationRegistration(
        messagingToken, "Push notifications registered successfully", true,
        [self](const platform::Empty&) {
            if (PushNotifications* push = self.get()) push->registered = true;
            engine::Debug::Log("Push notifications registered");
        },
        [](const platform::BackendError& e) {
            engine::Debug::LogError("Push notification registration failed: " + e.report);
        });
}

// Any answer settles the question, a refusal included; the result itself is not kept.
void PushNotifications::notificationPermission() {
    engine::Ref<PushNotifications> self(this);
    platform::LocalNotifications::Shared().RequestPermission(kPermission, [self](platform::NotificationPermission) {
        if (PushNotifications* push = self.get()) push->PermisionDealt = true;
    });
}

void PushNotifications::OnTokenReceived(const engine::Secret& token) {
    messagingToken = token;
}

void PushNotifications::OnMessageReceived(const std::string&) {}

engine::Routine PushNotifications::GetTokenAsync() {
    // The answer may outlive this routine, so it lands in a shared slot.
    auto answer = std::make_shared<std::optional<engine::Secret>>();
    platform::CloudMessaging::Shared().GetTokenAsync([answer](const engine::Secret& t) { *answer = t; });
    // The local owns the answer; the wait reads it through a plain pointer, since a shared
    // pointer captured in an awaited temporary is released twice by our compiler.
    co_await engine::WaitUntil([a = answer.get()] { return a->has_value(); });
    // The wait ends only once the optional holds a value, which makes the double dereference
    // valid. RegisterForPush picks the token up on its next round.
    messagingToken = **answer;
}

void PushNotifications::InitializeMessaging() {
    StartRoutine(GetTokenAsync());
}
