#pragma once
// Animator parameter names shared by the helper characters, fixed once.
#include <string>

struct StaticStrings {
    static inline const std::string ActionIndex = "actionIndex";  // tool pose 0, 0.5, 0.75, 1
    static inline const std::string Speed = "speed";
};
