/*
 * Stores the character as soon as it is picked and the name only when it is confirmed. OnEnable
 * grows the popup and fills in what the save holds, going through the same Select step as the
 * buttons, and Update keeps the two continue buttons in line with the input on each frame. Leaving
 * goes through AccountWindow, whichever button was used.
 */
#include "backend/NameFarmWindow.h"

#include "backend/AccountWindow.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/PlayerNames.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/InputField.h"

using Assets::Brimvale::Scripts::UI::AccountWindow;

namespace {

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

void Customized() {
    if (GameManager::playerCostumization.HasSubscribers()) GameManager::playerCostumization.Raise();
}

void StatValues() {
    if (GameManager* hub = GameManager::instance.get()) hub->setStatValues();
}

}  // namespace

void NameFarmWindow::Awake() {
    if (transform().childCount() > 0) m_PopupChild = transform().GetChild(0);
}

void NameFarmWindow::OnEnable() {
    if (engine::Transform* popup = m_PopupChild.get()) {
        // A scale tween left from an earlier opening is dropped without completing, or it would
        // fight the new one from 0.5 to 1.
        engine::Tweens::Get().Kill(popup, false);
        popup->set_localScale({0.5f, 0.5f, 0.5f});
        engine::Tweens::Get().Scale(*popup, 1.0f, m_AnimateDuration)->SetEase(engine::Ease::OutQuad);
    }
    GameSavedDataManager* save = GameSavedDataManager::Get("NameFarmWindow");
    if (!save) return;
    if (engine::InputField* input = inputField.get()) input->SetTextWithoutNotify(save->playerName().value_or(""));
    const PlayerNames character = save->selectedCharacter();
    // A saved hadi or hind counts as a choice, so then only a name is needed to continue. Another
    // saved character leaves the marks and isSelected untouched.
    if (character == PlayerNames::hadi) SelectHadi();
    if (character == PlayerNames::hind) SelectHind();
}

void NameFarmWindow::Update() {
    const bool ready = isSelected && inputField && !inputField->text().empty();
    SetShown(continueButtonActive, ready);
    SetShown(continueButtonDeactive, !ready);
}

namespace {

void Select(NameFarmWindow& window, PlayerNames character) {
    // Written at once, so CloseButton does not take the choice back.
    if (GameSavedDataManager* save = GameSavedDataManager::Get("NameFarmWindow")) save->set_selectedCharacter(character);
    window.isSelected = true;
    const bool hadi = character == PlayerNames::hadi;
    for (const auto& mark : window.hadiSelected) SetShown(mark, hadi);
    // Two-way choice: whatever is not hadi marks hind.
    for (const auto& mark : window.hindSelected) SetShown(mark, !hadi);
    Customized();
    StatValues();
}

}  // namespace

void NameFarmWindow::SelectHadi() {
    Select(*this, PlayerNames::hadi);
}

void NameFarmWindow::SelectHind() {
    Select(*this, PlayerNames::hind);
}

void NameFarmWindow::FarmNameButton() {
    const std::string name = inputField ? inputField->text() : std::string();
    GameSavedDataManager* save = GameSavedDataManager::Get("NameFarmWindow");
    if (save) {
        save->set_FarmName(name);
        save->set_playerName(name);
    }
    // Raised after both setters, so listeners that read the save find the new name.
    Customized();
    AccountWindow::BackToWhereThePlayerWas(UI.get());
    if (save) save->savePrefData(SaveDataTypes::userData);
    StatValues();
}

void NameFarmWindow::CloseButton() {
    AccountWindow::BackToWhereThePlayerWas(UI.get());
}
