/*
 * Fills the save manager's link table with functions that reach the backend folder. An account
 * reset goes through keepSignIn in two steps: the call itself reads what must survive, and the
 * function it returns, run after the plain preferences are wiped, clears the protected store and
 * writes those values back. The other links look up their target when called, so installing them
 * needs no component to exist yet.
 */
#include "backend/BackendSaveLinks.h"

#include <optional>
#include <string>

#include "backend/AdsManager.h"
#include "backend/Authtypes.h"
#include "backend/BackendAuthService.h"
#include "backend/BackendFacilities.h"
#include "backend/PlayerAnalyticsStats.h"
#include "core/GameSavedDataManager.h"
#include "engine/Debug.h"
#include "engine/Secret.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/store/CredentialStore.h"

namespace {

// What an e-mail sign-in needs again after the wipe; each only when it was stored.
struct EmailSignIn {
    std::optional<int> rememberMe;
    std::optional<engine::Secret> rememberMeId;
    std::optional<std::string> email;
    std::optional<engine::Secret> password;
};

EmailSignIn ReadEmailSignIn() {
    EmailSignIn kept;
    using engine::PlayerPrefs;
    // HasKey tells a stored 0 from no entry: a stored 0 is put back as 0, while a missing key
    // stays missing.
    if (PlayerPrefs::HasKey("PlayFabLoginRemember"))
        kept.rememberMe = PlayerPrefs::GetInt("PlayFabLoginRemember");
    if (PlayerPrefs::HasKey("UserEmail")) kept.email = PlayerPrefs::GetString("UserEmail");
    platform::CredentialStore& store = BackendFacilities::credentials();
    kept.rememberMeId = store.Get("PlayFabIdPassGuid");
    kept.password = store.Get("UserPassword");
    return kept;
}

// Runs before the wipe; the answer runs after it.
std::function<void()> KeepSignIn(int auth, const engine::Secret& authToken) {
    std::optional<EmailSignIn> email;
    if (auth == static_cast<int>(Authtypes::EmailAndPassword)) email = ReadEmailSignIn();
    // Captures by value, because the locals are gone and the stores are wiped by the time this
    // runs.
    return [auth, authToken, email] {
        platform::CredentialStore& store = BackendFacilities::credentials();
        // Must come before the writes below, or it would erase them. SilentLoginKey is not put
        // back, so its next read makes a new device id.
        store.Wipe();  // the device wipe covers the protected credentials too
        BackendAuthService* service = BackendAuthService::Instance();
        service->set_AuthType(static_cast<Authtypes>(auth));
        service->set_AuthTicket(authToken);
        if (!email) return;
        if (email->rememberMe) engine::PlayerPrefs::SetInt("PlayFabLoginRemember", *email->rememberMe);
        if (email->email) service->set_Email(*email->email);
        // Written straight to the store, since the service's setter would turn an empty id into a
        // new GUID.
        if (email->rememberMeId) store.Set("PlayFabIdPassGuid", *email->rememberMeId);
        if (email->password) store.Set("UserPassword", *email->password);
    };
}

}  // namespace

void BackendSaveLinks::Install() {
    GameSavedDataManager::BackendLinks& links = GameSavedDataManager::Links();
    links.client = [] { return &BackendFacilities::client(); };
    links.keepSignIn = KeepSignIn;
    links.resetPlayStats = [] {
        if (PlayerAnalyticsStats* stats = PlayerAnalyticsStats::instance.get())
            stats->ResetData();
        else
            engine::Debug::Log("Account reset: no play statistics component; nothing to reset");
    };
    links.hideBanner = [] {
        if (AdsManager* ads = AdsManager::instance.get())
            ads->HideBanner();
        else
            engine::Debug::Log("Account reset: no advertisement manager; no banner to hide");
    };
}
