/*
 * Runs the timed commercial break on a simulated ad network, from its JSON settings to the coins
 * paid at the end. A test puts its settings in breakData before BuildFarm, then arms the clock
 * with AdDuration and Init(). The stopwatch starts 5 s later, and once the interval has passed the
 * break waits for showAd unless it is time-based. A request, a two-second countdown and the
 * advertisement follow, after which the interval starts again. Checks count entries in the
 * network's event record and read the clock's state, while the last test checks the shipped
 * settings without a world.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/SourceDir.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/backend/AdsWorld.h"

using ads_test::AdsWorld;
using namespace Assets::Brimvale::Scripts::UI;
using platform::AdKind;

namespace {

// The entry with the empty CountryCode is a trap: if an unknown country matched it, the durations
// would come out as 1 and 2 instead of the general 10 and 20. The "pk" entry is in lower case so
// that "PK" tests matching without regard to case.
const char* kData = R"({"AdDurationFirstTime": 10, "AdDurationSecondTime": 20, "timeBasedAd": false,
  "countryBasedTime": [
    {"CountryCode": "", "AdDurationByCountryFirstTime": 1, "AdDurationByCountrySecondTime": 2, "timeBasedAd": true},
    {"CountryCode": "pk", "AdDurationByCountryFirstTime": 30, "AdDurationByCountrySecondTime": 40, "timeBasedAd": true}]})";

class CommercialBreakTest : public AdsWorld {
  protected:
    CommercialBreakWindow* Countdown() { return ui->GetWindow<CommercialBreakWindow>(); }
    LevelUpWindow* LevelUp() { return ui->GetWindow<LevelUpWindow>(); }
    // Farm built with the test data, the break armed with the first interval (10 s) and due.
    void Due() {
        // Has to be set before BuildFarm, which loads it into the clock.
        breakData = kData;
        BuildFarm();
        clock->AdDuration = clock->AdDurationFirstTime;
        clock->Init();
        // Just past the 5 s start delay, leaving about 0.1 s on the stopwatch. The 10 s below
        // bring it to about 10.1, beyond the interval of 10.
        Seconds(5.1);
        ASSERT_TRUE(clock->m_StopWatch.IsRunning());
        Seconds(10);
        ASSERT_TRUE(clock->canShowCommercial);
    }
};

TEST_F(CommercialBreakTest, CountryOverridesMatchIgnoringCaseAndNeverOnAnEmptyCode) {
    struct Case {
        const char* country;
        float first, second;
        bool timeBased;
    };
    breakData = kData;
    BuildFarm();
    for (Case c : {Case{"PK", 30, 40, true}, Case{"pk", 30, 40, true}, Case{"US", 10, 20, false},
                   Case{"", 10, 20, false}, Case{"Unknown", 10, 20, false}}) {
        SCOPED_TRACE(c.country);
        initLoginBackend::countryCode = c.country;
        // Applied to the same clock for each case, so "US" after "pk" also shows that 30, 40 and
        // true are replaced by the general values and don't linger.
        clock->AssignData();
        EXPECT_EQ(clock->AdDurationFirstTime, c.first);
        EXPECT_EQ(clock->AdDurationSecondTime, c.second);
        EXPECT_EQ(clock->isTimeBasedAd, c.timeBased);
    }
    auto plain = CommercialAd::ParseDetails(R"({"AdDurationFirstTime": 7, "AdDurationSecondTime": 8})");
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->countryBasedTime.empty()) << "no list, no overrides";
}

TEST_F(CommercialBreakTest, MissingOrUnreadableDataLogsAndNeverArmsTheBreak) {
    // In turn: no text, text that isn't JSON, a string where a number belongs, and a number where
    // the list belongs.
    for (const char* text :
         {"", "not json", R"({"AdDurationFirstTime": "soon"})", R"({"countryBasedTime": 3})"}) {
        SCOPED_TRACE(text);
        // Rebuilds the fixture for each text. The calls stay paired, because the framework has
        // already run the first SetUp and will run the last TearDown.
        TearDown();
        SetUp();
        breakData = text;
        BuildFarm();
        EXPECT_TRUE(Logged("the break stays off"));
        // With an interval of 0 and an action already signalled, an armed clock would be due at
        // once, so zero requests means that it was never armed.
        clock->AdDuration = 0;
        clock->Init();
        clock->showAd = true;
        Seconds(8);
        // Resuming is another way to start the stopwatch, and it must be refused too.
        clock->ResumeStopWatch();
        Seconds(2);
        EXPECT_FALSE(clock->armed());
        EXPECT_FALSE(clock->m_StopWatch.IsRunning());
        EXPECT_EQ(Count("Admob:irAd:Request"), 0);
    }
}

TEST_F(CommercialBreakTest, ADueBreakWaitsForAnActionAndAFreeHudThenCountsDownAndPaysAHundredCoins) {
    Due();
    Seconds(3);
    EXPECT_EQ(Count("Admob:irAd:Request"), 0) << "not time-based: waits for a qualifying action";

    LevelUp()->Show();
    // The action is signalled while the window is open and must be remembered: the request comes
    // one frame after the window closes, with no second action.
    clock->showAd = true;
    Seconds(2);
    EXPECT_EQ(Count("Admob:irAd:Request"), 0) << "the wait holds while the level-up window is open";
    LevelUp()->gameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(Count("Admob:irAd:Request"), 1);
    ASSERT_TRUE(StepUntil([this] { return Active(Countdown()); }));
    EXPECT_EQ(Countdown()->timerText->text, "5s");
    EXPECT_EQ(Countdown()->fillBar->fillAmount(), 0);

    std::vector<std::string> labels = {"5s"};
    // Records a label only when it changes, so the comparison below would reveal a skipped,
    // repeated or misordered one.
    auto step = [&] {
        Frames(1);
        if (labels.back() != Countdown()->timerText->text) labels.push_back(Countdown()->timerText->text);
    };
    for (int i = 0; i < 30; ++i) step();
    const std::string label = Countdown()->timerText->text;
    const float fill = Countdown()->fillBar->fillAmount();
    // 30 frames are half a second, a quarter of the two-second countdown, so the bar should stand
    // near 0.25.
    EXPECT_NEAR(fill, 30 * (2.0 / 60) * 0.25, 0.02);
    LevelUp()->Show();
    Seconds(1);
    EXPECT_EQ(Countdown()->timerText->text, label) << "the countdown holds too";
    EXPECT_EQ(Countdown()->fillBar->fillAmount(), fill);
    LevelUp()->gameObject().SetActive(false);

    // Starts at 30 for the frames already stepped. The second spent behind the level-up window
    // isn't counted, since the countdown stood still. The limit of 400 ends the loop if the
    // advertisement never shows.
    int frames = 30;
    while (Count("Admob:irAd:ShowCall") == 0 && frames < 400) {
        step();
        ++frames;
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"5s", "4s", "3s", "2s", "1s"}));
    EXPECT_NEAR(frames, 120, 2) << "2 s of HUD time at 60 frames a second";

    // Read after the show call but before the display, so the 100 coins must arrive between those
    // two points.
    const int coins = save->coin();
    ASSERT_TRUE(StepUntil([this] { return Count("Admob:irAd:Displayed") == 1; }));
    EXPECT_EQ(save->coin(), coins + 100);
    EXPECT_FALSE(Active(Countdown()));
    // The close restarts the interval 5 s later.
    Frames(2);
    // Still short of the 5 s delay; the extra second below takes it past.
    Seconds(4.5);
    EXPECT_FALSE(clock->m_StopWatch.IsRunning());
    Seconds(1);
    EXPECT_TRUE(clock->m_StopWatch.IsRunning());
}

TEST_F(CommercialBreakTest, TheClockPausesInTheBackgroundAndResumesAfterTheTutorialOnly) {
    breakData = kData;
    BuildFarm();
    // Long enough that no break comes due during the pauses.
    clock->AdDuration = 100;
    clock->Init();
    Seconds(5.1);
    ASSERT_TRUE(clock->m_StopWatch.IsRunning());
    // The first round leaves the stopwatch stopped, as the tutorial isn't complete. In the second
    // it can therefore be running at the end only if returning to the foreground restarted it.
    for (int completed : {0, 1}) {
        SCOPED_TRACE(completed);
        if (completed) save->set_tutorialCompleted(1);
        w().SendApplicationPause(true);
        Frames(1);
        EXPECT_FALSE(clock->m_StopWatch.IsRunning());
        const double held = clock->m_StopWatch.ElapsedSeconds();
        Seconds(3);
        EXPECT_EQ(clock->m_StopWatch.ElapsedSeconds(), held);
        w().SendApplicationPause(false);
        Frames(1);
        EXPECT_EQ(clock->m_StopWatch.IsRunning(), completed == 1);
    }
}

TEST_F(CommercialBreakTest, ATimeBasedBreakStartsAsSoonAsItIsDue) {
    // Set before the farm is built, so the override that makes breaks time-based is picked up when
    // the settings load.
    initLoginBackend::countryCode = "PK";
    breakData = kData;
    BuildFarm();
    ASSERT_TRUE(clock->isTimeBasedAd);
    clock->AdDuration = 3;
    clock->Init();
    // 5 s of start delay plus the 3 s interval make 8, and the request follows without showAd
    // being set.
    Seconds(8.2);
    EXPECT_EQ(Count("Admob:irAd:Request"), 1);
}

TEST_F(CommercialBreakTest, ARewardedAdvertisementClosedDuringTheCountdownClosesItAndRestartsTheInterval) {
    // The advertisement closes halfway through the one-second wait below.
    net.kind(AdKind::Rewarded).secondsOnScreen = 0.5;
    Due();
    clock->showAd = true;
    ASSERT_TRUE(StepUntil([this] { return Active(Countdown()); }));
    ads->ShowRewarded([] {});
    Seconds(1);
    EXPECT_FALSE(Active(Countdown()));
    EXPECT_TRUE(clock->m_StopWatch.IsRunning());
    // A stopwatch merely left running from Due() would read more than 10 s, so a value under 1
    // shows that it was restarted.
    EXPECT_LT(clock->m_StopWatch.ElapsedSeconds(), 1.0);
    EXPECT_FALSE(clock->canShowCommercial);
    // Longer than the whole countdown, so one still running unseen would have shown its
    // advertisement by now.
    Seconds(3);
    EXPECT_EQ(Count("Admob:irAd:ShowCall"), 0) << "the stopped countdown never shows the break";
}

TEST_F(CommercialBreakTest, ARewardedAdvertisementClosedBeforeTheBreakIsArmedDoesNotStartTheClock) {
    breakData = kData;
    BuildFarm();
    ASSERT_TRUE(StepUntil([this] { return Rewarded().adStatus(); }));
    ads->ShowRewarded([] {});
    // Init() was never called here. The 7 s outlast the 5 s start delay, and the 10 s after them
    // would complete a first interval had the clock started.
    Seconds(7);
    EXPECT_FALSE(clock->m_StopWatch.IsRunning());
    Seconds(10);
    EXPECT_EQ(Count("Admob:irAd:Request"), 0);
}

}  // namespace

namespace {

// The shipped break data: playable intervals, breaks on qualifying actions, one country override.
TEST(CommercialBreakData, ShippedSetIsPlayable) {
    const std::filesystem::path src = testsupport::SourceDir();
    std::ifstream in(src / "data" / "titledata" / "IntersetialAdDataAndroidV1.json");
    std::stringstream text;
    text << in.rdbuf();
    auto d = CommercialAd::ParseDetails(text.str());
    // A file that can't be opened leaves the text empty, so it is caught here too.
    ASSERT_TRUE(d);
    // Both intervals must lie between 3 and 10 minutes.
    for (float seconds : {d->AdDurationFirstTime, d->AdDurationSecondTime}) {
        EXPECT_GE(seconds, 180);
        EXPECT_LE(seconds, 600);
    }
    EXPECT_FALSE(d->timeBasedAd);
    // Fatal on a mismatch, because the next line indexes the first entry.
    ASSERT_EQ(d->countryBasedTime.size(), 1u);
    const auto& o = d->countryBasedTime[0];
    EXPECT_FALSE(o.CountryCode.empty());
    // The override is held to the same range, so a country can't get breaks closer together than
    // the general limit allows.
    for (float seconds : {o.AdDurationByCountryFirstTime, o.AdDurationByCountrySecondTime}) {
        EXPECT_GE(seconds, 180);
        EXPECT_LE(seconds, 600);
    }
}

}  // namespace
