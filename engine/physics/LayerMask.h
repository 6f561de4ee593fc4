#pragma once
// Named physics layers (0..31) and bit masks over them. Physics layers are independent of the
// render layer an object is drawn on.
#include <initializer_list>
#include <string>

namespace engine {

class LayerMask {
  public:
    static constexpr int kLayerCount = 32;
    static constexpr int AllLayers = ~0;

    // Layers every scene relies on. Game layers are added with DefineLayer at start-up.
    static constexpr int Default = 0;
    static constexpr int Helper = 8;
    static constexpr int MainCropCollider = 9;
    static constexpr int Herd = 10;

    // The layer's number, or -1 for an unknown name.
    static int NameToLayer(const std::string& name);
    // "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; an unknown name adds nothing and logs a warning.
    static int GetMask(std::initializer_list<std::string> names);
    // Names a free layer; false (with an error log line) when the number is out of range or the
    // layer or the name is already taken by another.
    static bool DefineLayer(int layer, const std::string& name);

    LayerMask() = default;
    LayerMask(int v) : value(v) {}  // NOLINT: masks convert freely, as in game code
    operator int() const { return value; }
    int value = 0;
};

}  // namespace engine
