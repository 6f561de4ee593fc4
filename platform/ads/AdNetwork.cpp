/*
 * Answers advertisement and consent requests from settings. A request writes a journal line and
 * schedules its answer with Later, which posts it to the current World. Full-screen ads come out
 * of Load and are shown once; a banner is created first and then loaded. Ads and banners hold a
 * raw pointer to their network, so the networks made by Shared and Configure are kept in Made even
 * after being replaced, while the alive flag silences their pending answers.
 */
#include "platform/ads/AdNetwork.h"

#include "engine/AppPaths.h"
#include "engine/Debug.h"
#include "engine/World.h"

namespace platform {
namespace {

// Returns the slot by reference so that Shared can fill it and Configure can swap it. The slot
// does not own the network; Made does.
AdNetwork*& SharedSlot() {
    static AdNetwork* shared = nullptr;
    return shared;
}

// Every network made stays until the process ends: answers in flight hold on to it.
std::vector<std::unique_ptr<AdNetwork>>& Made() {
    static std::vector<std::unique_ptr<AdNetwork>> made;
    return made;
}

// Uses the unscaled clock, so a changed time scale does not distort journal times. Without a world
// the time is 0, which lets requests be recorded before one exists.
double Now() {
    engine::World* w = engine::World::current();
    return w ? w->unscaledTime() : 0;
}

// Returns true only when the text is one of the names. An absent member is silent; an unknown text
// or another JSON type is logged and leaves out unchanged.
template <class E>
bool TakeEnum(const nlohmann::json& obj, const char* name, const std::map<std::string, E>& names, E& out) {
    if (!obj.is_object() || !obj.contains(name)) return false;
    const auto& v = obj[name];
    if (v.is_string()) {
        auto it = names.find(v.get<std::string>());
        if (it != names.end()) {
            out = it->second;
            return true;
        }
    }
    engine::Debug::LogWarning(std::string("Ad network settings: \"") + name +
                              "\" is not known; default kept");
    return false;
}

// The bool test comes before the integral one because bool is itself an integral type.
// Floating-point fields take any number, so 5 suits secondsOnScreen, but an integer field such as
// paidMicros refuses 1500.0.
template <class T>
void Take(const nlohmann::json& obj, const char* name, T& out) {
    if (!obj.is_object() || !obj.contains(name)) return;
    const auto& v = obj[name];
    bool fits = false;
    if constexpr (std::is_same_v<T, bool>)
        fits = v.is_boolean();
    else if constexpr (std::is_same_v<T, std::string>)
        fits = v.is_string();
    else if constexpr (std::is_integral_v<T>)
        fits = v.is_number_integer();
    else
        fits = v.is_number();
    if (!fits) {
        engine::Debug::LogWarning(std::string("Ad network settings: \"") + name +
                                  "\" has the wrong type; default kept");
        return;
    }
    out = v.get<T>();
}

// Starts from the current value, so an absent or mistyped member passes the range check and
// changes nothing. For example, 2 becomes Required, while 7 is logged and the default stays.
void TakeStatus(const nlohmann::json& obj, const char* name, ConsentStatus& out) {
    int v = static_cast<int>(out);
    Take(obj, name, v);
    if (v >= 0 && v <= 3)
        out = static_cast<ConsentStatus>(v);
    else
        engine::Debug::LogWarning(std::string("Ad network settings: \"") + name +
                                  "\" is not 0 to 3; default kept");
}

const char* FillName(AdFill f) {
    switch (f) {
        case AdFill::Fill:
            return "fill";
        case AdFill::NoFill:
            return "noFill";
        case AdFill::LoadError:
            return "loadError";
    }
    return "fill";
}

const char* OutcomeName(AdOutcome o) {
    switch (o) {
        case AdOutcome::Reward:
            return "reward";
        case AdOutcome::EarlyClose:
            return "earlyClose";
        case AdOutcome::FailToOpen:
            return "failToOpen";
    }
    return "reward";
}

}  // namespace

// These names are also the keys looked up under "kinds" in the settings and the "kind" written to
// the journal, so changing one changes which settings are found.
const char* AdKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Rewarded:
            return "rewarded";
        case AdKind::RewardedInterstitial:
            return "rewardedInterstitial";
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::AppOpen:
            return "appOpen";
        case AdKind::Banner:
            return "banner";
    }
    return "?";
}

const char* ConsentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown:
            return "Unknown";
        case ConsentStatus::NotRequired:
            return "NotRequired";
        case ConsentStatus::Required:
            return "Required";
        case ConsentStatus::Obtained:
            return "Obtained";
    }
    return "Unknown";
}

const char* AdValuePrecisionName(AdValuePrecision precision) {
    switch (precision) {
        case AdValuePrecision::Unknown:
            return "Unknown";
        case AdValuePrecision::Estimated:
            return "Estimated";
        case AdValuePrecision::PublisherProvided:
            return "PublisherProvided";
        case AdValuePrecision::Precise:
            return "Precise";
    }
    return "Unknown";
}

// The const lookup must not insert, so a kind without an entry shares one default object. The
// non-const overload adds an entry instead.
const AdKindSettings& AdNetworkSettings::kind(AdKind k) const {
    static const AdKindSettings defaults;
    auto it = kinds.find(k);
    return it == kinds.end() ? defaults : it->second;
}

// Reads each member on its own, so one bad value leaves the rest intact. The adapters, the value
// precision and the reward's amount and type have no key here and keep their struct defaults.
AdNetworkSettings AdNetworkSettings::FromJson(const nlohmann::json& j) {
    AdNetworkSettings s;
    if (!j.is_object()) return s;
    Take(j, "consentUpdateError", s.consentUpdateError);
    TakeStatus(j, "consentStatus", s.consentStatus);
    Take(j, "canRequestAds", s.canRequestAds);
    Take(j, "consentFormAvailable", s.consentFormAvailable);
    Take(j, "consentFormError", s.consentFormError);
    TakeStatus(j, "consentAfterForm", s.consentAfterForm);
    Take(j, "canRequestAdsAfterForm", s.canRequestAdsAfterForm);
    Take(j, "initializeSucceeds", s.initializeSucceeds);
    Take(j, "initializeLatencySeconds", s.initializeLatencySeconds);
    if (j.contains("kinds") && j["kinds"].is_object()) {
        static const std::map<std::string, AdFill> fills = {
            {"fill", AdFill::Fill}, {"noFill", AdFill::NoFill}, {"loadError", AdFill::LoadError}};
        static const std::map<std::string, AdOutcome> outcomes = {{"reward", AdOutcome::Reward},
                                                                  {"earlyClose", AdOutcome::EarlyClose},
                                                                  {"failToOpen", AdOutcome::FailToOpen}};
        // Walks the known kinds rather than the JSON keys, so an unknown key under "kinds" is
        // passed over without a log line.
        for (AdKind k : {AdKind::Rewarded, AdKind::RewardedInterstitial, AdKind::Interstitial,
                         AdKind::AppOpen, AdKind::Banner}) {
            const auto& kinds = j["kinds"];
            if (!kinds.contains(AdKindName(k))) continue;
            const auto& o = kinds[AdKindName(k)];
            // Creates the entry with default values, which the members below then override.
            // {"rewarded": {"outcome": "earlyClose"}} changes only the outcome; the load still
            // takes 0.5 seconds and the ad stays 5 seconds on screen.
            AdKindSettings& ks = s.kind(k);
            TakeEnum(o, "fill", fills, ks.fill);
            Take(o, "loadLatencySeconds", ks.loadLatencySeconds);
            TakeEnum(o, "outcome", outcomes, ks.outcome);
            Take(o, "secondsOnScreen", ks.secondsOnScreen);
            Take(o, "paidMicros", ks.paidMicros);
            Take(o, "currencyCode", ks.currencyCode);
        }
    }
    return s;
}

// --- the network ---

AdNetwork::AdNetwork(AdNetworkSettings settings)
    : settings_(std::move(settings)), journal_(engine::AppPaths::stateDir() / "ads-journal.jsonl") {}

// The first call makes a network with default settings if Configure has not run. Fetch it again
// after a Configure, since an earlier reference still points to the replaced network.
AdNetwork& AdNetwork::Shared() {
    // Kept for the process: answers in flight hold on to it.
    if (!SharedSlot()) SharedSlot() = Made().emplace_back(std::make_unique<AdNetwork>()).get();
    return *SharedSlot();
}

// The new network starts with consent Unknown, no ad requests allowed and no appStateChanged
// subscribers; nothing is carried over from the old one.
void AdNetwork::Configure(AdNetworkSettings settings) {
    // The old network's pending answers check its liveness flag and are dropped.
    if (AdNetwork* old = SharedSlot()) *old->alive_ = false;
    SharedSlot() = Made().emplace_back(std::make_unique<AdNetwork>(std::move(settings))).get();
}

void AdNetwork::Record(nlohmann::ordered_json entry) {
    // An ordered object keeps insertion order, so "t" leads each line. An entry with its own "t"
    // would overwrite the time.
    nlohmann::ordered_json line{{"t", Now()}};
    for (auto& [k, v] : entry.items()) line[k] = v;
    journal_.Append(line);
}

// Runs fn after the given real-time delay, provided this network is still the live one by then. A
// world must exist at the time of the call, or fn never runs.
void AdNetwork::Later(double seconds, std::function<void()> fn) {
    engine::World* w = engine::World::current();
    if (!w) {
        engine::Debug::LogError("Ad network: no world to answer in; answer dropped");
        return;
    }
    // The weak pointer covers a network that was destroyed, and the flag one that Configure
    // replaced. The callbacks passed in capture a raw this and depend on both checks.
    std::weak_ptr<bool> alive = alive_;
    w->PostAfterRealtime(seconds, [alive, fn = std::move(fn)] {
        auto a = alive.lock();
        if (a && *a) fn();
    });
}

void AdNetwork::SetRaiseAdEventsOnMainThread(bool value) {
    // Events always come through the dispatcher; only noted.
    Record({{"call", "SetRaiseAdEventsOnMainThread"}, {"value", value}});
}

void AdNetwork::SetRequestConfiguration(const nlohmann::json& configuration) {
    Record({{"call", "SetRequestConfiguration"}, {"configuration", configuration}});
}

void AdNetwork::RequestConsentInfoUpdate(const std::string& debugTestDevice,
                                         std::function<void(std::optional<std::string>)> done) {
    // Only whether a test device was given is journalled, not its identifier. It has no influence
    // on the answer.
    Record({{"call", "RequestConsentInfoUpdate"}, {"debugGeography", debugTestDevice.empty() ? "" : "EEA"}});
    Later(0, [this, done = std::move(done)] {
        std::optional<std::string> error;
        // A failed update leaves the consent state as it was: after a first failure the status is
        // still Unknown and ads may not be requested.
        if (!settings_.consentUpdateError.empty()) {
            error = settings_.consentUpdateError;
        } else {
            status_ = settings_.consentStatus;
            canRequestAds_ = settings_.canRequestAds;
        }
        Record({{"event", "ConsentInfoUpdated"},
                {"status", static_cast<int>(status_)},
                {"canRequestAds", canRequestAds_},
                {"error", error.value_or("")}});
        if (done) done(error);
    });
}

void AdNetwork::LoadAndShowConsentFormIfRequired(std::function<void(std::optional<std::string>)> done) {
    // Decided at the call, from the status of the last answered update. Before any update the
    // status is Unknown, so no form is shown and done still runs, without an error.
    const bool required = status_ == ConsentStatus::Required && settings_.consentFormAvailable;
    Record({{"call", "LoadAndShowConsentFormIfRequired"}, {"shown", required}});
    Later(0, [this, required, done = std::move(done)] {
        std::optional<std::string> error;
        if (required) {
            // A form error keeps the status at Required. With the default settings the form
            // instead ends in Obtained and allows ad requests.
            if (!settings_.consentFormError.empty()) {
                error = settings_.consentFormError;
            } else {
                status_ = settings_.consentAfterForm;
                canRequestAds_ = settings_.canRequestAdsAfterForm;
            }
        }
        Record({{"event", "ConsentFormDismissed"}, {"error", error.value_or("")}});
        if (done) done(error);
    });
}

void AdNetwork::SetNetworkConsent(int network, const std::string& setting, const std::string& value) {
    // Takes effect at once, without a callback; a repeated setting for the same network replaces
    // the earlier value.
    consent_[network][setting] = value;
    Record({{"call", "SetNetworkConsent"}, {"network", network}, {"setting", setting}, {"value", value}});
}

void AdNetwork::Initialize(std::function<void(std::optional<InitStatus>)> done) {
    Record({{"call", "Initialize"}});
    Later(settings_.initializeLatencySeconds, [this, done = std::move(done)] {
        std::optional<InitStatus> status;
        // Failure is reported by an empty status, as this callback has no error argument.
        if (settings_.initializeSucceeds) status = InitStatus{settings_.adapters};
        Record({{"event", "InitializeComplete"}, {"status", status.has_value()}});
        if (done) done(status);
    });
}

void AdNetwork::Load(AdKind kind, const std::string& unitId, LoadCallback done) {
    // A copy, taken at the call: later changes to settings() affect only later loads. The ad keeps
    // this copy and Show follows it.
    const AdKindSettings ks = settings_.kind(kind);
    Record({{"call", "Load"}, {"kind", AdKindName(kind)}, {"unit", unitId}, {"answer", FillName(ks.fill)}});
    // Numbered at the request, so the order holds even when a later load answers sooner. A failed
    // load uses up its number too: if the first load fails, the second ad carries sim-response-2.
    const int64_t response = nextResponse_++;
    Later(ks.loadLatencySeconds, [this, kind, unitId, ks, response, done = std::move(done)] {
        if (ks.fill != AdFill::Fill) {
            AdError e = ks.fill == AdFill::NoFill ? AdError{3, "No fill."} : AdError{0, "Internal error."};
            Record({{"event", "LoadFailed"}, {"kind", AdKindName(kind)}, {"unit", unitId}, {"code", e.code}});
            if (done) done(nullptr, e);
            return;
        }
        auto ad = std::make_shared<SimulatedAd>();
        ad->network_ = this;
        ad->kind_ = kind;
        ad->unitId_ = unitId;
        ad->settings_ = ks;
        ad->response_ = {"sim-response-" + std::to_string(response), "SimulatedMediationAdapter"};
        // Lets the events pending after Show find the ad without keeping it alive.
        ad->self_ = ad;
        Record({{"event", "Loaded"}, {"kind", AdKindName(kind)}, {"unit", unitId}});
        // The callback receives the only lasting reference. If it does not keep the pointer, the
        // ad is freed when this answer ends.
        if (done) done(ad, std::nullopt);
    });
}

std::shared_ptr<SimulatedBanner> AdNetwork::CreateBanner(const std::string& unitId) {
    // The banner exists at once but is neither loaded nor visible until LoadAd is answered or Show
    // is called.
    auto banner = std::make_shared<SimulatedBanner>();
    banner->network_ = this;
    banner->unitId_ = unitId;
    banner->self_ = banner;
    Record({{"call", "CreateBanner"},
            {"unit", unitId},
            {"size", "adaptive full width"},
            {"position", "bottom"}});
    return banner;
}

void AdNetwork::NotifyAppState(AppState state) {
    Record({{"event", "AppStateChanged"},
            {"state", state == AppState::Foreground ? "Foreground" : "Background"}});
    // Subscribers run inside this call, without going through Later.
    appStateChanged.Raise(state);
}

// --- one advertisement ---

void SimulatedAd::Show(std::function<void(AdReward)> onReward) {
    AdNetwork* n = network_;
    if (!n) return;
    // Recorded before the check, so a refused show also leaves a line, with canShow false.
    n->Record({{"call", "Show"},
               {"kind", AdKindName(kind_)},
               {"unit", unitId_},
               {"canShow", CanShowAd()},
               {"outcome", OutcomeName(settings_.outcome)}});
    // A refused show runs no handler at all, not even the failure one.
    if (!CanShowAd()) return;
    // Set before anything is scheduled, so a second Show is refused straight away. An ad that then
    // fails to open is used up and counted as well.
    shown_ = true;
    ++n->shows_;
    std::weak_ptr<SimulatedAd> weak = self_;
    // Evaluated afresh at each scheduled step, so an ad that was destroyed or released in the
    // meantime gets no further steps.
    auto live = [weak]() -> std::shared_ptr<SimulatedAd> {
        auto ad = weak.lock();
        return ad && !ad->destroyed_ ? ad : nullptr;
    };
    const AdKindSettings ks = settings_;
    if (ks.outcome == AdOutcome::FailToOpen) {
        n->Later(0, [live, n] {
            if (auto ad = live()) {
                n->Record({{"event", "FailedToOpen"}, {"kind", AdKindName(ad->kind_)}});
                if (ad->OnAdFullScreenContentFailed)
                    ad->OnAdFullScreenContentFailed(AdError{1, "Ad failed to show."});
            }
        });
        return;
    }
    // First of three steps: the opening, impression and payment come together, the reward follows
    // after secondsOnScreen, and the close comes one post later. With the defaults that is 0
    // seconds, 5 seconds and just after.
    n->Later(0, [live, n, ks] {
        auto ad = live();
        if (!ad) return;
        n->Record({{"event", "Opened"}, {"kind", AdKindName(ad->kind_)}});
        if (ad->OnAdFullScreenContentOpened) ad->OnAdFullScreenContentOpened();
        if (ad->OnAdImpressionRecorded) ad->OnAdImpressionRecorded();
        n->Record({{"event", "Paid"},
                   {"kind", AdKindName(ad->kind_)},
                   {"micros", ks.paidMicros},
                   {"currency", ks.currencyCode}});
        // The amount is in millionths, so the default 1500 is 0.0015 USD.
        if (ad->OnAdPaid) ad->OnAdPaid(AdValue{ks.paidMicros, ks.currencyCode, ks.precision});
    });
    // The kind counts as well as the outcome: an interstitial left at the default Reward outcome
    // pays nothing and simply closes.
    const bool rewards = ks.outcome == AdOutcome::Reward &&
                         (kind_ == AdKind::Rewarded || kind_ == AdKind::RewardedInterstitial);
    // An early close takes this path too and stays on screen equally long; only the reward is left
    // out.
    n->Later(ks.secondsOnScreen, [live, n, ks, rewards, onReward = std::move(onReward)] {
        auto ad = live();
        if (!ad) return;
        if (rewards) {
            n->Record({{"event", "Reward"}, {"kind", AdKindName(ad->kind_)}, {"amount", ks.rewardAmount}});
            if (onReward) onReward(AdReward{ks.rewardAmount, ks.rewardType});
        }
        // The close follows in the next frame, as the player dismisses the finished ad.
        n->Later(0, [live, n] {
            if (auto closing = live()) {
                n->Record({{"event", "Closed"}, {"kind", AdKindName(closing->kind_)}});
                if (closing->OnAdFullScreenContentClosed) closing->OnAdFullScreenContentClosed();
            }
        });
    });
}

void SimulatedAd::Destroy() {
    // Repeated calls do nothing and add no journal line. Destroying only sets the flag that
    // pending steps check; the memory goes with the last shared pointer.
    if (destroyed_) return;
    destroyed_ = true;
    if (network_) network_->Record({{"call", "Destroy"}, {"kind", AdKindName(kind_)}, {"unit", unitId_}});
}

// --- the banner ---

void SimulatedBanner::LoadAd() {
    AdNetwork* n = network_;
    if (!n || destroyed_) return;
    // Read anew at each LoadAd, so a banner follows settings changed since it was created.
    const AdKindSettings ks = n->settings_.kind(AdKind::Banner);
    n->Record({{"call", "Load"}, {"kind", "banner"}, {"unit", unitId_}, {"answer", FillName(ks.fill)}});
    std::weak_ptr<SimulatedBanner> weak = self_;
    n->Later(ks.loadLatencySeconds, [weak, n, ks] {
        auto b = weak.lock();
        // Drops the answer when the banner was destroyed or released during the wait.
        if (!b || b->destroyed_) return;
        if (ks.fill != AdFill::Fill) {
            if (b->OnBannerAdLoadFailed) b->OnBannerAdLoadFailed(AdError{3, "No fill."});
            return;
        }
        // A successful load makes the banner visible without a Show call. Both flags are set
        // before the handlers run, so a handler can call Hide and the banner stays hidden.
        b->loaded_ = true;
        b->visible_ = true;
        if (b->OnBannerAdLoaded) b->OnBannerAdLoaded();
        if (b->OnAdPaid) b->OnAdPaid(AdValue{ks.paidMicros, ks.currencyCode, ks.precision});
        n->Record({{"event", "Loaded"}, {"kind", "banner"}});
    });
}

void SimulatedBanner::Show() {
    if (destroyed_) return;
    // Works before a load has been answered too, so visible() does not imply loaded().
    visible_ = true;
    if (network_) network_->Record({{"call", "Show"}, {"kind", "banner"}});
}

void SimulatedBanner::Hide() {
    if (destroyed_) return;
    visible_ = false;
    if (network_) network_->Record({{"call", "Hide"}, {"kind", "banner"}});
}

void SimulatedBanner::Destroy() {
    if (destroyed_) return;
    // visible_ keeps its value, but visible() also tests this flag and reports false from here on.
    destroyed_ = true;
    if (network_) network_->Record({{"call", "Destroy"}, {"kind", "banner"}});
}

}  // namespace platform
