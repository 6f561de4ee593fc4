// The attribution link in the advertisement farm world: connected at start and on every return to
// the foreground, a rewarded advertisement's paid value sent as one impression record; and the
// event milestones counting paid impressions.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "backend/AttributionManager.h"
#include "backend/PlayerAnalyticsStats.h"
#include "backend/RosEvents.h"
#include "platform/services/AttributionService.h"
#include "platform/services/CloudAnalytics.h"
#include "tests/backend/AdsWorld.h"

namespace {

using ads_test::AdsWorld;

class AttributionTest : public AdsWorld {
  protected:
    // The service call logs and the manager instance are shared by the whole process, so they are
    // emptied here, or calls from an earlier test would be counted.
    void SetUp() override {
        AdsWorld::SetUp();
        platform::AttributionService::Reset();
        platform::CloudAnalytics::Reset();
        AttributionManager::instance.reset();
    }
    // Drops both static instances before the base class destroys the world that holds their
    // objects.
    void TearDown() override {
        AttributionManager::instance.reset();
        PlayerAnalyticsStats::instance.reset();
        AdsWorld::TearDown();
    }
    // Returns the texts of the calls with this name in the order they were made. Static, so that a
    // lambda without a capture can use it in StepUntil.
    static std::vector<std::string> Calls(const std::string& name) {
        std::vector<std::string> out;
        for (const auto& c : platform::AttributionService::Shared().calls())
            if (c.name == name) out.push_back(c.text);
        return out;
    }
};

TEST_F(AttributionTest, ConnectsAtStartAndOnEveryResumeAndSendsARewardedPaidValueOnce) {
    // 2500 micros are 0.0025 of a currency unit.
    net.kind(platform::AdKind::Rewarded).paidMicros = 2500;
    BuildFarm();
    auto* attribution = w().CreateGameObject("AttributionManager")->AddComponent<AttributionManager>();
    // Set before the first frame, because the connect call sent in that frame already carries the
    // key. Both fields get the same value, so the test does not depend on which one is read.
    attribution->androidKey = attribution->key = "android-key";
    Frames(1);
    EXPECT_EQ(Calls("Connect"), (std::vector<std::string>{"android-key GooglePlay"}));
    for (int i = 0; i < 2; ++i) {
        w().SendApplicationPause(true);
        Frames(1);
        w().SendApplicationPause(false);
        Frames(1);
    }
    // One connect at start plus two resumes makes three; a pause alone adds none.
    EXPECT_EQ(Calls("Connect").size(), 3u) << "once at start, once per resume";

    ASSERT_TRUE(StepUntil([this] { return Rewarded().adStatus(); }));
    ads->ShowRewarded([] {});
    ASSERT_TRUE(StepUntil([] { return !Calls("TrackAdImpression").empty(); }));
    // Runs past the close of the advertisement, so a second record for the same impression would
    // be caught.
    Seconds(6);
    const std::vector<std::string> sent = Calls("TrackAdImpression");
    ASSERT_EQ(sent.size(), 1u);
    // ordered_json keeps the members as they were written; the plain json type would sort them and
    // hide a change of order.
    const nlohmann::ordered_json j = nlohmann::ordered_json::parse(sent[0]);
    std::vector<std::string> members;
    for (auto it = j.begin(); it != j.end(); ++it) members.push_back(it.key());
    EXPECT_EQ(members, (std::vector<std::string>{"ad_unit_id", "currency_code", "response_id", "value_micros",
                                                 "mediation_adapter_class_name", "precision_type"}));
    EXPECT_TRUE(j["value_micros"].is_number_integer());
    EXPECT_EQ(j["value_micros"].get<int64_t>(), 2500);
    // Looks at the raw text as well, so the number must be written as 2500, without quotes,
    // fraction or exponent.
    EXPECT_NE(sent[0].find(R"("value_micros":2500,)"), std::string::npos) << sent[0];
    EXPECT_EQ(j["currency_code"], "USD");
    EXPECT_EQ(j["precision_type"], "Estimated");
    EXPECT_FALSE(j["response_id"].get<std::string>().empty());
}

TEST_F(AttributionTest, MilestonesCountPaidImpressionsAndSendEachMatchingRowOncePerDay) {
    // One row of each list, both due at two impressions on day 0, so a single impression has to
    // send both. Stored before ManualStart so that the rows are there when the events start.
    engine::PlayerPrefs::SetString(
        RosEvents::kDataJson,
        R"({"dataListWithRevenue":[{"eventName":"rev_2","adCount":2,"dayCount":0,"isGreator":false}],)"
        R"("dataListWithoutRevenue":[{"eventName":"ads_2","adCount":2,"dayCount":0,"isGreator":true}]})");
    auto* events = w().CreateGameObject("RosEvents")->AddComponent<RosEvents>();
    auto* stats = w().CreateGameObject("PlayerAnalyticsStats")->AddComponent<PlayerAnalyticsStats>();
    Frames(1);
    stats->currentStats.sessionCount = 3;
    // Matches the rows' dayCount of 0.
    stats->currentStats.daysPassed = 0;
    events->ManualStart();

    // 2500 micros add 2500 / 1000000 = 0.0025 to the stored revenue. The count is 1, below the 2
    // both rows ask for, so nothing is sent.
    events->HandleEvent(2500, "US");
    EXPECT_NEAR(engine::PlayerPrefs::GetFloat("AdsShownRevenue"), 0.0025f, 1e-7);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AdsShownCount"), 1);
    // The default of 99 proves that -1 was really stored: no day has had its events sent yet.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentEventDay", 99), -1);
    EXPECT_TRUE(platform::CloudAnalytics::Shared().events().empty());

    // The count reaches 2 and the revenue 0.005, so both rows go out, the revenue row first. Only
    // that row carries a value and a currency, and the currency is the second argument passed on
    // unchanged.
    events->HandleEvent(2500, "US");
    const auto& sent = platform::CloudAnalytics::Shared().events();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name, "rev_2");
    EXPECT_NEAR(*sent[0].value, 0.005, 1e-6);
    EXPECT_EQ(sent[0].currency, "US");
    EXPECT_EQ(sent[1].name, "ads_2");
    EXPECT_FALSE(sent[1].value.has_value());
    // The day just served is recorded, and the revenue total starts again from zero.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentEventDay"), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("AdsShownRevenue"), 0.0f);

    // Day 0 is now recorded, so a third impression sends nothing and the log stays at two events.
    events->HandleEvent(2500, "US");
    EXPECT_EQ(platform::CloudAnalytics::Shared().events().size(), 2u) << "once that day";
}

}  // namespace
