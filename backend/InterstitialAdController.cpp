/*
 * Owns at most one interstitial and takes it from load to close. LoadAd requests it, and a
 * successful answer stores it, attaches the event handlers and brings up the break window. ShowAd
 * displays it if it is ready and raises the shared interShowing flag on AdsManager. The close and
 * failure handlers lower that flag again through a delayed routine, and analytics events are sent
 * along the way.
 */
#include "backend/InterstitialAdController.h"

#include <fmt/format.h>

#include "backend/AdsManager.h"
#include "backend/AttributionManager.h"
#include "backend/CommercialAd.h"
#include "backend/CommercialBreakWindow.h"
#include "backend/LoadAdWindow.h"
#include "core/GameAnalytics.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "platform/ads/AdNetwork.h"

namespace {

using AdAction = GameAnalytics::AdAction;
using Assets::Brimvale::Scripts::UI::CommercialBreakWindow;
using Assets::Brimvale::Scripts::UI::LoadAdWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

void AdEvent(AdAction action, const std::string& unit) {
    GameAnalytics::NewAdEvent(action, GameAnalytics::AdType::Interstitial, "admob", unit);
}

}  // namespace

void InterstitialAdController::LoadAd() {
    // The ad still held is destroyed before the new request, so a failed load leaves the
    // controller without one.
    if (ad_) {
        ad_->Destroy();
        ad_.reset();
    }
    // The default test unit survives only when an AdsManager exists and is testing; with no
    // manager the Android unit is used.
    if (!(AdsManager::instance && AdsManager::instance->isTesting)) _adUnitId = _adUnitId_android;
    GameAnalytics::NewDesignEvent("Admob:iAd:Request");
    AdEvent(AdAction::Request, _adUnitId);
    engine::Ref<InterstitialAdController> self(this);
    AdsManager::Network().Load(
        platform::AdKind::Interstitial, _adUnitId,
        [self](std::shared_ptr<platform::SimulatedAd> ad, std::optional<platform::AdError> error) {
            InterstitialAdController* c = self.get();
            // With the controller gone nobody would own the loaded ad, so it is destroyed here.
            if (!c) {
                if (ad) ad->Destroy();
                return;
            }
            if (error || !ad) {
                engine::Debug::LogError("Interstitial ad failed to load an ad with error : " +
                                        (error ? error->message : std::string("no ad")));
                return;
            }
            c->ad_ = std::move(ad);
            GameAnalytics::NewDesignEvent("Admob:iAd:Loaded");
            // The handlers go on as soon as the ad is stored and before the break window appears,
            // so no show can start without them.
            c->RegisterEventHandlers();
            if (UIManager* ui = UIManager::UI.get())
                if (auto* window = ui->GetWindow<CommercialBreakWindow>()) window->Show();
            c->StartRoutine(c->LoadedEvent());
        });
}

// Sends the loaded event at the end of the frame, apart from the work done in the load callback.
engine::Routine InterstitialAdController::LoadedEvent() {
    co_await engine::WaitEndOfFrame();
    AdEvent(AdAction::Loaded, _adUnitId);
}

bool InterstitialAdController::adStatus() const {
    return ad_ && ad_->CanShowAd();
}

// Does nothing while AdsManager reports another ad on screen. An ad that isn't ready is recorded
// as a failed show and the player gets the load window instead.
void InterstitialAdController::ShowAd() {
    AdsManager* manager = AdsManager::instance.get();
    if (manager && manager->areOtherAdShowing()) return;
    if (adStatus()) {
        // Raised before Show, so the flag already stands when the ad's own callbacks run.
        if (manager) manager->interShowing = true;
        GameAnalytics::NewDesignEvent("Admob:iAd:Displayed");
        AdEvent(AdAction::Show, _adUnitId);
        ad_->Show();
        return;
    }
    engine::Debug::Log("Interstitial ad is not ready yet.");
    GameAnalytics::NewDesignEvent("Admob:iAd:NotLoaded");
    AdEvent(AdAction::FailedShow, _adUnitId);
    LoadAdWindow::ShowOverOpenWindow();
}

// Keeps interShowing up for two more seconds of real time after the ad ends. The manager is looked
// up after the wait, since it may have gone in the meantime.
engine::Routine InterstitialAdController::deleyReseter() {
    co_await engine::WaitSecondsRealtime(2.0);
    if (AdsManager* m = AdsManager::instance.get()) m->interShowing = false;
}

// Needs a loaded ad in ad_. The handlers that use the controller capture a Ref and test it,
// because the ad may report after the controller is gone.
void InterstitialAdController::RegisterEventHandlers() {
    platform::SimulatedAd& ad = *ad_;
    engine::Ref<InterstitialAdController> self(this);
    ad.OnAdPaid = [self](platform::AdValue value) {
        auto* c = self.get();
        if (!c) return;
        engine::Debug::Log(fmt::format("Interstitial ad paid {} {}.", value.valueMicros, value.currencyCode));
        AttributionManager::SendCustomPaidEventForInterstitial(c->ad_.get(), c->_adUnitId, value);
        // The listener is optional and gets the amount in micros, millionths of the currency unit:
        // 2500000 stands for 2.5.
        if (c->onAdPaid) c->onAdPaid(value.valueMicros, value.currencyCode);
    };
    ad.OnAdImpressionRecorded = [] { engine::Debug::Log("Interstitial ad recorded an impression."); };
    ad.OnAdClicked = [self] {
        if (auto* c = self.get()) AdEvent(AdAction::Clicked, c->_adUnitId);
    };
    ad.OnAdFullScreenContentOpened = [] {
        engine::Debug::Log("Interstitial ad full screen content opened.");
    };
    ad.OnAdFullScreenContentClosed = [self] {
        auto* c = self.get();
        if (!c) return;
        engine::Debug::Log("Interstitial ad full screen content closed.");
        // Only a real close restarts the break interval; the failure handler below leaves it
        // alone.
        if (GameManager* hub = GameManager::instance.get())
            if (CommercialAd* ads = hub->CommercialAds.get()) ads->Init();
        c->StartRoutine(c->deleyReseter());
    };
    ad.OnAdFullScreenContentFailed = [self](platform::AdError error) {
        auto* c = self.get();
        if (!c) return;
        engine::Debug::LogError("Interstitial ad failed to open full screen content with error : " +
                                error.message);
        // No close event can be relied on after a failed opening, so this path lowers interShowing
        // too; otherwise it would stay raised.
        c->StartRoutine(c->deleyReseter());
    };
}

// Releases an ad that was loaded but perhaps never shown.
void InterstitialAdController::OnDestroy() {
    if (ad_) ad_->Destroy();
    ad_.reset();
}
