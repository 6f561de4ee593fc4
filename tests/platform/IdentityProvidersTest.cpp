/*
 * Drives three sign-in providers, and the scripted answers behind them, against an embedded
 * backend. A test sets a script on a provider, makes its requests, steps simulated time or pumps
 * the provider, and only then looks at what the callbacks collected. The tokens and codes gathered
 * this way go to the backend's login and link calls, whose results are awaited through Answer. The
 * backend can be rebuilt over the same folders, which is how a restart is played.
 */
#include "platform/backend/EmbeddedBackend.h"
#include "platform/identity/AppleSignIn.h"
#include "platform/identity/GamesService.h"
#include "platform/identity/SocialSdk.h"
#include "tests/platform/PlatformFixture.h"

using namespace platform;
using platform_test::Answer;

namespace {

class ProvidersTest : public platform_test::PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Open();
    }
    // Drops the old backend before building the next, so two never work on the same folders at
    // once. The root folder stays, so what the first one saved is there for the second.
    void Open() {
        backend.reset();
        EmbeddedBackendSettings s;
        s.latencySeconds = 0;
        s.passwordCost = EmbeddedBackendSettings::PasswordCost::Minimum;
        backend = std::make_unique<EmbeddedBackend>(s);
    }
    static ProviderAnswer User(const std::string& u) {
        return ProviderAnswer{ProviderAnswer::Kind::User, u, {}};
    }
    // The text matters for Error answers, where it comes back as the error of the login result.
    static ProviderAnswer Of(ProviderAnswer::Kind k) { return ProviderAnswer{k, {}, "scripted failure"}; }
    std::unique_ptr<EmbeddedBackend> backend;
};

TEST(ProviderScriptTest, AnswersInOrderThenTheLastKeepsAnswering) {
    auto script = ProviderScript::FromJson(nlohmann::json::parse(
        R"([{"answer":"cancel"}, {"answer":"bogus"}, 7, {"answer":"user","user":"fb-9"}])"));
    // The unknown answer "bogus" and the bare 7 are skipped, which leaves two entries: cancel,
    // then user fb-9. The second Next() gives fb-9, and the third gives it again because the list
    // has run out.
    EXPECT_EQ(script.Next().kind, ProviderAnswer::Kind::Cancel);
    for (int i = 0; i < 2; ++i) {
        ProviderAnswer a = script.Next();
        EXPECT_EQ(a.kind, ProviderAnswer::Kind::User);
        EXPECT_EQ(a.user, "fb-9");
    }
    // Even a value that is not an array yields a script that can answer, and it answers with a
    // user.
    EXPECT_EQ(ProviderScript::FromJson(nlohmann::json::object()).Next().kind, ProviderAnswer::Kind::User);
}

TEST_F(ProvidersTest, SocialSdkAnswersLaterAndItsTokenResolvesToTheSameUserAfterARestart) {
    SocialSdk sdk(*backend);
    std::vector<SocialLoginResult> got;
    auto collect = [&](const SocialLoginResult& r) { got.push_back(r); };
    // The failure too must arrive after the call has returned, never inside it.
    sdk.LogInWithReadPermissions({"public_profile", "email"}, collect);  // before Init
    EXPECT_TRUE(got.empty());
    Seconds(0.2);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_FALSE(got[0].error.empty());

    bool initialised = false;
    sdk.Init([&] { initialised = true; });
    EXPECT_FALSE(initialised);
    Frames(1);
    EXPECT_TRUE(initialised && sdk.IsInitialized());

    // Three answers serve four logins: cancel, error, fb-1, and fb-1 once more. The early failure
    // already sits at got[0], so these land at got[1] to got[4].
    sdk.settings().script.Set(
        {Of(ProviderAnswer::Kind::Cancel), Of(ProviderAnswer::Kind::Error), User("fb-1")});
    for (int i = 0; i < 4; ++i) sdk.LogInWithReadPermissions({"public_profile", "email"}, collect);
    EXPECT_EQ(got.size(), 1u);
    Seconds(0.2);
    ASSERT_EQ(got.size(), 5u);
    EXPECT_TRUE(got[1].cancelled);
    EXPECT_EQ(got[2].error, "scripted failure");
    EXPECT_TRUE(got[3].error.empty());
    EXPECT_TRUE(sdk.IsLoggedIn());
    // The current token follows the latest login, got[4], not the earlier one for the same user.
    EXPECT_TRUE(sdk.CurrentAccessToken() == got[4].accessToken);

    Answer<LoginResult> first;
    backend->LoginWithSocialToken(got[3].accessToken, true, {}, first.ok(), first.err());
    Await(first);
    ASSERT_TRUE(first.value);
    Open();  // tokens and identities persist
    Answer<LoginResult> second;
    // This token was handed out before the restart and differs in origin from got[3]. Reaching the
    // same player shows that tokens outlive the backend object and that both lead to fb-1.
    backend->LoginWithSocialToken(got[4].accessToken, false, {}, second.ok(), second.err());
    Await(second);
    ASSERT_TRUE(second.value) << second.error->report;
    EXPECT_EQ(second.value->playerId, first.value->playerId);
}

TEST_F(ProvidersTest, GamesServiceStatusThenServerCode) {
    GamesService games(*backend);
    std::vector<SignInStatus> statuses;
    games.Authenticate([&](SignInStatus s) { statuses.push_back(s); });  // not activated
    games.Activate();
    games.settings().script.Set({Of(ProviderAnswer::Kind::Cancel), User("g-7")});
    games.Authenticate([&](SignInStatus s) { statuses.push_back(s); });
    Seconds(0.2);
    EXPECT_EQ(statuses, (std::vector<SignInStatus>{SignInStatus::InternalError, SignInStatus::Canceled}));
    // Starts filled, so an empty value afterwards proves that the callback ran and delivered an
    // empty code, as it must while nobody is signed in.
    engine::Secret code{"unset"};
    games.RequestServerSideAccess(false, [&](const engine::Secret& c) { code = c; });
    Seconds(0.2);
    EXPECT_TRUE(code.empty());

    // Takes the script's second entry, g-7, so the server code asked for next is a real one.
    games.Authenticate([&](SignInStatus s) { statuses.push_back(s); });
    Seconds(0.2);
    EXPECT_EQ(statuses.back(), SignInStatus::Success);
    games.RequestServerSideAccess(false, [&](const engine::Secret& c) { code = c; });
    Seconds(0.2);
    ASSERT_FALSE(code.empty());
    Answer<LoginResult> login;
    backend->LoginWithGamesServiceCode(code, true, {}, login.ok(), login.err());
    Await(login);
    EXPECT_TRUE(login.value);
}

TEST_F(ProvidersTest, AppleAnswersOnlyWhilePumped) {
    AppleSignIn apple(*backend);
    apple.settings().script.Set(
        {User("apple-1"), Of(ProviderAnswer::Kind::OtherCredential), Of(ProviderAnswer::Kind::Cancel)});
    std::vector<AppleCredential> creds;
    std::vector<AppleError> errors;
    auto login = [&] {
        apple.LoginWithAppleId(
            AppleSignIn::kIncludeFullName | AppleSignIn::kIncludeEmail, "", "",
            [&](const AppleCredential& c) { creds.push_back(c); },
            [&](const AppleError& e) { errors.push_back(e); });
    };
    // All three requests wait together, and a single Update() answers the lot: the user and the
    // other credential go to the success callback, the cancel to the error callback.
    login();
    login();
    login();
    Frames(30);
    EXPECT_TRUE(creds.empty() && errors.empty());
    apple.Update();
    ASSERT_EQ(creds.size(), 2u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(creds[0].kind, AppleCredential::Kind::AppleId);
    EXPECT_EQ(creds[1].kind, AppleCredential::Kind::Password);
    // A password credential carries no identity token, so only creds[0] can be used for linking
    // below.
    EXPECT_TRUE(creds[1].identityToken.empty());

    Answer<LoginResult> device;
    // The link call names no player, so it acts on whoever this login signed in. The order is
    // therefore fixed: device login, link, then the Apple login that must find the same player.
    backend->LoginWithCustomId(engine::Secret("device-apple"), true, {}, device.ok(), device.err());
    Await(device);
    Answer<Empty> link;
    backend->LinkApple(creds[0].identityToken, false, link.ok(), link.err());
    Await(link);
    Answer<LoginResult> viaApple;
    backend->LoginWithApple(creds[0].identityToken, false, {}, viaApple.ok(), viaApple.err());
    Await(viaApple);
    ASSERT_TRUE(viaApple.value);
    EXPECT_EQ(viaApple.value->playerId, device.value->playerId);
}

}  // namespace
