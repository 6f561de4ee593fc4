#pragma once
// One reward picture of the season icon cache. The picture is kept as its PNG bytes; an empty
// picture is the small placeholder a missing stored image gives.
#include <optional>
#include <string>

struct RewardUI {
    std::string url;
    std::optional<std::string> sprite;  // PNG bytes; nullopt until loaded or downloaded
};
