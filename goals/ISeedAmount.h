#pragma once
// A reward that pays an amount of seeds; the season window shows the amount.
class ISeedAmount {
public:
    virtual ~ISeedAmount() = default;
    virtual int Amount() const = 0;
    virtual void set_Amount(int value) = 0;
};
