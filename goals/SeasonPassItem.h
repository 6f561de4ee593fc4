#pragma once
// A reward of a season-pass tier. Each kind grants in ClaimReward and then marks itself claimed.
class SeasonPassItem {
public:
    bool isClaimed = false;

    virtual ~SeasonPassItem() = default;
    virtual void ClaimReward() { isClaimed = true; }
};
