/*
 * Holds one table of layer names for the whole program, indexed by layer number and searched in
 * order for a name. GetMask and DefineLayer both resolve names through NameToLayer, so a game
 * layer has to be defined before a mask that names it is built.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/Debug.h"

namespace engine {
namespace {

std::array<std::string, LayerMask::kLayerCount>& names() {
    static std::array<std::string, LayerMask::kLayerCount> n = [] {
        std::array<std::string, LayerMask::kLayerCount> a;
        a[LayerMask::Default] = "Default";
        a[LayerMask::Helper] = "helper";
        a[LayerMask::MainCropCollider] = "MainCropCollider";
        a[LayerMask::Herd] = "herd";
        return a;
    }();
    return n;
}

}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
    // Unnamed layers hold empty strings, so without this test an empty name would match the first
    // free layer.
    if (name.empty()) return -1;
    auto& n = names();
    for (int i = 0; i < kLayerCount; ++i)
        if (n[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string> list) {
    int mask = 0;
    for (const std::string& name : list) {
        int l = NameToLayer(name);
        if (l < 0) {
            Debug::LogWarning("LayerMask.GetMask: no layer named \"" + name + "\"");
            continue;
        }
        // Layers 8 and 10 give 256 + 1024 = 1280.
        mask |= 1 << l;
    }
    return mask;
}

bool LayerMask::DefineLayer(int layer, const std::string& name) {
    if (layer < 0 || layer >= kLayerCount || name.empty()) {
        Debug::LogError("LayerMask.DefineLayer: bad layer " + std::to_string(layer) + " \"" + name + "\"");
        return false;
    }
    auto& n = names();
    int existing = NameToLayer(name);
    // Repeating an existing definition succeeds and changes nothing, so start-up code may run
    // twice.
    if (existing == layer) return true;
    if (existing >= 0 || !n[layer].empty()) {
        Debug::LogError("LayerMask.DefineLayer: layer " + std::to_string(layer) + " or name \"" + name +
                        "\" is already taken");
        return false;
    }
    n[layer] = name;
    return true;
}

}  // namespace engine
