#pragma once
// One mission template: the text key, the icon and the reward that a generated mission copies.
#include <string>

#include "core/Reward.h"
#include "engine/json/JsonFields.h"

namespace Assets::Brimvale::Scripts::Missions {

struct MissionBaseData {
    std::string name;  // localization key of the mission text
    std::string icon;  // sprite id; empty for none
    Reward reward;

    void Fields(engine::JsonFields& f) { f("name", name)("icon", icon)("reward", reward); }
};

}  // namespace Assets::Brimvale::Scripts::Missions
