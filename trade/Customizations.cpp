/*
 * Checks that a material exists and the skin index is in range before setting the texture.
 */
#include "trade/Customizations.h"

#include "engine/render/Material.h"

void Customizations::ApplySkin(int index) {
    if (!material || index < 0 || index >= static_cast<int>(skinTextures.size())) return;
    material->SetTexture(texturePropertyName, skinTextures[static_cast<size_t>(index)]);
}
