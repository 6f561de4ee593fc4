/*
 * Switches the parts of the tutorial overlay on and off for the steps that drive it. HUD
 * visibility hangs on the enable and disable callbacks, so it follows the window's active state
 * and not any single method. The shop and inventory methods work in pairs, one to open and one to
 * close, and unset references are skipped.
 */
#include "goals/TutorialWindow.h"

#include <vector>

#include "core/AdjustLocalizedText.h"
#include "core/GameLocalization.h"
#include "core/UIManager.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "trade/SeedsWindow.h"

using Assets::Brimvale::Scripts::UI::SeedsWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

namespace {
void SetShown(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}
}  // namespace

// The window's own UI reference is preferred; the global one is the fallback.
void TutorialWindow::ShowHud(bool shown) {
    UIManager* ui = UI ? UI.get() : UIManager::UI.get();
    if (ui && ui->hud) ui->hud->SetActive(shown);
}

void TutorialWindow::OnEnable() {
    ShowHud(false);
}
void TutorialWindow::OnDisable() {
    ShowHud(true);
}

void TutorialWindow::TapToContinueShowText(bool show) {
    SetShown(tapToContinueShowText, show);
}

// The text is replaced even when the character is being hidden. Without a localization instance
// the key itself is shown.
void TutorialWindow::ToggleDialogue(bool state, const std::string& message) {
    SetShown(sheikhObj, state);
    if (!dialogueText) return;
    const GameLocalization* localization = GameLocalization::instance.get();
    dialogueText->AdjustText(localization ? localization->GetLocalizedString(message) : message);
}

void TutorialWindow::ToggleHandIndicator(bool state) {
    SetShown(handIndicator, state);
}

void TutorialWindow::ToggleShop() {
    UIManager* ui = UI ? UI.get() : UIManager::UI.get();
    if (ui)
        if (SeedsWindow* shop = ui->GetWindow<SeedsWindow>()) shop->Show();
    SetShown(shopOverlay, true);
}

void TutorialWindow::ConsumeShopTutorial() {
    UIManager* ui = UI ? UI.get() : UIManager::UI.get();
    if (ui)
        if (SeedsWindow* shop = ui->GetWindow<SeedsWindow>()) shop->Close();
    SetShown(shopOverlay, false);
}

void TutorialWindow::InvokeSeedsBought() {
    if (SeedsBought.HasSubscribers()) SeedsBought.Raise();
}

void TutorialWindow::InvokeSpeedUpgrade() {
    if (SpeedUpgraded.HasSubscribers()) SpeedUpgraded.Raise();
}

// Call HideInventoryIcon before calling this again: a second call in a row would save the backdrop
// as oldParent, and the button's real parent would be lost.
void TutorialWindow::ShowInventoryIcon() {
    SetShown(blackScreen, true);
    if (!inventoryButton) return;
    inventoryButton->gameObject().SetActive(true);
    if (auto* button = inventoryButton->gameObject().GetComponent<engine::Button>())
        button->interactable = true;
    oldParent = inventoryButton->parent();
    if (blackScreen) inventoryButton->SetParent(&blackScreen->transform());
}

void TutorialWindow::HideInventoryIcon() {
    // The button leaves the backdrop before the backdrop is switched off, otherwise it would
    // disappear along with it. It stays active and interactable afterwards.
    if (inventoryButton && oldParent) inventoryButton->SetParent(oldParent.get());
    SetShown(blackScreen, false);
}

void TutorialWindow::ClearMessageCards() {
    if (!scrollPoint) return;
    // The loop walks a local list, so it does not depend on the live child list while cards are
    // being destroyed.
    const std::vector<engine::Transform*> cards = scrollPoint->children();
    for (engine::Transform* card : cards) engine::Destroy(&card->gameObject());
}
