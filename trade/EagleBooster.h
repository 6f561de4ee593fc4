#pragma once
// The eagle booster pad: bought only with a rewarded advertisement, after the tutorial. While a
// run lasts the pet eagle flies with the player and the player walks, carries and herds at the top
// row of the player upgrade table; the HUD's eagle icon counts the run down. The run's end is
// stored, so a restart resumes it with the eagle straight back in the air.
#include <string>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class EaglePetControllerV3;

class EagleBooster : public engine::Component {
public:
    static constexpr const char* kEndTimeKey = "EagleBoosterEndTime";

    engine::Ref<engine::GameObject> adButton;  // the offer's advertisement button
    engine::Ref<engine::GameObject> popUp;     // the offer
    engine::Ref<EaglePetControllerV3> eagle;
    int totalTime = 0;  // seconds of one run, and the HUD fill's whole; scene data

    void Start() override;
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // True while a run lasts; unlike the other pads, whether the pad is shown does not matter.
    bool IsBoosterActive() const { return !iscompleted; }
    // The offer's button: refused while a run lasts.
    void RewardedAd();
    // The grant of a watched advertisement.
    void AfterAdReward();
    // Starts a run of that many seconds and stores its end.
    void AddBooster(int durationInSeconds);
    // The start-up resume from the stored end.
    void BoosterLeft();

private:
    engine::Routine UpdateBoosterTimer();

    bool iscompleted = true;  // true while no run lasts
    engine::DateTime endTime;
};
