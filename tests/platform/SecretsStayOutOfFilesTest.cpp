/*
 * Runs through sign-in, linking and push registration with the log going to a file, and collects
 * the secrets that were passed in or handed out on the way. It then reads every file under the
 * test's root folder and searches each for the text of those secrets. Failures and a careless log
 * line are provoked on purpose, so that redaction has something to do. The secrets must all be
 * gathered before the scan starts.
 */
#include "platform/backend/EmbeddedBackend.h"
#include "platform/identity/AppleSignIn.h"
#include "platform/identity/GamesService.h"
#include "platform/identity/SocialSdk.h"
#include "tests/platform/PlatformFixture.h"

using namespace platform;
using platform_test::Answer;
using platform_test::ReadAll;

namespace {

class SecretsTest : public platform_test::PlatformTest {};

// A whole sign-in and linking run with a marker secret of every kind; afterwards no file the game
// wrote (log, journals, database) holds any of them.
TEST_F(SecretsTest, NoSecretReachesALogJournalOrTheDatabase) {
    // The log switch is shared by the whole process, so its state is remembered here and put back
    // before the scan.
    bool wasEnabled = engine::Debug::enabled();
    engine::Debug::SetEnabled(true);
    engine::Debug::SetLogFile((engine::AppPaths::stateDir() / "brimvale.log").string());
    EmbeddedBackendSettings s;
    s.latencySeconds = 0;
    s.passwordCost = EmbeddedBackendSettings::PasswordCost::Minimum;
    // Makes the link call below fail, so an error report from a call that carried a secret reaches
    // the log.
    s.forcedErrors["LinkCustomId"] = 1012;
    EmbeddedBackend backend(s);
    // The calls below pick these three by index, so secrets gained later are added at the end.
    std::vector<engine::Secret> secrets = {engine::Secret("MARKER-custom-id-0001"),
                                           engine::Secret("MARKER-password-0002"),
                                           engine::Secret("MARKER-push-token-0003")};
    auto logError = [](const BackendError& e) { engine::Debug::LogError("Backend error: " + e.report); };
    // Waits for an answer and logs its error, if it has one, so that reports from every step land
    // in the searched file.
    auto step = [&](auto& answer) {
        Await(answer);
        if (answer.error) logError(*answer.error);
    };

    Answer<LoginResult> device;
    backend.LoginWithCustomId(secrets[0], true, {}, device.ok(), device.err());
    step(device);
    ASSERT_TRUE(device.value);
    // Secrets the backend itself produces are searched for as well.
    secrets.push_back(device.value->sessionTicket);
    secrets.push_back(device.value->entityToken.token);
    Answer<std::string> add;
    backend.AddUsernamePassword("", "marker@example.com", secrets[1], add.ok(), add.err());
    step(add);
    Answer<Empty> forced;
    backend.LinkCustomId(secrets[0], false, forced.ok(), forced.err());  // an error report gets logged
    step(forced);

    SocialSdk social(backend);
    social.Init();
    Frames(1);
    social.LogInWithReadPermissions({"public_profile", "email"}, [&](const SocialLoginResult& r) {
        secrets.push_back(r.accessToken);
        engine::Debug::Logf("Social login done, token {}", r.accessToken.reveal());  // a slip: redacted
    });
    Seconds(0.2);
    Answer<Empty> linkSocial;
    backend.LinkSocialAccount(social.CurrentAccessToken(), false, linkSocial.ok(), linkSocial.err());
    step(linkSocial);

    GamesService games(backend);
    games.Activate();
    // Signing in works without a callback; the server code asked for next depends on it.
    games.Authenticate(nullptr);
    Seconds(0.2);
    engine::Secret code;
    games.RequestServerSideAccess(false, [&](const engine::Secret& c) { code = c; });
    Seconds(0.2);
    secrets.push_back(code);
    Answer<Empty> linkGames;
    backend.LinkGamesServiceAccount(code, false, linkGames.ok(), linkGames.err());
    step(linkGames);

    AppleSignIn apple(backend);
    engine::Secret appleToken;
    // No error callback is given. Had the request failed, appleToken would stay empty and the
    // check in the scan would stop the test.
    apple.LoginWithAppleId(
        3, "", "", [&](const AppleCredential& c) { appleToken = c.identityToken; }, nullptr);
    apple.Update();
    secrets.push_back(appleToken);
    Answer<Empty> linkApple;
    backend.LinkApple(appleToken, false, linkApple.ok(), linkApple.err());
    step(linkApple);

    Answer<Empty> push;
    backend.AndroidDevicePushNotificationRegistration(secrets[2], "Registered", false, push.ok(), push.err());
    step(push);
    // The links have to succeed, or the tokens would never have got as far as being stored and the
    // search would prove little.
    EXPECT_FALSE(push.error);
    EXPECT_FALSE(linkApple.error);
    EXPECT_FALSE(linkGames.error);
    EXPECT_FALSE(linkSocial.error);
    // Logging in with the password set earlier shows that what the database keeps can still verify
    // it, though the text itself must not be found there.
    Answer<LoginResult> email;
    backend.LoginWithEmailAddress("marker@example.com", secrets[1], {}, email.ok(), email.err());
    step(email);
    ASSERT_TRUE(email.value);
    secrets.push_back(email.value->sessionTicket);

    engine::Debug::SetLogFile("");
    engine::Debug::SetEnabled(wasEnabled);
    int files = 0;
    for (auto& e : std::filesystem::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        ++files;
        std::string text = ReadAll(e.path());
        for (const auto& secret : secrets) {
            // An empty text is found in every file, so a step that gave no secret is caught here
            // instead of showing up as a false leak.
            ASSERT_FALSE(secret.empty());
            // The message shows a fingerprint, so a failing run does not print the secret either.
            EXPECT_EQ(text.find(secret.reveal()), std::string::npos)
                << e.path() << " holds " << secret.fingerprint();
        }
    }
    EXPECT_GE(files, 4);  // log, two journals, database
    // Proves that the log was really written and the slip above redacted, not merely that nothing
    // was logged.
    EXPECT_NE(ReadAll(engine::AppPaths::stateDir() / "brimvale.log").find("secret#"), std::string::npos);
}

}  // namespace
