/*
 * One panel serves three boosters, with boosterIndex selecting both what is shown and which pad
 * receives a button press. The index must be set before the window is enabled, because OnEnable is
 * what fills the panel. The window charges nothing itself: AtPad finds the pad through GameManager
 * and runs the requested operation on it.
 */
#include "trade/BoosterWindow.h"

#include "core/AdjustLocalizedText.h"
#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/MissingReference.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "trade/MilkBooster.h"
#include "trade/OstrichEggBooster.h"
#include "trade/WoolBooster.h"

namespace Assets::Brimvale::Scripts::UI {

namespace {

// The pad's operation for the window's index; nothing for an index outside 0 to 2.
template <class Op>
void AtPad(int index, Op op) {
    // op is a generic lambda compiled for each pad type, so all three pads must offer the called
    // method under the same name. When the hub or the chosen pad is absent, that is reported and
    // op does not run.
    GameManager* hub = GameManager::instance.get();
    if (!hub) {
        MissingReference("GameManager.instance");
        return;
    }
    switch (index) {
        case 0:
            if (MilkBooster* pad = hub->milkBoosterManager.get())
                op(*pad);
            else
                MissingReference("GameManager.milkBoosterManager");
            break;
        case 1:
            if (WoolBooster* pad = hub->woolBoosterManager.get())
                op(*pad);
            else
                MissingReference("GameManager.woolBoosterManager");
            break;
        case 2:
            if (OstrichEggBooster* pad = hub->ostrichEggBoosterManager.get())
                op(*pad);
            else
                MissingReference("GameManager.ostrichEggBoosterManager");
            break;
        default:
            break;
    }
}

template <class T>
const T* At(const std::vector<T>& list, int index) {
    // With three entries, 0 to 2 are accepted, while -1 and 3 give nullptr. The result points into
    // the list, so it must not be kept across a change to that list.
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

void BoosterWindow::Init(UIManager* ui) {
    UI = ui;
}

void BoosterWindow::OnEnable() {
    SetDataOnPanel();
}

void BoosterWindow::SetDataOnPanel() {
    const std::string* sprite = At(boosterTypeSprite, boosterIndex);
    const std::string* text = At(boosterTypeString, boosterIndex);
    const int* price = At(gemAmount, boosterIndex);
    // All three entries are looked up before anything is written, so the panel never mixes the
    // data of two boosters.
    if (!sprite || !text || !price) {
        engine::Debug::LogWarning("BoosterWindow: no booster at index " + std::to_string(boosterIndex) +
                                  "; the panel is left as it is");
        return;
    }
    if (engine::Image* image = boosterTypeImage.get()) {
        image->spriteId = *sprite;
        engine::Vector2 size;
        if (engine::Image::SpriteSize(*sprite, size)) image->SetNativeSize();  // once its sprite is loaded
    }
    if (AdjustLocalizedText* label = boosterTypeText.get()) label->AdjustText(*text);
    if (engine::Text* gems = gemText.get()) gems->text = std::to_string(*price);
}

void BoosterWindow::WithGems() {
    AtPad(boosterIndex, [](auto& pad) { pad.WithGems(); });
}

void BoosterWindow::WithAD() {
    AtPad(boosterIndex, [](auto& pad) { pad.RewardedAd(); });
}

void BoosterWindow::CloseWindow() {
    // Relies on the manager stored by Init.
    if (UIManager* ui = UI.get())
        ui->OpenWindow<GameWindow>();
    else
        MissingReference("BoosterWindow.UI");
}

}  // namespace Assets::Brimvale::Scripts::UI
