/*
 * Puts the material on the slot's background and small icon and switches the amount text off,
 * skipping references that are not set.
 */
#include "goals/SeasonPassSlotUI.h"

namespace Assets::Brimvale::Scripts::UI {

void SeasonPassSlotUI::MarkedComplete(const engine::Material& material) {
    if (engine::Image* bg = normalBg.get()) bg->material = material;
    if (engine::Image* icon = display.get()) icon->material = material;
    if (engine::Text* amount = amountDisplay.get()) amount->gameObject().SetActive(false);
}

}  // namespace Assets::Brimvale::Scripts::UI
