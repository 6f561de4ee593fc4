/*
 * Shows the stock counts, lets the player set an amount for one product and passes the sale to
 * StorageProducts. SelectItemToSale fixes itemNumber, plus and minus move quantityAmount and
 * recompute priceAmount, and saleItem hands all three over before the counts are reloaded. Stock
 * is read afresh from the saved data at each step, so the window itself keeps only the current
 * selection.
 */
#include "trade/BarnOrdersWindow.h"

#include "core/AdjustLocalizedText.h"
#include "core/GameLocalization.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameValues.h"
#include "core/GameWindow.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "trade/StorageProducts.h"

namespace Assets::Brimvale::Scripts::UI {

namespace {

void Shown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}

void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->text = value;
}

GameSavedDataManager* Save() {
    return GameSavedDataManager::Get("BarnOrdersWindow");
}

}  // namespace

void BarnOrdersWindow::Init(UIManager* ui) {
    Window::Init(ui);
}

void BarnOrdersWindow::OnEnable() {
    openStoragePanel();
}

void BarnOrdersWindow::openStoragePanel() {
    GameSavedDataManager* save = Save();
    // Without saved data the stock texts keep their old contents, but the amount and price below
    // are still reset.
    if (save) {
        GameManager* hub = GameManager::instance.get();
        const int capacity = hub ? hub->gameValues->inventoryMilkStorage : 0;
        Write(storageAreaCapacity,
              std::to_string(StorageProducts::BarnHeld(*save)) + "/" + std::to_string(capacity));
        // The array order is the product index: 1 writes cowBottleText, 8 writes cabageText. It
        // holds nine entries, so kCount must not exceed nine, and a new product needs its text
        // added at the matching position.
        const engine::Ref<engine::Text>* texts[] = {&camelBottleText,    &cowBottleText, &goatBottleText,
                                                    &chickenEggTrayText, &sheepWoolText, &ostrichEggText,
                                                    &wheatText,          &cornText,      &cabageText};
        for (int i = 0; i < StorageProducts::kCount; ++i)
            Write(*texts[i], "X" + std::to_string(StorageProducts::Stored(*save, i)));
    }
    Write(priceText, "0");
    Write(quantityText, "0");
    quantityAmount = 0;
    priceAmount = 0;
}

void BarnOrdersWindow::SelectItemToSale(int index) {
    itemNumber = index;
    Shown(firstScreenStorage, false);
    Shown(secondScreenStorage, true);
    // An invalid index has still switched the screens and zeroes the amounts below, but the
    // previous icon and title stay; plus, minus and saleItem then do nothing.
    if (StorageProducts::Valid(index)) {
        const auto at = static_cast<size_t>(index);
        if (engine::Image* icon = IconSecondStorage.get(); icon && at < SecondStorageSprites.size()) {
            icon->spriteId = SecondStorageSprites[at];
            icon->SetNativeSize();
        }
        if (AdjustLocalizedText* title = tileSecondStorage.get(); title && at < textsTitlesSecondStorage.size()) {
            GameLocalization* strings = GameLocalization::instance.get();
            const std::string& key = textsTitlesSecondStorage[at];
            // Without the localization object the key itself is shown.
            title->AdjustText(strings ? strings->GetLocalizedString(key) : key);
        }
    }
    quantityAmount = 0;
    priceAmount = 0;
    Write(quantityText, "0");
    Write(priceText, "0");
}

void BarnOrdersWindow::Texts() {
    Write(quantityText, std::to_string(quantityAmount));
    Write(priceText, std::to_string(priceAmount));
}

void BarnOrdersWindow::plus() {
    GameSavedDataManager* save = Save();
    if (!save || !StorageProducts::Valid(itemNumber)) return;
    // The limit is the current stock: with 3 stored, a press at 3 changes nothing. The price is
    // the whole amount times the unit price, so at 5 coins each, going from 2 to 3 gives 15.
    if (quantityAmount < StorageProducts::Stored(*save, itemNumber)) {
        ++quantityAmount;
        priceAmount = quantityAmount * StorageProducts::RaisePrice(itemNumber);
    }
    Texts();
}

void BarnOrdersWindow::minus() {
    GameSavedDataManager* save = Save();
    if (!save || !StorageProducts::Valid(itemNumber)) return;
    if (StorageProducts::Stored(*save, itemNumber) > 0 && quantityAmount > 0) {
        --quantityAmount;
        priceAmount = quantityAmount * StorageProducts::LowerPrice(itemNumber);
    }
    Texts();
}

void BarnOrdersWindow::saleItem() {
    GameSavedDataManager* save = Save();
    if (!save || !StorageProducts::Valid(itemNumber)) return;
    StorageProducts::Sell(*save, itemNumber, quantityAmount, priceAmount);
    quantityAmount = 0;
    priceAmount = 0;
    Write(quantityText, "0");
    Write(priceText, "0");
    // Reads the counts again, since the sale may have changed them.
    openStoragePanel();
}

void BarnOrdersWindow::CloseBarnOrders() {
    if (SoundManager* sound = SoundManager::SM.get()) sound->btnSound();
    // The window's own manager comes first and the global one is the fallback; with neither, no
    // window is opened.
    if (UIManager* ui = UI.get() ? UI.get() : UIManager::UI.get()) ui->OpenWindow<GameWindow>();
}

}  // namespace Assets::Brimvale::Scripts::UI
