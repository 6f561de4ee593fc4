#pragma once
// Stand-in for the mobile advertisement SDK: consent information and form, per-network consent
// settings, initialisation with mediation adapters, full-screen advertisements of four kinds, the
// banner view and the application foreground/background notifier.
//
// Every answer and advertisement event arrives through the engine's dispatcher, on the main
// thread, never inside the call that asked. Latencies and time on screen are real-time seconds
// of the engine clock, so headless runs never wait on the wall clock. What happens is set per kind
// by AdNetworkSettings. Every request and event is a line of "ads-journal.jsonl" in the state
// folder (no secrets are involved).
//
// One network for the process (Shared); main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "platform/Journal.h"

namespace platform {

class AdNetwork;

enum class AdKind { Rewarded = 0, RewardedInterstitial = 1, Interstitial = 2, AppOpen = 3, Banner = 4 };
const char* AdKindName(AdKind kind);

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
const char* ConsentStatusName(ConsentStatus status);

// What a load answers.
enum class AdFill { Fill, NoFill, LoadError };
// What a shown advertisement does: pays its reward and then closes, is closed before any reward,
// or never opens.
enum class AdOutcome { Reward, EarlyClose, FailToOpen };
enum class AdValuePrecision { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
const char* AdValuePrecisionName(AdValuePrecision precision);

enum class AppState { Foreground, Background };

struct AdError {
    int code = 0;
    std::string message;
};

struct AdReward {
    double amount = 0;
    std::string type;
};

struct AdValue {
    int64_t valueMicros = 0;  // millionths of the currency
    std::string currencyCode;
    AdValuePrecision precision = AdValuePrecision::Unknown;
};

struct AdResponseInfo {
    std::string responseId;
    std::string adapterClassName;  // the mediation adapter that served it
};

struct AdKindSettings {
    AdFill fill = AdFill::Fill;
    double loadLatencySeconds = 0.5;
    AdOutcome outcome = AdOutcome::Reward;
    double secondsOnScreen = 5;  // from the show to the close (the reward comes right before it)
    int64_t paidMicros = 1500;
    std::string currencyCode = "USD";
    AdValuePrecision precision = AdValuePrecision::Estimated;
    double rewardAmount = 1;
    std::string rewardType = "reward";
};

struct AdNetworkSettings {
    // Consent information update: an error text makes the update fail.
    std::string consentUpdateError;
    ConsentStatus consentStatus = ConsentStatus::NotRequired;
    bool canRequestAds = true;
    // The form: shown when the update says ads may not be requested yet.
    bool consentFormAvailable = true;
    std::string consentFormError;  // empty: the form is dismissed without error
    ConsentStatus consentAfterForm = ConsentStatus::Obtained;
    bool canRequestAdsAfterForm = true;
    // Initialisation: false answers without a status.
    bool initializeSucceeds = true;
    std::map<std::string, std::string> adapters = {{"MediationNetwork1", "Ready"},
                                                   {"MediationNetwork2", "Ready"}};
    double initializeLatencySeconds = 0.1;
    std::map<AdKind, AdKindSettings> kinds;  // a missing kind uses the defaults

    AdKindSettings& kind(AdKind k) { return kinds[k]; }
    const AdKindSettings& kind(AdKind k) const;

    // {"consentStatus": 2, "canRequestAds": false, "consentFormError": "", "consentUpdateError": "",
    //  "consentAfterForm": 3, "canRequestAdsAfterForm": true, "initializeSucceeds": true,
    //  "kinds": {"rewarded": {"fill": "fill"|"noFill"|"loadError", "loadLatencySeconds": 0.5,
    //            "outcome": "reward"|"earlyClose"|"failToOpen", "secondsOnScreen": 5,
    //            "paidMicros": 1500, "currencyCode": "USD"}, "rewardedInterstitial": {...}, ...}}
    // Missing or mistyped members keep their defaults (a mistyped one with a log line).
    static AdNetworkSettings FromJson(const nlohmann::json& j);
};

// One loaded full-screen advertisement. Handlers are set by the game after the load; events of a
// destroyed advertisement are dropped.
class SimulatedAd {
  public:
    std::function<void(AdValue)> OnAdPaid;
    std::function<void()> OnAdImpressionRecorded, OnAdClicked, OnAdFullScreenContentOpened,
        OnAdFullScreenContentClosed;
    std::function<void(AdError)> OnAdFullScreenContentFailed;

    AdKind kind() const { return kind_; }
    const std::string& unitId() const { return unitId_; }
    const AdResponseInfo& GetResponseInfo() const { return response_; }
    // True until it is shown or destroyed.
    bool CanShowAd() const { return !shown_ && !destroyed_; }
    // onReward: the reward kinds' reward callback (ignored by the others).
    void Show(std::function<void(AdReward)> onReward = nullptr);
    void Destroy();
    bool destroyed() const { return destroyed_; }

  private:
    friend class AdNetwork;
    AdNetwork* network_ = nullptr;
    AdKind kind_ = AdKind::Rewarded;
    std::string unitId_;
    AdResponseInfo response_;
    AdKindSettings settings_;
    bool shown_ = false;
    bool destroyed_ = false;
    std::weak_ptr<SimulatedAd> self_;
};

// The bottom banner at full width.
class SimulatedBanner {
  public:
    std::function<void()> OnBannerAdLoaded;
    std::function<void(AdError)> OnBannerAdLoadFailed;
    std::function<void(AdValue)> OnAdPaid;

    void LoadAd();
    void Show();
    void Hide();
    void Destroy();
    bool loaded() const { return loaded_; }
    bool visible() const { return visible_ && !destroyed_; }
    bool destroyed() const { return destroyed_; }
    const std::string& unitId() const { return unitId_; }

  private:
    friend class AdNetwork;
    AdNetwork* network_ = nullptr;
    std::string unitId_;
    bool loaded_ = false;
    bool visible_ = false;
    bool destroyed_ = false;
    std::weak_ptr<SimulatedBanner> self_;
};

class AdNetwork {
  public:
    using LoadCallback = std::function<void(std::shared_ptr<SimulatedAd>, std::optional<AdError>)>;
    struct InitStatus {
        std::map<std::string, std::string> adapterStates;  // adapter name -> state
    };

    explicit AdNetwork(AdNetworkSettings settings = {});
    // The process's network; Configure replaces its settings (and its state).
    static AdNetwork& Shared();
    static void Configure(AdNetworkSettings settings);

    AdNetworkSettings& settings() { return settings_; }
    Journal& journal() { return journal_; }

    // --- configuration ---
    void SetRaiseAdEventsOnMainThread(bool value);
    void SetRequestConfiguration(const nlohmann::json& configuration);

    // --- consent ---
    // debugTestDevice: a hashed test device placed in the European area; empty in release.
    void RequestConsentInfoUpdate(const std::string& debugTestDevice,
                                  std::function<void(std::optional<std::string> error)> done);
    ConsentStatus consentStatus() const { return status_; }
    bool CanRequestAds() const { return canRequestAds_; }
    bool IsConsentFormAvailable() const { return settings_.consentFormAvailable; }
    // Loads and shows the form; done runs at its dismissal with the form's error, if any.
    void LoadAndShowConsentFormIfRequired(std::function<void(std::optional<std::string> error)> done);
    // Per mediation network (numbers are the game's own), consent setting name -> value.
    void SetNetworkConsent(int network, const std::string& setting, const std::string& value);
    const std::map<int, std::map<std::string, std::string>>& networkConsent() const { return consent_; }

    // --- initialisation and loads ---
    // done gets no status when the initialisation fails.
    void Initialize(std::function<void(std::optional<InitStatus>)> done);
    void Load(AdKind kind, const std::string& unitId, LoadCallback done);
    std::shared_ptr<SimulatedBanner> CreateBanner(const std::string& unitId);

    // --- application state ---
    engine::Event<AppState> appStateChanged;
    void NotifyAppState(AppState state);

    // Every loaded advertisement shown so far, for tests and the journal.
    int showCount() const { return shows_; }
    void Record(nlohmann::ordered_json entry);

  private:
    friend class SimulatedAd;
    friend class SimulatedBanner;
    void Later(double seconds, std::function<void()> fn);

    AdNetworkSettings settings_;
    Journal journal_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool canRequestAds_ = false;
    std::map<int, std::map<std::string, std::string>> consent_;
    int64_t nextResponse_ = 1;
    int shows_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
