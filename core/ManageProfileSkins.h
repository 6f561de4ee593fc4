#pragma once
// The profile frame: shows the frame and mask of the saved frame choice (none for choice 0).
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class ManageProfileSkins : public engine::Component {
  public:
    // Insets of a mask rectangle from its parent's edges (canvas units).
    struct RectTransformData {
        float left = 0, right = 0, top = 0, bottom = 0;
        // Lower-left offset (left, bottom), upper-right offset (-right, -top).
        void ApplyTo(engine::RectTransform& rect) const;
    };
    struct SkinData {
        std::string frame, mask;  // sprite ids
        RectTransformData maskTransform;
    };

    engine::Ref<engine::Image> profileFrame, profileMask;
    std::vector<SkinData> skinData;

    void OnEnable() override;
    // An index past the list does nothing.
    void ApplySkin(int index);
};
