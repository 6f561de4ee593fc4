/*
 * Takes one launch from consent to loaded advertisements, then forwards show requests to the
 * controllers. Start asks for the consent state; its callback goes straight on when requests are
 * allowed, or through the consent form when they are not. Both paths pass the consent to the
 * mediation networks before initialising, and loading waits for the initialisation callback. The
 * static instance and the static initialisation state are shared by all copies, so a reloaded
 * scene does not repeat the work. A show, load or hide request records its event first and is
 * dropped if its controller is not wired.
 */
#include "backend/AdsManager.h"

#include <fmt/format.h>

#include "backend/AppOpenAdController.h"
#include "backend/BannerViewController.h"
#include "backend/InterstitialAdController.h"
#include "backend/RewardedAdController.h"
#include "backend/RewardedInterstitialAdController.h"
#include "core/GameAnalytics.h"
#include "core/PrefManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "platform/ads/AdNetwork.h"

engine::Ref<AdsManager> AdsManager::instance;
std::optional<bool> AdsManager::_isInitialized;

platform::AdNetwork& AdsManager::Network() {
    return platform::AdNetwork::Shared();
}

// --- creation and consent ---

void AdsManager::Awake() {
    // The duplicate leaves instance untouched. Start, OnDestroy and OnApplicationPause compare
    // themselves with it, so a copy waiting for destruction neither runs the consent flow nor
    // clears the kept reference.
    if (instance && instance.get() != this) {
        gameObject().world().Destroy(&gameObject());
        return;
    }
    instance = this;
    gameObject().world().DontDestroyOnLoad(&gameObject());
}

void AdsManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void AdsManager::Start() {
    if (instance.get() != this) return;
    // Set before the consent flow starts, so it is in force before the first advertisement loads;
    // the controllers' handlers touch components and belong on the main thread.
    Network().SetRaiseAdEventsOnMainThread(true);
    Network().SetRequestConfiguration(nlohmann::json::object());
    StartConsentCheckStatus();
}

void AdsManager::StartConsentCheckStatus() {
    // The answer may come after this object is destroyed, so the callback holds a Ref and tests it
    // instead of capturing this.
    engine::Ref<AdsManager> self(this);
    Network().RequestConsentInfoUpdate(debugTestDevice, [self](std::optional<std::string> error) {
        if (AdsManager* m = self.get()) m->OnConsentInfoUpdated(std::move(error));
    });
}

void AdsManager::OnConsentInfoUpdated(std::optional<std::string> error) {
    platform::AdNetwork& net = Network();
    if (error) {
        engine::Debug::LogError("Consent information update failed: " + *error);
        // A failed update does not by itself stop advertising: if the network still permits
        // requests, the flow goes on as after a successful one. Otherwise nothing is initialised.
        if (net.CanRequestAds()) {
            CheckAndSetConsent();
            InitializeAdvertising();
        }
        return;
    }
    if (net.CanRequestAds()) {
        CheckAndSetConsent();
        InitializeAdvertising();
        return;
    }
    // Reached only when the update succeeded but requests are not yet allowed, so the player's
    // answer to the form decides.
    engine::Ref<AdsManager> self(this);
    net.LoadAndShowConsentFormIfRequired([self](std::optional<std::string> formError) {
        AdsManager* m = self.get();
        if (!m) return;
        if (formError) {
            engine::Debug::LogError("Consent form error: " + *formError);
        } else if (!Network().CanRequestAds()) {
            engine::Debug::Log("Advertisements may not be requested; none this launch");
            return;
        }
        m->CheckAndSetConsent();
        m->InitializeAdvertising();
    });
}

void AdsManager::CheckAndSetConsent() {
    const platform::ConsentStatus status = Network().consentStatus();
    engine::Debug::Log(std::string("Consent Status: ") + platform::ConsentStatusName(status));
    const int value = static_cast<int>(status);
    // A status outside 0 to 3 sends nothing to the adapters. Within the range the lowest bit is
    // the consent: 1 and 3 give 1, while 0 and 2 give 0.
    if (value < 0 || value > 3) return;
    SetUserConsentForAdapters(value & 1);
}

void AdsManager::SetUserConsentForAdapters(int bit) {
    SetUserGDPRConsentForAdapters(bit);
    SetUSANotSellConsent(bit);
}

// Each network has its own key and its own spelling of the same answer. For bit 0, network 1 gets
// "false", network 3 gets "false" and "0" under two keys, and network 6 gets "2".
void AdsManager::SetUserGDPRConsentForAdapters(int bit) {
    platform::AdNetwork& n = Network();
    const bool b = bit == 1;
    const std::string flag = b ? "true" : "false";
    n.SetNetworkConsent(1, "has-user-consent", flag);
    n.SetNetworkConsent(2, "data-use-consent-gdpr", flag);
    n.SetNetworkConsent(3, "gdpr_consent_available", flag);
    n.SetNetworkConsent(3, "gdpr", b ? "1" : "0");
    n.SetNetworkConsent(4, "consent", flag);
    n.SetNetworkConsent(5, "consent-status", flag);
    n.SetNetworkConsent(5, "consent-message-version", "v1.0.0");
    n.SetNetworkConsent(6, "consent-code", b ? "1" : "2");
    n.SetNetworkConsent(7, "gdpr.consent", flag);
}

void AdsManager::SetUSANotSellConsent(int bit) {
    platform::AdNetwork& n = Network();
    const bool b = bit == 1;
    const std::string flag = b ? "true" : "false";
    // The do-not-sell keys ask the opposite question, so they are inverted: bit 1 sends "false"
    // here and to network 4, but "true" under the consent keys of networks 2, 5 and 7.
    n.SetNetworkConsent(1, "do-not-sell", b ? "false" : "true");
    n.SetNetworkConsent(2, "data-use-consent-ccpa", flag);
    n.SetNetworkConsent(4, "do_not_sell", b ? "false" : "true");
    n.SetNetworkConsent(5, "ccpa-status", flag);
    n.SetNetworkConsent(6, "personalised-ads-consent-code", b ? "1" : "2");
    n.SetNetworkConsent(7, "privacy.consent", flag);
}

void AdsManager::InitializeAdvertising() {
    // Tests for presence, not for true, so a second call is ignored while the first is still
    // pending as well as after it succeeded.
    if (_isInitialized.has_value()) return;
    _isInitialized = false;
    engine::Ref<AdsManager> self(this);
    Network().Initialize([self](std::optional<platform::AdNetwork::InitStatus> status) {
        if (!status) {
            engine::Debug::LogError("Advertisement initialisation gave no status");
            // Back to absent rather than false, because false would make the guard above refuse
            // every later attempt.
            _isInitialized.reset();
            return;
        }
        for (const auto& [name, state] : status->adapterStates)
            engine::Debug::Log(fmt::format("Adapter {0} is {1}", name, state));
        // The state belongs to the process and is set even if this manager has gone; only the
        // loading needs a live one.
        _isInitialized = true;
        if (AdsManager* m = self.get()) m->loadAllAds();
    });
}

// Runs once the network is ready. The banner is not part of it and loads through LoadBanner.
void AdsManager::loadAllAds() {
    if (useRewarded)
        if (auto* c = rewardedAdController.get()) c->LoadAd();
    if (useAppOpen)
        if (auto* c = appOpenAdController.get()) c->LoadAd();
    if (useInterstitial)
        if (auto* c = interstitialAdController.get()) c->LoadAd();
}

// --- showing ---

void AdsManager::ShowRewarded(std::function<void()> action) {
    // Counts the request, not a display: it is sent even when the controller shows nothing.
    // Without a controller the action is dropped and does not run.
    GameAnalytics::NewDesignEvent("Admob:rAd:ShowCall");
    if (auto* c = rewardedAdController.get()) c->ShowAd(std::move(action));
}

void AdsManager::ShowInterRewarded(std::function<void()> action) {
    GameAnalytics::NewDesignEvent("Admob:irAd:ShowCall");
    if (auto* c = rewardedInterstitialAdController.get()) c->ShowAd(std::move(action));
}

void AdsManager::ShowInterstital() {
    GameAnalytics::NewDesignEvent("Admob:iAd:ShowCall");
    if (auto* c = interstitialAdController.get()) c->ShowAd();
}

void AdsManager::ShowAppOpen() {
    GameAnalytics::NewDesignEvent("Admob:AppOpen:ShowCall");
    if (auto* c = appOpenAdController.get()) c->ShowAd();
}

void AdsManager::LoadBanner() {
    GameAnalytics::NewDesignEvent("Admob:Banner:loadCall");
    if (auto* c = bannerController.get()) c->LoadAd();
}

void AdsManager::ShowBanner() {
    GameAnalytics::NewDesignEvent("Admob:Banner:ShowCall");
    if (auto* c = bannerController.get()) c->ShowAd();
}

void AdsManager::HideBanner() {
    GameAnalytics::NewDesignEvent("Admob:Banner:HideCall");
    if (auto* c = bannerController.get()) c->HideAd();
}

void AdsManager::DestroyBanner() {
    GameAnalytics::NewDesignEvent("Admob:Banner:DestroyCall");
    if (auto* c = bannerController.get()) c->DestroyAd();
}

// A missing controller reads as false, the same as one whose status is false.
bool AdsManager::GiveRewardedAdStatus() const {
    const auto* c = rewardedAdController.get();
    return c && c->adStatus();
}

void AdsManager::AdsImpressionsCountAndStatus() {
    PrefManager::set_AdsPlayedCount(1);
}

void AdsManager::OnApplicationPause(bool paused) {
    // Keeps a duplicate awaiting destruction from announcing the same pause a second time.
    if (instance.get() != this) return;
    Network().NotifyAppState(paused ? platform::AppState::Background : platform::AppState::Foreground);
}
