#pragma once
// A reward that pays an amount of a currency; the season window shows the amount.
class ICurrencyAmount {
public:
    virtual ~ICurrencyAmount() = default;
    virtual int Amount() const = 0;
    virtual void set_Amount(int value) = 0;
};
