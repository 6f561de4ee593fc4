#pragma once
// Render layers (what a camera draws), separate from physics layers. The depth camera draws
// "DepthLayer" above the tutorial's dark overlay.
#include <string>

struct RenderLayers {
    static constexpr int Default = 0;
    static constexpr int DepthLayer = 31;

    // -1 for an unknown name.
    static int NameToLayer(const std::string& name) {
        if (name == "Default") return Default;
        if (name == "DepthLayer") return DepthLayer;
        return -1;
    }
};
