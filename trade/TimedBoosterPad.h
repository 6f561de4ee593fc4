#pragma once
// What every timed booster pad shares: the offer shown on the pad, the run whose end is stored so
// it survives a restart, and the HUD icon and countdown while it lasts. Each pad names its key,
// its price field and what a run changes.
#include <optional>

#include "core/MissionBoosterType.h"
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"

class TimedBoosterPad : public engine::Component {
  public:
    engine::Ref<engine::Text> boosterTimerText;   // the HUD countdown, "MM:SS"
    engine::Ref<engine::GameObject> boosterIcon;  // the HUD icon, shown while a run lasts
    engine::Ref<engine::GameObject> popUp;        // the offer
    engine::Ref<engine::Text> gemText;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // A run lasts and the pad's object is active in the scene.
    bool IsBoosterActive() const;
    // Starts a run of that many seconds and stores its end.
    void AddBooster(int durationInSeconds);
    // The start-up resume from the stored end.
    void BoosterLeft();

  protected:
    struct Pad {
        const char* endTimeKey;
        const char* name;                         // names the pad in log lines
        std::optional<MissionBoosterType> mission;  // counted by each purchase
        bool waitsForTutorial;                    // no offer until the tutorial is done
    };
    explicit TimedBoosterPad(Pad pad) : pad_(pad) {}

    virtual int GemPrice() const = 0;
    // As a run's countdown begins (a resume too) and as it ends.
    virtual void RunChanged(bool /*running*/) {}
    // A purchase only, once its end is stored.
    virtual void RunBought() {}

    bool iscompleted = true;  // true while no run lasts
    engine::DateTime endTime;

  private:
    engine::Routine UpdateBoosterTimer();

    Pad pad_;
};
