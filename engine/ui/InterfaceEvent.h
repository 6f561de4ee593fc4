#pragma once
// One player action on an interface object, addressed by its scene path
// ("SettingWindow/MusicToggle"). Positions and deltas in screen pixels.
#include <string>

#include "engine/Math.h"

namespace engine {

struct InterfaceEvent {
    enum class Kind { Press, PointerDown, PointerUp, BeginDrag, Drag, EndDrag, EnterText };
    Kind kind = Kind::Press;
    std::string path;
    Vector2 position;
    Vector2 delta;
    std::string text;  // EnterText
};

}  // namespace engine
