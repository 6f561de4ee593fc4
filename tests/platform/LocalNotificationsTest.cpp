/*
 * Checks the local notification service on simulated time: permission requests, scheduling on a
 * channel, firing once the clock has passed an entry, and the journal of both. A test calls
 * Configure first and takes Shared() afterwards. Seconds() brings permission answers, while the
 * fire times are reached by setting or jumping the clock. The last test reads the same settings
 * from JSON.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/Clock.h"
#include "platform/PlatformSettings.h"
#include "platform/notify/LocalNotifications.h"
#include "tests/platform/PlatformFixture.h"

using namespace platform;

namespace {

class LocalNotificationsTest : public platform_test::PlatformTest {
  protected:
    static constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
    // Sets the clock on the same UTC day as the fire times in these tests, so hours and minutes
    // alone can be compared.
    void At(int h, int m) { w().simulatedClock()->SetUtcTicks(engine::UtcTicksFromCivil(2025, 1, 1, h, m, 0)); }
    // The channel is the id the scheduling test registers; the title is what tells entries apart.
    static ScheduledNotification Note(const std::string& title, int64_t fireAt) {
        ScheduledNotification n;
        n.channel = "channel_id";
        n.title = title;
        n.text = title + " text";
        n.fireUtcTicks = fireAt;
        return n;
    }
};

TEST_F(LocalNotificationsTest, APermissionRequestAnswersLaterAndOnlyAGrantCounts) {
    for (NotificationPermission answer : {NotificationPermission::Granted, NotificationPermission::Denied,
                                          NotificationPermission::DeniedDontAskAgain}) {
        SCOPED_TRACE(NotificationPermissionName(answer));
        LocalNotificationSettings s;
        s.answer = answer;
        s.answerLatencySeconds = 0.2;
        // Configured anew for each answer. Granted comes first, so a grant left over from it would
        // make the Denied pass fail.
        LocalNotifications::Configure(s);
        LocalNotifications& notes = LocalNotifications::Shared();
        std::optional<NotificationPermission> got;
        notes.RequestPermission(kPermission, [&](NotificationPermission a) { got = a; });
        EXPECT_FALSE(got) << "never inside the call";
        // 0.3 seconds is enough to pass the answer latency of 0.2.
        Seconds(0.3);
        ASSERT_TRUE(got);
        EXPECT_EQ(*got, answer);
        EXPECT_EQ(notes.IsPermissionGranted(kPermission), answer == NotificationPermission::Granted);
    }
    LocalNotificationSettings before;
    // Permission held from the start needs no request.
    before.grantedAtStart = true;
    LocalNotifications::Configure(before);
    EXPECT_TRUE(LocalNotifications::Shared().IsPermissionGranted(kPermission));
}

TEST_F(LocalNotificationsTest, ScheduledEntriesStayPendingUntilTheClockPassesThemAndAreJournalled) {
    const auto journal = root / "state" / "notifications-journal.jsonl";
    LocalNotifications::Configure({}, journal);
    LocalNotifications& notes = LocalNotifications::Shared();
    At(10, 0);
    // An id of 0 means refused, and a refused entry is not kept either. Real ids are above 0.
    EXPECT_EQ(notes.Schedule(Note("early", engine::UtcTicksFromCivil(2025, 1, 1, 11, 0, 0))), 0)
        << "no channel registered yet";
    EXPECT_TRUE(notes.scheduled().empty());

    notes.RegisterChannel({"channel_id", "Default Channel", "Generic notifications", 3});
    const int first = notes.Schedule(Note("first", engine::UtcTicksFromCivil(2025, 1, 1, 11, 0, 0)));
    const int second = notes.Schedule(Note("second", engine::UtcTicksFromCivil(2025, 1, 1, 22, 0, 0)));
    EXPECT_GT(first, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(notes.pending().size(), 2u);

    // At exactly 11:00 the first entry is still pending; it fires only when the clock is later
    // than its time, which the jump below brings about. The second waits for 22:00.
    At(11, 0);
    EXPECT_EQ(notes.pending().size(), 2u) << "due, not yet passed";
    w().simulatedClock()->Jump(1);
    auto pending = notes.pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].title, "second");
    // A fired entry leaves pending() but stays in scheduled(), marked as fired.
    EXPECT_TRUE(notes.scheduled()[0].fired);

    const std::string text = platform_test::ReadAll(journal);
    // Scheduling and firing are separate journal records, so the second entry has the one and not
    // yet the other.
    EXPECT_NE(text.find("\"schedule\":" + std::to_string(second)), std::string::npos);
    EXPECT_NE(text.find("\"fired\":" + std::to_string(first)), std::string::npos);
    EXPECT_EQ(text.find("\"fired\":" + std::to_string(second)), std::string::npos);
}

TEST_F(LocalNotificationsTest, SettingsComeFromThePlatformFile) {
    const auto s = PlatformSettings::FromJson(nlohmann::json::parse(
        R"({"notifications": {"grantedAtStart": true, "answer": "deniedDontAskAgain", "answerLatencySeconds": 2}})"));
    EXPECT_TRUE(s.notifications.grantedAtStart);
    EXPECT_EQ(s.notifications.answer, NotificationPermission::DeniedDontAskAgain);
    EXPECT_DOUBLE_EQ(s.notifications.answerLatencySeconds, 2);
    // An unknown word falls back to Granted and leaves a log line, rather than failing the load.
    const auto bad = LocalNotificationSettings::FromJson(nlohmann::json::parse(R"({"answer": "maybe"})"));
    EXPECT_EQ(bad.answer, NotificationPermission::Granted);
    EXPECT_TRUE(Logged("\"answer\" is not known"));
}

}  // namespace
