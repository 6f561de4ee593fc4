/*
 * A season-pass item that also offers its amount through ISeedAmount, so the value can be read or
 * replaced before ClaimReward uses it.
 */
#pragma once
// Universal seeds, with the seed shop's effect.
#include "goals/ISeedAmount.h"
#include "goals/SeasonPassItem.h"

class SeasonPassSeeds : public SeasonPassItem, public ISeedAmount {
public:
    explicit SeasonPassSeeds(int amount) : amount_(amount) {}
    int Amount() const override { return amount_; }
    void set_Amount(int value) override { amount_ = value; }
    void ClaimReward() override;

private:
    int amount_ = 0;
};
