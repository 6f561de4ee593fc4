#pragma once
// The avatar pictures a player can choose from (sprite ids, in picture-index order).
#include <string>
#include <vector>

struct PlayerData {
    std::vector<std::string> profileImages;
};
