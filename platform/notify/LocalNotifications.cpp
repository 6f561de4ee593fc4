/*
 * Simulates permission requests and scheduled notifications in memory, without a timer: an entry
 * turns fired when Schedule, scheduled() or pending() next compares its time with the clock. The
 * process's instance sits in a slot that Configure overwrites, so delayed permission answers first
 * check that their instance still lives. A channel has to be registered before Schedule accepts an
 * entry for it. Record stamps each event with the current ticks and appends it to the journal.
 */
#include "platform/notify/LocalNotifications.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/DateTime.h"
#include "engine/Debug.h"
#include "engine/World.h"

namespace platform {

namespace {

// Built on first use and null until Shared or Configure fills it.
std::unique_ptr<LocalNotifications>& Slot() {
    static std::unique_ptr<LocalNotifications> slot;
    return slot;
}

int64_t NowTicks() {
    return engine::DateTime::UtcNow().Ticks();
}

}  // namespace

const char* NotificationPermissionName(NotificationPermission answer) {
    switch (answer) {
        case NotificationPermission::Granted:
            return "granted";
        case NotificationPermission::Denied:
            return "denied";
        case NotificationPermission::DeniedDontAskAgain:
            return "deniedDontAskAgain";
    }
    // Reached only by a value outside the enum, such as a cast integer; it reads as a plain
    // denial.
    return "denied";
}

// Each member is checked on its own, so a bad one logs a warning and the others still apply.
// Anything but an object gives all defaults without a warning.
LocalNotificationSettings LocalNotificationSettings::FromJson(const nlohmann::json& j) {
    LocalNotificationSettings s;
    if (!j.is_object()) return s;
    if (j.contains("grantedAtStart")) {
        if (j["grantedAtStart"].is_boolean())
            s.grantedAtStart = j["grantedAtStart"].get<bool>();
        else
            engine::Debug::LogWarning("Notification settings: \"grantedAtStart\" is not a flag; default kept");
    }
    if (j.contains("answer")) {
        const std::string a = j["answer"].is_string() ? j["answer"].get<std::string>() : "";
        bool known = false;
        // Comparing with NotificationPermissionName keeps the accepted spellings equal to those
        // written to the journal. A value that is not a string matches none of them and takes the
        // same warning as an unknown word.
        for (auto p : {NotificationPermission::Granted, NotificationPermission::Denied,
                       NotificationPermission::DeniedDontAskAgain})
            if (a == NotificationPermissionName(p)) {
                s.answer = p;
                known = true;
            }
        if (!known) engine::Debug::LogWarning("Notification settings: \"answer\" is not known; default kept");
    }
    if (j.contains("answerLatencySeconds")) {
        if (j["answerLatencySeconds"].is_number())
            s.answerLatencySeconds = j["answerLatencySeconds"].get<double>();
        else
            engine::Debug::LogWarning(
                "Notification settings: \"answerLatencySeconds\" is not a number; default kept");
    }
    return s;
}

LocalNotifications::LocalNotifications(LocalNotificationSettings settings, std::filesystem::path journal)
    : settings_(settings), journal_(std::move(journal)) {}

LocalNotifications& LocalNotifications::Shared() {
    // Without an earlier Configure the first caller gets the default settings and no journal path.
    if (!Slot()) Slot() = std::make_unique<LocalNotifications>();
    return *Slot();
}

void LocalNotifications::Configure(LocalNotificationSettings settings, std::filesystem::path journal) {
    // The assignment destroys the old instance: references obtained from Shared before this
    // dangle, and its alive_ token expires, which silences answers still on their way.
    Slot() = std::make_unique<LocalNotifications>(settings, std::move(journal));
}

// grantedAtStart covers every permission string; otherwise only the names granted by an answer
// count.
bool LocalNotifications::IsPermissionGranted(const std::string& permission) const {
    return settings_.grantedAtStart ||
           std::find(granted_.begin(), granted_.end(), permission) != granted_.end();
}

void LocalNotifications::RequestPermission(const std::string& permission,
                                           std::function<void(NotificationPermission)> done) {
    Record({{"request", permission}});
    // The answer is fixed when the request is made, not when it is delivered.
    const NotificationPermission answer = settings_.answer;
    std::weak_ptr<bool> alive = alive_;
    auto apply = [this, alive, permission, answer, done = std::move(done)] {
        // The instance may have been replaced meanwhile: the answer then goes nowhere.
        if (!alive.lock()) return;
        // The check keeps granted_ free of duplicates when two requests for one permission
        // overlap. The grant is stored before done runs, so the callback already sees
        // IsPermissionGranted return true.
        if (answer == NotificationPermission::Granted && !IsPermissionGranted(permission))
            granted_.push_back(permission);
        Record({{"answer", NotificationPermissionName(answer)}, {"permission", permission}});
        if (done) done(answer);
    };
    // Without a current world apply never runs: done is not called and nothing is granted, though
    // the request line is already in the journal.
    if (engine::World* w = engine::World::current())
        w->PostAfterRealtime(settings_.answerLatencySeconds, std::move(apply));
    else
        engine::Debug::LogError("Notifications: no world to answer in; the permission request is dropped");
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    auto it = std::find_if(channels_.begin(), channels_.end(),
                           [&](const NotificationChannel& c) { return c.id == channel.id; });
    // A known id is overwritten in place, so registering the same channel again keeps its position
    // and adds no second entry.
    if (it != channels_.end())
        *it = channel;
    else
        channels_.push_back(channel);
    Record({{"channel", channel.id}, {"name", channel.name}, {"importance", channel.importance}});
}

int LocalNotifications::Schedule(ScheduledNotification n) {
    // Runs before the new entry is added, so fires already due are journalled ahead of its
    // schedule line. An entry given a past time is still stored unfired and is marked at the next
    // check.
    MarkFired();
    if (std::none_of(channels_.begin(), channels_.end(),
                     [&](const NotificationChannel& c) { return c.id == n.channel; })) {
        engine::Debug::LogError("Notifications: channel \"" + n.channel + "\" is not registered; not scheduled");
        return 0;
    }
    // The number is taken after the channel check, so a refused entry uses none. Ids start at 1,
    // which leaves 0 free to mean failure.
    n.id = nextId_++;
    n.fired = false;
    Record({{"schedule", n.id},
            {"channel", n.channel},
            {"title", n.title},
            {"text", n.text},
            {"fireAt", engine::DateTime(n.fireUtcTicks, engine::DateTimeKind::Utc).ToRoundTripText()}});
    scheduled_.push_back(std::move(n));
    // n has been moved from, so the id is read from the stored entry.
    return scheduled_.back().id;
}

const std::vector<ScheduledNotification>& LocalNotifications::scheduled() {
    MarkFired();
    return scheduled_;
}

// Returns copies, so the caller may schedule more while walking the result; the same walk over
// scheduled() could break when the vector grows.
std::vector<ScheduledNotification> LocalNotifications::pending() {
    MarkFired();
    std::vector<ScheduledNotification> out;
    for (const auto& n : scheduled_)
        if (!n.fired) out.push_back(n);
    return out;
}

void LocalNotifications::MarkFired() {
    const int64_t now = NowTicks();
    // The comparison is strict: an entry for tick 1000 is still pending at 1000 and fires at 1001.
    // The flag gives each entry a single fired line.
    for (auto& n : scheduled_)
        if (!n.fired && n.fireUtcTicks < now) {  // once the clock has passed it
            n.fired = true;
            Record({{"fired", n.id}});
        }
}

void LocalNotifications::Record(nlohmann::ordered_json entry) {
    nlohmann::ordered_json line{{"t", NowTicks()}};
    // Members are copied after "t", so the time leads the line; an entry with its own "t" would
    // overwrite it.
    for (auto& [k, v] : entry.items()) line[k] = v;
    journal_.Append(line);
}

}  // namespace platform
