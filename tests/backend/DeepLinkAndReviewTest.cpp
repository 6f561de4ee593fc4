// Links accepted by the deep-link manager, the review flow's two steps, the tracking placeholder
// and the remote configuration handler, each on its simulated platform service.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "backend/AddTestUser.h"
#include "backend/BackendFacilities.h"
#include "platform/identity/SocialSdk.h"
#include "backend/AnalyticsIntializer.h"
#include "backend/AttributionManager.h"
#include "backend/DeepLinkManager.h"
#include "backend/IOSAppTracking.h"
#include "backend/InGameReview.h"
#include "backend/PlayerAnalyticsStats.h"
#include "backend/RemoteConfigHandler.h"
#include "core/GameAnalytics.h"
#include "core/LaunchSettings.h"
#include "engine/AppPaths.h"
#include "engine/GameObject.h"
#include "platform/services/DeepLinks.h"
#include "platform/services/ReviewService.h"
#include "tests/support/TestWorld.h"

namespace {

// Each test gets its own temporary data directory and a counter on the deep-link event. The launch
// link, review settings, analytics state and remote value are static and outlive a test, so
// TearDown puts them back, and SetUp also clears the launch link and analytics in case an earlier
// test left something behind.
class DeepLinkAndReviewTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        char tmpl[] = "/tmp/brimvale-links-XXXXXX";
        // mkdtemp writes the chosen name over the X characters, so the template has to be a
        // writable array and root may be filled in only afterwards.
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
        // The paths are set before a test creates any component, because the journals are later
        // read from the state directory under this root.
        engine::AppPaths::Configure(root.string());
        engine::AppPaths::EnsureExist();
        GameAnalytics::Reset();
        platform::DeepLinks::SetLaunchUrl("");
        LaunchSettings::Current().deepLinkHost = "links.brimvale.example";
        raised = 0;
        // The handler captures the fixture, so the token must be kept and removed in TearDown;
        // otherwise the static event would call into a destroyed object.
        token = DeepLinkManager::fromDeepLinkAction.Add([this] { ++raised; });
    }
    void TearDown() override {
        DeepLinkManager::fromDeepLinkAction.Remove(token);
        platform::DeepLinks::SetLaunchUrl("");
        platform::ReviewService::Configure({});
        GameAnalytics::Reset();
        RemoteConfigHandler::ValuePlayerUpgrades.clear();
        // The world goes while the directory still exists, so that its components are gone before
        // their files are removed.
        world.reset();
        TestWorld::TearDown();
        std::error_code ec;
        // The error_code overload reports a failed removal in ec instead of throwing out of
        // TearDown.
        std::filesystem::remove_all(root, ec);
    }
    // Runs one frame after adding the component so that it has started by the time the caller sees
    // it. A launch link must therefore be set before this call.
    DeepLinkManager* MakeLinks() {
        auto* links = w().CreateGameObject("DeepLinkManager")->AddComponent<DeepLinkManager>();
        Frames(1);
        return links;
    }
    // Counts captured lines, not occurrences: a line holding the needle twice still adds one.
    static int Lines(const std::string& needle) {
        int n = 0;
        for (const auto& l : engine::Debug::captured()) n += l.text.find(needle) != std::string::npos;
        return n;
    }
    // A missing journal reads as an empty text, so a search for an expected entry then fails the
    // test instead of crashing it.
    std::string JournalText(const char* file) const {
        std::ifstream in(root / "state" / file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::filesystem::path root;
    int raised = 0;
    engine::EventToken token = 0;
};

TEST_F(DeepLinkAndReviewTest, OnlyLinksToTheHostWithThePathWordAndARouteOpenTheShopHalfASecondLater) {
    struct Case {
        const char* url;
        int routines;
        // Left empty for links that start no routine, which skips the check of the logged route.
        const char* logged = "";
    };
    // Both the path word and the Route key are case-sensitive, as the fourth and fifth links show.
    // Each Route parameter starts its own routine: Route=a&Route=b gives two "Route : " lines, the
    // second being "Route : =b", and later raises the event twice.
    const Case cases[] = {
        {"https://links.brimvale.example/Tillwhistle?Route=seeds&x=1", 1, "Route : =seeds"},
        {"https://links.brimvale.example/go/Tillwhistle/shop?Route=a&Route=b", 2, "Route : =b"},
        {"https://other.example/Tillwhistle?Route=seeds", 0},
        {"https://links.brimvale.example/tillwhistle?Route=seeds", 0},
        {"https://links.brimvale.example/Tillwhistle?route=seeds&page=2", 0},
        {"https://links.brimvale.example/Tillwhistle", 0},
        {"not a link at all", 0},
        {"", 0},
    };
    DeepLinkManager* links = MakeLinks();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // A new capture and a zeroed counter keep the expected numbers per link; without them the
        // two routines of the second link would be counted again for the third.
        engine::Debug::StartCapture();
        raised = 0;
        platform::DeepLinks::Shared().Activate(c.url);
        Frames(1);
        EXPECT_EQ(Lines("Route : "), c.routines);
        if (*c.logged) {
            EXPECT_TRUE(Logged(c.logged));
        }
        // One frame and 0.4 s stay short of the half second; the further 0.2 s pass it. Both sides
        // are checked, so a routine that raises the event at once fails too.
        Seconds(0.4);
        EXPECT_EQ(raised, 0) << "not before half a second";
        Seconds(0.2);
        EXPECT_EQ(raised, c.routines);
    }
    // The last six links are refused, yet the flag set by the first two is still up: a refused
    // link does not clear it.
    EXPECT_TRUE(links->fromDeepLink);
    EXPECT_NE(JournalText("deeplinks-journal.jsonl").find("Route=a&Route=b"), std::string::npos);
}

TEST_F(DeepLinkAndReviewTest, TheLaunchLinkIsHandledWhenTheManagerStartsAndASecondManagerGoes) {
    // Has to come before MakeLinks, because the manager picks the launch link up as it starts.
    platform::DeepLinks::SetLaunchUrl("https://links.brimvale.example/Tillwhistle?Route=seeds");
    DeepLinkManager* links = MakeLinks();
    // The manager has already run a frame here, so the flag is raised with the delayed event and
    // not when the link is first read.
    EXPECT_FALSE(links->fromDeepLink);
    Seconds(0.6);
    EXPECT_TRUE(links->fromDeepLink);
    EXPECT_EQ(raised, 1);

    w().CreateGameObject("DeepLinkManager2")->AddComponent<DeepLinkManager>();
    // Leaves time for the second manager to find the first one and for its destroyed object to
    // leave the world.
    Frames(2);
    EXPECT_EQ(w().FindPath("DeepLinkManager2"), nullptr);
    EXPECT_EQ(DeepLinkManager::Instance(), links);
    // The count was 1 before this link. Had the second manager stayed subscribed, both would
    // answer and it would reach 3.
    platform::DeepLinks::Shared().Activate("https://links.brimvale.example/Tillwhistle?Route=seeds");
    Seconds(0.6);
    EXPECT_EQ(raised, 2) << "one manager answers";
}

TEST_F(DeepLinkAndReviewTest, TheReviewLaunchesWithItsTicketAndAnErrorAtEitherStepIsLoggedByName) {
    struct Case {
        const char* requestError;
        const char* launchError;
        int launches;
    };
    // An error at the request step means that no launch is tried, and an error at the launch step
    // is not counted as a launch, so both give 0.
    const Case cases[] = {{"", "", 1}, {"PlayStoreNotFound", "", 0}, {"", "ReviewFlowFailed", 0}};
    auto* review = w().CreateGameObject("InGameReview")->AddComponent<InGameReview>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.requestError) + c.launchError);
        engine::Debug::StartCapture();
        // Configuring also starts the launch count anew: the second case expects 0 although the
        // first one launched once.
        platform::ReviewService::Configure({c.requestError, c.launchError, 0.2});
        review->ShowInGameRateUs();
        Seconds(1);
        EXPECT_EQ(platform::ReviewService::Shared().launches(), c.launches);
        // Tests the first character, so an empty error name skips the check.
        if (*c.requestError) {
            EXPECT_TRUE(Logged(c.requestError));
        }
        if (*c.launchError) {
            EXPECT_TRUE(Logged(c.launchError));
        }
        // Holds for the failing cases as well, so a ticket from one attempt cannot be reused by
        // the next.
        EXPECT_EQ(review->_androidPlayReviewInfo, nullptr) << "the ticket is dropped after the launch";
    }
    // The journal gathers the entries of all three cases, so one read after the loop is enough.
    const std::string journal = JournalText("review-journal.jsonl");
    EXPECT_NE(journal.find("RequestReviewFlow"), std::string::npos);
    EXPECT_NE(journal.find("PlayStoreNotFound"), std::string::npos);
}

TEST_F(DeepLinkAndReviewTest, TheTrackingPlaceholderStopsWaitingAtOnce) {
    auto* tracking = w().CreateGameObject("IOSAppTracking")->AddComponent<IOSAppTracking>();
    // The flag is up as soon as the component is added, and the first frame takes it down without
    // any answer from a player.
    EXPECT_TRUE(tracking->waitingForPermission);
    Frames(1);
    EXPECT_FALSE(tracking->waitingForPermission);
}

TEST_F(DeepLinkAndReviewTest, RemoteValuesComeFromTheServiceWithTheirDefaultAndAnalyticsStartsOnce) {
    struct Case {
        std::map<std::string, std::string> values;
        const char* expected;
    };
    // A value stored under another name does not count: with Other set to 2, the handler still
    // ends at its default of 1.
    const Case cases[] = {{{}, "1"}, {{{"PlayerUpgrades", "3"}}, "3"}, {{{"Other", "2"}}, "1"}};
    // Set once before the loop; the Reset in each case keeps the file, which is why the starts of
    // all three cases can be counted in it at the end.
    GameAnalytics::SetJournalFile((root / "state" / "analytics-journal.jsonl").string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        GameAnalytics::Reset();
        GameAnalytics::SetRemoteValues(c.values);
        // Without this the handler would find an earlier instance and destroy its own object, as a
        // second copy does.
        RemoteConfigHandler::instance.reset();
        // A marker that no case expects, so a handler that leaves the value untouched fails even
        // where the default is right.
        RemoteConfigHandler::ValuePlayerUpgrades = "x";
        w().CreateGameObject("AnalyticsIntializer")->AddComponent<AnalyticsIntializer>();
        auto* config = w().CreateGameObject("RemoteConfigHandler")->AddComponent<RemoteConfigHandler>();
        Frames(2);
        EXPECT_EQ(RemoteConfigHandler::ValuePlayerUpgrades, c.expected);
        engine::Destroy(&config->gameObject());
        Frames(1);
    }
    // Asked twice, the service starts once.
    GameAnalytics::Initialize();
    // Analytics is still running from the last case, so neither of these calls adds a start and
    // the total stays at 3.
    GameAnalytics::Initialize();
    const std::string journal = JournalText("analytics-journal.jsonl");
    int starts = 0;
    // The search goes on one character after each match, which finds every further entry and ends
    // when there is none.
    for (size_t at = journal.find("\"initialise\""); at != std::string::npos; at = journal.find("\"initialise\"", at + 1))
        ++starts;
    EXPECT_EQ(starts, 3) << "once per case, never twice in one";
    // The file lies under the directory that TearDown removes, so the static setting is changed
    // first.
    GameAnalytics::SetJournalFile("");
}

TEST_F(DeepLinkAndReviewTest, ASecondCopyOfEachProcessWideComponentDestroysItsOwnObject) {
    // The component type appears in no argument and cannot be deduced, so callers name it through
    // operator(). The instance comes as a function because it has to be read after the frames have
    // run, not when check is called.
    auto check = [this]<class T>(const char* name, auto instance) {
        SCOPED_TRACE(name);
        auto* first = w().CreateGameObject(name)->template AddComponent<T>();
        Frames(1);
        w().CreateGameObject(std::string(name) + "2")->template AddComponent<T>();
        Frames(2);
        EXPECT_EQ(w().FindPath(std::string(name) + "2"), nullptr);
        EXPECT_EQ(instance(), first);
    };
    check.operator()<RemoteConfigHandler>("RemoteConfigHandler", [] { return RemoteConfigHandler::instance.get(); });
    check.operator()<AttributionManager>("AttributionManager", [] { return AttributionManager::instance.get(); });
    check.operator()<PlayerAnalyticsStats>("PlayerAnalyticsStats",
                                           [] { return PlayerAnalyticsStats::instance.get(); });
    // The instances are static; left set, they would make the first component of a later test look
    // like a second copy.
    RemoteConfigHandler::instance.reset();
    AttributionManager::instance.reset();
    PlayerAnalyticsStats::instance.reset();
}

}  // namespace

namespace {

TEST_F(DeepLinkAndReviewTest, TheTestUserToolSendsNothingUntilConfiguredAndNeverLogsItsToken) {
    auto* tool = w().CreateGameObject("AddTestUser")->AddComponent<AddTestUser>();
    EXPECT_FALSE(tool->AddUser());
    EXPECT_TRUE(Logged("the test-user tool is not configured; nothing sent"));

    // Both the id and the token are filled in, so the next call gets past the configuration check
    // and fails for a later reason.
    tool->applicationId = "1234567";
    tool->applicationAccessToken = engine::Secret("AB|1234567|abcdefghijklmnopqrstuvwxyza");
    // Drops the lines of the first call, so the checks below see only what the configured call
    // logs.
    engine::Debug::StartCapture();
    EXPECT_FALSE(tool->AddUser());
    // The social client is process-wide: a test run before this one in the same process may have
    // started it, and then the request itself is reached (not sent yet).
    if (BackendFacilities::social().IsInitialized())
        EXPECT_TRUE(Logged("the request to 1234567/accounts/test-users"));
    else
        EXPECT_TRUE(Logged("the social client is not initialised"));
    // Searching for the last part alone also catches a token that was logged in pieces or cut at
    // the front.
    EXPECT_FALSE(Logged("abcdefghijklmnopqrstuvwxyza"));
}

}  // namespace
