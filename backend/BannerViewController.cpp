/*
 * Keeps at most one banner alive and takes it through loading, showing, hiding and destruction.
 * Loading creates the banner on demand, while showing and hiding do nothing until one exists, so a
 * load or an explicit creation has to come first.
 */
#include "backend/BannerViewController.h"

#include "backend/AdsManager.h"
#include "backend/AttributionManager.h"
#include "engine/Debug.h"
#include "platform/ads/AdNetwork.h"

void BannerViewController::CreateBannerView() {
    if (view_) DestroyAd();
    if (!(AdsManager::instance && AdsManager::instance->isTesting)) _adUnitId = _adUnitId_android;
    view_ = AdsManager::Network().CreateBanner(_adUnitId);
    view_->OnBannerAdLoaded = [] { engine::Debug::Log("Banner view loaded an ad."); };
    view_->OnBannerAdLoadFailed = [](platform::AdError error) {
        engine::Debug::LogError("Banner view failed to load an ad with error : " + error.message);
    };
    // The callback holds its own copy of the unit id, so a paid event reports the unit this banner
    // was created with, even if _adUnitId changes later.
    const std::string unit = _adUnitId;
    view_->OnAdPaid = [unit](platform::AdValue value) {
        AttributionManager::SendCustomPaidEventForBanner(nullptr, unit, value);
    };
}

void BannerViewController::LoadAd() {
    if (!view_) CreateBannerView();
    engine::Debug::Log("Loading banner ad.");
    view_->LoadAd();
}

void BannerViewController::ShowAd() {
    if (view_) view_->Show();
}

void BannerViewController::HideAd() {
    if (view_) view_->Hide();
}

void BannerViewController::DestroyAd() {
    if (!view_) return;
    view_->Destroy();
    view_.reset();
}

void BannerViewController::OnDestroy() {
    DestroyAd();
}
