/*
 * Drives EmbeddedBackend through its callback methods and checks the answers, the database file
 * and the journal on disk. A call returns before its answer exists, so a test starts one or more
 * calls and then steps time with Await, Code, Frames or Seconds until the callbacks have filled
 * the Answer objects. The backend keeps a current session ticket that a successful sign-in
 * replaces, so later calls act for whoever signed in last and the order of sign-ins matters.
 * Open() replaces the backend over the same files, which is how the tests act out a restart.
 */
#include <sqlite3.h>
#include <sys/stat.h>

#include "platform/backend/EmbeddedBackend.h"
#include "tests/platform/PlatformFixture.h"
#include "tests/support/FailingDisk.h"

using namespace platform;
using platform_test::Answer;
using platform_test::ReadAll;

namespace {

class BackendTest : public platform_test::PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The file name without its extension is the title data key, and the sign-in payload later
        // returns the whole text under ConfigDataKeysV1. The temporary stream closes at the end of
        // its statement, so the file is complete before Open() runs.
        std::filesystem::create_directories(root / "titledata");
        std::ofstream(root / "titledata" / "ConfigDataKeysV1.json") << R"({"titleData":{"LevelXp":"3"}})";
        Open();
    }
    // Starts a backend on whatever the data folder holds. The old one is destroyed first, since
    // make_unique alone would build the new one while the old still had the same database open.
    void Open() {
        backend.reset();
        EmbeddedBackendSettings s;
        s.titleDataDir = root / "titledata";
        // Above zero, so an answer needs simulated time to pass; a test that cares about timing
        // sets its own value on the open backend.
        s.latencySeconds = 0.05;
        s.passwordCost = EmbeddedBackendSettings::PasswordCost::Minimum;
        s.countryCode = "AE";
        backend = std::make_unique<EmbeddedBackend>(s);
    }
    // Signs in, waits, and leaves this player's ticket in the backend, so tests also call it just
    // to switch players. A failed sign-in is recorded as a test failure and gives an empty
    // LoginResult, so the caller does not read an empty optional. With create false it also checks
    // that the account already exists.
    LoginResult SignIn(const std::string& customId, bool create = true, InfoRequestParams info = {}) {
        Answer<LoginResult> a;
        backend->LoginWithCustomId(engine::Secret(customId), create, info, a.ok(), a.err());
        Await(a);
        EXPECT_TRUE(a.value) << (a.error ? a.error->report : "no answer");
        return a.value.value_or(LoginResult{});
    }
    // The backend issues the provider tokens itself, so no outside service takes part. Equal
    // provider and subject mean the same identity, even across two calls.
    engine::Secret Token(IdentityProvider p, const std::string& subject) {
        return backend->IssueIdentityToken(p, subject);
    }
    // Waits for one answer, checks that exactly one callback ran, and returns its code, where 0
    // means success. Started calls can be collected later in this way, one by one.
    template <class T>
    int Code(Answer<T>& a) {
        Await(a);
        EXPECT_EQ(a.calls, 1);
        return a.code();
    }
    std::unique_ptr<EmbeddedBackend> backend;
};

TEST_F(BackendTest, CustomIdTwiceIsOnePlayerAndTicketsAreChecked) {
    LoginResult first = SignIn("device-0001");
    EXPECT_TRUE(first.newlyCreated);
    ASSERT_EQ(first.playerId.size(), 16u);
    // No character outside the set may be found, so the ID is sixteen upper-case hex digits.
    EXPECT_EQ(first.playerId.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_EQ(first.sessionTicket.reveal().size(), 32u);
    LoginResult second = SignIn("device-0001");
    EXPECT_FALSE(second.newlyCreated);
    EXPECT_EQ(second.playerId, first.playerId);
    // Signing in again finds the same player but issues a new ticket, and the backend switches to
    // the newer one.
    EXPECT_FALSE(second.sessionTicket == first.sessionTicket);
    EXPECT_TRUE(backend->sessionTicket() == second.sessionTicket);

    Answer<LoginResult> unknown;
    backend->LoginWithCustomId(engine::Secret("never-seen-id"), false, {}, unknown.ok(), unknown.err());
    EXPECT_EQ(Code(unknown), BackendErrorCode::kAccountNotFound);

    // The earlier ticket still works; a forged one and none at all do not.
    for (const char* ticket : {"", "0123456789abcdef0123456789abcdef"}) {
        // The second value has the 32 characters of a real ticket, so a check of length alone
        // would let it through.
        backend->SetSessionTicket(engine::Secret(ticket));
        Answer<std::map<std::string, int>> inv;
        backend->GetUserInventory(inv.ok(), inv.err());
        EXPECT_EQ(Code(inv), BackendErrorCode::kNotAuthenticated) << ticket;
    }
    backend->SetSessionTicket(first.sessionTicket);
    Answer<std::map<std::string, int>> inv;
    backend->GetUserInventory(inv.ok(), inv.err());
    EXPECT_EQ(Code(inv), 0);
    // A new player's inventory lists both currencies at zero rather than leaving them out.
    EXPECT_EQ(*inv.value, (std::map<std::string, int>{{"CN", 0}, {"GM", 0}}));
}

TEST_F(BackendTest, EmailSignInSurvivesRestartAndOnlyAHashIsStored) {
    SignIn("device-a");
    Answer<std::string> add;
    // Registered in mixed case and used in lower case below, so matching an e-mail address must
    // ignore case.
    backend->AddUsernamePassword("", "Farmer@Example.com", engine::Secret("hunter2pass"), add.ok(),
                                 add.err());
    ASSERT_EQ(Code(add), 0);
    Open();  // a new process over the same files

    Answer<LoginResult> wrong, right;
    // Only the case of the last letter differs from the real password, which must be enough to
    // refuse it. The right password is sent before this answer arrives and must still be accepted.
    backend->LoginWithEmailAddress("farmer@example.com", engine::Secret("hunter2pasS"), {}, wrong.ok(),
                                   wrong.err());
    backend->LoginWithEmailAddress("farmer@example.com", engine::Secret("hunter2pass"), {}, right.ok(),
                                   right.err());
    EXPECT_EQ(Code(wrong), BackendErrorCode::kInvalidCredentials);
    EXPECT_EQ(Code(right), 0);

    sqlite3* db = nullptr;
    // Opened read-only beside the running backend, so looking at the row cannot change it.
    ASSERT_EQ(sqlite3_open_v2(backend->databasePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT password FROM players WHERE email = 'farmer@example.com'", -1, &st,
                       nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    // Copied before sqlite3_finalize, which frees the text that the column pointer refers to.
    std::string stored = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(db);
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test:
    // the column must hold an Argon2id hash string.
    EXPECT_EQ(stored.rfind("$argon2id$", 0), 0u);
    // Recent changes can still sit in the write-ahead log and not yet in the main file, so both
    // are searched for the plain password and the plain custom ID. The log may not exist, and is
    // then skipped.
    for (const char* suffix : {"", "-wal"}) {
        std::filesystem::path p = backend->databasePath();
        p += suffix;
        if (!std::filesystem::exists(p)) continue;
        EXPECT_EQ(ReadAll(p).find("hunter2pass"), std::string::npos) << suffix;
        EXPECT_EQ(ReadAll(p).find("device-a"), std::string::npos) << suffix;
        struct stat st {};
        ASSERT_EQ(::stat(p.c_str(), &st), 0);
        // The mask drops the file type bits; what is left must be read and write for the owner and
        // nothing for group or others.
        EXPECT_EQ(st.st_mode & 0777, 0600u) << suffix;
    }
}

TEST_F(BackendTest, InteractiveCostHashesAndVerifies) {
    // Raises the cost on the open backend; the other tests here hash at the minimum cost set in
    // Open(). The sign-in below must verify a hash made at this higher cost.
    backend->settings().passwordCost = EmbeddedBackendSettings::PasswordCost::Interactive;
    SignIn("device-a");
    Answer<std::string> add;
    backend->AddUsernamePassword("farmer1", "a@example.com", engine::Secret("long-enough"), add.ok(), add.err());
    ASSERT_EQ(Code(add), 0);
    EXPECT_EQ(*add.value, "farmer1");
    Answer<LoginResult> login;
    backend->LoginWithEmailAddress("a@example.com", engine::Secret("long-enough"), {}, login.ok(), login.err());
    EXPECT_EQ(Code(login), 0);
}

// Takes each provider through one sequence: player a links an identity, links it again, tries a
// second one and a forged token; then a new player b is refused the identity and takes it by
// force. Only the code for an identity held elsewhere differs, and Apple has its own.
TEST_F(BackendTest, LinkRulesAndForceLinkMovesTheIdentity) {
    LoginResult a = SignIn("device-a");
    engine::Secret aTicket = a.sessionTicket;
    struct Case {
        IdentityProvider provider;
        int elsewhere;
    };
    for (Case c : {Case{IdentityProvider::Social, BackendErrorCode::kLinkedAccountAlreadyClaimed},
                   Case{IdentityProvider::GamesService, BackendErrorCode::kLinkedAccountAlreadyClaimed},
                   Case{IdentityProvider::Apple, BackendErrorCode::kAppleLinkedElsewhere}}) {
        SCOPED_TRACE(static_cast<int>(c.provider));
        // Picks the provider's own link method and returns the answer's code. The link is made for
        // the player whose ticket is set at that moment, not for one named in the call.
        auto link = [&](const engine::Secret& token, bool force) {
            Answer<Empty> r;
            if (c.provider == IdentityProvider::Social)
                backend->LinkSocialAccount(token, force, r.ok(), r.err());
            if (c.provider == IdentityProvider::GamesService)
                backend->LinkGamesServiceAccount(token, force, r.ok(), r.err());
            if (c.provider == IdentityProvider::Apple) backend->LinkApple(token, force, r.ok(), r.err());
            return Code(r);
        };
        // The previous round ended signed in as b, so without this the second round would link its
        // identities to the wrong player.
        backend->SetSessionTicket(aTicket);
        engine::Secret mine = Token(c.provider, "user-a");
        EXPECT_EQ(link(mine, false), 0);
        EXPECT_EQ(link(Token(c.provider, "user-a"), false), 0);  // same identity again
        // A player holds one identity for each provider: a second subject is refused, while
        // repeating the first one succeeds.
        EXPECT_EQ(link(Token(c.provider, "user-other"), false), BackendErrorCode::kAccountAlreadyLinked);
        EXPECT_EQ(link(engine::Secret("forged-token-text"), false), BackendErrorCode::kInvalidToken);

        // The provider number in the ID gives each round a new b with no links yet. This sign-in
        // also makes b the current player for the next two links.
        LoginResult b = SignIn("device-b-" + std::to_string(static_cast<int>(c.provider)));
        EXPECT_EQ(link(mine, false), c.elsewhere);
        EXPECT_EQ(link(mine, true), 0);  // moved to b

        // Signing in with the token shows who holds the identity now. With create false the call
        // can only find a player, so a lost link would fail here and not produce a new account.
        Answer<LoginResult> viaToken;
        if (c.provider == IdentityProvider::Social)
            backend->LoginWithSocialToken(mine, false, {}, viaToken.ok(), viaToken.err());
        if (c.provider == IdentityProvider::GamesService)
            backend->LoginWithGamesServiceCode(mine, false, {}, viaToken.ok(), viaToken.err());
        if (c.provider == IdentityProvider::Apple)
            backend->LoginWithApple(mine, false, {}, viaToken.ok(), viaToken.err());
        ASSERT_EQ(Code(viaToken), 0);
        EXPECT_EQ(viaToken.value->playerId, b.playerId);
    }
    // A token of an identity no account holds, create false: fails; create true: a new player.
    Answer<LoginResult> noCreate, create;
    engine::Secret fresh = Token(IdentityProvider::Social, "brand-new");
    backend->LoginWithSocialToken(fresh, false, {}, noCreate.ok(), noCreate.err());
    EXPECT_EQ(Code(noCreate), BackendErrorCode::kAccountNotFound);
    // This sign-in also makes the new player current, which the unlink further down relies on.
    backend->LoginWithSocialToken(fresh, true, {}, create.ok(), create.err());
    ASSERT_EQ(Code(create), 0);
    EXPECT_TRUE(create.value->newlyCreated);
    Answer<std::map<std::string, std::string>> ids;
    // An identity without an account is left out and is not an error: three are asked for and two
    // come back. user-a is found because the first round left it linked to that round's b.
    backend->GetPlayerIdsFromSocialIds({"user-a", "brand-new", "nobody"}, ids.ok(), ids.err());
    Await(ids);
    ASSERT_TRUE(ids.value);
    EXPECT_EQ(ids.value->size(), 2u);
    EXPECT_EQ(ids.value->at("brand-new"), create.value->playerId);
    Answer<Empty> unlink, again;
    // Acts on the brand-new player, who signed in last. Unlinking a second time is an error and
    // not a silent success.
    backend->UnlinkSocialAccount(unlink.ok(), unlink.err());
    EXPECT_EQ(Code(unlink), 0);
    backend->UnlinkSocialAccount(again.ok(), again.err());
    EXPECT_EQ(Code(again), BackendErrorCode::kNotLinked);
}

TEST_F(BackendTest, CustomIdLinkAndUnlink) {
    LoginResult a = SignIn("device-a");
    Answer<Empty> link, unlink;
    // A player can have more than one custom ID: after this, device-a and remember-me-1 both lead
    // to player a.
    backend->LinkCustomId(engine::Secret("remember-me-1"), false, link.ok(), link.err());
    EXPECT_EQ(Code(link), 0);
    EXPECT_EQ(SignIn("remember-me-1", false).playerId, a.playerId);
    // Switches to another player, who must not be able to claim an ID that a already holds.
    SignIn("device-b");
    Answer<Empty> claimed;
    backend->LinkCustomId(engine::Secret("remember-me-1"), false, claimed.ok(), claimed.err());
    EXPECT_EQ(Code(claimed), BackendErrorCode::kLinkedAccountAlreadyClaimed);
    // Back to the holder, since unlinking works on the signed-in player.
    SignIn("device-a");
    backend->UnlinkCustomId(engine::Secret("remember-me-1"), unlink.ok(), unlink.err());
    EXPECT_EQ(Code(unlink), 0);
    Answer<LoginResult> gone;
    // create has to be false here: with true, an unlinked ID would simply get a new player and the
    // test could not tell that the link is gone.
    backend->LoginWithCustomId(engine::Secret("remember-me-1"), false, {}, gone.ok(), gone.err());
    EXPECT_EQ(Code(gone), BackendErrorCode::kAccountNotFound);
}

TEST_F(BackendTest, UserDataCurrenciesAndSignInPayload) {
    // b signs in first and a second, so the updates below belong to a.
    LoginResult b = SignIn("device-b");
    LoginResult a = SignIn("device-a");
    Answer<Empty> u1, u2;
    backend->UpdateUserData({{"areaUnlockData", "{\"a\":1}"}, {"userData", "{}"}}, u1.ok(), u1.err());
    // An update merges by key: it replaces userData and leaves areaUnlockData from the first
    // update alone.
    backend->UpdateUserData({{"userData", "{\"n\":2}"}}, u2.ok(), u2.err());
    Answer<std::map<std::string, UserDataRecord>> mine, theirs;
    // An empty player ID means the signed-in player. The reads are started before the writes have
    // been answered, yet must see both of them.
    backend->GetUserData("", {}, mine.ok(), mine.err());
    backend->GetUserData(b.playerId, {}, theirs.ok(), theirs.err());
    Await(u1, u2, mine, theirs);
    ASSERT_TRUE(mine.value);
    EXPECT_EQ(mine.value->size(), 2u);
    EXPECT_EQ(mine.value->at("areaUnlockData").value, "{\"a\":1}");
    EXPECT_EQ(mine.value->at("userData").value, "{\"n\":2}");
    ASSERT_TRUE(theirs.value);
    // A player without data gives an empty map and no error, which also shows that a's updates did
    // not reach b.
    EXPECT_TRUE(theirs.value->empty());

    Answer<ModifyCurrencyResult> add, sub, bad, neg;
    // Balances start at 0 and may fall below it: 0 + 3 - 7 leaves GM at -4. An unknown currency
    // and a negative amount are refused, so CN is still 0 when the payload is read below.
    backend->AddUserVirtualCurrency("GM", 3, add.ok(), add.err());
    backend->SubtractUserVirtualCurrency("GM", 7, sub.ok(), sub.err());
    backend->AddUserVirtualCurrency("XX", 1, bad.ok(), bad.err());
    backend->AddUserVirtualCurrency("CN", -5, neg.ok(), neg.err());
    Await(add, sub, bad, neg);
    EXPECT_EQ(sub.value->balance, -4);
    EXPECT_EQ(bad.code(), BackendErrorCode::kInvalidParams);
    EXPECT_EQ(neg.code(), BackendErrorCode::kInvalidParams);

    InfoRequestParams info;
    info.getPlayerProfile = info.getUserData = info.getUserVirtualCurrency = info.getTitleData = true;
    // A key with no file is left out of the payload and does not make the sign-in fail.
    info.titleDataKeys = {"ConfigDataKeysV1", "NoSuchKey"};
    LoginResult again = SignIn("device-a", true, info);
    const CombinedInfo& p = again.infoResultPayload;
    EXPECT_EQ(p.userVirtualCurrency.at("GM"), -4);
    EXPECT_EQ(p.userVirtualCurrency.at("CN"), 0);
    EXPECT_EQ(p.userData.size(), 2u);
    EXPECT_EQ(p.titleData.count("NoSuchKey"), 0u);
    EXPECT_EQ(p.titleData.at("ConfigDataKeysV1"), R"({"titleData":{"LevelXp":"3"}})");
    ASSERT_TRUE(p.playerProfile);
    ASSERT_EQ(p.playerProfile->locations.size(), 1u);
    // The country comes from the settings made in Open().
    EXPECT_EQ(p.playerProfile->locations[0].countryCode, "AE");
    EXPECT_EQ(again.entityToken.entity.type, "title_player_account");
    // The entity ID belongs to the player and not to the session, so it is the same after a second
    // sign-in.
    EXPECT_EQ(a.entityToken.entity.id, again.entityToken.entity.id);
}

TEST_F(BackendTest, ProfilesTitleDataAndBadInput) {
    LoginResult a = SignIn("device-a");
    Answer<std::string> name;
    backend->UpdateUserTitleDisplayName("Hadi", name.ok(), name.err());
    Answer<Empty> avatar, lang;
    backend->UpdateAvatarUrl("3", avatar.ok(), avatar.err());
    backend->SetProfileLanguage(a.entityToken.entity, "ar", lang.ok(), lang.err());
    Answer<PlayerProfile> prof;
    backend->GetPlayerProfile(a.playerId, ProfileConstraints{true, true, true}, prof.ok(), prof.err());
    Answer<EntityProfile> ent;
    // An empty entity stands for the caller's own, as the comparison with a's entity ID below
    // confirms.
    backend->GetEntityProfile({}, ent.ok(), ent.err());
    Await(name, avatar, lang, prof, ent);
    EXPECT_EQ(prof.value->displayName, "Hadi");
    EXPECT_EQ(prof.value->avatarUrl, "3");
    EXPECT_EQ(ent.value->language, "ar");
    EXPECT_EQ(ent.value->entity.id, a.entityToken.entity.id);

    // Each of these is refused with a clear code and changes nothing.
    struct Bad {
        const char* what;
        std::function<void(OnError)> call;
        int code;
    };
    // Takes arguments of any number and type, so it fits the success callback of every method in
    // the table.
    auto ignore = [](auto&&...) {};
    // The codes tell similar mistakes apart. A malformed player ID such as abc is a bad parameter,
    // while a well-formed one that nobody has is an account not found. Title keys name files, so a
    // key with path parts is refused before it can lead out of the folder. Leaderboard versions
    // start at 1: 0 does not exist, and 2 has not begun in this test.
    std::vector<Bad> cases = {
        {"empty name", [&](OnError e) { backend->UpdateUserTitleDisplayName("", ignore, e); },
         BackendErrorCode::kInvalidParams},
        {"26 chars", [&](OnError e) { backend->UpdateUserTitleDisplayName(std::string(26, 'x'), ignore, e); },
         BackendErrorCode::kInvalidParams},
        {"short password",
         [&](OnError e) { backend->AddUsernamePassword("", "a@b.co", engine::Secret("12345"), ignore, e); },
         BackendErrorCode::kInvalidParams},
        {"bad e-mail",
         [&](OnError e) { backend->AddUsernamePassword("", "nobody", engine::Secret("123456"), ignore, e); },
         BackendErrorCode::kInvalidParams},
        {"path title key", [&](OnError e) { backend->GetTitleData({"../backend"}, ignore, e); },
         BackendErrorCode::kInvalidParams},
        {"bad player id", [&](OnError e) { backend->GetPlayerProfile("abc", {}, ignore, e); },
         BackendErrorCode::kInvalidParams},
        {"unknown player", [&](OnError e) { backend->GetUserData("0123456789ABCDEF", {}, ignore, e); },
         BackendErrorCode::kAccountNotFound},
        {"other entity",
         [&](OnError e) {
             // Refused because of whose profile it is; the next case uses the caller's own entity
             // and is refused for its language.
             backend->SetProfileLanguage({"0000000000000000", ""}, "en", ignore, e);
         },
         BackendErrorCode::kInvalidParams},
        {"bad language",
         [&](OnError e) { backend->SetProfileLanguage(a.entityToken.entity, "english", ignore, e); },
         BackendErrorCode::kInvalidParams},
        {"unknown statistic",
         [&](OnError e) {
             // A statistic must be one the backend knows; an update does not create it.
             backend->UpdatePlayerStatistics({{"Coins", 1}}, ignore, e);
         },
         BackendErrorCode::kUnknownStatistic},
        {"version 0", [&](OnError e) { backend->GetLeaderboard("PlayerXp", 0, 10, 0, {}, ignore, e); },
         BackendErrorCode::kStatisticVersionInvalid},
        {"future version", [&](OnError e) { backend->GetLeaderboard("PlayerXp", 0, 10, 2, {}, ignore, e); },
         BackendErrorCode::kStatisticVersionInvalid},
        {"game center", [&](OnError e) { backend->LinkGameCenterAccount({}, false, ignore, e); },
         BackendErrorCode::kNotSupported},
        {"self friend", [&](OnError e) { backend->AddFriend(a.playerId, ignore, e); },
         BackendErrorCode::kInvalidParams},
    };
    for (auto& c : cases) {
        Answer<Empty> r;
        c.call(r.err());
        EXPECT_EQ(Code(r), c.code) << c.what;
    }
    Answer<PlayerProfile> after;
    // Two of the refused calls tried to change the display name, so reading it back shows that
    // they left no trace.
    backend->GetPlayerProfile("", ProfileConstraints{true, false, false}, after.ok(), after.err());
    Await(after);
    EXPECT_EQ(after.value->displayName, "Hadi");
}

TEST_F(BackendTest, WeeklyStatisticVersionsFollowTheClock) {
    engine::SimulatedClock& clock = *w().simulatedClock();
    // One minute before the week ends, so a small step of the simulated clock is enough to reach
    // the next version.
    clock.SetUtcTicks(engine::UtcTicksFromCivil(2025, 3, 9, 23, 59, 0));  // a Sunday
    LoginResult friendOf = SignIn("device-f");
    Answer<Empty> fpost;
    backend->UpdatePlayerStatistics({{"PlayerXp", 900}}, fpost.ok(), fpost.err());
    // Waits before the next sign-in changes the current player, so the 900 is settled as the
    // friend's score.
    Await(fpost);
    LoginResult a = SignIn("device-a");
    Answer<Empty> post1, post2, addf;
    backend->UpdatePlayerStatistics({{"PlayerXp", 50}}, post1.ok(), post1.err());
    backend->UpdatePlayerStatistics({{"PlayerXp", 40}}, post2.ok(), post2.err());  // the last value counts
    backend->AddFriend(friendOf.playerId, addf.ok(), addf.err());
    Await(post1, post2, addf);
    int v = backend->CurrentStatisticVersion();
    EXPECT_EQ(v, 1);

    clock.SetUtcTicks(engine::UtcTicksFromCivil(2025, 3, 10, 0, 0, 1));  // Monday, just past midnight
    // The version follows from the clock alone: no call or frame runs between the two readings.
    EXPECT_EQ(backend->CurrentStatisticVersion(), v + 1);
    Answer<LeaderboardResult> old, cur, around, friends, page;
    // Naming a version reads a week that is already over, and its scores are still there.
    backend->GetLeaderboard("PlayerXp", 0, 10, v, {}, old.ok(), old.err());
    // Start position 1 and count 1. Positions count from 0, so this page holds just the second
    // player: 900 is at position 0 and 40 at position 1.
    backend->GetLeaderboard("PlayerXp", 1, 1, v, {}, page.ok(), page.err());
    // Without a version the current week is used, and it has no scores yet.
    backend->GetLeaderboard("PlayerXp", 0, 10, std::nullopt, {}, cur.ok(), cur.err());
    backend->GetLeaderboardAroundPlayer("PlayerXp", 1, std::nullopt, {}, around.ok(), around.err());
    // With a count of 1 the single row is the caller, ranked among friends: the friend's 900 comes
    // first, so the caller's 40 is at position 1.
    backend->GetFriendLeaderboardAroundPlayer("PlayerXp", 1, v, {}, friends.ok(), friends.err());
    Await(old, cur, around, friends, page);
    ASSERT_TRUE(page.value);
    ASSERT_EQ(page.value->entries.size(), 1u);
    EXPECT_EQ(page.value->entries[0].position, 1);
    EXPECT_EQ(page.value->entries[0].playerId, a.playerId);
    ASSERT_TRUE(old.value);
    ASSERT_EQ(old.value->entries.size(), 2u);
    EXPECT_EQ(old.value->entries[0].playerId, friendOf.playerId);
    EXPECT_EQ(old.value->entries[1].playerId, a.playerId);
    EXPECT_EQ(old.value->entries[1].statValue, 40);
    EXPECT_EQ(old.value->entries[1].position, 1);
    EXPECT_TRUE(cur.value->entries.empty());
    EXPECT_EQ(cur.value->version, v + 1);
    EXPECT_TRUE(around.value->entries.empty());
    // The reset is the next Monday at midnight UTC, seven days after the 10th.
    EXPECT_EQ(around.value->nextResetTicks, engine::UtcTicksFromCivil(2025, 3, 17));
    ASSERT_EQ(friends.value->entries.size(), 1u);
    EXPECT_EQ(friends.value->entries[0].position, 1);
}

TEST_F(BackendTest, AnswersComeLaterInCallOrder) {
    SignIn("device-a");
    std::vector<std::string> order;
    backend->settings().latencySeconds = 0.5;
    backend->UpdateUserData(
        {{"k", "1"}}, [&](const Empty&) { order.push_back("slow"); }, nullptr);
    // Latency can change between calls. This one is due at once, but it was made second and must
    // wait behind the slow one.
    backend->settings().latencySeconds = 0;
    backend->GetUserInventory([&](const std::map<std::string, int>&) { order.push_back("fast"); }, nullptr);
    EXPECT_TRUE(order.empty());  // never in the calling frame
    // One frame would be enough for the fast answer on its own; it is held back because the 0.5
    // seconds of the first call have not passed.
    Frames(1);
    EXPECT_TRUE(order.empty());
    Seconds(0.6);
    EXPECT_EQ(order, (std::vector<std::string>{"slow", "fast"}));
}

TEST_F(BackendTest, OfflineAndForcedErrorsChangeNothing) {
    SignIn("device-a");
    Reachability::SetOffline(true);
    EXPECT_EQ(Reachability::internetReachability(), NetworkReachability::NotReachable);
    Answer<Empty> off;
    backend->UpdateUserData({{"k", "offline"}}, off.ok(), off.err());
    EXPECT_EQ(Code(off), BackendErrorCode::kNetwork);
    // Offline is static state outside the backend, so it stays set until it is switched back, and
    // the calls below need it off.
    Reachability::SetOffline(false);

    // Keyed by operation name, so UpdateUserData is answered with 1234 while GetUserData below
    // still works.
    backend->settings().forcedErrors["UpdateUserData"] = 1234;
    Answer<Empty> forced;
    backend->UpdateUserData({{"k", "forced"}}, forced.ok(), forced.err());
    EXPECT_EQ(Code(forced), 1234);
    Answer<std::map<std::string, UserDataRecord>> read;
    backend->GetUserData("", {}, read.ok(), read.err());
    Await(read);
    ASSERT_TRUE(read.value);
    // Both the offline and the forced update used key k; an empty map shows that neither was
    // stored.
    EXPECT_TRUE(read.value->empty());

    std::string journal = ReadAll(engine::AppPaths::stateDir() / "backend-journal.jsonl");
    EXPECT_NE(journal.find(R"("op":"UpdateUserData")"), std::string::npos);
    EXPECT_NE(journal.find(R"("code":1234)"), std::string::npos);
    // The closing quote limits the search to text ending in the word, as the sent value would, so
    // a mention of offline elsewhere in the journal does not fail the test.
    EXPECT_EQ(journal.find("offline\""), std::string::npos);  // no bodies
}

TEST_F(BackendTest, DamagedDatabaseIsSetAsideAndAFreshOneOpens) {
    SignIn("device-a");
    backend.reset();
    std::filesystem::path db = engine::AppPaths::dataDir() / "backend.db";
    // A log left from the old database could be applied to the overwritten file and hide the
    // damage. Removing a file that is not there is no error.
    std::filesystem::remove(db.string() + "-wal");
    std::filesystem::remove(db.string() + "-shm");
    // A full 4096 bytes without the SQLite header, so the file exists and can be read but is not a
    // database.
    std::ofstream(db, std::ios::binary | std::ios::trunc) << std::string(4096, '\x5a');
    // Drops earlier messages, so that the log check below can match only what this opening wrote.
    engine::Debug::ClearCapture();
    Open();
    EXPECT_TRUE(backend->databaseOpen());
    EXPECT_TRUE(Logged("is damaged"));
    int aside = 0;
    for (auto& e : std::filesystem::directory_iterator(db.parent_path()))
        if (e.path().filename().string().find("backend.db.damaged-") == 0) ++aside;
    // Exactly one renamed file: the damaged database is kept and not deleted.
    EXPECT_EQ(aside, 1);
    // The same ID gives a new player, so the database in use is empty and nothing was carried
    // over.
    EXPECT_TRUE(SignIn("device-a").newlyCreated);
}

// A database that cannot be opened for another reason than damage (here a folder in its place,
// as a full disk or a missing permission would do) is never set aside as damaged.
TEST_F(BackendTest, AnUnopenableDatabaseIsNotSetAside) {
    backend.reset();
    std::filesystem::path db = engine::AppPaths::dataDir() / "backend.db";
    // The database file has to go first, because a folder cannot be created under a name that a
    // file already has.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db.string() + suffix);
    // The inner folder is a marker: it would be missing if the backend had replaced or cleared
    // what it found.
    std::filesystem::create_directories(db / "kept");
    engine::Debug::ClearCapture();
    Open();
    EXPECT_FALSE(backend->databaseOpen());
    EXPECT_TRUE(Logged("nothing set aside"));
    EXPECT_TRUE(std::filesystem::is_directory(db / "kept"));
    for (auto& e : std::filesystem::directory_iterator(db.parent_path()))
        EXPECT_EQ(e.path().filename().string().find("backend.db.damaged-"), std::string::npos);
    // The backend lets go of the path before the folder is deleted.
    backend.reset();
    std::filesystem::remove_all(db);
}

// On a disk that refuses writes, a change is answered with an error and changes nothing; what was
// stored before is all there after a restart, and a full disk is never taken for damage.
TEST_F(BackendTest, AFullDiskRefusesChangesAndKeepsWhatWasStored) {
    struct Case {
        const char* name;
        testing_support::FailingDisk::Mode mode;
        int64_t failAt;
    };
    // failAt is the number of the write at which refusal begins, counted from FailFrom. With 3,
    // two writes pass first, and the change must still be refused whole and leave nothing half
    // done.
    for (const Case& c : {Case{"disk full", testing_support::FailingDisk::Mode::Full, 1},
                          Case{"one failed write", testing_support::FailingDisk::Mode::OneWrite, 1},
                          Case{"full a little later", testing_support::FailingDisk::Mode::Full, 3}}) {
        SCOPED_TRACE(c.name);
        testing_support::FailingDisk disk;
        Open();  // through the failing disk from here on
        // The database is kept from round to round, so each round uses its own account and starts
        // with no data and no coins.
        const LoginResult me = SignIn("device-full-" + std::string(c.name));
        Answer<Empty> before;
        Answer<ModifyCurrencyResult> coins;
        backend->UpdateUserData({{"areaUnlockData", "{\"a\":1}"}}, before.ok(), before.err());
        backend->AddUserVirtualCurrency("CN", 40, coins.ok(), coins.err());
        // The starting values must be stored before the disk begins to fail; they are what a
        // refused change has to leave behind.
        Await(before, coins);
        ASSERT_TRUE(before.value);
        ASSERT_TRUE(coins.value);

        disk.FailFrom(c.failAt, c.mode);
        Answer<Empty> during;
        Answer<ModifyCurrencyResult> spend;
        // Two keys in one update, so that a change stored only in part could be seen after the
        // restart.
        backend->UpdateUserData({{"areaUnlockData", "{\"a\":2}"}, {"userData", "{}"}}, during.ok(), during.err());
        backend->SubtractUserVirtualCurrency("CN", 15, spend.ok(), spend.err());
        Await(during, spend);
        // Without this the test could pass although no write was ever refused.
        EXPECT_GT(disk.refused(), 0);
        // Each change either went through whole or was refused with an error.
        const bool dataKept = during.value.has_value();
        // The two answers are kept to compare with the disk later: what was reported as done must
        // be there, and what was refused must not.
        const bool spendKept = spend.value.has_value();
        if (c.mode == testing_support::FailingDisk::Mode::Full) {
            EXPECT_EQ(during.code(), BackendErrorCode::kServiceError);
            EXPECT_EQ(spend.code(), BackendErrorCode::kServiceError);
        } else {
            // With a single failed write it is not fixed which change meets it, so the test asks
            // only that they did not both report success.
            EXPECT_FALSE(dataKept && spendKept) << "the refused write was reported";
        }

        disk.Clear();
        Open();
        EXPECT_TRUE(backend->databaseOpen());
        // create false makes a lost account fail here and not come back as a new, empty one.
        const LoginResult again = SignIn("device-full-" + std::string(c.name), false);
        EXPECT_EQ(again.playerId, me.playerId) << "the same account after the restart";
        Answer<std::map<std::string, UserDataRecord>> data;
        Answer<std::map<std::string, int>> inventory;
        backend->GetUserData("", {}, data.ok(), data.err());
        backend->GetUserInventory(inventory.ok(), inventory.err());
        Await(data, inventory);
        ASSERT_TRUE(data.value);
        ASSERT_TRUE(inventory.value);
        // Both keys changed or neither did: either the new areaUnlockData together with userData,
        // or the old value and no userData.
        EXPECT_EQ(data.value->at("areaUnlockData").value, dataKept ? "{\"a\":2}" : "{\"a\":1}");
        EXPECT_EQ(data.value->count("userData"), dataKept ? 1u : 0u);
        // 40 - 15 = 25 if the spending was accepted, otherwise the full 40.
        EXPECT_EQ(inventory.value->at("CN"), spendKept ? 25 : 40);
        for (auto& e : std::filesystem::directory_iterator(engine::AppPaths::dataDir()))
            EXPECT_EQ(e.path().filename().string().find("backend.db.damaged-"), std::string::npos);
    }
}

}  // namespace
