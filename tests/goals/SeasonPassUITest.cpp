// The season reward picture cache: rebuilding from stored pictures, the version rule, and the
// downloads (over a stand-in transport, never the network).
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "backend/BackendFacilities.h"
#include "backend/TitleDataVersionHandler.h"
#include "core/GameManager.h"
#include "engine/AppPaths.h"
#include "engine/Base64.h"
#include "engine/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "goals/SeasonPassContent.h"
#include "goals/SeasonPassUI.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/net/HttpClient.h"
#include "tests/core/CoreTestWorld.h"
#include "tests/support/SourceDir.h"

namespace {

// Drives the season picture cache with a two-tier season, an embedded backend on disk and a
// replaced HTTP transport. SetupSeasonPassUI works from what PlayerPrefs holds and the version in
// the title data handler, while DownloadSeasonPassUI needs Serve to supply the description and
// Pictures to supply the bodies beforehand. Downloads finish over later frames, so a test lets
// Settle run before it looks at results. Those are read from the stored preferences, the captured
// log, the cache's tiers and the list of requested addresses.
const std::string kFree0 = "https://pictures.example/free0.png";
const std::string kFree1 = "https://pictures.example/free1.png";
const std::string kPaid00 = "https://pictures.example/paid00.png";
const std::string kPaid01 = "https://pictures.example/paid01.png";
const std::string kPaid1 = "https://pictures.example/paid1.png";

class SeasonPassUITest : public core_test::CoreTestWorld {
  protected:
    void SetUp() override {
        CoreTestWorld::SetUp();
        char tmpl[] = "/tmp/brimvale-seasonui-XXXXXX";
        // mkdtemp rewrites the X characters in place, so the template has to be a writable array
        // and not a literal. If it fails, the fatal assertion ends SetUp and GoogleTest skips the
        // test body.
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
        engine::AppPaths::Configure(root.string());
        engine::AppPaths::EnsureExist();
        std::filesystem::create_directories(root / "titledata");

        // Two tiers on each track.
        engine::PlayerPrefs::SetString(
            SeasonPassContent::kDataKey,
            R"({"freeTierData": [{"type": 0, "count": 5, "xpRequired": 100}, {"type": 2, "count": 5, "xpRequired": 200}],
                "premiumTierData": [{"type": 1, "count": 1, "xpRequired": 100}, {"type": 1, "count": 2, "xpRequired": 200}],
                "endDate": "05/30/2024 00:00:00", "type": 1})");
        content = w().CreateGameObject("SeasonPassContent")->AddComponent<SeasonPassContent>();
        // The season text must already be under kDataKey when this runs. Together with the next
        // call it leaves two entries on each track, the count the rebuild and download tests rely
        // on.
        content->ReadJsonData();
        content->SetSeasonPassData();

        engine::GameObject* versionsObject = w().CreateGameObject("TitleData");
        versionsObject->SetActive(false);  // asleep: it must not start the launch's downloads
        versions = versionsObject->AddComponent<TitleDataVersionHandler>();
        TitleDataVersionHandler::instance = versions;
        // The cache compares this with the text under kVersionKey: a stored "7" leads to a
        // rebuild, while "" or "6" only gets replaced by "7".
        versions->titleData.SeasonPassUI = "7";

        cache = w().CreateGameObject("SeasonPassUI")->AddComponent<SeasonPassUI>();
        cache->seasonContent = content;
    }
    void TearDown() override {
        // Order matters here: the facilities hold the raw pointer given in Serve, so they are
        // cleared before the backend is destroyed. The folder goes last because the backend's
        // database and journal lie in it, and the error_code overload keeps a failed removal from
        // throwing.
        BackendFacilities::Clear();
        backend.reset();
        TitleDataVersionHandler::instance = {};
        CoreTestWorld::TearDown();
        engine::AppPaths::Configure();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    // The backend of this machine, serving the given picture description, signed in.
    void Serve(const std::string& description, std::map<std::string, int> forcedErrors = {}) {
        // The unnamed stream is destroyed at the end of this statement, so the text is flushed and
        // the file closed before the backend is built.
        std::ofstream(root / "titledata" / "SeasonPassUI.json") << description;
        platform::EmbeddedBackendSettings s;
        s.databasePath = root / "backend.db";
        s.journalPath = root / "backend-journal.jsonl";
        s.titleDataDir = root / "titledata";
        s.latencySeconds = 0;
        s.passwordCost = platform::EmbeddedBackendSettings::PasswordCost::Minimum;
        // Keyed by the name of the call, as in {"GetTitleData", 1000}. An empty map, the default,
        // forces nothing.
        s.forcedErrors = std::move(forcedErrors);
        backend = std::make_unique<platform::EmbeddedBackend>(s);
        bool signedIn = false;
        backend->LoginWithCustomId(engine::Secret("device-season"), true, {},
                                   [&](const platform::LoginResult&) { signedIn = true; }, {});
        // The login answer comes through the callback while frames advance. The loop stops as soon
        // as it arrives and gives up after 300 frames, so a missing answer fails the assertion
        // instead of hanging.
        for (int i = 0; i < 300 && !signedIn; ++i) Frames(1);
        ASSERT_TRUE(signedIn);
        BackendFacilities::Set set;
        set.client = backend.get();
        BackendFacilities::Use(set);
    }
    // Answers every address from the table (404 for the rest) and records what was asked.
    void Pictures(std::map<std::string, std::string> bodies) {
        // The table is captured by value because the transport is used long after this function
        // has returned. The address is recorded before the lookup, so requests answered with 404
        // also appear in asked.
        w().System<platform::HttpClient>().UseTransport([this, bodies](const std::string& url) {
            asked.push_back(url);
            platform::HttpResponse r;
            auto it = bodies.find(url);
            if (it == bodies.end()) {
                r.status = 404;
                r.error = "HTTP/1.1 404";
                return r;
            }
            r.ok = true;
            r.status = 200;
            r.body = it->second;
            return r;
        });
    }
    void Settle() {
        // A fixed number of frames is used because IsCompleted cannot serve as the signal: it
        // stays false when a picture fails to download.
        for (int i = 0; i < 120; ++i) Frames(1);
    }
    // An absent key reads as "", so comparing with "" is how the tests show that nothing was
    // stored.
    static std::string Stored(const std::string& key) { return engine::PlayerPrefs::GetString(key, ""); }

    std::filesystem::path root;
    SeasonPassContent* content = nullptr;
    TitleDataVersionHandler* versions = nullptr;
    SeasonPassUI* cache = nullptr;
    std::unique_ptr<platform::EmbeddedBackend> backend;
    std::vector<std::string> asked;
};

TEST_F(SeasonPassUITest, AnUnchangedVersionRebuildsEveryPictureFromTheStore) {
    engine::PlayerPrefs::SetString(SeasonPassUI::kVersionKey, "7");
    // Keys end in the tier index and then the reward index, both from zero: "FreeTier10" is the
    // first reward of the second free tier. "PaidTier10" is left out on purpose. The trailing zero
    // byte shows that binary data survives storage; it is built with std::string(1, '\0') because
    // appending it as a C string would add nothing.
    for (const char* key : {"FreeTier00", "FreeTier10", "PaidTier00"})
        SeasonPassUI::SaveTexture(std::string("png-") + key + std::string(1, '\0'), key);
    cache->SetupSeasonPassUI();
    ASSERT_EQ(cache->freeTiers.size(), 2u);
    ASSERT_EQ(cache->paidTiers.size(), 2u);
    EXPECT_EQ(cache->freeTiers[0].level, "Tier 1");
    EXPECT_EQ(cache->paidTiers[1].level, "Tier 2");
    EXPECT_EQ(cache->freeTiers[1].rewards.at(0).sprite, std::string("png-FreeTier10") + std::string(1, '\0'));
    EXPECT_EQ(cache->paidTiers[1].rewards.at(0).sprite, "") << "nothing stored: the empty placeholder";
    // Completion does not depend on every picture being there: the second paid tier has only its
    // placeholder.
    EXPECT_TRUE(cache->IsCompleted());
    EXPECT_TRUE(Logged("FreeReward 10 HasTexture True"));
    EXPECT_TRUE(Logged("PaidReward 10 HasTexture False"));
}

TEST_F(SeasonPassUITest, AFirstOrChangedVersionIsOnlyStored) {
    // "" stands for a first launch and "6" for an older version. Both end with "7" stored, so the
    // second pass must overwrite what the first one left.
    for (const char* stored : {"", "6"}) {
        SCOPED_TRACE(stored);
        engine::PlayerPrefs::SetString(SeasonPassUI::kVersionKey, stored);
        cache->SetupSeasonPassUI();
        EXPECT_EQ(Stored(SeasonPassUI::kVersionKey), "7");
        EXPECT_TRUE(cache->freeTiers.empty());
        EXPECT_TRUE(cache->paidTiers.empty());
    }
}

TEST_F(SeasonPassUITest, DownloadsKeepEachPictureAndNameTheAddressThatFailed) {
    // nlohmann::json makes an object of a brace list whose items are all pairs starting with a
    // string, and an array of any other list. The extra braces around the tiers and rewards keep
    // them arrays, even with a single item.
    nlohmann::json description = {
        {"freeTiers",
         {{{"level", "Tier 1"}, {"rewards", {{{"url", kFree0}, {"sprite", nullptr}}}}},
          {{"level", "Tier 2"}, {"rewards", {{{"url", "http://pictures.example/plain.png"}}}}}}},
        {"paidTiers",
         {{{"level", "Tier 1"}, {"rewards", {{{"url", kPaid00}}, {{"url", kPaid01}}}}},
          {{"level", "Tier 2"}, {"rewards", {{{"url", kPaid1}}}}}}},
        {"seasonContent", {{"freeTierData", nlohmann::json::array()}}},
    };
    Serve(description.dump());
    // Each address has its own outcome: kPaid01 is missing and gets 404, kPaid1 is one byte over
    // the limit, and the plain-http address does have a body, so its empty slot can only come from
    // the refusal.
    Pictures({{kFree0, "free0"}, {kPaid00, "paid00"}, {kPaid1, std::string(SeasonPassUI::kMaxImageBytes + 1, 'x')},
              {"http://pictures.example/plain.png", "plain"}});
    // This is the slot of kPaid01, the second reward of the first paid tier, whose download is
    // going to fail.
    SeasonPassUI::SaveTexture("old", "PaidTier01");
    cache->DownloadSeasonPassUI();
    Settle();

    EXPECT_EQ(asked, (std::vector<std::string>{kFree0, kPaid00, kPaid01, kPaid1})) << "in order, https only";
    EXPECT_EQ(engine::Base64::Decode(Stored("FreeTier00")), "free0");
    EXPECT_EQ(Stored("FreeTier10"), "") << "a plain-http address is refused";
    EXPECT_EQ(engine::Base64::Decode(Stored("PaidTier00")), "paid00");
    EXPECT_EQ(engine::Base64::Decode(Stored("PaidTier01")), "old") << "a failed download keeps the stored picture";
    EXPECT_EQ(Stored("PaidTier10"), "") << "too large";
    EXPECT_TRUE(Logged("Failed to download texture from " + kPaid01 + ": HTTP/1.1 404"));
    EXPECT_TRUE(Logged("Failed to download texture from " + kPaid1 + ": Answer too large"));
    EXPECT_TRUE(Logged("Failed to download texture from http://pictures.example/plain.png"));
    EXPECT_EQ(cache->paidTiers[0].rewards[0].sprite, "paid00");
    // After a failed download the sprite has no value at all, even though "old" is still stored.
    // That differs from a rebuild, where a picture that was not stored gives an empty string.
    EXPECT_FALSE(cache->paidTiers[0].rewards[1].sprite);
    EXPECT_FALSE(cache->IsCompleted());
    EXPECT_EQ(cache->seasonContent.get(), content) << "the description cannot set the content";
    // The description carried an empty freeTierData, so two entries here show that it did not
    // reach the content object.
    EXPECT_EQ(content->freeTierData.size(), 2u);
}

TEST_F(SeasonPassUITest, ABackendFailureOrAnAbsentDescriptionChangesNothing) {
    // Only GetTitleData is forced to fail, so the login inside Serve still succeeds and the error
    // reaches the cache's own request.
    Serve("{}", {{"GetTitleData", 1000}});
    Pictures({});
    cache->DownloadSeasonPassUI();
    Settle();
    EXPECT_TRUE(Logged("SeasonPassUI : Error :"));
    EXPECT_TRUE(asked.empty());

    Serve("");
    // Serve always writes the file, so an absent description has to be made by deleting it
    // afterwards.
    std::filesystem::remove(root / "titledata" / "SeasonPassUI.json");
    cache->DownloadSeasonPassUI();
    Settle();
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(cache->freeTiers.empty());
}

// The shipped description is in the form the cache publishes for the shipped season.
TEST_F(SeasonPassUITest, TheShippedDescriptionMatchesTheShippedSeason) {
    const auto folder = testsupport::SourceDir() / "data" / "titledata";
    auto read = [&](const char* name) {
        std::ifstream in(folder / name);
        // Reads the raw bytes, whitespace included. A file that cannot be opened gives "", which
        // makes the JSON parse below throw and fail the test.
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    // Replaces the two-tier season that SetUp stored under the same key, so the new content object
    // below reads the shipped one.
    engine::PlayerPrefs::SetString(SeasonPassContent::kDataKey, read("SeasonPassDataNewMap.json"));
    auto* shipped = w().CreateGameObject("Shipped")->AddComponent<SeasonPassContent>();
    shipped->ReadJsonData();
    shipped->SetSeasonPassData();
    cache->seasonContent = shipped;
    cache->placeholderUrl = "https://content.brimvale.example/seasonpass/reward_placeholder.png";
    // Comparing parsed values ignores layout and key order; the order of tiers and rewards still
    // counts, since those are arrays.
    EXPECT_EQ(nlohmann::json::parse(cache->GenerateJson()), nlohmann::json::parse(read("SeasonPassUI.json")));
}

}  // namespace
