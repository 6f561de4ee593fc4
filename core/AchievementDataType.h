#pragma once
// One achievement as the remote data set defines it: its two titles and, per level, the two
// descriptions (with "[X]" for the target), the target count and the gems paid.
#include <string>
#include <vector>

struct AchievementDataType {
    std::string Title;  // English; also the key of saves and progress reports
    std::string TitleArab;
    std::vector<std::string> DescriptionEng;
    std::vector<std::string> DescriptionArab;
    std::vector<int> CheckAmounts;  // one per level
    std::vector<int> RewardsAmount;
};
