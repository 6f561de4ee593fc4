#pragma once
// Coins or gems: added to the balance with the fly effect. Skip-its pay nothing.
#include "goals/CurrencyType.h"
#include "goals/ICurrencyAmount.h"
#include "goals/SeasonPassItem.h"

class SeasonPassCurrency : public SeasonPassItem, public ICurrencyAmount {
public:
    CurrencyType currencyType = CurrencyType::Coins;

    SeasonPassCurrency(CurrencyType type, int amount) : currencyType(type), amount_(amount) {}
    int Amount() const override { return amount_; }
    void set_Amount(int value) override { amount_ = value; }
    void ClaimReward() override;

private:
    int amount_ = 0;
};
