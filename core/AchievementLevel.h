#pragma once
// One level of an achievement: what it asks (target count) and pays (gems). Every level carries
// its achievement's two titles, so a row can be filled from the level alone.
#include <string>

class AchievementLevel {
public:
    AchievementLevel(std::string title, std::string titleArab, std::string description,
                     std::string descriptionArab, int reward, int checkAmount);

    const std::string& Title() const { return title_; }
    const std::string& TitleArab() const { return titleArab_; }
    const std::string& Description() const { return description_; }
    const std::string& Descriptionarab() const { return descriptionArab_; }
    int Reward() const { return reward_; }
    int CheckAmount() const { return checkAmount_; }

    // The saved count of its title has reached the target.
    bool IsCompleted() const;
    // Records the claim (claim index + 1) and returns the gems to pay.
    int ClaimReward() const;

private:
    std::string title_;
    std::string titleArab_;
    std::string description_;
    std::string descriptionArab_;
    int reward_ = 0;
    int checkAmount_ = 0;
};
