/*
 * Schedules one local notification, choosing the language from the hub's settings and drawing a
 * title and its message with one shared random index.
 */
#include "core/DailyReminder.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/GameValues.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "platform/notify/LocalNotifications.h"

namespace {
constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
constexpr const char* kChannel = "channel_id";
}  // namespace

bool DailyReminder::Schedule(std::string_view owner, std::int64_t fireUtcTicks) const {
    platform::LocalNotifications& notes = platform::LocalNotifications::Shared();
    if (!notes.IsPermissionGranted(kPermission)) notes.RequestPermission(kPermission);
    // Comes before scheduling because the notification refers to the channel by its id.
    notes.RegisterChannel({kChannel, "Default Channel", "Generic notifications", 3});

    GameManager* hub = GameManager::instance.get();
    // Without a hub or its game values the English texts are used.
    const bool arabic =
        hub && hub->gameValues && hub->gameValues->selectedLanguage == GameValues::Languages::arabic;
    const auto& titles = arabic ? titlesArabic : titlesEnglish;
    const auto& messages = arabic ? messagesArabic : messagesEnglish;
    // The index is drawn from the titles, so there must be at least as many messages: with 3
    // titles and 2 messages, index 2 would read past the end. Extra messages are simply never
    // picked.
    if (titles.empty() || messages.size() < titles.size()) {
        engine::Debug::LogError(fmt::format("{}: the reminder texts are missing; no reminder is scheduled", owner));
        return false;
    }
    const int i = engine::Random::Range(0, static_cast<int>(titles.size()));
    platform::ScheduledNotification note;
    note.channel = kChannel;
    note.title = titles[static_cast<size_t>(i)];
    note.text = messages[static_cast<size_t>(i)];
    note.smallIcon = "icon_0";
    note.largeIcon = "icon_1";
    note.fireUtcTicks = fireUtcTicks;
    notes.Schedule(note);
    return true;
}
