#pragma once
// The in-world free-gems reward point: it re-arms every 120 s where it stands; watching a rewarded
// advertisement on it pays the gems of the player's animal level once, until the next reset.
#include "core/FreeRewardPoint.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

class FreeGems : public FreeRewardPoint {
  public:
    static constexpr float kResetSeconds = 120;

    FreeGems() : FreeRewardPoint("FreeGems", "Rv:FreeGems", {5, 10, 15, 20, 25, 30}) {}

    engine::Ref<engine::Text> gemTxt3d, gemTxt;

    void Awake() override;
    void Start() override;

    // Re-arms and sets the reward; schedules the next reset first.
    void ResetObj();

  protected:
    engine::Text* offerText() const override { return gemTxt.get(); }
    engine::Text* pointText() const override { return gemTxt3d.get(); }
    void Pay(int amount) override;
};
