#pragma once
// The straight lines of the map: fences and pen walls (what stops the player, and the fences
// that close an area not bought yet) and gates, open or shut. In world units on the ground
// plane; the terminal draws them as lines.
#include <vector>

namespace engine {
class GameObject;
}

namespace app {

struct MapLine {
    enum Kind : unsigned char { Fence, GateShut, GateOpen };
    Kind kind = Fence;
    float x0 = 0, z0 = 0, x1 = 0, z1 = 0;  // a segment, or with both extents the outline of a box
    bool box = false;                       // a solid block, drawn as its outline
};

// The lines one object stands for (none for most).
std::vector<MapLine> LinesOf(const engine::GameObject& go);

}  // namespace app
