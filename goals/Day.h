#pragma once
// One cell of the seven-day login calendar: the day's label, its coins, its box and marks, and
// its claim button, which claims only while this cell is the calendar's current day.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Day : public engine::Component {
  public:
    static constexpr int kLastDay = 6;  // the seventh cell keeps its own marker, label and box

    int dayBtn = 0;  // the cell's day index 0 to 6
    int coinReward = 0, gemReward = 0;
    std::string dayStr;
    engine::Ref<engine::Text> dayTxt, DisplayCoinText, steakText;
    engine::Ref<engine::Image> dayBox;
    engine::Ref<engine::GameObject> today, fillers, claimed, glow, claimButton;  // glow may be absent

    void OnEnable() override;
    void rewardAvailable();
    void rewardClaimed();
    void rewardUnavailable(bool unused = false);
    void ClaimReward();

  private:
    // Box sprite 0 claimed, 1 claimable, 2 later, sized to the sprite.
    void SetBox(int sprite);
};
