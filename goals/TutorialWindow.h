#pragma once
// The tutorial overlay window: dialogue, tap-to-continue text, message-card scroll, seed-shop
// overlay, inventory-button highlight and the step events SeedsBought and SpeedUpgraded. While it
// is active the HUD root is hidden, however it was opened.
#include <string>

#include "core/Window.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class AdjustLocalizedText;

namespace engine {
class Button;
}

class TutorialWindow : public Assets::Brimvale::Scripts::UI::Window {
  public:
    engine::Ref<engine::GameObject> continueButton;
    engine::Ref<engine::Transform> scrollPoint;  // parent of the message cards
    engine::Ref<engine::GameObject> ftueScroll, ftueScrollOverlay, skipButton;
    engine::Ref<engine::GameObject> farisFrame;  // message-card template
    engine::Ref<engine::GameObject> hindFrame, hadiFrame;
    engine::Ref<engine::GameObject> tapToContinueShowText;
    engine::Ref<engine::GameObject> infinityObj;
    engine::Ref<engine::GameObject> sheikhObj;  // the dialogue character
    engine::Ref<AdjustLocalizedText> dialogueText;
    engine::Ref<engine::GameObject> handIndicator;
    engine::Ref<engine::GameObject> blackScreen;  // backdrop of the inventory-button highlight
    engine::Ref<engine::GameObject> shopOverlay;
    engine::Ref<engine::Transform> inventoryButton;
    engine::Event<> SeedsBought, SpeedUpgraded;
    engine::Ref<engine::Transform> oldParent;  // the inventory button's parent while highlighted

    void OnEnable() override;
    void OnDisable() override;

    void TapToContinueShowText(bool show);
    // Shows or hides the dialogue character with the localized line of message ("" to clear).
    void ToggleDialogue(bool state, const std::string& message);
    void ToggleHandIndicator(bool state);
    // The seed shop over the tutorial: shown by its own Show, so no other window closes.
    void ToggleShop();
    void ConsumeShopTutorial();
    void InvokeSeedsBought();
    void InvokeSpeedUpgrade();
    void ShowInventoryIcon();
    void HideInventoryIcon();
    // Destroys every message card under scrollPoint.
    void ClearMessageCards();

  private:
    void ShowHud(bool shown);
};
