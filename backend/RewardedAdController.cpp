/*
 * Keeps one rewarded ad loaded, shows it on request and hands out the reward. A load stores the
 * ad, stamps its time and attaches its handlers; a show leads to the reward callback, and closing
 * the ad or failing to open it starts the next load. The rewardedShowing flag in AdsManager is
 * raised before a show and lowered by a delayed routine afterwards. Callbacks hold a Ref to the
 * controller because they can arrive after it is gone.
 */
#include "backend/RewardedAdController.h"

#include <fmt/format.h>

#include "backend/AdsManager.h"
#include "backend/AttributionManager.h"
#include "backend/CommercialAd.h"
#include "backend/LoadAdWindow.h"
#include "core/GameAnalytics.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/Object.h"
#include "platform/ads/AdNetwork.h"

namespace {

using AdAction = GameAnalytics::AdAction;

void AdEvent(AdAction action, const std::string& unit) {
    GameAnalytics::NewAdEvent(action, GameAnalytics::AdType::RewardedVideo, "admob", unit);
}

}  // namespace

// Drops the held ad before requesting another, so adStatus is false from here until the new ad
// arrives.
void RewardedAdController::LoadAd() {
    if (ad_) {
        ad_->Destroy();
        ad_.reset();
    }
    engine::Debug::Log(
        fmt::format("Rewarded ad expiry duration: {} minutes", adExpiryDuration.TotalMinutes()));
    // The Android unit is chosen unless a manager exists and is in testing mode; with no manager
    // at all it is chosen too.
    if (!(AdsManager::instance && AdsManager::instance->isTesting)) _adUnitId = _adUnitId_android;
    GameAnalytics::NewDesignEvent("Admob:rAd:Request");
    AdEvent(AdAction::Request, _adUnitId);
    engine::Ref<RewardedAdController> self(this);
    AdsManager::Network().Load(
        platform::AdKind::Rewarded, _adUnitId,
        [self](std::shared_ptr<platform::SimulatedAd> ad, std::optional<platform::AdError> error) {
            RewardedAdController* c = self.get();
            if (!c) {
                // No controller is left to own the ad, so it is destroyed here.
                if (ad) ad->Destroy();
                return;
            }
            if (error || !ad) {
                engine::Debug::LogError("Rewarded ad failed to load an ad with error : " +
                                        (error ? error->message : std::string("no ad")));
                // Cleared before the retry starts, because LoadAdCheckDelay returns at once while
                // it is set. If the first load fails, firstFailed turns true and one more load
                // follows; if that fails too, only the flag is cleared and the next attempt waits
                // for another call.
                c->loadingEnumCheck = false;
                if (!c->firstFailed) {
                    c->firstFailed = true;
                    c->StartRoutine(c->LoadAdCheckDelay());
                }
                return;
            }
            engine::Debug::Log("Rewarded ad loaded with response : " + ad->GetResponseInfo().responseId);
            // The ad must be stored before RegisterEventHandlers, which dereferences ad_.
            c->ad_ = std::move(ad);
            c->adLoadedTime = engine::DateTime::UtcNow();
            GameAnalytics::NewDesignEvent("Admob:rAd:Loaded");
            c->RegisterEventHandlers();
            c->StartRoutine(c->OnLoadedRoutine());
        });
}

// Reports the loaded event at the end of the frame instead of inside the load callback.
engine::Routine RewardedAdController::OnLoadedRoutine() {
    co_await engine::WaitEndOfFrame();
    AdEvent(AdAction::Loaded, _adUnitId);
    co_await engine::WaitEndOfFrame();
}

engine::Routine RewardedAdController::LoadAdCheckDelay() {
    if (loadingEnumCheck) co_return;
    loadingEnumCheck = true;
    if (!adStatus()) LoadAd();
    co_await engine::NextFrame();
}

bool RewardedAdController::adStatus() const {
    return ad_ && ad_->CanShowAd();
}

// The comparison is strict and uses the device clock: with the 20 minute limit, an ad aged exactly
// 20 minutes still counts as fresh, and one aged 20 minutes and 1 second does not.
bool RewardedAdController::IsAdExpired() const {
    return engine::DateTime::UtcNow() - adLoadedTime > adExpiryDuration;
}

void RewardedAdController::CheckAndLoadAdIfExpired() {
    if (IsAdExpired()) LoadAd();
}

// While another ad is showing, the call ends silently and the action is dropped. When no ad is
// ready the action is dropped as well, but the player sees the loading window and a load may
// start; nothing is queued for later.
void RewardedAdController::ShowAd(std::function<void()> action) {
    AdsManager* manager = AdsManager::instance.get();
    if (manager && manager->areOtherAdShowing()) return;
    if (adStatus()) {
        // Raised before Show so that the flag already stands when the ad opens.
        if (manager) manager->rewardedShowing = true;
        AdEvent(AdAction::Show, _adUnitId);
        engine::Ref<RewardedAdController> self(this);
        ad_->Show([self, action = std::move(action)](platform::AdReward reward) {
            RewardedAdController* c = self.get();
            if (!c) return;
            engine::Debug::Log(
                fmt::format("Rewarded ad granted a reward: {} {}", reward.amount, reward.type));
            GameAnalytics::NewDesignEvent("Admob:rAd:Displayed");
            AdEvent(AdAction::RewardReceived, c->_adUnitId);
            // The action runs from a routine one frame later, outside the ad's own callback. If
            // the controller is gone by then, it does not run.
            c->StartRoutine(c->waitforMainThread(action));
            c->StartRoutine(c->deleyReseter());
        });
        return;
    }
    engine::Debug::Log("Rewarded ad is not ready yet.");
    GameAnalytics::NewDesignEvent("Admob:rAd:NotLoaded");
    AdEvent(AdAction::FailedShow, _adUnitId);
    Assets::Brimvale::Scripts::UI::LoadAdWindow::ShowOverOpenWindow();
    StartRoutine(LoadAdCheckDelay());
}

engine::Routine RewardedAdController::waitforMainThread(std::function<void()> action) {
    co_await engine::NextFrame();
    if (action) action();
}

// Waits in real time, so a paused or slowed game does not stretch the 2 seconds. Both the reward
// and the closing start this routine; lowering the flag a second time changes nothing.
engine::Routine RewardedAdController::deleyReseter() {
    co_await engine::WaitSecondsRealtime(2.0);
    if (AdsManager* m = AdsManager::instance.get()) m->rewardedShowing = false;
}

// Attaches to the ad held now, so it has to run again for each loaded ad.
void RewardedAdController::RegisterEventHandlers() {
    platform::SimulatedAd& ad = *ad_;
    engine::Ref<RewardedAdController> self(this);
    ad.OnAdPaid = [self](platform::AdValue value) {
        RewardedAdController* c = self.get();
        if (!c) return;
        engine::Debug::Log(fmt::format("Rewarded ad paid {} {}.", value.valueMicros, value.currencyCode));
        AttributionManager::SendCustomPaidEventForRewarded(c->ad_.get(), c->_adUnitId, value);
        // The listener is optional and receives the amount in micros, so 1,500,000 means 1.5 units
        // of the currency.
        if (c->onAdPaid) c->onAdPaid(value.valueMicros, value.currencyCode);
    };
    ad.OnAdImpressionRecorded = [] { engine::Debug::Log("Rewarded ad recorded an impression."); };
    ad.OnAdClicked = [self] {
        if (RewardedAdController* c = self.get()) AdEvent(AdAction::Clicked, c->_adUnitId);
    };
    ad.OnAdFullScreenContentOpened = [] { engine::Debug::Log("Rewarded ad full screen content opened."); };
    ad.OnAdFullScreenContentClosed = [self] {
        RewardedAdController* c = self.get();
        if (!c) return;
        engine::Debug::Log("Rewarded ad full screen content closed.");
        // The stopwatch is stopped only when both the hub and its CommercialAds exist; the reload
        // below happens either way.
        if (GameManager* hub = GameManager::instance.get())
            if (CommercialAd* ads = hub->CommercialAds.get()) ads->StopStopWatch();
        c->LoadAd();
        c->StartRoutine(c->deleyReseter());
    };
    // An ad that could not open is replaced like a closed one, but the stopwatch is left alone.
    ad.OnAdFullScreenContentFailed = [self](platform::AdError error) {
        RewardedAdController* c = self.get();
        if (!c) return;
        engine::Debug::LogError("Rewarded ad failed to open full screen content with error : " +
                                error.message);
        c->LoadAd();
        c->StartRoutine(c->deleyReseter());
    };
}

// Releases the platform ad along with the controller; a load still in flight is handled by its own
// callback.
void RewardedAdController::OnDestroy() {
    if (ad_) ad_->Destroy();
    ad_.reset();
}
