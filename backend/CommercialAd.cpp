/*
 * Decides when a commercial break is due and then has its advertisement loaded. Awake parses the
 * stored data set into durations and a time-based flag, and Init arms the clock five seconds later
 * if that data was readable. Update turns elapsed time into canShowCommercial, and that flag,
 * together with a qualifying action or a time-based setting, into a routine that waits for a free
 * HUD. Other code steers the same clock through the pause, resume and stop methods.
 */
#include "backend/CommercialAd.h"

#include <nlohmann/json.hpp>
#include <typeindex>

#include "backend/AdsManager.h"
#include "backend/CommercialBreakWindow.h"
#include "backend/RewardedInterstitialAdController.h"
#include "backend/initLoginBackend.h"
#include "core/GameWindow.h"
#include "core/LevelUpWindow.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/json/JsonShape.h"
#include "engine/store/PlayerPrefs.h"

using Assets::Brimvale::Scripts::UI::CommercialBreakWindow;
using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::LevelUpWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

namespace {

double UnscaledNow() {
    engine::World* w = engine::World::current();
    return w ? w->unscaledTime() : 0;
}

// The registered window of class T, without the manager's not-found error (asked every frame).
template <class T>
engine::GameObject* RegisteredWindow(UIManager& ui) {
    auto it = ui.m_Windows.find(std::type_index(typeid(T)));
    if (it == ui.m_Windows.end() || !it->second) return nullptr;
    return &it->second->gameObject();
}

// A missing name keeps the caller's default and counts as success, while a present value of the
// wrong kind, null included, fails the read. Any JSON number will do for a numeric field: 2.5 read
// into an int gives 2.
template <class T>
bool Read(const nlohmann::json& j, const char* name, T& out) {
    if (!j.contains(name)) return true;
    const auto& v = j[name];
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean()) return false;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!v.is_string()) return false;
    } else {
        if (!v.is_number()) return false;
    }
    out = v.get<T>();
    return true;
}

}  // namespace

// --- the stopwatch ---

void CommercialAd::Stopwatch::Start() {
    // Starting a running stopwatch must not move since_, or the time since the earlier start would
    // be lost.
    if (running_) return;
    running_ = true;
    since_ = UnscaledNow();
}

void CommercialAd::Stopwatch::Stop() {
    if (!running_) return;
    // Adds this run to the earlier ones: a run from 10 to 14 and another from 20 to 23 give 7
    // seconds.
    elapsed_ += UnscaledNow() - since_;
    running_ = false;
}

void CommercialAd::Stopwatch::Reset() {
    running_ = false;
    elapsed_ = 0;
}

double CommercialAd::Stopwatch::ElapsedSeconds() const {
    return elapsed_ + (running_ ? UnscaledNow() - since_ : 0);
}

// --- data ---

std::optional<CommercialAd::AdsTimeDetails> CommercialAd::ParseDetails(const std::string& text) {
    if (text.empty()) {
        engine::Debug::LogWarning(std::string("CommercialAd: no break data under ") + kDataKey +
                                  "; the break stays off");
        return std::nullopt;
    }
    nlohmann::json j = engine::json_shape::ParseOutside(text, kDataKey);
    AdsTimeDetails d;
    // The chain stops at the first mismatch, and one wrongly typed field rejects the whole data
    // set, so values that were read never mix with defaults standing in for broken ones.
    bool ok = j.is_object() && Read(j, "AdDurationFirstTime", d.AdDurationFirstTime) &&
              Read(j, "AdDurationSecondTime", d.AdDurationSecondTime) &&
              Read(j, "timeBasedAd", d.timeBasedAd) && Read(j, "adValue", d.adValue);
    if (ok && j.contains("countryBasedTime")) {
        const auto& list = j["countryBasedTime"];
        // A null list is treated like a missing one and gives no overrides. Anything else that is
        // not an array rejects the data.
        ok = list.is_array() || list.is_null();
        if (list.is_array()) {
            for (const auto& e : list) {
                AdsTimeOverRides o;
                if (!e.is_object() || !Read(e, "CountryCode", o.CountryCode) ||
                    !Read(e, "AdDurationByCountryFirstTime", o.AdDurationByCountryFirstTime) ||
                    !Read(e, "AdDurationByCountrySecondTime", o.AdDurationByCountrySecondTime) ||
                    !Read(e, "timeBasedAd", o.timeBasedAd)) {
                    ok = false;
                    break;
                }
                d.countryBasedTime.push_back(std::move(o));
            }
        }
    }
    if (!ok) {
        engine::Debug::LogError(std::string("CommercialAd: the break data under ") + kDataKey +
                                " cannot be read; the break stays off");
        return std::nullopt;
    }
    return d;
}

void CommercialAd::Awake() {
    AssignData();
}

void CommercialAd::AssignData() {
    detailsAboutAds = ParseDetails(engine::PlayerPrefs::GetString(kDataKey));
    AssignDataInVariables();
}

void CommercialAd::AssignDataInVariables() {
    countryCode = initLoginBackend::countryCode;
    if (!detailsAboutAds) return;
    const AdsTimeDetails& d = *detailsAboutAds;
    // Makes "ae" equal "AE". The casts are needed because std::tolower is undefined for negative
    // values, which a plain char may hold.
    auto equalIgnoringCase = [](const std::string& a, const std::string& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) !=
                std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    };
    for (const AdsTimeOverRides& o : d.countryBasedTime) {
        // An override with an empty code is skipped, as it would otherwise match whenever
        // countryCode is empty too.
        if (o.CountryCode.empty() || !equalIgnoringCase(o.CountryCode, countryCode)) continue;
        // The first match replaces all three values and ends the search. A field the override
        // leaves out is therefore 0 or false here and does not fall back to the general value.
        AdDurationFirstTime = o.AdDurationByCountryFirstTime;
        AdDurationSecondTime = o.AdDurationByCountrySecondTime;
        isTimeBasedAd = o.timeBasedAd;
        return;
    }
    AdDurationFirstTime = d.AdDurationFirstTime;
    AdDurationSecondTime = d.AdDurationSecondTime;
    isTimeBasedAd = d.timeBasedAd;
}

// --- the clock ---

void CommercialAd::Init() {
    if (!HasMethod("DelayInit")) RegisterMethod("DelayInit", [this] { DelayInit(); });
    Invoke("DelayInit", 5.0f);
}

void CommercialAd::DelayInit() {
    canShowCommercial = false;
    if (!detailsAboutAds) {
        engine::Debug::LogWarning("CommercialAd: no break data; the break clock is not started");
        return;
    }
    // Nothing clears this flag again, so from here on Update and ResumeStopWatch stay in effect
    // for the life of the component.
    armed_ = true;
    m_StopWatch.Start();
}

void CommercialAd::pauseStopWatch() {
    m_StopWatch.Stop();
}

void CommercialAd::ResumeStopWatch() {
    if (armed_) m_StopWatch.Start();
}

// Puts the cycle back to its beginning: the clock runs from zero, an open countdown window is
// closed and a pending wait for the HUD is stopped. showAd is left alone, so an action already
// recorded still counts when the next interval has passed.
void CommercialAd::StopStopWatch() {
    // Before the break is armed only the window and the wait stop: restarting the clock here would
    // run the creation-time 5 s interval.
    if (armed_) m_StopWatch.Restart();
    if (UIManager* ui = UIManager::UI.get())
        if (auto* window = ui->GetWindow<CommercialBreakWindow>())
            if (window->gameObject().activeSelf()) window->Close();
    canShowCommercial = false;
    if (watchAdDelay) StopRoutine(watchAdDelay);
    watchAdDelay = {};
}

// Answers from the clock alone. After Update has marked a break as due and reset the clock, this
// is false again for any AdDuration above 0, although canShowCommercial is true.
bool CommercialAd::CheckIfCanShowCommercial() const {
    return m_StopWatch.ElapsedSeconds() >= AdDuration;
}

// The two windows are treated differently when absent: without a HUD the answer is false, while a
// missing level-up window simply counts as closed.
bool CommercialAd::HudIsFree() {
    UIManager* ui = UIManager::UI.get();
    if (!ui) return false;
    engine::GameObject* hud = RegisteredWindow<GameWindow>(*ui);
    if (!hud || !hud->activeInHierarchy()) return false;
    engine::GameObject* levelUp = RegisteredWindow<LevelUpWindow>(*ui);
    return !(levelUp && levelUp->activeInHierarchy());
}

void CommercialAd::Update() {
    // Without data the interval would be 0 and every qualifying action would bring a break.
    if (!armed_) return;
    if (!canShowCommercial) {
        if (m_StopWatch.ElapsedSeconds() >= AdDuration) {
            canShowCommercial = true;
            // Reset also stops the clock, so no time is counted while a break is due or playing.
            // The next interval begins only when ResumeStopWatch or StopStopWatch starts it.
            m_StopWatch.Reset();
        }
        if (!canShowCommercial) return;
    }
    // A showAd that is already true when the interval passes brings the break in the same frame.
    // Both flags are cleared before the routine starts, so the next Update does not start a second
    // one.
    if (showAd || isTimeBasedAd) {
        canShowCommercial = false;
        showAd = false;
        watchAdDelay = StartRoutine(WaitForBreak());
    }
}

engine::Routine CommercialAd::WaitForBreak() {
    // This wait takes at least one frame, so Update has stored the handle before the next line
    // clears it. Once it is cleared, StopStopWatch no longer stops this routine.
    co_await engine::WaitUntil([] { return HudIsFree(); });
    watchAdDelay = {};
    AdsManager* manager = AdsManager::instance.get();
    RewardedInterstitialAdController* controller =
        manager ? manager->rewardedInterstitialAdController.get() : nullptr;
    if (!controller) {
        engine::Debug::LogWarning("CommercialAd: no advertisement manager; the break is skipped");
        co_return;
    }
    controller->LoadAd();
}
