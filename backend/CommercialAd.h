#pragma once
// The timed commercial break, on the hub's own object. Once the interval (seconds of unscaled
// play time) has passed, the next qualifying action (showAd, set by area and upgrade buyers,
// train payouts and leaving customers) or, for a time-based break, the clock alone loads a
// rewarded interstitial; its controller brings up the countdown window, which plays it and pays
// 100 coins.
//
// The interval comes from the cached data set "IadAdsDataJsonV1", with per-country overrides.
// Without a readable data set the break is never armed.
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

class CommercialAd : public engine::Component {
  public:
    static constexpr const char* kDataKey = "IadAdsDataJsonV1";

    struct AdsTimeOverRides {
        std::string CountryCode;
        float AdDurationByCountryFirstTime = 0;   // seconds
        float AdDurationByCountrySecondTime = 0;  // seconds
        bool timeBasedAd = false;
    };
    struct AdsTimeDetails {
        float AdDurationFirstTime = 0;   // seconds
        float AdDurationSecondTime = 0;  // seconds
        bool timeBasedAd = false;
        int adValue = 0;  // not used
        std::vector<AdsTimeOverRides> countryBasedTime;
    };
    // A stopwatch on the engine's unscaled time.
    class Stopwatch {
      public:
        void Start();
        void Stop();
        void Reset();  // stopped at 0
        void Restart() {
            Reset();
            Start();
        }
        bool IsRunning() const { return running_; }
        double ElapsedSeconds() const;

      private:
        bool running_ = false;
        double since_ = 0;    // unscaled time of the last start
        double elapsed_ = 0;  // time counted before it
    };

    float AdDuration = 5;  // seconds: the interval in force
    float AdDurationFirstTime = 0, AdDurationSecondTime = 0;
    bool isTimeBasedAd = false;
    std::string countryCode;
    bool canShowCommercial = false;  // the interval has passed: the break is due
    bool showAd = false;             // a qualifying action happened
    Stopwatch m_StopWatch;
    bool isAdAlreadyPlaying = false;  // not used
    std::optional<AdsTimeDetails> detailsAboutAds;
    engine::RoutineHandle watchAdDelay;

    // Reads the data set (parse errors: a log line and no data).
    static std::optional<AdsTimeDetails> ParseDetails(const std::string& text);

    void AssignData();
    void AssignDataInVariables();
    void Init();  // DelayInit 5 s later
    void DelayInit();
    void pauseStopWatch();
    void ResumeStopWatch();
    void StopStopWatch();
    bool CheckIfCanShowCommercial() const;
    // True after DelayInit has started the clock at least once.
    bool armed() const { return armed_; }

    // The HUD is the active window and the level-up window is not open.
    static bool HudIsFree();

    void Awake() override;
    void Update() override;

  private:
    engine::Routine WaitForBreak();
    bool armed_ = false;
};
