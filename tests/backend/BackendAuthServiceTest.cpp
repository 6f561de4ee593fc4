/*
 * Checks the sign-in service by the requests it sends, the events it raises and what it leaves in
 * the plain and the protected preference store. `client->sent` records requests with operation,
 * secret, text and create flag, and `events` records event names in order; tests clear them before
 * the step they judge. Provider tokens come from simulated plug-ins, and accounts are often
 * prepared on the backend directly, so that the service meets them as existing players. Answers
 * arrive only while time is stepped, so a call is followed by Seconds or StepUntil before its
 * outcome is read.
 */
#include <regex>

#include "tests/backend/BackendFixture.h"

using backend_test::BackendTest;
using engine::PlayerPrefs;
using engine::Secret;

namespace {

// Lower-case hex in groups of 8, 4, 4, 4 and 12 digits; the anchors reject braces or any extra
// text.
const std::regex kGuid("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");

class AuthTest : public BackendTest {
  protected:
    // Gets a token for this user from the social plug-in itself, leaving the service out. The
    // plug-in is initialised on the first call only.
    Secret SocialToken(const std::string& user) {
        if (!social->IsInitialized()) {
            social->Init();
            StepUntil([&] { return social->IsInitialized(); });
        }
        // Replaces the script, so the next login is answered with this user.
        social->settings().script.Set(
            {platform::ProviderAnswer{platform::ProviderAnswer::Kind::User, user, {}}});
        Secret token;
        bool done = false;
        social->LogInWithReadPermissions({"public_profile", "email"},
                                         [&](const platform::SocialLoginResult& r) {
                                             token = r.accessToken;
                                             done = true;
                                         });
        // The callback writes to the locals above, so the answer must be in before the function
        // returns.
        StepUntil([&] { return done; });
        return token;
    }
    // Takes two answers in a row: the sign-in first, then the server code, which is requested from
    // inside the sign-in's callback.
    Secret GamesCode() {
        games->Activate();
        Secret code;
        bool done = false;
        games->Authenticate([&](platform::SignInStatus) {
            games->RequestServerSideAccess(false, [&](const Secret& c) {
                code = c;
                done = true;
            });
        });
        StepUntil([&] { return done; });
        return code;
    }
    Secret AppleToken() {
        Secret token;
        apple->LoginWithAppleId(
            3, "", "", [&](const platform::AppleCredential& c) { token = c.identityToken; }, nullptr);
        // The plug-in answers only while Update is called, so the condition itself pumps it on
        // each check.
        StepUntil([&] {
            apple->Update();
            return !token.empty();
        });
        return token;
    }
    // An account holding an e-mail address and password, signed in on the service directly.
    std::string EmailAccount(const std::string& email, const Secret& password) {
        // Makes an account under a fresh custom id, then adds the address and password to it. The
        // returned player id lets a test check that a later sign-in reaches the same account.
        std::string player = MakeAccount(BackendAuthService::NewGuid()).playerId;
        OnBackend([&](auto done) {
            backend->AddUsernamePassword(
                "", email, password, [done](const std::string&) { done(); },
                [done](const platform::BackendError& e) {
                    // Reports the failure and still calls done, so that the wait for an answer
                    // ends.
                    ADD_FAILURE() << e.report;
                    done();
                });
        });
        return player;
    }
    // Clears preferences and both records between rows. Accounts on the backend and the service's
    // static members are not touched.
    void Reset() {
        PlayerPrefs::DeleteAll();
        client->sent.clear();
        events.clear();
    }
};

TEST_F(AuthTest, StoredKindGivesItsRequestAndEvent) {
    struct Row {
        int kind;
        const char* setup;  // "", "remember", "email", "social", "games", "apple"
        const char* op;     // "" for none
        bool create;
        const char* event;  // "" for none
    };
    // Kinds 0 and 1 are the device sign-in and the only ones that may create an account. Kinds 2,
    // 4, 7, 8, 9 and 11 send nothing. Kind 3 appears twice because a stored remember-me id changes
    // the request.
    const Row rows[] = {
        {0, "", "LoginWithCustomId", true, "OnSilentLoginSuccess"},
        {1, "", "LoginWithCustomId", true, "OnSilentLoginSuccess"},
        {2, "", "", false, ""},
        {3, "remember", "LoginWithCustomId", false, "OnEmailLoginSuccess"},
        {3, "email", "LoginWithEmailAddress", false, "OnEmailLoginSuccess"},
        {4, "", "", false, ""},
        {5, "social", "LoginWithSocialToken", false, "OnFacebookSuccess"},
        {6, "games", "LoginWithGamesServiceCode", false, "OnGoogleLoginSuccess"},
        {7, "", "", false, ""},
        {8, "", "", false, ""},
        {9, "", "", false, ""},
        {10, "apple", "LoginWithApple", false, "OnAppleLoginSuccess"},
        {11, "", "", false, ""},
    };
    const Secret password("pass-word-77");
    // Collects every secret used over all rows; the log is searched for them once at the end.
    std::vector<std::string> credentialsSent = {password.reveal()};
    for (const Row& row : rows) {
        SCOPED_TRACE("kind " + std::to_string(row.kind) + " " + row.setup);
        Reset();
        std::string setup = row.setup;
        Secret expectedSecret;
        std::string expectedPlayer;
        if (setup == "remember") {
            // The address and password are stored too, so this row also shows that a remember-me
            // id takes precedence over them.
            expectedSecret = BackendAuthService::NewGuid();
            expectedPlayer = MakeAccount(expectedSecret).playerId;
            service->set_RememberMe(true);
            service->set_RememberMeId(expectedSecret);
            service->set_Email("someone@example.com");
            service->set_Password(password);
        } else if (setup == "email") {
            // Remember-me is on but no id is stored, which leads to the e-mail sign-in.
            expectedPlayer = EmailAccount("kind3@example.com", password);
            service->set_RememberMe(true);
            service->set_Email("kind3@example.com");
            service->set_Password(password);
        } else if (setup == "social") {
            expectedSecret = SocialToken("fb-1");
            expectedPlayer = [&] {
                std::optional<platform::LoginResult> r;
                // Create is true here to make the account for this token. The service's own
                // request has create false and would find no player without this step; the games
                // and Apple rows do the same.
                backend->LoginWithSocialToken(
                    expectedSecret, true, {}, [&](const auto& x) { r = x; }, nullptr);
                StepUntil([&] { return r.has_value(); });
                return r->playerId;
            }();
            service->set_AuthTicket(expectedSecret);
        } else if (setup == "games") {
            // This code only serves to create the account. The service asks for a code of its own,
            // so no expected secret is set, and the request is compared with the service's
            // AuthTicket instead.
            Secret code = GamesCode();
            std::optional<platform::LoginResult> r;
            backend->LoginWithGamesServiceCode(
                code, true, {}, [&](const auto& x) { r = x; }, nullptr);
            StepUntil([&] { return r.has_value(); });
            expectedPlayer = r->playerId;
        } else if (setup == "apple") {
            expectedSecret = AppleToken();
            std::optional<platform::LoginResult> r;
            backend->LoginWithApple(
                expectedSecret, true, {}, [&](const auto& x) { r = x; }, nullptr);
            StepUntil([&] { return r.has_value(); });
            expectedPlayer = r->playerId;
            service->set_AuthTicket(expectedSecret);
        }
        // Written after Reset, which would wipe it, and as a bare number, so kinds without a
        // sign-in can be stored as well.
        PlayerPrefs::SetInt("PlayFabAuthType", row.kind);
        // Drops the requests and events of the setup, so that sent[0] is the service's first
        // request.
        client->sent.clear();
        events.clear();

        service->Authenticate();
        // Callers may rely on events never being raised from within Authenticate itself.
        EXPECT_TRUE(events.empty()) << "an answer came inside the call";
        Seconds(1);
        for (const auto& sent : client->sent)
            if (!sent.secret.empty()) credentialsSent.push_back(sent.secret.reveal());
        if (!BackendAuthService::SessionTicket.empty())
            credentialsSent.push_back(BackendAuthService::SessionTicket.reveal());

        // A kind without a sign-in must do nothing at all, and its stored number stays as it was.
        if (std::string(row.op).empty()) {
            EXPECT_TRUE(client->sent.empty());
            EXPECT_TRUE(events.empty());
            EXPECT_EQ(PlayerPrefs::GetInt("PlayFabAuthType"), row.kind);
            continue;
        }
        ASSERT_FALSE(client->sent.empty());
        EXPECT_EQ(client->sent[0].op, row.op);
        EXPECT_EQ(client->sent[0].create, row.create);
        if (row.kind <= 1) {
            EXPECT_TRUE(client->sent[0].secret == service->SilentLoginKey());
        }
        if (!expectedSecret.empty()) {
            EXPECT_TRUE(client->sent[0].secret == expectedSecret);
        }
        if (setup == "email") {
            EXPECT_EQ(client->sent[0].text, "kind3@example.com");
            // A successful e-mail sign-in links a custom id straight away, which later launches
            // can use instead of the password.
            EXPECT_EQ(client->ops(), (std::vector<std::string>{"LoginWithEmailAddress", "LinkCustomId"}));
        }
        if (setup == "games") {
            EXPECT_TRUE(client->sent[0].secret == service->AuthTicket());
        }
        EXPECT_EQ(events, std::vector<std::string>{row.event});
        if (!expectedPlayer.empty()) {
            EXPECT_EQ(BackendAuthService::BackendId, expectedPlayer);
        }
        EXPECT_FALSE(BackendAuthService::SessionTicket.empty());
        int stored = PlayerPrefs::GetInt("PlayFabAuthType");
        // Kind 0 becomes 1 after its first success; the other kinds keep their number.
        EXPECT_EQ(stored, row.kind == 0 ? 1 : row.kind);
    }
    // Every sign-in flow above: no ticket, token, code, password or custom id in a log line.
    for (const auto& c : credentialsSent) EXPECT_FALSE(SecretLogged(c)) << engine::SecretFingerprint(c);
}

TEST_F(AuthTest, DeviceIdIsAGuidStoredBeforeTheRequestAndKeptForLaterLaunches) {
    // The test needs a device without an id, or it would not see one being made.
    ASSERT_FALSE(PlayerPrefs::secure()->Has("SilentLoginKey"));
    service->SilentlyAuthenticate(nullptr);
    // No frame has run yet, so the request leaves within the call, and the id must already be
    // stored. Were it stored only after the answer, a launch cut short could leave an account
    // whose id is lost.
    ASSERT_EQ(client->sent.size(), 1u);
    Secret first = client->sent[0].secret;
    EXPECT_TRUE(std::regex_match(first.reveal(), kGuid)) << first.fingerprint();
    EXPECT_TRUE(PlayerPrefs::secure()->Get("SilentLoginKey") == first);  // before any answer
    EXPECT_FALSE(PlayerPrefs::HasKey("SilentLoginKey"));
    ASSERT_TRUE(StepUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events, std::vector<std::string>{"OnSilentLoginSuccess"});
    std::string player = BackendAuthService::BackendId;

    // The next launch: a new service, the same id and player.
    service = std::make_unique<BackendAuthService>();
    // Only the events are cleared. The first launch's request stays in client->sent, so the new
    // one is sent[1].
    events.clear();
    service->SilentlyAuthenticate(nullptr);
    ASSERT_TRUE(StepUntil([&] { return !events.empty(); }));
    EXPECT_TRUE(client->sent[1].secret == first);
    EXPECT_EQ(BackendAuthService::BackendId, player);

    // A callback takes the place of the event, also for a failure.
    events.clear();
    backend->settings().forcedErrors["LoginWithCustomId"] = platform::BackendErrorCode::kServiceError;
    int calls = 0;
    bool gotNull = false;
    // The callback gets a null pointer on failure, so a caller must test it before reading the
    // result.
    service->SilentlyAuthenticate([&](const platform::LoginResult* r) {
        ++calls;
        gotNull = r == nullptr;
    });
    Seconds(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(gotNull);
    EXPECT_TRUE(events.empty());
}

TEST_F(AuthTest, CustomIdsFoundInThePlainStoreAreMovedOnFirstRead) {
    for (const char* key : {"SilentLoginKey", "PlayFabIdPassGuid"}) {
        SCOPED_TRACE(key);
        const std::string old = "0f0e0d0c-0b0a-4909-8807-060504030201";
        PlayerPrefs::SetString(key, old);
        // The getter does the move: it returns the old value, writes it to the protected store and
        // removes the plain copy.
        Secret read =
            std::string(key) == "SilentLoginKey" ? service->SilentLoginKey() : service->RememberMeId();
        EXPECT_EQ(read.reveal(), old);
        EXPECT_FALSE(PlayerPrefs::HasKey(key));
        EXPECT_EQ(PlayerPrefs::secure()->Get(key).reveal(), old);
        // Wiping every preference removes the protected copy too.
        PlayerPrefs::DeleteAll();
        EXPECT_FALSE(PlayerPrefs::secure()->Has(key));
    }
    // An empty remember-me id is replaced by a fresh GUID.
    service->set_RememberMeId(Secret());
    EXPECT_TRUE(std::regex_match(service->RememberMeId().reveal(), kGuid));
}

TEST_F(AuthTest, NoCredentialReachesThePlainStoreOrALogLine) {
    const Secret password("hunter-22-pass");
    service->set_Email("plain@example.com");
    service->set_Password(password);
    service->set_RememberMe(true);
    BackendAuthService::OnSignUpSuccess.Add([](const platform::LoginResult&) {});
    service->SignupToBackend();
    ASSERT_TRUE(StepUntil([&] { return !events.empty(); }));
    ASSERT_EQ(events.back(), "OnSignUpSuccess");
    service->AuthenticateEmailPassword();  // the remember-me sign-in
    Seconds(0.5);
    Secret token = SocialToken("fb-7");
    service->set_AuthTicket(token);
    // Ties the social token to the signed-in account, so that the social sign-in below finds a
    // player.
    service->LinkFacebookWithBackend();
    Seconds(0.5);
    service->AuthenticateFacebook(false);
    Seconds(0.5);
    ASSERT_EQ(events.back(), "OnFacebookSuccess");

    // The secrets the service holds at the end; those that went out in requests are added below,
    // since a request may carry one that is no longer stored.
    std::vector<std::string> secrets = {password.reveal(), service->SilentLoginKey().reveal(),
                                        service->RememberMeId().reveal(), token.reveal(),
                                        BackendAuthService::SessionTicket.reveal()};
    for (const auto& s : client->sent)
        if (!s.secret.empty()) secrets.push_back(s.secret.reveal());
    std::string plain = PlainStoreBytes();
    ASSERT_FALSE(plain.empty());
    EXPECT_NE(plain.find("plain@example.com"), std::string::npos);  // the scan does see plain values
    for (const auto& s : secrets) {
        // An empty string is found in any text and a very short one could match by chance, so each
        // secret needs some length for the search to mean anything.
        ASSERT_GE(s.size(), 6u);
        EXPECT_EQ(plain.find(s), std::string::npos) << engine::SecretFingerprint(s);
        EXPECT_FALSE(SecretLogged(s)) << engine::SecretFingerprint(s);
    }
    // Checks the key names too, which would catch a credential stored in a changed form that the
    // byte search misses.
    for (const char* key : {"AuthTicket", "UserPassword", "SilentLoginKey", "PlayFabIdPassGuid"})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
}

TEST_F(AuthTest, RememberMeRefusalFallsBackToEmailAndEverySuccessLinksAFreshId) {
    const Secret password("pass-word-88");
    // Sign-up without a user name sends the player id as the user name.
    service->set_Email("rm@example.com");
    service->set_Password(password);
    service->set_RememberMe(true);
    std::optional<platform::LoginResult> signedUp;
    BackendAuthService::OnSignUpSuccess.Add([&](const platform::LoginResult& r) { signedUp = r; });
    service->SignupToBackend();
    ASSERT_TRUE(StepUntil([&] { return signedUp.has_value(); }));
    const std::string player = signedUp->playerId;
    ASSERT_EQ(client->count("AddUsernamePassword"), 1);
    for (const auto& s : client->sent)
        if (s.op == "AddUsernamePassword") {
            // The text of this request is the user name, here the id of the player just created.
            EXPECT_EQ(s.text, player);
        }
    EXPECT_EQ(service->AuthType(), Authtypes::EmailAndPassword);

    // A remember-me id the backend does not know: refused (no account made), then the e-mail
    // sign-in links a fresh id.
    const Secret lost = BackendAuthService::NewGuid();
    service->set_RememberMeId(lost);
    client->sent.clear();
    events.clear();
    service->AuthenticateEmailPassword();
    Seconds(0.5);
    // The unknown id is refused, the stored address and password are tried next, and their success
    // links a new id. The failed first step raises no event, so the caller sees one success.
    ASSERT_EQ(client->ops(),
              (std::vector<std::string>{"LoginWithCustomId", "LoginWithEmailAddress", "LinkCustomId"}));
    EXPECT_TRUE(client->sent[0].secret == lost);
    // With create true the backend would open an empty account for the lost id, and the player's
    // progress would seem gone.
    EXPECT_FALSE(client->sent[0].create);
    EXPECT_EQ(events, std::vector<std::string>{"OnEmailLoginSuccess"});
    EXPECT_EQ(BackendAuthService::BackendId, player);
    const Secret first = service->RememberMeId();
    EXPECT_FALSE(first == lost);
    // The id that was linked must be the one stored, or the next launch would be refused again.
    EXPECT_TRUE(client->sent[2].secret == first);

    // The next launch signs in with that id, never the password.
    client->sent.clear();
    service->AuthenticateEmailPassword();
    Seconds(0.5);
    ASSERT_EQ(client->ops(), std::vector<std::string>{"LoginWithCustomId"});
    EXPECT_TRUE(client->sent[0].secret == first);
    EXPECT_EQ(BackendAuthService::BackendId, player);

    // Another e-mail sign-in (the stored id cleared): only the newer id is stored, both are linked.
    PlayerPrefs::secure()->Delete("PlayFabIdPassGuid");
    // The address and password are still stored, so the service goes by e-mail again and makes a
    // second id.
    service->AuthenticateEmailPassword();
    Seconds(0.5);
    const Secret second = service->RememberMeId();
    EXPECT_FALSE(second == first);
    // Signs in with both ids on the backend directly. Linking a new id must not cut off the older
    // one, which another device may still hold.
    for (const Secret& id : {first, second}) {
        std::optional<std::string> owner;
        // The error callback stores an empty owner, so a refusal ends the wait and fails the
        // comparison.
        backend->LoginWithCustomId(
            id, false, {}, [&](const auto& r) { owner = r.playerId; }, [&](const auto&) { owner = ""; });
        StepUntil([&] { return owner.has_value(); });
        EXPECT_EQ(*owner, player);
    }
    // The refused id is still unknown, so no step above created or linked an account for it.
    std::optional<int> refused;
    backend->LoginWithCustomId(lost, false, {}, nullptr, [&](const auto& e) { refused = e.code; });
    StepUntil([&] { return refused.has_value(); });
    EXPECT_EQ(*refused, platform::BackendErrorCode::kAccountNotFound);

    // Remember-me on without an id: the e-mail sign-in goes out even with nothing stored, and its
    // refusal is reported.
    service->ClearRememberMe();
    service->set_RememberMe(true);
    service->set_Email("");
    service->set_Password(Secret());
    client->sent.clear();
    events.clear();
    service->AuthenticateEmailPassword();
    Seconds(0.5);
    EXPECT_EQ(client->ops(), std::vector<std::string>{"LoginWithEmailAddress"});
    EXPECT_EQ(events, std::vector<std::string>{"OnEmailError"});

    // Remember-me off with nothing stored: the device sign-in.
    service->ClearRememberMe();
    service->set_Email("");
    service->set_Password(Secret());
    client->sent.clear();
    service->AuthenticateEmailPassword();
    // Read before any frame is stepped, because the request leaves within the call. Create is
    // true, as in every device sign-in.
    ASSERT_EQ(client->ops(), std::vector<std::string>{"LoginWithCustomId"});
    EXPECT_TRUE(client->sent[0].create);
    // Lets this answer arrive before the forced error below is set, so that it cannot affect the
    // sign-up.
    Seconds(0.5);

    // A failed device sign-in inside the sign-up gives the game's own 1039.
    backend->settings().forcedErrors["LoginWithCustomId"] = platform::BackendErrorCode::kServiceError;
    std::optional<platform::BackendError> error;
    BackendAuthService::OnSignUpError.Add([&](const platform::BackendError& e) { error = e; });
    service->SignupToBackend();
    ASSERT_TRUE(StepUntil([&] { return error.has_value(); }));
    // The service replaces the backend's error with its own code and message, so handlers of
    // OnSignUpError do not see the forced code.
    EXPECT_EQ(error->code, 1039);
    EXPECT_EQ(error->message, "Silent Authentication by Device failed");
}

TEST_F(AuthTest, AppleLinkAnswersAndAccountDeletion) {
    MakeAccount(BackendAuthService::NewGuid());
    // Gives the client the session of the account just made, to which the link requests then
    // belong.
    client->SetSessionTicket(backend->sessionTicket());
    struct Row {
        int forced;  // 0: none
        const char* event;
    };
    // Three codes mean that the Apple identity is already linked, and 1006 stands for an ordinary
    // failure. The success row must stay last, because the checks after the loop read the state it
    // leaves.
    const Row rows[] = {{1184, "OnAppleAlreadyLinked"},
                        {1011, "OnAppleAlreadyLinked"},
                        {1012, "OnAppleAlreadyLinked"},
                        {1006, "OnAppleLinkFail"},
                        {0, "OnAppleLinkSuccess"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.forced);
        // A forced error stays until removed, so without this the last row would fail with the
        // code of the row before.
        backend->settings().forcedErrors.clear();
        if (row.forced) backend->settings().forcedErrors["LinkApple"] = row.forced;
        events.clear();
        // Through the plug-in, which answers only while it is pumped.
        service->AuthenticateApple(false, [] { ADD_FAILURE() << "no token"; });
        // Time alone must bring no answer, as ManualUpdate has not been called yet.
        Seconds(0.3);
        EXPECT_TRUE(events.empty());
        // Pumps for up to 30 frames and stops at the first event, so a missing answer fails the
        // test rather than hanging it.
        for (int i = 0; i < 30 && events.empty(); ++i) {
            service->ManualUpdate();
            Frames(1);
        }
        EXPECT_EQ(events, std::vector<std::string>{row.event});
    }
    // Left by the success row: the link sets the kind to Apple and stores the session ticket as
    // the AuthTicket, not the Apple token.
    EXPECT_EQ(service->AuthType(), Authtypes::Apple);
    EXPECT_TRUE(service->AuthTicket() == BackendAuthService::SessionTicket);

    // Deleting the account unlinks only the three provider kinds.
    for (Authtypes kind :
         {Authtypes::Silent, Authtypes::None, Authtypes::EmailAndPassword, Authtypes::Apple}) {
        SCOPED_TRACE(AuthtypesName(kind));
        // Only the stored kind is changed. The Apple link made above is still there, so that case
        // has something to unlink.
        service->set_AuthType(kind);
        client->sent.clear();
        int called = 0;
        // The callback runs only after an unlink, so with the other kinds here the caller hears
        // nothing back.
        service->DeleteAccount([&] { ++called; });
        Seconds(0.5);
        if (kind == Authtypes::Apple) {
            EXPECT_EQ(client->ops(), std::vector<std::string>{"UnlinkApple"});
            EXPECT_EQ(called, 1);
        } else {
            EXPECT_TRUE(client->sent.empty());
            EXPECT_EQ(called, 0);
        }
    }

    // Another credential from the plug-in: nothing is sent, Error is set and fail runs.
    apple->settings().script.Set(
        {platform::ProviderAnswer{platform::ProviderAnswer::Kind::OtherCredential, {}, {}}});
    client->sent.clear();
    int failed = 0;
    service->AuthenticateApple(false, [&] { ++failed; });
    // Keeps pumping for ten frames after the answer may have come, so a second call of the failure
    // callback would be counted.
    for (int i = 0; i < 10; ++i) {
        service->ManualUpdate();
        Frames(1);
    }
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(service->Error, "Retrieving Apple Id Token failed.");
    EXPECT_TRUE(client->sent.empty());
}

}  // namespace
