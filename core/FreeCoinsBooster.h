#pragma once
// The in-world free-coins reward point: it moves to the spawn point nearest the player every
// 240 s and re-arms there; watching a rewarded advertisement on it pays the coins of the
// player's animal level once, until the next reset.
#include <vector>

#include "core/FreeRewardPoint.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"

class FreeCoinsBooster : public FreeRewardPoint {
  public:
    static constexpr float kResetSeconds = 240;

    FreeCoinsBooster() : FreeRewardPoint("FreeCoinsBooster", "Rv:FreeCoins", {100, 200, 300, 400, 500, 600}) {}

    engine::Ref<engine::Text> coinTxt3D, coinTxt;
    std::vector<engine::Ref<engine::Transform>> points;
    engine::Ref<engine::Transform> player;

    void Awake() override;
    void Start() override;

    // Moves to the nearest point, re-arms and sets the reward; schedules the next reset first.
    void ResetPoint();

  protected:
    engine::Text* offerText() const override { return coinTxt.get(); }
    engine::Text* pointText() const override { return coinTxt3D.get(); }
    void Pay(int amount) override;
};
