/*
 * Dresses the profile picture with the saved frame's sprite and mask each time the component is
 * enabled.
 */
#include "core/ManageProfileSkins.h"

#include "core/GameSavedDataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// Right and top are insets, hence the minus signs: right 10 and top 20 give offsetMax (-10, -20).
void ManageProfileSkins::RectTransformData::ApplyTo(engine::RectTransform& rect) const {
    rect.set_offsetMin({left, bottom});
    rect.set_offsetMax({-right, -top});
}

void ManageProfileSkins::OnEnable() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    // Index 0 is skipped here, so the images keep the sprites they have; ApplySkin itself accepts
    // 0.
    if (save && save->ProfileFrame() != 0) ApplySkin(save->ProfileFrame());
}

void ManageProfileSkins::ApplySkin(int index) {
    if (index < 0 || index >= static_cast<int>(skinData.size())) return;
    const SkinData& skin = skinData[static_cast<size_t>(index)];
    if (engine::Image* frame = profileFrame.get()) {
        frame->spriteId = skin.frame;
        frame->SetNativeSize();
    }
    if (engine::Image* mask = profileMask.get()) mask->spriteId = skin.mask;
}
