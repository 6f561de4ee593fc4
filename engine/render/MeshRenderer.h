#pragma once
// Draws a mesh (a content id) with materials. sharedMaterial may be shared by many renderers;
// material() gives this renderer its own copy on first use, as game code that sets per-object
// values ("_Intesity", "_FillAmount", colour) expects.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/render/Material.h"

namespace engine {

class MeshRenderer : public Component {
  public:
    std::string meshId;

    // Shared, not owned alone: changing it changes every renderer that uses it.
    std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
    void set_sharedMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void set_sharedMaterials(std::vector<std::shared_ptr<Material>> ms);
    // This renderer's own copy of its first material (made from the shared one on first use).
    Material& material();
    // Swaps in a new own material.
    void set_material(const Material& m);
    bool hasOwnMaterial() const { return own_; }

  private:
    std::vector<std::shared_ptr<Material>> materials_;
    bool own_ = false;
};

}  // namespace engine
