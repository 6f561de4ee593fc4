#pragma once
// How the terminal shows one farm object: a character by its kind and a short label with its
// state, read from the object's own components. The legend is in the README.
#include <optional>
#include <string>

namespace engine {
class GameObject;
}

namespace app {

struct ObjectGlyph {
    enum Kind : unsigned char { Stack, Crop, Field, Trough, Animal, Helper, BuyZone, Machine, Trade };
    char ch = '?';
    Kind kind = Stack;
    std::string label;  // drawn right of the character; may be empty
};

// Empty for objects that are not drawn by kind (the player, the interface, plain scenery).
std::optional<ObjectGlyph> GlyphOf(const engine::GameObject& go);

}  // namespace app
