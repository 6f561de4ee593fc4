/*
 * Picks the localized message for the crop that ran out, writes it into the description and opens
 * the popup through the window manager. Closing plays the button sound and opens the game window.
 */
#include "trade/NotEnoughSeedsWindow.h"

#include "core/AdjustLocalizedText.h"
#include "core/GameLocalization.h"
#include "core/GameWindow.h"
#include "core/MissingReference.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"

namespace Assets::Brimvale::Scripts::UI {

void NotEnoughSeedsWindow::showNotEnougSeedPanel(ItemType seedType) {
    // Stays null for a kind without a message, which skips the text update below.
    const std::string* key = nullptr;
    switch (seedType) {
        case ItemType::cabage:
            key = &cabbageRanOutMessage;
            break;
        case ItemType::corn:
            key = &cornRanOutMessage;
            break;
        case ItemType::wheat:
            key = &wheatRanOutMessage;
            break;
        default:
            break;
    }
    if (key) {
        GameLocalization* strings = GameLocalization::instance.get();
        AdjustLocalizedText* text = seedRanOutDescrip.get();
        if (!strings) MissingReference("GameLocalization.instance");
        if (!text) MissingReference("NotEnoughSeedsWindow.seedRanOutDescrip");
        // Both the string table and the text are needed. If either is missing, the old message
        // stays and the popup still opens, since opening does not depend on the text.
        if (strings && text) text->AdjustText(strings->GetLocalizedString(*key));
    }
    if (UIManager* ui = UI ? UI.get() : UIManager::UI.get()) ui->OpenWindow<NotEnoughSeedsWindow>();
}

void NotEnoughSeedsWindow::CloseNotEnoughSeedsWindow() {
    if (SoundManager* sound = SoundManager::SM.get()) sound->btnSound();
    if (UIManager* ui = UI ? UI.get() : UIManager::UI.get()) ui->OpenWindow<GameWindow>();
}

}  // namespace Assets::Brimvale::Scripts::UI
