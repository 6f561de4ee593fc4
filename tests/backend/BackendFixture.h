#pragma once
// Test world for the backend folder: its own data folders, preferences in a file-backed store
// with an in-memory secure store, the embedded backend service (answers one frame later) behind
// a recording client, and the sign-in stand-ins.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "backend/BackendAuthService.h"
#include "backend/BackendFacilities.h"
#include "backend/SecureCredentialStore.h"
#include "engine/AppPaths.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/Reachability.h"
#include "platform/identity/AppleSignIn.h"
#include "platform/identity/GamesService.h"
#include "platform/identity/SocialSdk.h"
#include "tests/backend/RecordingClient.h"
#include "tests/support/TestWorld.h"

namespace backend_test {

// The sixteen data sets' title keys, in table order.
inline const std::vector<std::string>& TitleKeys() {
    // Built once, on the first call, and then shared by reference. SetUp turns an entry into a
    // file name, so "LevelXpV1" becomes titledata/LevelXpV1.json.
    static const std::vector<std::string> keys = {"AreasDetailsV5",
                                                  "LevelXpV1",
                                                  "UpgradesDataV1",
                                                  "TasksDataV5",
                                                  "HelperUpgradesV3",
                                                  "AchievementDataTitleKeyNewMap",
                                                  "IntersetialAdDataAndroidV1",
                                                  "SeasonPassDataNewMap",
                                                  "AnimalsAndCropDetailsDataV4",
                                                  "OrderSystemDetailsV2",
                                                  "SpinWheelDetailsData",
                                                  "DailyRewardsDetailsData",
                                                  "RosEventDataNewVersion",
                                                  "PlayerUpgradesV1",
                                                  "ByProductsDataV3",
                                                  "LevelUpRewardsDataV2"};
    return keys;
}
// Their preference keys (version, JSON) and version members, in the same order.
inline const std::vector<std::array<std::string, 3>>& CacheKeys() {
    // Rows pair with TitleKeys() by index alone: row 1 here belongs to "LevelXpV1". Adding or
    // moving a set means changing both tables at the same position. VersionsDoc takes the third
    // column as its member names.
    static const std::vector<std::array<std::string, 3>> keys = {
        {"AreaUnlockingDataVersionV5", "AreaUnlockingDataJsonV5", "AreaUnlockingData"},
        {"LevelXPDataVersionV1", "LevelXPDataJson", "LevelXp"},
        {"UpgradesDataVersionV1", "UpgradesDataJsonV1", "UpgradesData"},
        {"TasksDataVersionV5", "TaskDataJsonV5", "TasksData"},
        {"HelperUpgradesDataVersionV3", "HelpersUpgradeDataJsonV3", "HelpersUpgradesData"},
        {"AchievementDataVersiion", "AchievementDataJson", "AchievementsData"},
        {"IadAdsDataVersionV1", "IadAdsDataJsonV1", "IADAdsData"},
        {"SeasonPassDataVersion", "SeasonPassDataJson", "SeasonPassData"},
        {"AnimalsDetailsDataVersionV41", "AnimalsDetailsDataJsonV41", "AnimalsData"},
        {"OrdersDetailsDataVersionV2", "OrdersDetailsDataJsonV2", "OrdersData"},
        {"SpinWheelDetailsDataVersion", "SpinWheelDetailsDataJson", "SpinWheelData"},
        {"DailyRewardsDetailsDataVersion", "DailyRewardsDetailsDataJson", "DailyRewardsData"},
        {"RosEventDataVersion", "RosEventDataJson", "RosEventData"},
        {"PlayerUpgradesDataVersionV1", "PlayerUpgradesDataJson", "PlayerUpgradesData"},
        {"ByProductsDataVersionV3", "ByProductsUpgradesDataJsonV3", "ByProductData"},
        {"LevelUpRewardsDataVersionV2", "LevelUpRewardsDataJson", "XpRewardsData"}};
    return keys;
}
// Embeds the key in the text, so a set stored under the wrong key can be told apart: "LevelXpV1"
// gives {"set":"LevelXpV1","rows":[1,2]}.
inline std::string SetText(const std::string& titleKey) {
    return "{\"set\":\"" + titleKey + "\",\"rows\":[1,2]}";
}

// Every event of the sign-in service, by name.
#define BACKEND_TEST_EVENTS(X)                                                                       \
    X(OnSilentLoginSuccess)                                                                          \
    X(OnSilentError) X(OnEmailLoginSuccess) X(OnEmailError) X(OnSignUpSuccess) X(OnSignUpError)      \
        X(OnFacebookSuccess) X(OnFacebookError) X(OnFacebookLinkSuccess) X(OnFacebookLinkFailed)     \
            X(OnGoogleLoginSuccess) X(OnGoogleLoginError) X(OnGooglePlayGamesLinkSuccessful)         \
                X(OnGooglePlayGamesLinkFailed) X(OnGamecenterLoginSuccess) X(OnGamecenterLoginError) \
                    X(OnGamecenterLinkSuccess) X(OnGamecenterLinkError) X(OnAppleLinkSuccess)        \
                        X(OnAppleLoginSuccess) X(OnAppleAlreadyLinked) X(OnAppleLinkFail)

// A derived fixture calls this SetUp before its own work and this TearDown after it, because the
// world, the preferences and the backend exist only between the two.
class BackendTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        // A writable array, since mkdtemp replaces the X characters in place; root takes the
        // finished name.
        char tmpl[] = "/tmp/brimvale-backend-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
        engine::AppPaths::Configure(root.string());
        engine::AppPaths::EnsureExist();
        platform::Reachability::SetOffline(false);
        prefsPath = root / "prefs.db";
        engine::PlayerPrefs::Use(engine::PreferenceStore::Open(prefsPath),
                                 engine::SecureStore::OpenInMemory());

        // The files are in place before the backend is constructed, so they are there whenever it
        // reads the folder.
        std::filesystem::create_directories(root / "titledata");
        for (const auto& key : TitleKeys()) Write(root / "titledata" / (key + ".json"), SetText(key));
        WriteVersions(VersionsDoc("1"));

        platform::EmbeddedBackendSettings s;
        s.databasePath = root / "backend.db";
        s.journalPath = root / "journal.jsonl";
        s.titleDataDir = root / "titledata";
        // Even with no latency a reply needs a frame, so a test has to step before it can look at
        // a result.
        s.latencySeconds = 0;
        s.passwordCost = platform::EmbeddedBackendSettings::PasswordCost::Minimum;
        backend = std::make_unique<platform::EmbeddedBackend>(s);
        client = std::make_unique<RecordingClient>(*backend);
        social = std::make_unique<platform::SocialSdk>(*backend);
        games = std::make_unique<platform::GamesService>(*backend);
        apple = std::make_unique<platform::AppleSignIn>(*backend);
        // The facilities get plain pointers while the fixture keeps ownership. That is why
        // TearDown calls Clear() before it destroys the objects.
        BackendFacilities::Use({client.get(), social.get(), games.get(), apple.get(), &credentials});

        // These two are static and outlast a test. They are emptied before the service is built,
        // so it can't start with the previous test's session.
        BackendAuthService::BackendId.clear();
        BackendAuthService::SessionTicket = engine::Secret();
        service = std::make_unique<BackendAuthService>();
// Expands to one Watch call for each event in the list; #E supplies the name, so a raised
// OnSilentError is recorded as "OnSilentError".
#define BACKEND_TEST_WATCH(E) Watch(BackendAuthService::E, #E);
        BACKEND_TEST_EVENTS(BACKEND_TEST_WATCH)
#undef BACKEND_TEST_WATCH
    }

    void TearDown() override {
// The handlers capture this fixture, yet the events are static. Left in place, they would call
// into a destroyed object during the next test.
#define BACKEND_TEST_CLEAR(E) BackendAuthService::E.Clear();
        BACKEND_TEST_EVENTS(BACKEND_TEST_CLEAR)
#undef BACKEND_TEST_CLEAR
        world.reset();
        // The service goes after the world and before the facilities, so neither scene objects nor
        // the service outlive what they may still use while being destroyed.
        service.reset();
        BackendFacilities::Clear();
        apple.reset();
        games.reset();
        social.reset();
        client.reset();
        backend.reset();
        // Points preferences away from prefs.db before the folder holding it is deleted.
        engine::PlayerPrefs::Use(engine::PreferenceStore::OpenInMemory(), nullptr);
        platform::Reachability::SetOffline(false);
        TestWorld::TearDown();
        std::error_code ec;
        // The error_code overload reports through ec instead of throwing, so a failed cleanup
        // doesn't fail the test.
        std::filesystem::remove_all(root, ec);
    }

    // The parameter pack lets one handler fit events of differing signatures. Arguments are
    // dropped and just the name is kept; name has to outlive the handler, which the string
    // literals from #E do.
    template <class... A>
    void Watch(engine::Event<A...>& e, const char* name) {
        e.Add([this, name](A...) { events.push_back(name); });
    }

    static void Write(const std::filesystem::path& p, const std::string& text) {
        // Replaces an existing file. The stream closes on return, so the text can be read by the
        // next statement.
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out << text;
    }
    // Can be called again during a test to publish other versions; the earlier document is
    // overwritten.
    void WriteVersions(const std::string& doc) {
        Write(root / "titledata" / "ConfigDataKeysV1.json", doc);
    }
    // A versions document giving every set the same version.
    static std::string VersionsDoc(const std::string& version) {
        // SeasonPassUI comes first without a comma, so the loop can put one before each of its
        // members: "1" gives {"titleData":{"SeasonPassUI":"1","AreaUnlockingData":"1", and so on.
        std::string s = "{\"titleData\":{\"SeasonPassUI\":\"" + version + "\"";
        for (const auto& k : CacheKeys()) s += ",\"" + k[2] + "\":\"" + version + "\"";
        return s + "}}";
    }
    // Every byte of the preference store's files (the database and its write-ahead log).
    std::string PlainStoreBytes() const {
        std::string all;
        for (const char* suffix : {"", "-wal"}) {
            std::filesystem::path p = prefsPath;
            // += appends without a separator, giving prefs.db-wal. The log is read too because
            // recent writes may not have reached the database file yet; if there is no log, it
            // adds nothing.
            p += suffix;
            std::ifstream in(p, std::ios::binary);
            std::ostringstream s;
            s << in.rdbuf();
            all += s.str();
        }
        return all;
    }
    // Looks for value anywhere inside a captured line. Pass non-empty text: an empty string is
    // found in any line.
    bool SecretLogged(const std::string& value) const {
        for (const auto& l : engine::Debug::captured())
            if (l.text.find(value) != std::string::npos) return true;
        return false;
    }
    // Steps until pred holds (bounded); false when it never did.
    template <class P>
    bool StepUntil(P pred, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            // Tested before stepping, so a condition that already holds costs no frame. The check
            // after the loop covers the last frame stepped.
            if (pred()) return true;
            Frames(1);
        }
        return pred();
    }
    // A player made directly on the service (not through the recorder).
    platform::LoginResult MakeAccount(const engine::Secret& customId) {
        // Filled by the callback during the stepping below. The login has to succeed, as no
        // failure callback is given and r would stay empty.
        std::optional<platform::LoginResult> r;
        backend->LoginWithCustomId(
            customId, true, {}, [&](const platform::LoginResult& x) { r = x; }, nullptr);
        StepUntil([&] { return r.has_value(); });
        return *r;
    }
    // Hands call a completion function and steps until it has run. Call it on failure as well as
    // success, or the full 600 frames pass first; it refers to a local, so it must not run after
    // this returns.
    template <class F>
    void OnBackend(F call) {
        bool done = false;
        call([&] { done = true; });
        StepUntil([&] { return done; });
    }

    std::filesystem::path root;
    std::filesystem::path prefsPath;
    std::unique_ptr<platform::EmbeddedBackend> backend;
    std::unique_ptr<RecordingClient> client;
    std::unique_ptr<platform::SocialSdk> social;
    std::unique_ptr<platform::GamesService> games;
    std::unique_ptr<platform::AppleSignIn> apple;
    SecureCredentialStore credentials;
    std::unique_ptr<BackendAuthService> service;
    // Names in the order the events fired, repeats included.
    std::vector<std::string> events;
};

}  // namespace backend_test
