// Account linking in the whole farm scene, on the embedded backend and the simulated sign-in
// providers: the settings window leads to the account window, whose buttons link an identity,
// add an e-mail and password, sign in by e-mail or delete the link.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "backend/AccountAlreadyLinked.h"
#include "backend/AccountWindow.h"
#include "backend/AppleAlreadyLinked.h"
#include "backend/BackendAccountLinking.h"
#include "backend/BackendAuthService.h"
#include "backend/BackendFacilities.h"
#include "backend/GoogleAlreadyLinked.h"
#include "backend/LoginWindow.h"
#include "backend/SecureCredentialStore.h"
#include "backend/SettingWindow.h"
#include "backend/SignupWindow.h"
#include "core/GameLocalization.h"
#include "engine/AppPaths.h"
#include "engine/store/SecureStore.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "platform/Reachability.h"
#include "platform/identity/AppleSignIn.h"
#include "platform/identity/GamesService.h"
#include "platform/identity/SocialSdk.h"
#include "tests/app/HudFarmWorld.h"
#include "tests/backend/RecordingClient.h"

namespace {

using namespace Assets::Brimvale::Scripts::UI;
using platform::ProviderAnswer;

// The client wraps the embedded backend and records what the game sends through it. Calls a test
// makes on `backend` itself bypass that record, which lets it prepare other players' accounts
// without adding to the counts.
class AccountLinkingFarmTest : public app_test::HudFarmWorld {
  protected:
    void SetUp() override {
        HudFarmWorld::SetUp();
        // mkdtemp writes the chosen name over the six X characters, so the template must be a
        // writable array. Each test gets a directory of its own, and with it an empty database and
        // journal.
        char tmpl[] = "/tmp/brimvale-accounts-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
        engine::AppPaths::Configure(root.string());
        engine::AppPaths::EnsureExist();
        platform::Reachability::SetOffline(false);
        // Preferences and secrets live in memory, so no device key or sign-in kind from an earlier
        // test or run is found here.
        engine::PlayerPrefs::Use(engine::PreferenceStore::OpenInMemory(), engine::SecureStore::OpenInMemory());

        platform::EmbeddedBackendSettings s;
        s.databasePath = root / "backend.db";
        s.journalPath = root / "journal.jsonl";
        s.titleDataDir = FarmLayout::DataFolder() / "titledata";
        // Without latency and with the cheapest password hashing, answers arrive within the short
        // waits the tests use, such as the 0.8 s in Press.
        s.latencySeconds = 0;
        s.passwordCost = platform::EmbeddedBackendSettings::PasswordCost::Minimum;
        backend = std::make_unique<platform::EmbeddedBackend>(s);
        client = std::make_unique<backend_test::RecordingClient>(*backend);
        social = std::make_unique<platform::SocialSdk>(*backend);
        games = std::make_unique<platform::GamesService>(*backend);
        apple = std::make_unique<platform::AppleSignIn>(*backend);
        social->settings().latencySeconds = 0;
        games->settings().latencySeconds = 0;
        // The facilities receive plain pointers to objects this fixture owns, so they must be
        // registered after those objects exist and cleared before they are freed.
        BackendFacilities::Use({client.get(), social.get(), games.get(), apple.get(), &credentials});
        // The player id and session ticket are static and outlive a test. Left alone, they would
        // make the previous test's player look signed in.
        BackendAuthService::BackendId.clear();
        BackendAuthService::SessionTicket = engine::Secret();
        service = std::make_unique<BackendAuthService>();
    }
    // Takes things down from user to used: the farm first, then the service, then the registered
    // pointers, and only then the providers and the client. The backend goes last because the
    // client and the providers were built on a reference to it.
    void TearDown() override {
        HudFarmWorld::TearDown();
        service.reset();
        BackendFacilities::Clear();
        apple.reset();
        games.reset();
        social.reset();
        client.reset();
        backend.reset();
        BackendAuthService::BackendId.clear();
        engine::PlayerPrefs::Use(engine::PreferenceStore::OpenInMemory(), nullptr);
        platform::Reachability::SetOffline(false);
        std::error_code ec;
        // The overload with an error code does not throw, so a directory that cannot be removed
        // does not fail the test.
        std::filesystem::remove_all(root, ec);
    }

    template <class P>
    bool StepUntil(P pred, int maxFrames = 600) {
        // The condition is tested before each frame, so one that already holds costs no frame.
        // After 600 frames without success it is tested once more and the result returned, which
        // turns an answer that does not come into a failed assertion and not a hang.
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            Frames(1);
        }
        return pred();
    }
    // The launch's device sign-in, then the farm with the HUD open.
    void SignInAndLoadFarm() {
        bool done = false;
        // The callback only marks that the sign-in has ended, whatever its result; the player id
        // checked below shows that it succeeded.
        service->SilentlyAuthenticate([&](const platform::LoginResult*) { done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }));
        ASSERT_FALSE(BackendAuthService::BackendId.empty());
        LoadFarm();
        // Drops the calls made by signing in and loading, so a test's counts start at zero.
        // Anything sent before this helper runs is not seen by client->count.
        client->sent.clear();
    }
    // Another player whose device account already holds the social identity `user`.
    void SocialIdentityHeldElsewhere(const std::string& user) {
        // The link below has to run in the other player's session, so the present ticket is kept
        // aside and put back at the end.
        const engine::Secret mine = backend->sessionTicket();
        bool done = false;
        backend->LoginWithCustomId(
            engine::Secret("other-device"), true, {}, [&](const platform::LoginResult&) { done = true; },
            [&](const platform::BackendError&) { done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }));
        // This script serves only the preparation. A test that wants the same identity offered to
        // the game has to set the script again afterwards.
        social->settings().script.Set({{ProviderAnswer::Kind::User, user, ""}});
        social->Init();
        Frames(2);
        done = false;
        social->LogInWithReadPermissions({}, [&](const platform::SocialLoginResult&) { done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }));
        done = false;
        backend->LinkSocialAccount(
            social->CurrentAccessToken(), false, [&](const platform::Empty&) { done = true; },
            [&](const platform::BackendError& e) {
                // Marking the wait as done on failure too reports the backend's message at once
                // and spares the full 600 frames.
                ADD_FAILURE() << e.report;
                done = true;
            });
        ASSERT_TRUE(StepUntil([&] { return done; }));
        // Logs the other player out of the provider, so the game's own press starts a fresh login.
        social->LogOut();
        backend->SetSessionTicket(mine);
    }

    UIManager& ui() { return *hub->uiManager; }
    template <class T>
    T& win() { return *ui().GetWindow<T>(); }
    // A window counts as shown only if its parents are active too. The overload for single objects
    // looks at the object's own flag and takes a null reference as not shown, so it can be true
    // inside a closed window.
    static bool Shown(const engine::Component& c) { return c.gameObject().activeInHierarchy(); }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    // A failed ASSERT leaves only this helper, and the test goes on with its next line. The 0.8 s
    // after the press gives window changes and backend answers time to finish.
    void Press(const std::string& path) {
        ASSERT_TRUE(engine::ui::press(path)) << path;
        Seconds(0.8);
    }
    void OpenAccountWindow() {
        Press("GameWindow/Popup/SettingBtn");
        ASSERT_TRUE(Shown(win<SettingWindow>()));
        Press("SettingWindow/Popup/SaveProgressBtn");
        ASSERT_TRUE(Shown(win<AccountWindow>()));
    }
    void Type(const std::string& path, const std::string& text) {
        engine::GameObject* go = w().FindPath(path);
        ASSERT_NE(go, nullptr) << path;
        ASSERT_TRUE(go->GetComponent<engine::InputField>()->Enter(text));
    }
    std::string Error(const std::string& window) {
        engine::GameObject* line = w().FindPath(window + "/Popup/ErrorMessage");
        // A missing or inactive line gives a marker text, so a comparison with an expected message
        // fails and shows why.
        if (!line || !line->activeSelf()) return "<hidden>";
        return line->GetComponent<engine::Text>()->text;
    }
    static std::string Localized(const std::string& key) {
        return GameLocalization::instance->GetLocalizedString(key);
    }
    std::string JournalText() const {
        std::ifstream in(root / "journal.jsonl");
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // The journal is read anew on each call and covers the whole test, including its preparation,
    // so callers compare with an earlier count. The quotes around the name keep a longer operation
    // name that merely contains it from matching.
    int JournalCount(const std::string& op) const {
        const std::string text = JournalText(), needle = "\"" + op + "\"";
        int n = 0;
        for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
        return n;
    }
    // The secret reached neither a log line nor the backend's journal.
    void ExpectKept(const std::string& secret) {
        // The secret has to be non-empty for the check to pass: searching for an empty text finds
        // it at position 0, which is not npos.
        EXPECT_FALSE(Logged(secret)) << "logged";
        EXPECT_EQ(JournalText().find(secret), std::string::npos) << "journalled";
    }

    std::filesystem::path root;
    std::unique_ptr<platform::EmbeddedBackend> backend;
    std::unique_ptr<backend_test::RecordingClient> client;
    std::unique_ptr<platform::SocialSdk> social;
    std::unique_ptr<platform::GamesService> games;
    std::unique_ptr<platform::AppleSignIn> apple;
    // The facilities hold the address of this member, so TearDown clears them before the fixture
    // itself is destroyed.
    SecureCredentialStore credentials;
    std::unique_ptr<BackendAuthService> service;
};

TEST_F(AccountLinkingFarmTest, ANewSocialIdentityLinksPaysTwentyGemsAndPushesTheProgress) {
    SignInAndLoadFarm();
    // The component behind the hub's handle and the one the windows use must be the same object,
    // or the press would act on a different one.
    ASSERT_EQ(hub->backendCanvasHandle.get(), ui().LinkAccounts());
    social->settings().script.Set({{ProviderAnswer::Kind::User, "fb-new", ""}});
    const int gems = save->gem();
    // Loading the farm may already have pushed records, so the later check asks for more than this
    // number and not for a fixed one.
    const int pushes = JournalCount("UpdateUserData");

    OpenAccountWindow();
    Press("AccountWindow/Popup/FacebookBtn");

    EXPECT_EQ(service->AuthType(), Authtypes::Facebook);
    EXPECT_EQ(save->gem(), gems + BackendAccountLinking::kLinkReward);
    EXPECT_TRUE(save->LoginDeviceGUID().has_value() && !save->LoginDeviceGUID()->empty());
    EXPECT_EQ(client->count("LinkSocialAccount"), 1);
    EXPECT_GT(JournalCount("UpdateUserData"), pushes) << "the records went to the backend";
    EXPECT_TRUE(ui().CheckScreenActiveState<SettingWindow>());
    // Success closes the account window and leaves the settings window beneath it as the active
    // screen.
    EXPECT_FALSE(Shown(win<AccountWindow>()));
    ExpectKept(social->CurrentAccessToken().reveal());
    ExpectKept(service->AuthTicket().reveal());
}

TEST_F(AccountLinkingFarmTest, ASocialIdentityOfAnotherAccountOffersItOverTheAccountWindowWithoutGems) {
    // Has to come before the farm's sign-in: it borrows the backend session and uses up the
    // provider's script.
    SocialIdentityHeldElsewhere("fb-taken");
    SignInAndLoadFarm();
    // The same user name as above makes the provider return the identity that the other account
    // holds, so the backend refuses the link.
    social->settings().script.Set({{ProviderAnswer::Kind::User, "fb-taken", ""}});
    const int gems = save->gem();

    OpenAccountWindow();
    Press("AccountWindow/Popup/FacebookBtn");
    EXPECT_TRUE(Shown(win<AccountAlreadyLinked>()));
    EXPECT_TRUE(Shown(win<AccountWindow>())) << "still open beneath";
    EXPECT_EQ(save->gem(), gems);
    EXPECT_NE(service->AuthType(), Authtypes::Facebook);

    // Going back closes the account window as well as the offer, since the game window is the
    // active screen afterwards.
    Press("AccountAlreadyLinked/Popup/BackBtn");
    EXPECT_FALSE(Shown(win<AccountAlreadyLinked>()));
    EXPECT_TRUE(ui().CheckScreenActiveState<GameWindow>()) << "back in play";
}

TEST_F(AccountLinkingFarmTest, ACancelledSocialLoginOrGamesServiceSignInSendsNothing) {
    SignInAndLoadFarm();
    social->settings().script.Set({{ProviderAnswer::Kind::Cancel, "", ""}});
    games->settings().script.Set({{ProviderAnswer::Kind::Cancel, "", ""}});
    const int gems = save->gem();
    OpenAccountWindow();
    Press("AccountWindow/Popup/FacebookBtn");
    Press("AccountWindow/Popup/GooglePlayGamesBtn");
    EXPECT_EQ(client->count("LinkSocialAccount"), 0);
    EXPECT_EQ(client->count("LinkGamesServiceAccount"), 0);
    // The two log lines show that both buttons reached their providers, so the zero counts above
    // do not come from presses that did nothing.
    EXPECT_TRUE(Logged("cancelled or failed"));
    EXPECT_TRUE(Logged("Games-service sign-in ended with status"));
    EXPECT_EQ(save->gem(), gems);
    EXPECT_TRUE(Shown(win<AccountWindow>()));
}

TEST_F(AccountLinkingFarmTest, SignUpChecksTheEntryBeforeAskingTheBackend) {
    SignInAndLoadFarm();
    OpenAccountWindow();
    Press("AccountWindow/Popup/EmailBtn");
    Press("LoginWindow/Popup/SignupBtn");
    ASSERT_TRUE(Shown(win<SignupWindow>()));
    // The rows also fix the order of the checks. \"abc\" and \"abd\" are both too short and
    // different, and the mismatch is what is shown; \"abcde\" matches its confirmation and fails
    // only on its five letters.
    struct Case {
        const char *email, *password, *confirm, *shown;
    } cases[] = {
        {"", "secret1", "secret1", SignupWindow::kCheckDetails},
        {"a@b.com", "", "", SignupWindow::kCheckDetails},
        {"a@b.com", "abc", "abd", SignupWindow::kNoMatch},
        {"a@b.com", "abcde", "abcde", SignupWindow::kTooShort},
    };
    for (const Case& c : cases) {
        Type("SignupWindow/Popup/EmailInput", c.email);
        Type("SignupWindow/Popup/PasswordInput", c.password);
        Type("SignupWindow/Popup/ConfirmPasswordInput", c.confirm);
        Press("SignupWindow/Popup/SignupBtn");
        EXPECT_EQ(Error("SignupWindow"), Localized(c.shown)) << c.password;
    }
    // Every row is stopped inside the window, so the backend is not asked even once.
    EXPECT_EQ(client->count("AddUsernamePassword"), 0);
}

TEST_F(AccountLinkingFarmTest, ASixLetterSignUpStoresTheEmailAndReturnsToTheAccountWindow) {
    SignInAndLoadFarm();
    // A distinctive text, so that finding it in the log or journal can only mean that the password
    // leaked there.
    const std::string marker = "Marker-signup-pass-4417";
    OpenAccountWindow();
    Press("AccountWindow/Popup/EmailBtn");
    Press("LoginWindow/Popup/SignupBtn");
    Type("SignupWindow/Popup/EmailInput", "farmer@example.com");
    Type("SignupWindow/Popup/PasswordInput", marker);
    Type("SignupWindow/Popup/ConfirmPasswordInput", marker);
    const int pushes = JournalCount("UpdateUserData");
    Press("SignupWindow/Popup/SignupBtn");
    EXPECT_EQ(client->count("AddUsernamePassword"), 1) << "an empty user name is allowed";
    EXPECT_GT(JournalCount("UpdateUserData"), pushes) << "the records went to the backend";
    EXPECT_EQ(service->AuthType(), Authtypes::EmailAndPassword);
    EXPECT_TRUE(ui().CheckScreenActiveState<AccountWindow>());
    ExpectKept(marker);

    // The same e-mail again is refused by the backend: the window says so.
    Press("AccountWindow/Popup/EmailBtn");
    Press("LoginWindow/Popup/SignupBtn");
    Type("SignupWindow/Popup/EmailInput", "farmer@example.com");
    Type("SignupWindow/Popup/PasswordInput", marker);
    Type("SignupWindow/Popup/ConfirmPasswordInput", marker);
    Press("SignupWindow/Popup/SignupBtn");
    // This entry passes the window's own checks for details, match and length, so the message
    // shown comes from the backend's answer.
    EXPECT_EQ(Error("SignupWindow"), Localized(SignupWindow::kInvalid));
    ExpectKept(marker);
}

TEST_F(AccountLinkingFarmTest, LoginChecksTheTypedPasswordEvenWithAStoredRememberMeId) {
    // Account B has an e-mail and password; the device is on account A with A's remember-me id.
    const std::string markerB = "Marker-login-pass-9902";
    {
        // Account B is made on a second device identity and then given its e-mail and password,
        // both directly on the backend. The ticket is kept and put back as in
        // SocialIdentityHeldElsewhere.
        const engine::Secret mine = backend->sessionTicket();
        bool done = false;
        backend->LoginWithCustomId(
            engine::Secret("device-of-b"), true, {}, [&](const platform::LoginResult&) { done = true; },
            [&](const platform::BackendError&) { done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }));
        done = false;
        backend->AddUsernamePassword(
            "", "b@example.com", engine::Secret(markerB), [&](const std::string&) { done = true; },
            [&](const platform::BackendError&) { done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }));
        backend->SetSessionTicket(mine);
    }
    std::string idB;
    {
        // Signs in as B once only to learn its player id, which the last step waits for.
        // SignInAndLoadFarm then signs the device in to its own account.
        bool done = false;
        backend->LoginWithEmailAddress(
            "b@example.com", engine::Secret(markerB), {},
            [&](const platform::LoginResult& r) {
                idB = r.playerId;
                done = true;
            },
            [&](const platform::BackendError&) { done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }));
        ASSERT_FALSE(idB.empty());
    }
    SignInAndLoadFarm();
    const std::string idA = BackendAuthService::BackendId;
    service->set_RememberMe(true);
    service->set_RememberMeId(engine::Secret("remember-me-of-a"));
    bool linked = false;
    // Ties the stored id to account A. A login that preferred the remembered id to the typed
    // password would then succeed as A, which is what the steps below rule out.
    client->LinkCustomId(
        engine::Secret("remember-me-of-a"), false, [&](const platform::Empty&) { linked = true; },
        [&](const platform::BackendError&) { linked = true; });
    ASSERT_TRUE(StepUntil([&] { return linked; }));

    OpenAccountWindow();
    Press("AccountWindow/Popup/EmailBtn");

    // An empty password: the message, nothing sent.
    Type("LoginWindow/Popup/EmailInput", "b@example.com");
    Press("LoginWindow/Popup/LoginBtn");
    EXPECT_EQ(Error("LoginWindow"), Localized(LoginWindow::kCheckDetails));
    // Both routes are summed, so neither the typed e-mail nor the remembered id was tried.
    EXPECT_EQ(client->count("LoginWithEmailAddress") + client->count("LoginWithCustomId"), 0);

    // A wrong password is refused although A's remember-me id is stored.
    Type("LoginWindow/Popup/EmailInput", "b@example.com");
    Type("LoginWindow/Popup/PasswordInput", "wrong-password");
    Press("LoginWindow/Popup/LoginBtn");
    EXPECT_EQ(BackendAuthService::BackendId, idA);
    EXPECT_EQ(Error("LoginWindow"), Localized(LoginWindow::kCheckDetails)) << "the error line keeps its text";
    // A refused login empties both fields, which is why the next attempt types the e-mail again as
    // well as the password.
    EXPECT_EQ(w().FindPath("LoginWindow/Popup/EmailInput")->GetComponent<engine::InputField>()->text(), "");
    EXPECT_EQ(w().FindPath("LoginWindow/Popup/PasswordInput")->GetComponent<engine::InputField>()->text(), "");

    // B's own password signs the device in to B and switches to it, keeping the e-mail sign-in.
    Type("LoginWindow/Popup/EmailInput", "b@example.com");
    Type("LoginWindow/Popup/PasswordInput", markerB);
    // Pressed without the helper's fixed wait, because switching accounts ends when the player id
    // changes. The second after that lets the rest of the switch settle before the service is
    // read.
    ASSERT_TRUE(engine::ui::press("LoginWindow/Popup/LoginBtn"));
    ASSERT_TRUE(StepUntil([&] { return BackendAuthService::BackendId == idB; }));
    Seconds(1);
    EXPECT_EQ(service->AuthType(), Authtypes::EmailAndPassword);
    EXPECT_EQ(service->Email(), "b@example.com");
    EXPECT_FALSE(service->RememberMeId().empty());
    ExpectKept(markerB);
    ExpectKept("remember-me-of-a");
}

TEST_F(AccountLinkingFarmTest, TheAccountWindowShowsTheLinkedKind) {
    SignInAndLoadFarm();
    // A Google link lights the e-mail badge and a Facebook link its own, and both hide the two
    // buttons. Apple and e-mail sign-ins light neither badge and leave the buttons in place.
    struct Case {
        Authtypes kind;
        bool facebookBadge, emailBadge, buttons;
    } cases[] = {
        {Authtypes::Google, false, true, false},
        {Authtypes::Facebook, true, false, false},
        {Authtypes::Apple, false, false, true},
        {Authtypes::EmailAndPassword, false, false, true},
    };
    for (const Case& c : cases) {
        AccountWindow& account = win<AccountWindow>();
        // A linked kind hides the buttons, so they are switched on before each round; otherwise
        // the Apple row would start with what the Facebook row left behind.
        account.facebookBtn->SetActive(true);
        account.emailBtn->SetActive(true);
        // The kind is set before the window opens, so that opening it lays out the badges and
        // buttons for that kind.
        service->set_AuthType(c.kind);
        ui().OpenWindow<AccountWindow>();
        Frames(1);
        ASSERT_TRUE(Shown(account));
        EXPECT_EQ(Shown(account.facebookLinked), c.facebookBadge) << AuthtypesName(c.kind);
        EXPECT_EQ(Shown(account.emailLinked), c.emailBadge) << AuthtypesName(c.kind);
        EXPECT_EQ(Shown(account.facebookBtn), c.buttons) << AuthtypesName(c.kind);
        EXPECT_EQ(Shown(account.emailBtn), c.buttons) << AuthtypesName(c.kind);
        ui().CloseAllOpenWindows();
        Seconds(1);
    }
}

TEST_F(AccountLinkingFarmTest, OfflineTheLinkButtonsOnlyShowTheNoInternetPopup) {
    SignInAndLoadFarm();
    OpenAccountWindow();
    // Goes offline only now, because the sign-in and the way to the account window come first.
    platform::Reachability::SetOffline(true);
    for (const char* button : {"FacebookBtn", "EmailBtn", "GooglePlayGamesBtn", "GameCenterBtn"}) {
        // Hidden again before each press, so that each button has to bring up the popup itself.
        hub->NoInternetPopUp->SetActive(false);
        Press(std::string("AccountWindow/Popup/") + button);
        EXPECT_TRUE(hub->NoInternetPopUp->activeSelf()) << button;
        EXPECT_TRUE(ui().CheckScreenActiveState<AccountWindow>()) << button;
    }
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(AccountLinkingFarmTest, DeletingASocialLinkWipesTheDeviceAndStartsANewAccount) {
    SignInAndLoadFarm();
    BackendAccountLinking* link = ui().LinkAccounts();
    // None of these kinds has a social link to remove, so deleting sends nothing. The half second
    // leaves time for a call to appear.
    for (Authtypes kind : {Authtypes::Silent, Authtypes::None, Authtypes::EmailAndPassword}) {
        service->set_AuthType(kind);
        link->DeleteAccount();
        Seconds(0.5);
        EXPECT_TRUE(client->sent.empty()) << AuthtypesName(kind);
    }

    social->settings().script.Set({{ProviderAnswer::Kind::User, "fb-gone", ""}});
    OpenAccountWindow();
    Press("AccountWindow/Popup/FacebookBtn");
    // Without this link the deletion would send nothing, as in the loop above, and the wait below
    // would run out.
    ASSERT_EQ(service->AuthType(), Authtypes::Facebook);
    const std::string oldId = BackendAuthService::BackendId;
    // Read before the deletion, which replaces the key.
    const engine::Secret oldKey = service->SilentLoginKey();

    link->DeleteAccount();
    // Waits for both the unlink call and the reset kind, since the call is recorded before the
    // device has been wiped and the new key can be compared only after that.
    ASSERT_TRUE(StepUntil([&] { return client->count("UnlinkSocialAccount") == 1 && service->AuthType() == Authtypes::None; }));
    EXPECT_NE(service->SilentLoginKey(), oldKey) << "a new device id";
    ExpectKept(oldKey.reveal());
    (void)oldId;
}

TEST_F(AccountLinkingFarmTest, AnAppleIdentityOfAnotherAccountIsRetrievedWithTheRefusedToken) {
    // Another device's account holds the Apple identity.
    std::string other;
    {
        const engine::Secret mine = backend->sessionTicket();
        bool done = false;
        backend->LoginWithCustomId(
            engine::Secret("apple-device"), true, {},
            [&](const platform::LoginResult& r) {
                other = r.playerId;
                done = true;
            },
            [&](const platform::BackendError&) { done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }));
        done = false;
        // The backend issues the token itself, so the identity is bound to the other account
        // without the sign-in plug-in and without a recorded call.
        backend->LinkApple(
            backend->IssueIdentityToken(platform::IdentityProvider::Apple, "apple-x"), false,
            [&](const platform::Empty&) { done = true; },
            [&](const platform::BackendError& e) {
                ADD_FAILURE() << e.report;
                done = true;
            });
        ASSERT_TRUE(StepUntil([&] { return done; }));
        backend->SetSessionTicket(mine);
    }
    SignInAndLoadFarm();
    apple->settings().script.Set({{ProviderAnswer::Kind::User, "apple-x", ""}});
    const int gems = save->gem();

    // Pressed from the account window: the linking component lets the plug-in answer.
    OpenAccountWindow();
    Press("AccountWindow/Popup/AppleBtn");
    // The plug-in's answer may come some frames after the press, so the test waits for the window
    // and does not rely on the fixed delay.
    ASSERT_TRUE(StepUntil([&] { return Shown(win<AppleAlreadyLinked>()); }));
    EXPECT_EQ(save->gem(), gems);
    // Counts only the game's own refused attempt, as the other device's link went straight to the
    // backend.
    EXPECT_EQ(client->count("LinkApple"), 1);

    ASSERT_TRUE(engine::ui::press("AppleAlreadyLinked/Popup/RetrieveBtn"));
    // The device now plays as the other account: retrieving replaces the current player and does
    // not move the identity over to it.
    ASSERT_TRUE(StepUntil([&] { return BackendAuthService::BackendId == other; }));
    EXPECT_EQ(client->count("LoginWithApple"), 1);
    Seconds(1);
    EXPECT_EQ(service->AuthType(), Authtypes::Apple) << "the switch keeps the kind for the next launch";
    ExpectKept(BackendAuthService::SessionTicket.reveal());
}

TEST_F(AccountLinkingFarmTest, AGamesServiceIdentityOfAnotherAccountOpensItsWindowInPlaceOfTheAccountWindow) {
    {
        const engine::Secret mine = backend->sessionTicket();
        bool done = false;
        backend->LoginWithCustomId(
            engine::Secret("games-device"), true, {}, [&](const platform::LoginResult&) { done = true; },
            [&](const platform::BackendError&) { done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }));
        done = false;
        // Binds \"gp-x\" to the other player, so the same user scripted below meets a refusal when
        // the game tries to link it.
        backend->LinkGamesServiceAccount(
            backend->IssueIdentityToken(platform::IdentityProvider::GamesService, "gp-x"), false,
            [&](const platform::Empty&) { done = true; },
            [&](const platform::BackendError& e) {
                ADD_FAILURE() << e.report;
                done = true;
            });
        ASSERT_TRUE(StepUntil([&] { return done; }));
        backend->SetSessionTicket(mine);
    }
    SignInAndLoadFarm();
    games->settings().script.Set({{ProviderAnswer::Kind::User, "gp-x", ""}});
    const int gems = save->gem();
    OpenAccountWindow();
    Press("AccountWindow/Popup/GooglePlayGamesBtn");
    EXPECT_TRUE(ui().CheckScreenActiveState<GoogleAlreadyLinked>());
    // Here the offer takes the account window's place, whereas the social one opens over it and
    // leaves it shown.
    EXPECT_FALSE(Shown(win<AccountWindow>()));
    EXPECT_EQ(save->gem(), gems);
    // A refused link leaves the sign-in kind unchanged, just as it leaves the gems.
    EXPECT_NE(service->AuthType(), Authtypes::Google);
    ExpectKept(service->AuthTicket().reveal());
}

}  // namespace
