#pragma once
// The launch scene's sign-in component. When it starts it signs the player in the way the
// device remembers; on success it hands the result to its owners in a fixed order: the data-set
// versions to the remote-data cache, the user data and balances to the save manager, the
// go-ahead to the launch controller, then the player's name. A failed sign-in shows the launch's
// retry panel (its button reloads the launch scene).
//
// Subscribed to the sign-in service's events only while enabled, so the farm scene's linking
// component never shares a result with it. Main thread only.
#include <string>

#include "core/SplashSceneLoader.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "platform/backend/BackendTypes.h"

class BackendAuthService;

class initLoginBackend : public engine::Component {
  public:
    // The signed-in player, kept for the process; overwritten by the next start-up sign-in.
    static std::string playerBackendId;   // empty until a start-up sign-in succeeds
    static std::string countryCode;       // the first profile location's country, or "Unknown"
    static platform::EntityKey entityId;  // from the entity-profile request

    // The sign-in service (process-wide, not owned).
    BackendAuthService* _AuthService = nullptr;
    // Copied into the service before the sign-in: profile (display name, locations), the title
    // key "ConfigDataKeysV1", all user data and the balances.
    platform::InfoRequestParams InfoRequestParams = DefaultInfoRequest();
    // The launch controller whose startLoadling this component sets (scene setting).
    engine::Ref<SplashSceneLoader> loader;

    static platform::InfoRequestParams DefaultInfoRequest();

    void OnLoginSuccess(const platform::LoginResult& result);
    // Shows the retry panel; nothing retries on its own.
    void OnBackendError(const platform::BackendError& error);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};
