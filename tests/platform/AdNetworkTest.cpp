/*
 * Loads and shows advertisements on a simulated network while the tests step time, and checks what
 * is reported and when. A load answers once through its callback, with an advertisement or an
 * error, after the set latency. A loaded advertisement raises its events after Show has returned,
 * in an order fixed by its outcome, so handlers are attached between the two calls. Further tests
 * cover destruction right after showing, the journal of calls and the reading of settings from
 * JSON.
 */
#include <gtest/gtest.h>

#include "platform/ads/AdNetwork.h"
#include "tests/platform/PlatformFixture.h"

using namespace platform;

namespace {

class AdNetworkTest : public platform_test::PlatformTest {};

TEST_F(AdNetworkTest, LoadsAnswerAfterTheirRealTimeLatencyAndShowsFollowTheirOutcome) {
    struct Case {
        AdFill fill;
        AdOutcome outcome;
        std::vector<std::string> events;  // after the show
    };
    const std::vector<Case> cases = {
        {AdFill::Fill, AdOutcome::Reward, {"opened", "paid", "reward", "closed"}},
        {AdFill::Fill, AdOutcome::EarlyClose, {"opened", "paid", "closed"}},
        {AdFill::Fill, AdOutcome::FailToOpen, {"failed"}},
        {AdFill::NoFill, AdOutcome::Reward, {}},
        {AdFill::LoadError, AdOutcome::Reward, {}},
    };
    for (const Case& c : cases) {
        // Gives each case its own number in a failure message, the fill in the tens and the
        // outcome in the units.
        SCOPED_TRACE(static_cast<int>(c.fill) * 10 + static_cast<int>(c.outcome));
        AdNetworkSettings s;
        s.kind(AdKind::Rewarded) = {c.fill, 0.5, c.outcome, 3.0, 2500, "EUR"};
        AdNetwork network(s);
        std::shared_ptr<SimulatedAd> ad;
        std::optional<AdError> error;
        int answers = 0;
        network.Load(AdKind::Rewarded, "unit-1",
                     [&](std::shared_ptr<SimulatedAd> a, std::optional<AdError> e) {
                         ad = std::move(a);
                         error = e;
                         ++answers;
                     });
        Seconds(0.45);
        EXPECT_EQ(answers, 0) << "never before the latency";
        Seconds(0.1);
        ASSERT_EQ(answers, 1);
        // A load without a fill ends the case here: there is an error and no advertisement to
        // show.
        if (c.fill != AdFill::Fill) {
            EXPECT_FALSE(ad);
            EXPECT_TRUE(error);
            continue;
        }
        ASSERT_TRUE(ad && ad->CanShowAd());
        std::vector<std::string> events;
        int64_t micros = 0;
        ad->OnAdFullScreenContentOpened = [&] { events.push_back("opened"); };
        ad->OnAdPaid = [&](AdValue v) {
            events.push_back("paid");
            micros = v.valueMicros;
        };
        ad->OnAdFullScreenContentClosed = [&] { events.push_back("closed"); };
        ad->OnAdFullScreenContentFailed = [&](AdError) { events.push_back("failed"); };
        ad->Show([&](AdReward) { events.push_back("reward"); });
        EXPECT_TRUE(events.empty()) << "never inside the call";
        EXPECT_FALSE(ad->CanShowAd()) << "an advertisement shows once";
        Seconds(2.9);
        EXPECT_EQ(std::count(events.begin(), events.end(), "closed"), 0);
        Seconds(0.2);
        EXPECT_EQ(events, c.events);
        // An advertisement that fails to open raises no paid event, so there is no amount to
        // compare.
        if (c.outcome != AdOutcome::FailToOpen) {
            EXPECT_EQ(micros, 2500);
        }
    }
}

// Destroy comes straight after Show, before time moves on, so the events still due must be
// dropped. Reward and closing share one counter, which has to stay at 0.
TEST_F(AdNetworkTest, ADestroyedAdvertisementRaisesNothingAndEveryCallIsJournalled) {
    AdNetwork network;
    std::shared_ptr<SimulatedAd> ad;
    network.Load(AdKind::Rewarded, "unit-2",
                 [&](std::shared_ptr<SimulatedAd> a, std::optional<AdError>) { ad = a; });
    Seconds(1);
    ASSERT_TRUE(ad);
    int events = 0;
    ad->OnAdFullScreenContentClosed = [&] { ++events; };
    ad->Show([&](AdReward) { ++events; });
    ad->Destroy();
    Seconds(10);
    EXPECT_EQ(events, 0);

    // Read while the network still exists, so entries must reach the file without waiting for its
    // destruction.
    const std::string journal = platform_test::ReadAll(engine::AppPaths::stateDir() / "ads-journal.jsonl");
    EXPECT_NE(journal.find("\"call\":\"Load\""), std::string::npos);
    EXPECT_NE(journal.find("\"call\":\"Show\""), std::string::npos);
    EXPECT_NE(journal.find("\"call\":\"Destroy\""), std::string::npos);
}

// Three kinds of input are mixed: valid members, a string where a boolean belongs, and a fill name
// that is not known. A bad member must not spoil its neighbours.
TEST_F(AdNetworkTest, SettingsReadKindsByNameAndKeepDefaultsForMistypedMembers) {
    auto s = AdNetworkSettings::FromJson(nlohmann::json::parse(R"({
        "consentStatus": 2, "canRequestAds": "yes", "consentFormError": "dismissed",
        "kinds": {"rewardedInterstitial": {"fill": "noFill", "outcome": "earlyClose", "secondsOnScreen": 7,
                                           "paidMicros": 99},
                  "rewarded": {"fill": "sometimes"}}})"));
    EXPECT_EQ(s.consentStatus, ConsentStatus::Required);
    EXPECT_TRUE(s.canRequestAds) << "mistyped: default kept";
    EXPECT_EQ(s.consentFormError, "dismissed");
    const AdKindSettings& ri = s.kind(AdKind::RewardedInterstitial);
    EXPECT_EQ(ri.fill, AdFill::NoFill);
    EXPECT_EQ(ri.outcome, AdOutcome::EarlyClose);
    EXPECT_EQ(ri.secondsOnScreen, 7);
    EXPECT_EQ(ri.paidMicros, 99);
    // The unknown name "sometimes" leaves the default fill in place, and the log names the member.
    EXPECT_EQ(s.kind(AdKind::Rewarded).fill, AdFill::Fill);
    EXPECT_TRUE(Logged("\"fill\" is not known"));
}

}  // namespace
