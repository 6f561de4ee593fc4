#pragma once
// Data asset: the profile pictures (sprite ids) that the profile and leaderboard windows choose
// by index.
#include <string>
#include <vector>

class PlayerData {
public:
    std::vector<std::string> profileImages;
};
