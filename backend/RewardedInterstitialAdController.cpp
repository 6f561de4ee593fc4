/*
 * Loads a rewarded interstitial ad and offers it through the commercial break window as soon as it
 * arrives. The player's reward action runs inside the ad's reward callback, and the
 * interRewardedShowing flag in AdsManager covers the show and is lowered by a delayed routine.
 * Closing the ad re-initialises CommercialAd instead of loading here, while a failure to open
 * loads a replacement at once. A show without a ready ad opens the loading window and schedules a
 * delayed load.
 */
#include "backend/RewardedInterstitialAdController.h"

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

// These ads are reported under the OfferWall type, which keeps their figures apart from those of
// the rewarded videos.
void AdEvent(AdAction action, const std::string& unit) {
    GameAnalytics::NewAdEvent(action, GameAnalytics::AdType::OfferWall, "admob", unit);
}

}  // namespace

// Any held ad is destroyed first, so nothing can be shown until the new load succeeds. Each
// successful load also opens the break window, whichever path asked for it.
void RewardedInterstitialAdController::LoadAd() {
    if (ad_) {
        ad_->Destroy();
        ad_.reset();
    }
    // The unit already set is kept only when a manager exists and is testing.
    if (!(AdsManager::instance && AdsManager::instance->isTesting)) _adUnitId = _adUnitId_android;
    GameAnalytics::NewDesignEvent("Admob:irAd:Request");
    AdEvent(AdAction::Request, _adUnitId);
    engine::Ref<RewardedInterstitialAdController> self(this);
    AdsManager::Network().Load(
        platform::AdKind::RewardedInterstitial, _adUnitId,
        [self](std::shared_ptr<platform::SimulatedAd> ad, std::optional<platform::AdError> error) {
            RewardedInterstitialAdController* c = self.get();
            if (!c) {
                // With the controller gone, the arriving ad has no owner and is destroyed at once.
                if (ad) ad->Destroy();
                return;
            }
            if (error || !ad) {
                engine::Debug::LogError("Rewarded interstitial ad failed to load an ad with error : " +
                                        (error ? error->message : std::string("no ad")));
                // A failed load is only logged; no retry starts from here, and ad_ stays empty.
                return;
            }
            // Ownership moves to the controller first, since the handler registration and the
            // attribution call below both read ad_.
            c->ad_ = std::move(ad);
            GameAnalytics::NewDesignEvent("Admob:irAd:Loaded");
            AdEvent(AdAction::Loaded, c->_adUnitId);
            c->RegisterEventHandlers();
            AttributionManager::SubscribeToRewardedIntersetialPaidEvent(c->ad_.get(), c->_adUnitId);
            // Shown last, when the ad is stored and its handlers are attached, so the window opens
            // with an ad behind it. Without a UI manager or that window, the ad simply stays held.
            if (UIManager* ui = UIManager::UI.get())
                if (auto* window = ui->GetWindow<CommercialBreakWindow>()) window->Show();
        });
}

bool RewardedInterstitialAdController::adStatus() const {
    return ad_ && ad_->CanShowAd();
}

// The action runs only on a reward; closing the ad early or having none ready drops it.
void RewardedInterstitialAdController::ShowAd(std::function<void()> action) {
    if (adStatus()) {
        // Raised before the ad opens, and lowered by deleyReseter after a reward, a close or a
        // failure to open.
        if (AdsManager* m = AdsManager::instance.get()) m->interRewardedShowing = true;
        AdEvent(AdAction::Show, _adUnitId);
        engine::Ref<RewardedInterstitialAdController> self(this);
        ad_->Show([self, action = std::move(action)](platform::AdReward reward) {
            RewardedInterstitialAdController* c = self.get();
            if (!c) return;
            engine::Debug::Log(fmt::format("Rewarded interstitial ad rewarded : {}", reward.amount));
            GameAnalytics::NewDesignEvent("Admob:irAd:Displayed");
            AdEvent(AdAction::RewardReceived, c->_adUnitId);
            // Runs directly in the callback, with no frame in between, so the action must cope
            // with the ad possibly still being on screen.
            if (action) action();
            c->StartRoutine(c->deleyReseter());
        });
        return;
    }
    engine::Debug::Log("Rewarded interstitial ad is not ready yet.");
    GameAnalytics::NewDesignEvent("Admob:irAd:NotLoaded");
    AdEvent(AdAction::FailedShow, _adUnitId);
    LoadAdWindow::ShowOverOpenWindow();
    StartRoutine(LoadAdCheckDelay());
}

// The flag merges repeated requests into one load. Failed shows at 0, 1 and 2 seconds start a
// single wait, and the load follows at 3 seconds.
engine::Routine RewardedInterstitialAdController::LoadAdCheckDelay() {
    if (loadingEnumCheck) co_return;
    loadingEnumCheck = true;
    co_await engine::WaitSecondsRealtime(3.0);
    // Checked again after the wait, because another load may have delivered an ad meanwhile and
    // LoadAd would destroy it.
    if (!adStatus()) LoadAd();
    // Cleared once the load has been requested, not when it is answered, so a later failed show
    // can schedule another try.
    loadingEnumCheck = false;
}

// Counts real time, so the 2 seconds pass even while game time is paused.
engine::Routine RewardedInterstitialAdController::deleyReseter() {
    co_await engine::WaitSecondsRealtime(2.0);
    if (AdsManager* m = AdsManager::instance.get()) m->interRewardedShowing = false;
}

// Needs a held ad, as it dereferences ad_. The handlers belong to that one ad and are set anew
// after each load.
void RewardedInterstitialAdController::RegisterEventHandlers() {
    platform::SimulatedAd& ad = *ad_;
    engine::Ref<RewardedInterstitialAdController> self(this);
    // Only logs the payment; attribution is subscribed separately in LoadAd.
    ad.OnAdPaid = [](platform::AdValue value) {
        engine::Debug::Log(
            fmt::format("Rewarded interstitial ad paid {} {}.", value.valueMicros, value.currencyCode));
    };
    ad.OnAdImpressionRecorded = [] {
        engine::Debug::Log("Rewarded interstitial ad recorded an impression.");
    };
    ad.OnAdClicked = [self] {
        if (auto* c = self.get()) AdEvent(AdAction::Clicked, c->_adUnitId);
    };
    ad.OnAdFullScreenContentOpened = [] {
        engine::Debug::Log("Rewarded interstitial ad full screen content opened.");
    };
    // Hands control back to CommercialAd through Init when the hub has one; no new ad is requested
    // in this handler.
    ad.OnAdFullScreenContentClosed = [self] {
        auto* c = self.get();
        if (!c) return;
        engine::Debug::Log("Rewarded interstitial ad full screen content closed.");
        if (GameManager* hub = GameManager::instance.get())
            if (CommercialAd* ads = hub->CommercialAds.get()) ads->Init();
        c->StartRoutine(c->deleyReseter());
    };
    ad.OnAdFullScreenContentFailed = [self](platform::AdError error) {
        auto* c = self.get();
        if (!c) return;
        engine::Debug::LogError("Rewarded interstitial ad failed to open full screen content with error : " +
                                error.message);
        // Replaces the ad that could not open; if the load succeeds, the break window is shown
        // again.
        c->LoadAd();
        c->StartRoutine(c->deleyReseter());
    };
}

// Destroys the held ad with the controller and leaves nothing for a second call to release.
void RewardedInterstitialAdController::OnDestroy() {
    if (ad_) ad_->Destroy();
    ad_.reset();
}
