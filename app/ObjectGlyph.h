#pragma once
// How the terminal shows one farm object: a character by its kind and a short label with its
// state, read from the object's own components. The legend is in the README.
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace app {

struct ObjectGlyph {
    enum Kind : unsigned char { Stack, Crop, Field, Trough, Animal, Helper, BuyZone, Machine, Trade, Zone };
    char ch = '?';
    Kind kind = Stack;
    std::string label;  // drawn right of the character; may be empty
    // Where the label may be cut short when there is no room for all of it: after whole parts,
    // so that a number is never parted from what it counts. Ascending offsets into label.
    std::vector<size_t> cuts;
};

// Empty for objects that are not drawn by kind (the player, the interface, plain scenery).
std::optional<ObjectGlyph> GlyphOf(const engine::GameObject& go);

}  // namespace app
