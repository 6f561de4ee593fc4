#pragma once
// Stand-in for the device's local notifications: the runtime permission with its request, the
// notification channels and the list of scheduled notifications with their fire times. Entries are
// marked fired once the device clock has passed their fire time (checked whenever the list is read or
// added to). The request's answer arrives through the engine's dispatcher, never inside the call.
// Requests, answers, schedules and fires are lines of a journal (the launch keeps it as
// "notifications-journal.jsonl" in the state folder; none by default).
//
// One instance for the process (Shared); main thread only.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/Journal.h"

namespace platform {

enum class NotificationPermission { Granted = 0, Denied = 1, DeniedDontAskAgain = 2 };
const char* NotificationPermissionName(NotificationPermission answer);

struct LocalNotificationSettings {
    bool grantedAtStart = false;  // the permission was given before this run
    NotificationPermission answer = NotificationPermission::Granted;  // what a request answers
    double answerLatencySeconds = 0.1;

    // {"grantedAtStart": false, "answer": "granted"|"denied"|"deniedDontAskAgain",
    //  "answerLatencySeconds": 0.1}; missing or mistyped members keep their defaults.
    static LocalNotificationSettings FromJson(const nlohmann::json& j);
};

struct NotificationChannel {
    std::string id, name, description;
    int importance = 3;  // default importance
};

struct ScheduledNotification {
    int id = 0;  // given by Schedule
    std::string channel, title, text, smallIcon, largeIcon;
    int64_t fireUtcTicks = 0;
    bool fired = false;
};

class LocalNotifications {
  public:
    explicit LocalNotifications(LocalNotificationSettings settings = {}, std::filesystem::path journal = {});
    static LocalNotifications& Shared();
    // Replaces the process's instance (its channels, list and permission start again); an empty
    // journal path journals nothing.
    static void Configure(LocalNotificationSettings settings, std::filesystem::path journal = {});

    bool IsPermissionGranted(const std::string& permission) const;
    // Asks the player; done (optional) gets the answer a moment later.
    void RequestPermission(const std::string& permission,
                           std::function<void(NotificationPermission)> done = nullptr);

    void RegisterChannel(const NotificationChannel& channel);
    const std::vector<NotificationChannel>& channels() const { return channels_; }

    // Schedules on a registered channel; the id of the entry, or 0 (with a log line) when the
    // channel is unknown.
    int Schedule(ScheduledNotification notification);
    // Every scheduled entry, fired ones included, in scheduling order.
    const std::vector<ScheduledNotification>& scheduled();
    // The entries not fired yet.
    std::vector<ScheduledNotification> pending();

    Journal& journal() { return journal_; }

  private:
    void MarkFired();
    void Record(nlohmann::ordered_json entry);

    LocalNotificationSettings settings_;
    Journal journal_;
    std::vector<std::string> granted_;
    std::vector<NotificationChannel> channels_;
    std::vector<ScheduledNotification> scheduled_;
    int nextId_ = 1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
