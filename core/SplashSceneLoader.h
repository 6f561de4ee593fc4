#pragma once
// The launch controller of scene 0 ("Splash"). It shows a hint and the loading bar, checks the
// application's version with the game server, downloads the content pack, then waits in turn
// for the backend sign-in (startLoadling), the tracking permission, the version check, the
// content and the remote data sets, and loads the farm scene (1) in the background.
// Three routines run side by side: loadScreen, loadAddressables and LoadScene; each wait checks
// its condition once per frame. Percentages are whole numbers with the fraction cut off.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/AdjustLocalizedText.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace platform {
class DownloadHandle;
}

class SplashSceneLoader : public engine::Component {
  public:
    // The game server's version record, read with a plain JSON reader (members in this order).
    struct GameData {
        std::string bundleId;
        std::string latestVersion;  // the current Android version
        std::string latestVersionIos;
        std::string nextReleaseVersionAndroid;
        std::string nextReleaseVersionIos;
        bool latestVozeriEnabledAndroid = false;
        bool nextLatestVozeriEnabledAndroid = false;
        bool latestVozeriEnabledIos = false;
        bool nextLatestVozeriEnabledIos = false;
    };

    // --- scene settings ---
    engine::Ref<engine::Image> LoadingBar;     // fill 0..1
    engine::Ref<engine::Text> loadingText;     // "N %" beside the bar
    engine::Ref<engine::Text> downloadingTxt;  // "DOWNLOADING  N %", "Loading  N %" or "Loading"
    engine::Ref<engine::GameObject> Privacy, Splash;
    engine::Ref<engine::Transform> splashRect;
    std::vector<engine::Ref<engine::CanvasScaler>> canvasScaler;
    std::string termsLink, privacyLink;
    // The tracking-permission component (held only: our platform asks nothing).
    engine::Ref<engine::Component> iosAppTracking;
    engine::Ref<engine::GameObject> forceUpdatePopUp;
    // Also the retry panel: the sign-in and the remote-data cache show it when they fail. Its
    // button (relaodGame) reloads scene 0 once the device has internet.
    engine::Ref<engine::GameObject> NoInternetPopUp;
    engine::Ref<engine::Text> noInternetMessageText;  // the panel's message
    std::vector<std::string> hints;                   // 20 localization keys
    engine::Ref<AdjustLocalizedText> hintTextField;
    std::string assetToDownload;  // the content pack's key
    bool testing = false;

    // --- launch state ---
    bool startLoadling = false;  // set by the start-up sign-in on success
    bool trackingPermissionBool = false;
    bool waitforVersionCheck = false;
    bool assetDownloaded = false;
    bool normalLoad = false;
    float x = 0;  // download progress 0..1 last read
    engine::Vector2 screenSize{1080, 1920};
    std::string jsonDataString;

    void Start() override;
    void OnDestroy() override;

    void ShowHints();
    void checkforWideDisplay();
    bool IsRunningOnIPad() const;
    engine::Routine loadScreen();
    engine::Routine loadAddressables();
    engine::Routine LoadScene();
    void FetchGameDataStringAndShortLink();
    // The version rule; no text means the request failed.
    void OnGameDataReceived(const std::optional<std::string>& text);
    void OnUpdateButton();
    void relaodGame();
    void OpenCommunityLink();
    void openPrivacyPolicy();
    void openTerms();
    void CustomStart();
    void ComputeSplash();

    // Shows the no-internet panel as the retry panel, with message (why the launch cannot go on).
    void ShowRetryPanel(const std::string& message);
    // The panel's message while it is shown: no internet, or the servers did not answer.
    static constexpr const char* kNoInternetMessage =
        "No internet connection. Connect to the internet and try again.";
    static constexpr const char* kRetryMessage =
        "The game's servers did not answer: the sign-in or the game data could not be loaded. Try again.";
    void Update() override;

    // "N %" and the status texts, with the fraction cut off.
    static std::string WholePercent(float fraction);

  private:
    void SetText(const engine::Ref<engine::Text>& t, const std::string& s);
    void OpenUrl(const std::string& url);
    engine::Routine ShowHintWhenLoaded(std::string key);
    void AskNotificationPermission();
    std::shared_ptr<platform::DownloadHandle> download_;
    // A launch component missing from the scene is named once per launch.
    bool told_no_push_ = false;
    bool told_no_stats_ = false;
    bool panel_up_ = false;
    bool message_given_ = false;
};
