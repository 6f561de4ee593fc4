#pragma once
// Stand-in for the device's local notifications: the runtime permission (asked without blocking,
// answered granted, denied or denied for good, plus an "is granted" check), channels, and a
// pending list. An entry is marked fired once the device clock has passed its fire time; both the
// scheduling and the firing are journalled.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Journal.h"

namespace platform {

enum class PermissionAnswer { Granted, Denied, DeniedDontAskAgain };

struct LocalNotificationSettings {
    bool alreadyGranted = false;  // the player granted it on an earlier run
    PermissionAnswer answer = PermissionAnswer::Granted;
    double latencySeconds = 0.3;
};

struct NotificationChannel {
    std::string id = "channel_id";
    std::string name = "Default Channel";
    int importance = 3;
    std::string description = "Generic notifications";
};

struct ScheduledNotification {
    int id = 0;
    std::string channel = "channel_id";
    std::string title, text;
    std::string smallIcon = "icon_0", largeIcon = "icon_1";
    int64_t fireTimeTicks = 0;  // UTC ticks of the device clock
    bool fired = false;
};

class LocalNotifications {
  public:
    static constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
    static LocalNotifications& Shared();
    static void Configure(LocalNotificationSettings settings);

    bool HasUserAuthorizedPermission(const std::string& permission) const;
    // The answer arrives one latency later; granting is remembered.
    void RequestUserPermission(const std::string& permission, std::function<void(PermissionAnswer)> onAnswer);

    void RegisterChannel(const NotificationChannel& channel);
    const std::vector<NotificationChannel>& channels() const { return state_->channels; }
    // Returns the entry's id; a channel not registered is still kept, with a log line.
    int SendNotification(ScheduledNotification n);
    void CancelAllNotifications();
    // The pending list, brought up to the device clock first.
    const std::vector<ScheduledNotification>& Notifications();

  private:
    LocalNotifications();
    void MarkFired();
    struct State {
        LocalNotificationSettings settings;
        bool granted = false;
        std::vector<NotificationChannel> channels;
        std::vector<ScheduledNotification> list;
        int nextId = 1;
    };
    std::shared_ptr<State> state_;
    Journal journal_;
};

const char* PermissionAnswerName(PermissionAnswer a);

}  // namespace platform
