// Push registration and the notification permission on the simulated messaging platform and the
// embedded backend: registered once the token and the sign-in's player id are both there, retried
// every 5 s until then, and the token never written out.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "backend/PushNotifications.h"
#include "core/GameAnalytics.h"
#include "engine/GameObject.h"
#include "platform/services/CloudMessaging.h"
#include "platform/notify/LocalNotifications.h"
#include "tests/backend/BackendFixture.h"

namespace {

// Distinctive enough that finding it in a log or journal can only mean that the token was written
// out.
constexpr const char* kToken = "device-token-7f3a9c";

// A test changes the two settings objects first and then calls Make, which applies them and adds
// the component. The instance and the token are static, so they are cleared both before and after
// each test.
class PushNotificationsTest : public backend_test::BackendTest {
  protected:
    void SetUp() override {
        BackendTest::SetUp();
        GameAnalytics::Reset();
        // Analytics is started afresh so that its journal holds the events of this test alone.
        GameAnalytics::Initialize();
        PushNotifications::instance.reset();
        PushNotifications::messagingToken = engine::Secret();
        messaging.token = engine::Secret(kToken);
        // The waits in the tests are built around these two delays: 0.25 s is enough for the
        // token, while a permission answer needs more than 0.2 s and less than 0.4 s.
        messaging.latencySeconds = 0.2;
        notifications.answerLatencySeconds = 0.3;
    }
    void TearDown() override {
        PushNotifications::instance.reset();
        PushNotifications::messagingToken = engine::Secret();
        GameAnalytics::Reset();
        // Empty settings take back the delays and the token, which would otherwise reach the tests
        // that follow.
        platform::CloudMessaging::Configure({});
        platform::LocalNotifications::Configure({});
        BackendTest::TearDown();
    }
    // The services are configured before the component exists, because it turns to them as it
    // starts.
    PushNotifications* Make() {
        platform::CloudMessaging::Configure(messaging);
        platform::LocalNotifications::Configure(notifications);
        return w().CreateGameObject("PushNotifications")->AddComponent<PushNotifications>();
    }
    // Reads the backend's journal and not the component's own flag, so it shows what really
    // arrived.
    int Registrations() const {
        std::ifstream in(root / "journal.jsonl");
        int n = 0;
        for (std::string line; std::getline(in, line);)
            n += line.find("AndroidDevicePushNotificationRegistration") != std::string::npos;
        return n;
    }
    static int Sent(const std::string& name) {
        int n = 0;
        for (const auto& e : GameAnalytics::journal()) n += e.name == name;
        return n;
    }
    platform::CloudMessagingSettings messaging;
    platform::LocalNotificationSettings notifications;
};

TEST_F(PushNotificationsTest, RegistrationWaitsForThePlayerIdEveryFiveSecondsThenRegistersOnce) {
    PushNotifications* push = Make();
    Seconds(1);
    EXPECT_EQ(PushNotifications::messagingToken.reveal(), kToken);
    // Twelve seconds in all let at least two retries pass without a player id, and none of them
    // may send anything.
    Seconds(11);
    EXPECT_EQ(Registrations(), 0) << "no player id yet";
    EXPECT_FALSE(push->registered);

    BackendAuthService::BackendId = MakeAccount(engine::Secret("push-player")).playerId;
    // Slightly longer than one retry interval, so exactly one retry is sure to fall into it
    // wherever the interval stood when the id arrived.
    Seconds(5.1);
    EXPECT_EQ(Registrations(), 1) << "the next retry sends it";
    EXPECT_TRUE(push->registered);
    // Four more intervals: a retry that did not stop after success would register again here.
    Seconds(20);
    EXPECT_EQ(Registrations(), 1);

    // The token reaches no log line and no journal of this run.
    EXPECT_FALSE(SecretLogged(kToken));
    // Looks through each .jsonl file below the root, subdirectories included, so a journal added
    // later is covered without changing the test.
    for (const auto& f : std::filesystem::recursive_directory_iterator(root)) {
        if (!f.is_regular_file() || f.path().extension() != ".jsonl") continue;
        std::ifstream in(f.path());
        std::stringstream s;
        s << in.rdbuf();
        EXPECT_EQ(s.str().find(kToken), std::string::npos) << f.path();
    }
}

TEST_F(PushNotificationsTest, WithoutMessagingNothingIsSentAndThePermissionIsDealtAtOnce) {
    messaging.available = false;
    // The player id is present from the start, so the missing messaging is the one thing that can
    // hold the registration back.
    BackendAuthService::BackendId = MakeAccount(engine::Secret("push-player")).playerId;
    PushNotifications* push = Make();
    Seconds(0.25);
    EXPECT_TRUE(push->PermisionDealt) << "nothing waits for a permission on a device without messaging";
    // Three retry intervals, to show that later attempts send nothing either.
    Seconds(15);
    EXPECT_TRUE(PushNotifications::messagingToken.empty());
    EXPECT_EQ(Registrations(), 0);
}

TEST_F(PushNotificationsTest, APermissionGrantedBeforeIsDealtBeforeAnyAnswerAndEachAnswerDealsIt) {
    // With the permission already there, it counts as dealt without notificationPermission being
    // called.
    notifications.grantedAtStart = true;
    PushNotifications* push = Make();
    Seconds(0.25);
    EXPECT_TRUE(push->PermisionDealt);

    for (auto answer : {platform::NotificationPermission::Granted, platform::NotificationPermission::Denied,
                        platform::NotificationPermission::DeniedDontAskAgain}) {
        SCOPED_TRACE(platform::NotificationPermissionName(answer));
        // The instance is dropped and the old object destroyed before the next component is made;
        // otherwise the new one would be a second instance and go.
        PushNotifications::instance.reset();
        engine::Destroy(&push->gameObject());
        notifications.grantedAtStart = false;
        notifications.answer = answer;
        push = Make();
        Seconds(0.25);
        // With no permission given beforehand, nothing is dealt until an answer comes, even though
        // the token has had time to arrive.
        EXPECT_FALSE(push->PermisionDealt);
        // The answer takes 0.3 s: after 0.2 s it is still open, after 0.4 s it is there. A refusal
        // deals the permission just as a grant does.
        push->notificationPermission();
        Seconds(0.2);
        EXPECT_FALSE(push->PermisionDealt) << "the answer takes a while";
        Seconds(0.2);
        EXPECT_TRUE(push->PermisionDealt);
    }
}

TEST_F(PushNotificationsTest, GameLaunchIsSentOncePerInstallationAndASecondInstanceGoes) {
    PushNotifications* first = Make();
    Frames(2);
    EXPECT_EQ(Sent("Game Launch"), 1);
    engine::GameObject* second = w().CreateGameObject("PushNotifications2");
    second->AddComponent<PushNotifications>();
    Frames(2);
    EXPECT_EQ(w().FindPath("PushNotifications2"), nullptr) << "a second instance destroys its own object";
    EXPECT_EQ(PushNotifications::instance.get(), first);

    // The next launch of the same installation.
    PushNotifications::instance.reset();
    engine::Destroy(&first->gameObject());
    // Analytics is not reset in between, so the journal still holds the first launch's event; a
    // count of 1 means that this launch added none.
    Make();
    Frames(2);
    EXPECT_EQ(Sent("Game Launch"), 1);
}

}  // namespace
