/*
 * Launches the game through flags that independent steps raise and LoadScene waits on. Start
 * begins the content download and, a frame later, the bar routine, the version request and the
 * notification question. Answers may arrive in any sequence, because a flag raised early lets its
 * wait pass at once. The download shares x for the bar and raises assetDownloaded and normalLoad
 * when it ends or is not needed. Callbacks that can outlive the component hold a Ref and check it
 * before they touch a member.
 */
#include "core/SplashSceneLoader.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "backend/PlayerAnalyticsStats.h"
#include "backend/PushNotifications.h"
#include "backend/TitleDataVersionHandler.h"
#include "core/GameDataApi.h"
#include "core/GameLocalization.h"
#include "core/LaunchSettings.h"
#include "core/ScreenFit.h"
#include "engine/Debug.h"
#include "engine/Notice.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/json/JsonShape.h"
#include "engine/render/Color.h"
#include "engine/ui/Screen.h"
#include "platform/Reachability.h"
#include "platform/content/ContentPacks.h"
#include "platform/services/UrlOpener.h"

namespace {

// The caller owns the flag, one per component name, so the report of one missing component does
// not silence that of another.
void MissingOnce(bool& said, const char* what) {
    if (said) return;
    said = true;
    engine::Debug::LogError(std::string("The launch scene has no ") + what +
                            "; the launch goes on without it");
}

// Tells only whether a network is reachable. A server that does not answer still counts as
// internet here, which is why Update has a second message to choose.
bool HasInternet() {
    return platform::Reachability::internetReachability() != platform::NetworkReachability::NotReachable;
}

}  // namespace

// For example, 0.579999 gives 57.9999, the added 0.001 lifts it over 58 and the text is "58 %";
// 0.41996 gives 41.997 and stays "41 %".
std::string SplashSceneLoader::WholePercent(float fraction) {
    // Cut off the fraction, but not below a whole number that summed frame times miss by a hair.
    return std::to_string(static_cast<int>(std::floor(fraction * 100.0f + 1e-3f))) + " %";
}

void SplashSceneLoader::SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->text = s;
}

void SplashSceneLoader::Start() {
    ShowHints();
    engine::World& world = gameObject().world();
    world.set_targetFrameRate(60);
    checkforWideDisplay();
    engine::Debug::SetEnabled(false);
    // A launch that found no internet leaves the time scale at 0, so the launch that replaces it
    // has to set 1 again before its routines start.
    world.set_timeScale(1);
    StartRoutine(loadScreen());
    StartRoutine(loadAddressables());
    // Checked after both routines are started: the panel and the stopped time scale hold this
    // launch until relaodGame loads scene 0 afresh.
    if (!HasInternet()) {
        if (NoInternetPopUp) NoInternetPopUp->SetActive(true);
        world.set_timeScale(0);
    }
}

void SplashSceneLoader::OnDestroy() {
    // A launch left behind (reload, farm scene) stops its copy; the next launch resumes it.
    if (download_) download_->Release();
    // Completed also resets download_, so a download that has already finished is not released a
    // second time here.
    download_.reset();
}

void SplashSceneLoader::ShowHints() {
    const int i = engine::Random::Range(0, 20);
    // The draw does not depend on how many hints the scene holds. With 12 hints, a draw of 15 is
    // logged and the hint field keeps its text.
    if (i >= static_cast<int>(hints.size())) {
        engine::Debug::LogError("Launch hint " + std::to_string(i) + " is not authored");
        return;
    }
    const std::string key = hints[static_cast<size_t>(i)];
    GameLocalization* loc = GameLocalization::instance.get();
    if (loc && !loc->currentLocalTable) {
        // The string table arrives a frame after the localization starts: show the hint then.
        StartRoutine(ShowHintWhenLoaded(key));
        return;
    }
    if (hintTextField) hintTextField->AdjustText(loc ? loc->GetLocalizedString(key) : std::string());
}

// The key is taken by value because the routine runs on after ShowHints has returned and its local
// string is gone.
engine::Routine SplashSceneLoader::ShowHintWhenLoaded(std::string key) {
    // The instance is looked up again at each check, since the localization may be destroyed
    // during the wait. In that case the wait ends and the hint becomes an empty text.
    co_await engine::WaitUntil([] {
        GameLocalization* loc = GameLocalization::instance.get();
        return !loc || loc->currentLocalTable;
    });
    GameLocalization* loc = GameLocalization::instance.get();
    if (hintTextField) hintTextField->AdjustText(loc ? loc->GetLocalizedString(key) : std::string());
}

void SplashSceneLoader::checkforWideDisplay() {
    screenfit::FitCanvases(canvasScaler);
}

// Judges by the screen's width and height alone, not by the device model, so another device with a
// wide screen also answers true.
bool SplashSceneLoader::IsRunningOnIPad() const {
    const engine::Screen& s = engine::Screen::Get();
    return screenfit::IsWideScreen(s.width(), s.height());
}

engine::Routine SplashSceneLoader::loadScreen() {
    co_await engine::NextFrame();
    if (Splash) Splash->SetActive(true);
    // LoadScene can start before the version request is sent, as it only looks at
    // waitforVersionCheck much later and finds the answer whenever it came.
    StartRoutine(LoadScene());
    FetchGameDataStringAndShortLink();
    AskNotificationPermission();
}

engine::Routine SplashSceneLoader::loadAddressables() {
    assetDownloaded = false;
    normalLoad = false;
    platform::ContentPacks& packs = platform::ContentPacks::Get();
    // The answer may outlive this routine (the launch can be reloaded): it writes to shared state.
    struct SizeAnswer {
        bool done = false;
        int64_t size = 0;
    };
    auto answer = std::make_shared<SizeAnswer>();
    packs.InitializeAsync(nullptr);
    packs.GetDownloadSizeAsync(assetToDownload, [answer](int64_t size) {
        answer->size = size;
        answer->done = true;
    });
    // A raw pointer: this compiler may destroy a co_await temporary twice, which must not own.
    const SizeAnswer* asked = answer.get();
    co_await engine::WaitUntil([asked] { return asked->done; });
    // Nothing to fetch: both flags go up here because no handle, and so no Completed call, will
    // exist to raise them.
    if (answer->size <= 0) {
        assetDownloaded = true;
        normalLoad = true;
        co_return;
    }
    download_ = packs.DownloadDependenciesAsync(assetToDownload);
    // The download can finish after the scene was left. The Ref then yields null and the callback
    // stops before it writes to a destroyed component.
    engine::Ref<SplashSceneLoader> self(this);
    download_->Completed = [self](platform::DownloadHandle& h) {
        h.Release();
        SplashSceneLoader* me = self.get();
        if (!me) return;
        me->download_.reset();
        // A cache that cannot take the copy would hold the launch for good: the game goes on without
        // it, and the pictures load from the pack or keep their built-in look. Tried again next launch.
        if (h.Status() != platform::AsyncOperationStatus::Succeeded)
            engine::Notice::Tell("the game's content could not be kept in " +
                                 platform::ContentPacks::Get().cacheFolder().string() + " (" + h.error() +
                                 "); playing without it this time");
        me->SetText(me->downloadingTxt, "Loading");
        me->assetDownloaded = true;
        me->normalLoad = true;
    };
    // The loop holds its own share of the handle, so it can still ask IsDone after Completed has
    // reset download_.
    std::shared_ptr<platform::DownloadHandle> handle = download_;
    // Ends at 0.9 or when the download is done, but raises no flag: LoadScene stays in its bar
    // loop until Completed runs. At 0.437 the label reads "DOWNLOADING  43 %"; at 0.15 the label
    // shows 15 % while the text beside the bar is left alone until x passes 0.2.
    while (handle->PercentComplete() < 0.9f && !handle->IsDone()) {
        x = handle->PercentComplete();
        const std::string pct = WholePercent(x);
        if (x > 0.2f) SetText(loadingText, pct);
        SetText(downloadingTxt, "DOWNLOADING  " + pct);
        co_await engine::WaitSeconds(0.1);
    }
}

engine::Routine SplashSceneLoader::LoadScene() {
    if (loadingText) loadingText->color = engine::Color::white();
    x = 0;
    // Draws the x that loadAddressables last read, at a shorter interval than the download is
    // polled. Up to 0.2 the bar and its text keep what they showed before.
    while (!normalLoad) {
        if (x > 1) x = 1;
        if (x > 0.2f) {
            if (LoadingBar) LoadingBar->set_fillAmount(x);
            SetText(loadingText, WholePercent(x));
        }
        co_await engine::WaitSeconds(0.02);
    }
    co_await engine::WaitSeconds(3.84);
    // The user's stats are requested only after this wait, because startLoadling tells that the
    // sign-in succeeded.
    co_await engine::WaitUntil([this] { return startLoadling; });
    if (PlayerAnalyticsStats* stats = PlayerAnalyticsStats::instance.get())
        stats->GetUserStatsData();
    else
        MissingOnce(told_no_stats_, "PlayerAnalyticsStats");
    // These three waits run one after another but cost only as much as the slowest, since each
    // condition stays true once it is set.
    co_await engine::WaitUntil([this] { return trackingPermissionBool; });
    co_await engine::WaitUntil([this] { return waitforVersionCheck; });
    co_await engine::WaitUntil([this] { return assetDownloaded; });
    if (TitleDataVersionHandler* cache = TitleDataVersionHandler::instance.get()) {
        // The cache's routine is started on this component, while its result is read from the
        // cache's own flag below.
        StartRoutine(cache->waitForDownloadingData());
        // A cache destroyed meanwhile never finishes: the launch holds, as without one.
        co_await engine::WaitUntil([] {
            TitleDataVersionHandler* h = TitleDataVersionHandler::instance.get();
            return h && h->AllDataDownloadedFromBackend;
        });
    } else {
        // Without the remote-data cache no data set can arrive: the launch holds here.
        engine::Debug::LogError("The remote data cache is not in the launch scene; the launch cannot go on");
        co_await engine::WaitUntil([] { return false; });
    }
    std::shared_ptr<engine::AsyncOperation> op = gameObject().world().LoadSceneAsync(1);
    // The bar continues from where the download left it instead of falling back. With fill 0.6 and
    // a progress of 0.5 it stands at 0.6 + 0.4 x 0.5 = 0.8, while both texts show the scene's own
    // 50 %.
    const float fill = LoadingBar ? LoadingBar->fillAmount() : 0.0f;
    if (loadingText) loadingText->color = engine::Color::white();
    while (!op->isDone()) {
        float p = op->progress();
        if (p > 0.25f) {
            p = engine::Mathf::Clamp01(p);
            if (LoadingBar) LoadingBar->set_fillAmount(fill + (1 - fill) * p);
            SetText(downloadingTxt, "Loading  " + WholePercent(p));
            SetText(loadingText, WholePercent(p));
        }
        co_await engine::NextFrame();
    }
}

void SplashSceneLoader::FetchGameDataStringAndShortLink() {
    engine::Ref<SplashSceneLoader> self(this);
    // The request may be answered after the launch was reloaded; the Ref turns such a late answer
    // into no call at all.
    auto done = [self](const std::optional<std::string>& text) {
        if (SplashSceneLoader* me = self.get()) me->OnGameDataReceived(text);
    };
    const std::string& bundleId = LaunchSettings::Current().bundleId;
    if (GameDataApi* api = GameDataApi::Instance()) api->FetchGameVersion(bundleId, done);
}

// Sets waitforVersionCheck on each path except a version mismatch, where the flag is left unset
// and LoadScene stays at that wait behind the update panel.
void SplashSceneLoader::OnGameDataReceived(const std::optional<std::string>& text) {
    if (testing) {
        waitforVersionCheck = true;
        return;
    }
    auto pass = [this] {
        waitforVersionCheck = true;
        if (forceUpdatePopUp) forceUpdatePopUp->SetActive(false);
    };
    if (!text) {
        pass();
        return;
    }
    jsonDataString = *text;
    nlohmann::json doc = engine::json_shape::ParseOutside(jsonDataString, "version check answer");
    if (doc.is_discarded() || !doc.is_object()) {
        // An unreadable answer is a failed check, and a failed check never blocks the launch.
        engine::Debug::LogError("The game server's version answer is not a JSON object");
        pass();
        return;
    }
    GameData data;
    // Checks the type before reading, because get would throw on a mismatch. A missing key, or a
    // number where text is expected, leaves the member's default.
    auto text_of = [&doc](const char* key, std::string& into) {
        auto it = doc.find(key);
        if (it != doc.end() && it->is_string()) into = it->get<std::string>();
    };
    auto bool_of = [&doc](const char* key, bool& into) {
        auto it = doc.find(key);
        if (it != doc.end() && it->is_boolean()) into = it->get<bool>();
    };
    text_of("bundleId", data.bundleId);
    text_of("latestVersion", data.latestVersion);
    text_of("latestVersionIos", data.latestVersionIos);
    text_of("nextReleaseVersionAndroid", data.nextReleaseVersionAndroid);
    text_of("nextReleaseVersionIos", data.nextReleaseVersionIos);
    bool_of("latestVozeriEnabledAndroid", data.latestVozeriEnabledAndroid);
    bool_of("nextLatestVozeriEnabledAndroid", data.nextLatestVozeriEnabledAndroid);
    bool_of("latestVozeriEnabledIos", data.latestVozeriEnabledIos);
    bool_of("nextLatestVozeriEnabledIos", data.nextLatestVozeriEnabledIos);
    const std::string& version = LaunchSettings::Current().applicationVersion;
    // Compares for equality, not for older or newer. With latest "1.4" and next "1.5", both of
    // these pass, while "1.3" and also "1.6" bring up the update panel. Absent keys leave empty
    // strings, which match no real version.
    if (version != data.latestVersion && version != data.nextReleaseVersionAndroid) {
        if (forceUpdatePopUp) forceUpdatePopUp->SetActive(true);
        return;
    }
    pass();
}

void SplashSceneLoader::OnUpdateButton() {
    // The two parts are joined with nothing between them, so storePageUrl has to end exactly where
    // the bundle id begins.
    OpenUrl(LaunchSettings::Current().storePageUrl + LaunchSettings::Current().bundleId);
}

void SplashSceneLoader::relaodGame() {
    // Without internet the button does nothing and the panel stays up for another try.
    if (HasInternet()) gameObject().world().LoadScene(0);
}

void SplashSceneLoader::OpenCommunityLink() {
    OpenUrl(LaunchSettings::Current().communityUrl);
}
void SplashSceneLoader::openPrivacyPolicy() {
    OpenUrl(privacyLink);
}
void SplashSceneLoader::openTerms() {
    OpenUrl(termsLink);
}

// Takes the same steps as loadScreen, but closes the privacy panel first and does not wait a
// frame.
void SplashSceneLoader::CustomStart() {
    if (Privacy) Privacy->SetActive(false);
    if (Splash) Splash->SetActive(true);
    StartRoutine(LoadScene());
    FetchGameDataStringAndShortLink();
    AskNotificationPermission();
}

void SplashSceneLoader::AskNotificationPermission() {
    if (PushNotifications* push = PushNotifications::instance.get())
        push->notificationPermission();
    else
        MissingOnce(told_no_push_, "PushNotifications");
}

void SplashSceneLoader::ComputeSplash() {
    if (!splashRect || screenSize.y <= 0) return;
    const engine::Screen& s = engine::Screen::Get();
    const float screenAspect = static_cast<float>(s.width()) / static_cast<float>(s.height());
    const float refAspect = screenSize.x / screenSize.y;
    if (screenAspect == refAspect) return;
    // On a 1080 x 2400 screen the aspects are 0.5625 and 0.45, so the splash grows by 1.25. The
    // factor multiplies the scale already present, so a second call would enlarge it again.
    splashRect->set_localScale(splashRect->localScale() * (refAspect / screenAspect));
}

void SplashSceneLoader::ShowRetryPanel(const std::string& message) {
    engine::Debug::LogError("The launch cannot go on: " + message);
    SetText(noInternetMessageText, message);
    // Stays set for the rest of this launch, so Update keeps the caller's message even if the
    // panel is closed and opened again.
    message_given_ = true;
    panel_up_ = true;
    if (NoInternetPopUp) NoInternetPopUp->SetActive(true);
}

void SplashSceneLoader::Update() {
    // The panel serves two cases: when it comes up, its message says which one holds, unless the
    // caller gave its own.
    const bool shown = NoInternetPopUp && NoInternetPopUp->activeSelf();
    // Acts only on the frame where the panel goes from hidden to shown; a connection that changes
    // while it is open does not rewrite the message.
    if (shown && !panel_up_ && !message_given_)
        SetText(noInternetMessageText, HasInternet() ? kRetryMessage : kNoInternetMessage);
    panel_up_ = shown;
}

void SplashSceneLoader::OpenUrl(const std::string& url) {
    platform::UrlOpener::Shared().Open(url);
}
