#pragma once
// A timed booster pad: while a booster runs, the date palms and olive trees regrow in half the time. Walking
// onto the pad offers it for gems or a rewarded advertisement; the run's end is stored, so it survives a
// restart.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "trade/TimedBoosterPad.h"

class TreeController;

class DateTimeBooster : public TimedBoosterPad {
  public:
    static constexpr const char* kEndTimeKey = "DateBoosterEndTime";
    static constexpr int kDurationSeconds = 300;

    int gem = 0;  // gems; scene data
    std::vector<engine::Ref<TreeController>> trees;  // told when a run starts

    DateTimeBooster() : TimedBoosterPad({kEndTimeKey, "DateTimeBooster", MissionBoosterType::TimeBooster, false}) {}

    void RewardedAd();
    void WithGems();

  private:
    int GemPrice() const override { return gem; }
    void RunBought() override;
    void AfterAdReward();
};
