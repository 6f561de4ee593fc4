#pragma once
// The interface elements of one season-pass slot (free or premium) of a tier row.
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Assets::Brimvale::Scripts::UI {

struct SeasonPassSlotUI {
    engine::Ref<engine::Image> normalBg;
    engine::Ref<engine::Image> display;      // small icon
    engine::Ref<engine::Image> displayMain;  // large icon
    engine::Ref<engine::Text> amountDisplay;
    engine::Ref<engine::GameObject> claimedTick;
    engine::Ref<engine::Button> claimButton;

    // Greys the slot with the given material and hides its amount.
    void MarkedComplete(const engine::Material& material);
};

}  // namespace Assets::Brimvale::Scripts::UI
