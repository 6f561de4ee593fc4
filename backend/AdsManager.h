#pragma once
// The single advertisement component. It runs the consent flow of the advertisement network,
// passes the player's consent to the mediation networks, initialises the network, loads the
// advertisements and offers ShowRewarded: a rewarded advertisement whose reward runs the caller's
// action once, one frame after the reward event. While a full-screen advertisement is on screen,
// and for 2 s after it ended, ShowRewarded does nothing at all.
//
// Five controllers on the same object do the loading, showing and reloading. The first instance
// is kept across scene loads; a later one destroys its own object. Main thread only.
#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace platform {
class AdNetwork;
}
class AppOpenAdController;
class BannerViewController;
class InterstitialAdController;
class RewardedAdController;
class RewardedInterstitialAdController;

class AdsManager : public engine::Component {
  public:
    static engine::Ref<AdsManager> instance;

    // --- scene settings ---
    bool isTesting = false;  // true: the controllers keep their test unit ids
    bool useAppOpen = false, useInterstitial = false, useRewarded = true;
    bool useRewardedInterstitial = true, usebanner = true;  // not read
    std::string debugTestDevice;                            // hashed test device id; empty in release

    engine::Ref<InterstitialAdController> interstitialAdController;
    engine::Ref<RewardedAdController> rewardedAdController;
    engine::Ref<RewardedInterstitialAdController> rewardedInterstitialAdController;
    engine::Ref<AppOpenAdController> appOpenAdController;
    engine::Ref<BannerViewController> bannerController;

    // True while a full-screen ad of that kind is on screen and for 2 s after it ends.
    bool interShowing = false, rewardedShowing = false, interRewardedShowing = false;

    // Absent: not started; false: initialising; true: initialised.
    static std::optional<bool> _isInitialized;

    static platform::AdNetwork& Network();

    void ShowRewarded(std::function<void()> action);
    void ShowInterRewarded(std::function<void()> action);
    void ShowInterstital();
    void ShowAppOpen();
    void LoadBanner();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    bool areOtherAdShowing() const { return interShowing || rewardedShowing || interRewardedShowing; }
    bool GiveRewardedAdStatus() const;
    void AdsImpressionsCountAndStatus();
    void SetUserConsentForAdapters(int bit);

    void StartConsentCheckStatus();
    void OnConsentInfoUpdated(std::optional<std::string> error);
    void CheckAndSetConsent();
    void InitializeAdvertising();
    void loadAllAds();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Hands the engine's pause notices to the network's application-state notifier.
    void OnApplicationPause(bool paused) override;

  private:
    void SetUserGDPRConsentForAdapters(int bit);
    void SetUSANotSellConsent(int bit);
};
