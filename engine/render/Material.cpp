/*
 * Looks up named properties in four separate maps, one per value type, so one name can hold a
 * float and a colour at once.
 */
#include "engine/render/Material.h"

namespace engine {

float Material::GetFloat(const std::string& prop) const {
    // find adds no entry, so reading an unset property leaves HasProperty false for it.
    auto it = floats_.find(prop);
    return it == floats_.end() ? 0.0f : it->second;
}

Color Material::GetColor(const std::string& prop) const {
    auto it = colors_.find(prop);
    return it == colors_.end() ? Color::white() : it->second;
}

Vector4 Material::GetVector(const std::string& prop) const {
    auto it = vectors_.find(prop);
    return it == vectors_.end() ? Vector4{} : it->second;
}

std::string Material::GetTexture(const std::string& prop) const {
    auto it = textures_.find(prop);
    return it == textures_.end() ? std::string() : it->second;
}

bool Material::HasProperty(const std::string& prop) const {
    return floats_.count(prop) || colors_.count(prop) || vectors_.count(prop) || textures_.count(prop);
}

}  // namespace engine
