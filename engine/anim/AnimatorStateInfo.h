#pragma once
// What a layer is playing, as GetCurrentAnimatorStateInfo reports it.
#include <string>

namespace engine {

struct AnimatorStateInfo {
    std::string name;  // empty when the layer plays nothing
    std::string layerName;
    int nameHash = 0;          // Animator::StringToHash(name)
    float normalizedTime = 0;  // cycles played: keeps growing over loops (and past 1 for one-shots)
    float length = 0;          // seconds at speed 1
    float speed = 1;
    bool loop = false;

    // The state's name, or "Layer.State".
    bool IsName(const std::string& n) const {
        return !name.empty() && (n == name || n == layerName + "." + name);
    }
};

}  // namespace engine
