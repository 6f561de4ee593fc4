/*
 * Simulates notification permission, channels and a notification list, all held in a shared State
 * that Configure replaces as a whole. Permission answers arrive after a delay and hold the State
 * weakly, so an answer meant for a replaced State is dropped. No timer fires entries:
 * Notifications() compares their times with the clock when the list is read.
 */
#include "platform/services/LocalNotifications.h"

#include <algorithm>

#include "engine/AppPaths.h"
#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/Debug.h"
#include "engine/World.h"
#include "platform/identity/ProviderScript.h"

namespace platform {
namespace {

int64_t DeviceNowTicks() {
    // The world's clock takes precedence, so fire times follow it while a world exists; the system
    // time serves otherwise.
    if (engine::World* w = engine::World::current()) return w->clock().UtcTicks();
    return engine::DateTime::UtcNow().Ticks();
}

}  // namespace

const char* PermissionAnswerName(PermissionAnswer a) {
    switch (a) {
        case PermissionAnswer::Granted: return "granted";
        case PermissionAnswer::Denied: return "denied";
        case PermissionAnswer::DeniedDontAskAgain: return "denied and don't ask again";
    }
    return "?";
}

LocalNotifications::LocalNotifications()
    : state_(std::make_shared<State>()),
      journal_(engine::AppPaths::stateDir() / "notifications-journal.jsonl") {}

LocalNotifications& LocalNotifications::Shared() {
    static LocalNotifications n;
    return n;
}

void LocalNotifications::Configure(LocalNotificationSettings settings) {
    LocalNotifications& n = Shared();
    n.state_ = std::make_shared<State>();
    // The grant is copied out of the settings because later answers change it.
    n.state_->granted = settings.alreadyGranted;
    n.state_->settings = settings;
    n.journal_.SetPath(engine::AppPaths::stateDir() / "notifications-journal.jsonl");
}

bool LocalNotifications::HasUserAuthorizedPermission(const std::string& permission) const {
    // One permission is modelled; any other name is refused even after a grant.
    return permission == kPermission && state_->granted;
}

void LocalNotifications::RequestUserPermission(const std::string& permission,
                                               std::function<void(PermissionAnswer)> onAnswer) {
    // An existing grant overrides the configured answer, so asking again cannot report a denial.
    const PermissionAnswer answer = state_->granted ? PermissionAnswer::Granted : state_->settings.answer;
    journal_.Append({{"call", "RequestUserPermission"}, {"permission", permission},
                     {"answer", PermissionAnswerName(answer)}});
    std::weak_ptr<State> weak = state_;
    AnswerLater("Notifications", state_->settings.latencySeconds, [weak, answer, cb = std::move(onAnswer)] {
        auto s = weak.lock();
        if (!s) return;
        // Set before the callback runs, so it already sees the permission. A denial leaves an
        // earlier grant in place.
        if (answer == PermissionAnswer::Granted) s->granted = true;
        if (cb) cb(answer);
    });
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    auto& list = state_->channels;
    // A channel registered again is removed and appended, so it moves to the end of the list and
    // its id stays unique.
    std::erase_if(list, [&](const NotificationChannel& c) { return c.id == channel.id; });
    list.push_back(channel);
    journal_.Append({{"call", "RegisterChannel"}, {"channel", channel.id}, {"name", channel.name},
                     {"importance", channel.importance}});
}

int LocalNotifications::SendNotification(ScheduledNotification n) {
    const bool known = std::any_of(state_->channels.begin(), state_->channels.end(),
                                   [&](const NotificationChannel& c) { return c.id == n.channel; });
    // An unknown channel only draws a warning; the entry is still stored and numbered.
    if (!known) engine::Debug::LogWarning("Notifications: channel \"" + n.channel + "\" is not registered");
    n.id = state_->nextId++;
    n.fired = false;
    journal_.Append({{"call", "SendNotification"}, {"id", n.id}, {"channel", n.channel}, {"title", n.title},
                     {"text", n.text}, {"fireTime", engine::DateTime(n.fireTimeTicks).ToRoundTripText()}});
    state_->list.push_back(std::move(n));
    return state_->list.back().id;
}

void LocalNotifications::CancelAllNotifications() {
    // The count is taken before the list is emptied and includes fired entries. nextId is left
    // alone, so ids are not reused after a cancel.
    journal_.Append({{"call", "CancelAllNotifications"}, {"count", state_->list.size()}});
    state_->list.clear();
}

void LocalNotifications::MarkFired() {
    const int64_t now = DeviceNowTicks();
    for (ScheduledNotification& n : state_->list) {
        // An entry is due at the exact tick: one for 1000 waits at 999 and fires at 1000. The
        // fired flag keeps later reads from journalling it again.
        if (n.fired || n.fireTimeTicks > now) continue;
        n.fired = true;
        journal_.Append({{"event", "fired"}, {"id", n.id}, {"title", n.title}});
    }
}

// The reference points into the current State, so it must not be kept across Configure.
const std::vector<ScheduledNotification>& LocalNotifications::Notifications() {
    MarkFired();
    return state_->list;
}

}  // namespace platform
