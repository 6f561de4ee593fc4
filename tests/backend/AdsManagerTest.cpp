/*
 * Plays the rewarded advertisement flow, the single-manager rule and the consent start-up on a
 * simulated network, judging the result by analytics event counts and simulated time. A test
 * changes `net` first; BuildFarm then hands it to the network, so a later change goes through
 * Net().settings(). Tests with several cases call TearDown and SetUp themselves, which gives each
 * case a new world and an empty event journal. Fixture members such as `runs` and `net` are not
 * reset by that, so a case sets again what it relies on.
 */
#include <gtest/gtest.h>

#include "tests/backend/AdsWorld.h"

using ads_test::AdsWorld;
using namespace Assets::Brimvale::Scripts::UI;
using platform::AdFill;
using platform::AdKind;
using platform::AdOutcome;
using platform::ConsentStatus;

namespace {

class AdsManagerTest : public AdsWorld {
  protected:
    // Counts across the cases of a loop, because SetUp does not reset it; the looping test that
    // uses it expects 0 throughout.
    int runs = 0;
    std::function<void()> Counter() {
        return [this] { ++runs; };
    }
    // Farm built and the first rewarded advertisement loaded.
    void Ready() {
        BuildFarm();
        // With the fixture's latencies this takes about 0.1 s to initialise and 0.5 s to load,
        // well inside StepUntil's 30 s limit.
        ASSERT_TRUE(StepUntil([this] { return Rewarded().adStatus(); }));
    }
};

TEST_F(AdsManagerTest, RewardRunsTheActionOnceOneFrameLaterAndTheNextCallWaitsTwoSecondsAfterTheClose) {
    Ready();
    ads->ShowRewarded(Counter());
    // Stops in the very frame of the event, so the check below can tell "same frame" from "one
    // frame later".
    ASSERT_TRUE(StepUntil([this] { return Count("Admob:rAd:Displayed") == 1; }));
    EXPECT_EQ(runs, 0) << "not in the frame of the reward";
    Frames(1);
    EXPECT_EQ(runs, 1);
    // Request 1 came from Ready; request 2 can only follow the close, which is five seconds after
    // the show.
    ASSERT_TRUE(StepUntil([this] { return Net().showCount() == 1 && Count("Admob:rAd:Request") == 2; }))
        << "closing reloads";
    const double closed = w().unscaledTime();
    ASSERT_TRUE(StepUntil([this] { return Rewarded().adStatus(); }));

    // The reload has used about 0.5 s since the close, so this waits the remaining 1.4 s or so and
    // the call lands at 1.9 s, just inside the two-second pause.
    Seconds(1.9 - (w().unscaledTime() - closed));
    int later = 0;
    ads->ShowRewarded([&later] { ++later; });
    // Longer than the five seconds on screen, so an action that was merely postponed would show
    // up. The early call is dropped without a trace: no show, no NotLoaded event and no popup.
    Seconds(8);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(Net().showCount(), 1) << "nothing shown within 2 s of the close";
    EXPECT_EQ(Count("Admob:rAd:NotLoaded"), 0);
    EXPECT_FALSE(Active(ui->GetWindow<LoadAdWindow>()));
    EXPECT_EQ(runs, 1);

    // The advertisement loaded before the refused call is still there, so this one shows without
    // another load.
    ads->ShowRewarded(Counter());
    Seconds(6);
    EXPECT_EQ(runs, 2) << "after 2 s the next advertisement shows";
}

TEST_F(AdsManagerTest, CloseBeforeTheRewardOrAFailedShowRunsNothingAndReloads) {
    for (AdOutcome outcome : {AdOutcome::EarlyClose, AdOutcome::FailToOpen}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        // The framework has already run SetUp once, so the loop closes that world before it builds
        // its own.
        TearDown();
        SetUp();
        net.kind(AdKind::Rewarded).outcome = outcome;
        Ready();
        ads->ShowRewarded(Counter());
        // The second request is the reload that follows the early close or the failed show.
        ASSERT_TRUE(StepUntil([this] { return Count("Admob:rAd:Request") == 2; })) << "reloaded";
        Seconds(3);
        EXPECT_EQ(runs, 0);

        // The next advertisement rewards: only its own action runs, never the dropped one.
        Net().settings().kind(AdKind::Rewarded).outcome = AdOutcome::Reward;
        Rewarded().LoadAd();
        ASSERT_TRUE(StepUntil([this] { return Rewarded().adStatus(); }));
        int second = 0;
        ads->ShowRewarded([&second] { ++second; });
        // Outlasts the five seconds on screen, so both the reward and the close are over before
        // the counts are read.
        Seconds(6);
        EXPECT_EQ(second, 1);
        EXPECT_EQ(runs, 0);
    }
}

TEST_F(AdsManagerTest, NothingLoadedRetriesTheFirstFailureOnlyAndShowsTheUnavailablePopupOverTheHud) {
    net.kind(AdKind::Rewarded).fill = AdFill::NoFill;
    BuildFarm();
    Seconds(5);
    // The first request fails and is repeated at once; the second failure is not repeated, so five
    // seconds later the count is still 2.
    EXPECT_EQ(Count("Admob:rAd:Request"), 2) << "one immediate retry after the first failure only";

    // The event and the popup are checked with no frame stepped, so both must come from inside
    // this call.
    ads->ShowRewarded(Counter());
    EXPECT_EQ(Count("Admob:rAd:NotLoaded"), 1);
    EXPECT_TRUE(Active(ui->GetWindow<LoadAdWindow>()));
    EXPECT_TRUE(Active(ui->GetWindow<GameWindow>())) << "the open window stays open";
    EXPECT_TRUE(ui->CheckScreenActiveState<GameWindow>());
    Seconds(5);
    // Request 3 comes from the refused show, and its failure brings no further retry.
    EXPECT_EQ(Count("Admob:rAd:Request"), 3) << "the show asks for a reload";
    EXPECT_EQ(runs, 0);
}

TEST_F(AdsManagerTest, ForegroundAfterTheTutorialReloadsAnAdvertisementOlderThanTwentyMinutes) {
    struct Case {
        double minutes;
        int requests;
    };
    // The limit lies between the cases: 19 minutes keeps the loaded advertisement (one request),
    // 21 minutes replaces it (two).
    for (Case c : {Case{19, 1}, Case{21, 2}}) {
        SCOPED_TRACE(c.minutes);
        TearDown();
        SetUp();
        Ready();
        save->set_tutorialCompleted(1);
        // Ages the advertisement by 19 * 60 = 1140 s or 21 * 60 = 1260 s, either side of 1200 s.
        // The jump comes before the pause, so the age is already reached when the game returns to
        // the foreground.
        w().simulatedClock()->Jump(c.minutes * 60);
        w().SendApplicationPause(true);
        Frames(1);
        w().SendApplicationPause(false);
        Frames(2);
        EXPECT_EQ(Count("Admob:rAd:Request"), c.requests);
    }
}

TEST_F(AdsManagerTest, ASecondManagerDestroysItself) {
    Ready();
    // Held as a Ref so that it can still be tested after the object is destroyed, when it turns
    // false.
    engine::Ref<engine::GameObject> second = w().CreateGameObject("AdsManager2");
    second->AddComponent<AdsManager>();
    Frames(2);
    EXPECT_FALSE(second) << "destroyed";
    EXPECT_EQ(AdsManager::instance.get(), ads);
    EXPECT_EQ(Count("Admob:rAd:Request"), 1) << "the duplicate loads nothing";
}

TEST_F(AdsManagerTest, ConsentStatusGivesTheNetworksTheLowestBit) {
    struct Case {
        ConsentStatus status;
        const char* net1DoNotSell;
        const char* net4DoNotSell;
        const char* net6Code;
    };
    // Required and Unknown give "true" and code "2"; Obtained and NotRequired give "false" and
    // code "1".
    for (Case c : {Case{ConsentStatus::Required, "true", "true", "2"},
                   Case{ConsentStatus::Obtained, "false", "false", "1"},
                   Case{ConsentStatus::NotRequired, "false", "false", "1"},
                   Case{ConsentStatus::Unknown, "true", "true", "2"}}) {
        SCOPED_TRACE(static_cast<int>(c.status));
        TearDown();
        SetUp();
        net.consentStatus = c.status;
        // Lets advertisements start under every status, since Ready fails unless one loads.
        net.canRequestAds = true;
        Ready();
        const auto& consent = Net().networkConsent();
        // The key spelling differs by network: hyphens for network 1, underscores for network 4. A
        // wrong spelling makes at() throw.
        EXPECT_EQ(consent.at(1).at("do-not-sell"), c.net1DoNotSell);
        EXPECT_EQ(consent.at(4).at("do_not_sell"), c.net4DoNotSell);
        EXPECT_EQ(consent.at(6).at("consent-code"), c.net6Code);
        EXPECT_TRUE(Logged(std::string("Consent Status: ") + platform::ConsentStatusName(c.status)));
    }
}

TEST_F(AdsManagerTest, ConsentFormDismissalStartsAdvertisementsUnlessRequestsStayForbidden) {
    struct Case {
        const char* formError;
        bool allowedAfter;
        bool initialised;
    };
    // The permission after the form decides, not the form's success: the second case starts
    // advertisements despite a form error, the third does not although the form gave none.
    for (Case c : {Case{"", true, true}, Case{"form failed", false, true}, Case{"", false, false}}) {
        SCOPED_TRACE(c.formError);
        TearDown();
        SetUp();
        net.consentStatus = ConsentStatus::Required;
        net.canRequestAds = false;
        net.consentFormError = c.formError;
        net.canRequestAdsAfterForm = c.allowedAfter;
        // Ready would not do here, because the third case never loads an advertisement.
        BuildFarm();
        Seconds(2);
        // The flag is an optional that SetUp empties, so "never set" counts as not initialised.
        EXPECT_EQ(AdsManager::_isInitialized.value_or(false), c.initialised);
        EXPECT_EQ(Count("Admob:rAd:Request"), c.initialised ? 1 : 0);
    }
}

}  // namespace
