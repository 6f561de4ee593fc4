/*
 * Runs the launch scene's sign-in and passes its result on to the rest of the launch. Awake
 * obtains the service, OnEnable subscribes to its events and Start sets the request and begins
 * authentication; the answer comes back through those events to OnLoginSuccess or OnBackendError.
 * What OnLoginSuccess can hand on depends on DefaultInfoRequest, whose flags ask for the parts of
 * the payload it reads. A cache, save manager or launch controller that is absent is logged, and
 * the remaining steps still run.
 */
#include "backend/initLoginBackend.h"

#include "backend/BackendAuthService.h"
#include "backend/BackendFacilities.h"
#include "backend/TitleDataVersionHandler.h"
#include "core/GameSavedDataManager.h"
#include "engine/Debug.h"
#include "platform/Reachability.h"
#include "platform/backend/BackendClient.h"
#include "platform/identity/SocialSdk.h"

using engine::Debug;
using platform::BackendError;
using platform::LoginResult;

std::string initLoginBackend::playerBackendId;
std::string initLoginBackend::countryCode;
// Filled by a separate request after the sign-in, so it can still be unset while playerBackendId
// already has its value.
platform::EntityKey initLoginBackend::entityId;

namespace {

// Used both to request the document and to look it up in the answer, so the two cannot drift
// apart.
constexpr const char* kVersionsKey = "ConfigDataKeysV1";

// Null when there is no save manager or its saveData is unset; callers test this one pointer
// before writing to the record.
GameSaveData* SaveData() {
    GameSavedDataManager* m = GameSavedDataManager::Get();
    if (!m || !m->saveData) return nullptr;
    return &m->data();
}

}  // namespace

// Each part asked for here has a reader in OnLoginSuccess: the display name gives the player name,
// the locations give countryCode, the title data gives the versions, and the user data and
// balances go to the save manager. Dropping a flag starves that step.
platform::InfoRequestParams initLoginBackend::DefaultInfoRequest() {
    platform::InfoRequestParams p;
    p.getPlayerProfile = true;
    p.showDisplayName = true;
    p.showLocations = true;
    p.getTitleData = true;
    p.titleDataKeys = {kVersionsKey};
    p.getUserData = true;
    p.getUserVirtualCurrency = true;
    return p;
}

// The SDK may already be running when the launch scene is loaded again for a retry, so it is
// initialised only if it is not.
void initLoginBackend::Awake() {
    _AuthService = BackendAuthService::Instance();
    platform::SocialSdk& sdk = BackendFacilities::social();
    if (!sdk.IsInitialized()) sdk.Init();
}

// Five success events share one handler and five error events the other. Both capture this, so
// each event added here needs its RemoveOwner in OnDisable; otherwise the static event would keep
// calling a component that is disabled or gone.
void initLoginBackend::OnEnable() {
    auto ok = [this](const LoginResult& r) { OnLoginSuccess(r); };
    auto err = [this](const BackendError& e) { OnBackendError(e); };
    BackendAuthService::OnSilentLoginSuccess.Add(this, ok);
    BackendAuthService::OnEmailLoginSuccess.Add(this, ok);
    BackendAuthService::OnFacebookSuccess.Add(this, ok);
    BackendAuthService::OnGoogleLoginSuccess.Add(this, ok);
    BackendAuthService::OnAppleLoginSuccess.Add(this, ok);
    BackendAuthService::OnSilentError.Add(this, err);
    BackendAuthService::OnEmailError.Add(this, err);
    BackendAuthService::OnFacebookError.Add(this, err);
    BackendAuthService::OnGoogleLoginError.Add(this, err);
    BackendAuthService::OnAppleLinkFail.Add(this, err);
}

void initLoginBackend::OnDisable() {
    BackendAuthService::OnSilentLoginSuccess.RemoveOwner(this);
    BackendAuthService::OnEmailLoginSuccess.RemoveOwner(this);
    BackendAuthService::OnFacebookSuccess.RemoveOwner(this);
    BackendAuthService::OnGoogleLoginSuccess.RemoveOwner(this);
    BackendAuthService::OnAppleLoginSuccess.RemoveOwner(this);
    BackendAuthService::OnSilentError.RemoveOwner(this);
    BackendAuthService::OnEmailError.RemoveOwner(this);
    BackendAuthService::OnFacebookError.RemoveOwner(this);
    BackendAuthService::OnGoogleLoginError.RemoveOwner(this);
    BackendAuthService::OnAppleLinkFail.RemoveOwner(this);
}

void initLoginBackend::Start() {
    // Offline: the launch controller shows its no-internet panel.
    if (platform::Reachability::internetReachability() == platform::NetworkReachability::NotReachable) return;
    // These settings go in before Authenticate, because OnLoginSuccess relies on the payload that
    // InfoRequestParams asks for.
    _AuthService->set_RememberMe(true);
    _AuthService->InfoRequestParams = InfoRequestParams;
    Authtypes kind = _AuthService->AuthType();
    Debug::Log(std::string("Stored sign-in kind: ") + std::to_string(static_cast<int>(kind)) + " (" +
               AuthtypesName(kind) + ")");
    _AuthService->Authenticate();
}

void initLoginBackend::OnLoginSuccess(const LoginResult& result) {
    const platform::CombinedInfo& payload = result.infoResultPayload;
    playerBackendId = result.playerId;

    // Reset first, so a profile without a usable location does not leave the country of an earlier
    // sign-in in this static. The list is tested for being empty before front() is called on it.
    countryCode = "Unknown";
    if (payload.playerProfile && !payload.playerProfile->locations.empty() &&
        !payload.playerProfile->locations.front().countryCode.empty())
        countryCode = payload.playerProfile->locations.front().countryCode;

    // The versions document; a missing key hands over empty text, which the cache treats as
    // unchanged versions.
    if (InfoRequestParams.getTitleData || !payload.titleData.empty()) {
        auto it = payload.titleData.find(kVersionsKey);
        std::string versions = it == payload.titleData.end() ? std::string() : it->second;
        Debug::Log("ConfigDataKeysV1: " + versions);
        // Called even with empty text, because ManageVersions also sets versionsJson, and the
        // cache's DownloadDataFromBackend waits for that flag before it checks any set.
        if (TitleDataVersionHandler* cache = TitleDataVersionHandler::instance.get())
            cache->ManageVersions(versions);
        else
            Debug::LogError("There is no remote data cache in this scene; the data sets are not checked");
    }

    GameSaveData* save = SaveData();
    if (payload.userData.empty()) {
        if (save)
            save->configurationData.Env_Selected = -1;
        else
            Debug::LogError("There is no save manager; Env_Selected is not set");
    }
    if (GameSavedDataManager* saves = GameSavedDataManager::Get()) {
        // An account with no user data is loaded as an empty map with no balances, whatever
        // currency the payload carries; otherwise both come from the payload.
        if (payload.userData.empty()) {
            saves->loadData_Func(GameSavedDataManager::UserDataMap{});
            saves->loadVirtualCurrency(std::nullopt);
        } else {
            saves->loadData_Func(payload.userData);
            saves->loadVirtualCurrency(payload.userVirtualCurrency);
        }
        saves->SendWhatTheBackendLacks();
    } else {
        Debug::LogError("There is no save manager; the backend user data and balances are not taken");
    }

    // Comes after the versions and user data have been handed over, so the launch controller is
    // not released ahead of them.
    if (loader)
        loader->startLoadling = true;
    else
        Debug::LogError("There is no launch controller to release");

    if (payload.playerProfile && !payload.playerProfile->displayName.empty()) {
        // Already the backend's name: kept in memory, not sent back.
        if (save) save->userSavedData.playerName = payload.playerProfile->displayName;
    } else if (GameSavedDataManager* saves = GameSavedDataManager::Get()) {
        // Made from the first four characters of the id: "8F3A21C0" gives "Guest8F3A". A shorter
        // id is used whole, since substr stops at the end of the text.
        saves->set_playerName("Guest" + result.playerId.substr(0, 4));
    } else {
        Debug::LogError("There is no save manager; the player name is neither kept nor sent");
    }

    // The launch is already released here and waits for neither answer; a failure is only logged,
    // and entityId then keeps its previous value.
    platform::BackendClient& client = BackendFacilities::client();
    platform::ProfileConstraints show;
    show.showLocations = true;
    client.GetPlayerProfile(result.playerId, show, nullptr, [](const BackendError& e) {
        Debug::Log("Player profile request failed: " + e.report);
    });
    // entityId is process-wide: kept even when the answer comes after the launch scene ended.
    client.GetEntityProfile(
        result.entityToken.entity, [](const platform::EntityProfile& profile) { entityId = profile.entity; },
        [](const BackendError& e) { Debug::Log("Entity profile request failed: " + e.report); });
}

// Leaves startLoadling untouched, so a failed sign-in does not release the launch controller.
void initLoginBackend::OnBackendError(const BackendError& error) {
    Debug::Log("Start-up sign-in failed: " + error.report);
    if (loader && loader->NoInternetPopUp)
        loader->NoInternetPopUp->SetActive(true);
    else
        Debug::LogError("There is no retry panel in this scene");
}
