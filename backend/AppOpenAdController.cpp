/*
 * Holds at most one app-open advertisement and keeps it replaced. LoadAd drops the old one and
 * requests another; on success it is stored, given an expiry time and fitted with handlers. ShowAd
 * shows it only while fresh, and closing it or failing to open it leads back to LoadAd.
 * Separately, the component listens to the network's application state to drive the break clock
 * and renew an expired rewarded advertisement.
 */
#include "backend/AppOpenAdController.h"

#include "backend/AdsManager.h"
#include "backend/AttributionManager.h"
#include "backend/CommercialAd.h"
#include "backend/RewardedAdController.h"
#include "core/GameAnalytics.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "platform/ads/AdNetwork.h"

namespace {

using AdAction = GameAnalytics::AdAction;

// The app-open kind reports only once the analytics service has been started.
void Design(const std::string& name) {
    if (GameAnalytics::IsInitialized()) GameAnalytics::NewDesignEvent(name);
}
// With always set, the event is sent even before the analytics service has started; clicks use
// this.
void AdEvent(AdAction action, const std::string& unit, bool always = false) {
    if (always || GameAnalytics::IsInitialized())
        GameAnalytics::NewAdEvent(action, GameAnalytics::AdType::AppOpen, "admob", unit);
}

// Null when there is no hub or it has no clock, so callers test the result.
CommercialAd* BreakClock() {
    GameManager* hub = GameManager::instance.get();
    return hub ? hub->CommercialAds.get() : nullptr;
}

}  // namespace

void AppOpenAdController::Awake() {
    engine::Ref<AppOpenAdController> self(this);
    // The network is remembered so that OnDestroy removes the token from the same object it was
    // added to.
    subscribedTo_ = &AdsManager::Network();
    stateToken_ = subscribedTo_->appStateChanged.Add(this, [self](platform::AppState state) {
        if (auto* c = self.get()) c->OnAppStateChanged(state);
    });
}

void AppOpenAdController::OnDestroy() {
    if (subscribedTo_) subscribedTo_->appStateChanged.Remove(stateToken_);
    subscribedTo_ = nullptr;
    if (ad_) ad_->Destroy();
    ad_.reset();
}

void AppOpenAdController::LoadAd() {
    // The old advertisement goes before the request is made, so until the new one arrives ShowAd
    // finds nothing and reports a failed show.
    if (ad_) {
        ad_->Destroy();
        ad_.reset();
    }
    // The test unit id survives only when a manager exists and is in testing mode; with no manager
    // the Android id is used.
    if (!(AdsManager::instance && AdsManager::instance->isTesting)) _adUnitId = _adUnitId_android;
    Design("Admob:appOpenAD:Request");
    AdEvent(AdAction::Request, _adUnitId);
    engine::Ref<AppOpenAdController> self(this);
    AdsManager::Network().Load(
        platform::AdKind::AppOpen, _adUnitId,
        [self](std::shared_ptr<platform::SimulatedAd> ad, std::optional<platform::AdError> error) {
            auto* c = self.get();
            // With the component gone nobody would own the new advertisement, so it is destroyed
            // here.
            if (!c) {
                if (ad) ad->Destroy();
                return;
            }
            // A failed load leaves ad_ empty and plans no retry; the next LoadAd call tries again.
            if (error || !ad) {
                engine::Debug::LogError("App open ad failed to load an ad with error : " +
                                        (error ? error->message : std::string("no ad")));
                return;
            }
            c->ad_ = std::move(ad);
            // Counted from arrival, not from the request. With the default 4 hours, one that
            // arrives at 10:00 can be shown until just before 14:00.
            c->_expireTime = engine::DateTime::Now().Add(c->TIMEOUT);
            Design("Admob:appOpenAD:Loaded");
            AdEvent(AdAction::Loaded, c->_adUnitId);
            // Must follow the store into ad_, which the registration dereferences.
            c->RegisterEventHandlers();
        });
}

void AppOpenAdController::ShowAd() {
    AdsManager* manager = AdsManager::instance.get();
    // Leaves without any analytics event, so a request blocked by another advertisement is not
    // counted as a failed show.
    if (manager && manager->areOtherAdShowing()) return;
    bool shown = false;
    if (ad_ && ad_->CanShowAd() && engine::DateTime::Now() < _expireTime) {
        ad_->Show();
        shown = true;
    }
    StartRoutine(ShownEvent(shown));
}

engine::Routine AppOpenAdController::ShownEvent(bool shown) {
    // Waits in real time, so a stopped game clock does not hold the report back. The outcome is
    // passed in as a value because ad_ may have changed by then.
    co_await engine::WaitSecondsRealtime(1.0);
    if (shown) {
        Design("Admob:appOpenAD:Displayed");
        AdEvent(AdAction::Show, _adUnitId);
    } else {
        Design("Admob:appOpenAD:NotLoaded");
        AdEvent(AdAction::FailedShow, _adUnitId);
    }
}

void AppOpenAdController::RegisterEventHandlers() {
    platform::SimulatedAd& ad = *ad_;
    engine::Ref<AppOpenAdController> self(this);
    ad.OnAdPaid = [self](platform::AdValue value) {
        if (auto* c = self.get())
            AttributionManager::SendCustomPaidEventForAppOpen(c->ad_.get(), c->_adUnitId, value);
    };
    ad.OnAdClicked = [self] {
        if (auto* c = self.get()) AdEvent(AdAction::Clicked, c->_adUnitId, true);
    };
    ad.OnAdFullScreenContentClosed = [self] {
        if (auto* c = self.get()) c->LoadAd();
    };
    ad.OnAdFullScreenContentFailed = [self](platform::AdError error) {
        engine::Debug::LogError("App open ad failed to open full screen content with error : " +
                                error.message);
        if (auto* c = self.get()) c->LoadAd();
    };
}

void AppOpenAdController::OnAppStateChanged(platform::AppState state) {
    const bool foreground = state == platform::AppState::Foreground;
    engine::Debug::Log(std::string("App State changed to : ") + (foreground ? "Foreground" : "Background"));
    if (!foreground) {
        if (CommercialAd* clock = BreakClock()) clock->pauseStopWatch();
        return;
    }
    // Pausing has no conditions, but resuming does: in the launch scene, without save data or
    // before the tutorial is done, neither the clock nor the rewarded advertisement is touched.
    if (gameObject().world().activeSceneName() == "Splash") return;
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save || save->tutorialCompleted() != 1) return;
    if (CommercialAd* clock = BreakClock()) clock->ResumeStopWatch();
    AdsManager* manager = AdsManager::instance.get();
    if (!manager) return;
    if (RewardedAdController* rewarded = manager->rewardedAdController.get())
        if (rewarded->IsAdExpired()) rewarded->LoadAd();
}
