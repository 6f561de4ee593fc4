#pragma once
// A material with one texture per skin index; ApplySkin puts the index's texture on it.
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
}

class Customizations {
  public:
    std::shared_ptr<engine::Material> material;
    std::vector<std::string> skinTextures;  // texture content ids, by skin index
    std::string texturePropertyName = "_MainTex";

    // An index without a texture changes nothing.
    void ApplySkin(int index);
};
