/*
 * Tracks in own_ whether slot 0 holds a material made for this renderer; installing shared
 * materials clears the flag, so the next material() call copies slot 0 again.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

void MeshRenderer::set_sharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty())
        materials_.push_back(std::move(m));
    else
        materials_[0] = std::move(m);
    own_ = false;
}

void MeshRenderer::set_sharedMaterials(std::vector<std::shared_ptr<Material>> ms) {
    materials_ = std::move(ms);
    own_ = false;
}

Material& MeshRenderer::material() {
    if (materials_.empty()) {
        materials_.push_back(std::make_shared<Material>("Default"));
        own_ = true;
    } else if (!own_) {
        // Copies slot 0 only; later slots stay shared. From here on sharedMaterial() returns this
        // copy too.
        materials_[0] = std::make_shared<Material>(materials_[0] ? *materials_[0] : Material("Default"));
        own_ = true;
    }
    return *materials_[0];
}

void MeshRenderer::set_material(const Material& m) {
    auto copy = std::make_shared<Material>(m);
    if (materials_.empty())
        materials_.push_back(std::move(copy));
    else
        materials_[0] = std::move(copy);
    own_ = true;
}

}  // namespace engine
