/*
 * Drives a window that sells stored products and equips skins for animals, trains, fences, trees
 * and the storage building. A tab method shows one group of items, and picking an item opens one
 * of three detail panels: selling, animals or equipment. Picks are held in members such as
 * itemNumber and trainIndexSelected, because the later sell and equip methods take no index.
 * Nothing is written to the save until one of those methods runs. Lookups of products, upgrades
 * and animal skins go by index, so the order of the tables must agree with the indices passed in.
 */
#include "trade/InventoryWindow.h"

#include <optional>

#include "animals/AutoHerdTracker.h"
#include "animals/herdTracker.h"
#include "core/AdjustLocalizedText.h"
#include "core/AnimalType.h"
#include "core/GameLocalization.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameValues.h"
#include "core/GameWindow.h"
#include "core/MissingReference.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "core/UpgradeID.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "trade/StorageProducts.h"
#include "trade/UpgradeManager.h"

namespace Assets::Brimvale::Scripts::UI {

namespace {

using U = UpgradeID;

// An unset reference is ignored, so callers can pass widgets without testing them first.
void Shown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}

void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->text = value;
}

// An index outside keys leaves the old text in place. Without a localization object the key itself
// is shown.
void Localized(const engine::Ref<AdjustLocalizedText>& text, const std::vector<std::string>& keys, int index) {
    AdjustLocalizedText* t = text.get();
    if (!t || index < 0 || index >= static_cast<int>(keys.size())) return;
    GameLocalization* strings = GameLocalization::instance.get();
    const std::string& key = keys[static_cast<size_t>(index)];
    t->AdjustText(strings ? strings->GetLocalizedString(key) : key);
}

// An index without a sprite keeps the picture already shown.
void Picture(const engine::Ref<engine::Image>& image, const std::vector<std::string>& sprites, int index) {
    if (engine::Image* i = image.get(); i && index >= 0 && index < static_cast<int>(sprites.size()))
        i->spriteId = sprites[static_cast<size_t>(index)];
}

void ButtonSound() {
    if (SoundManager* sound = SoundManager::SM.get()) sound->btnSound();
}

GameSavedDataManager* Save() {
    return GameSavedDataManager::Get("InventoryWindow");
}

// Absent save data counts as locked, and so does a stored status other than 1.
bool Unlocked(UpgradeID id) {
    GameSavedDataManager* save = Save();
    return save && save->getUpgradeUnlockStatue(id) == 1;
}

void SetUpEnvironment() {
    GameManager* hub = GameManager::instance.get();
    if (UpgradeManager* upgrades = hub ? hub->upgradeManager.get() : nullptr)
        upgrades->setUpEnvironment();
    else
        MissingReference("GameManager.upgradeManager");
}

// Skin kinds of the equipment tab, and the upgrade each index waits for.
enum Equipment { kTrain = 0, kFence = 1, kTree = 2, kBuilding = 3 };

// No value means that the skin needs no upgrade, which holds for index 0 and for indices past the
// list. Numbering starts at 1 while the arrays start at 0: train 3 reads trains[2], which is
// trainVisual3.
std::optional<UpgradeID> UnlockOf(int kind, int index) {
    switch (kind) {
        case kTrain: {
            constexpr UpgradeID trains[] = {U::trainVisual1, U::trainVisual2, U::trainVisual3, U::trainVisual4,
                                            U::trainVisual5};
            if (index >= 1 && index <= 5) return trains[index - 1];
            return std::nullopt;
        }
        case kFence: {
            constexpr UpgradeID fences[] = {U::fenceVisual1, U::fenceVisual2, U::fenceVisual3, U::fenceVisual4};
            if (index >= 1 && index <= 4) return fences[index - 1];
            return std::nullopt;
        }
        case kTree: return index == 1 ? std::optional(U::treeVisuals) : std::nullopt;
        case kBuilding: return index == 1 ? std::optional(U::inventoryBuildingSkin1) : std::nullopt;
        default: return std::nullopt;
    }
}

// Falls back to 0 without save data, an index for which UnlockOf asks no upgrade. The default case
// serves kBuilding.
int SavedEquipment(int kind) {
    GameSavedDataManager* save = Save();
    if (!save) return 0;
    switch (kind) {
        case kTrain: return save->selectedTrain();
        case kFence: return save->selectedFence();
        case kTree: return save->selectedTree();
        default: return save->selectedInventoryBuildingSkin();
    }
}

// Animal kinds of the animal tab: the saved skin and the upgrade of skin 1.
enum AnimalSkin { kCamel = 0, kGoat = 1, kCow = 2, kChicken = 3 };
// Getter and setter are held as member pointers, so one routine can serve all four animal kinds.
struct AnimalSkinSlot {
    int (GameSavedDataManager::*get)() const;
    void (GameSavedDataManager::*set)(int);
    UpgradeID skin1;
};
// Indexed by the AnimalSkin values, so the rows must keep that order; a swapped row would save one
// animal's choice as another's.
const AnimalSkinSlot kAnimalSkins[] = {
    {&GameSavedDataManager::CamelSkin, &GameSavedDataManager::set_CamelSkin, U::SHCamelSkin1},
    {&GameSavedDataManager::GoatSkin, &GameSavedDataManager::set_GoatSkin, U::GoatSkin1},
    {&GameSavedDataManager::CowSkin, &GameSavedDataManager::set_CowSkin, U::CowSkin1},
    {&GameSavedDataManager::ChickenSkin, &GameSavedDataManager::set_ChickenSkin, U::ChickenSkin1},
};

// The kind is not range-checked here and must be one of the AnimalSkin values.
int SavedAnimalSkin(int kind) {
    GameSavedDataManager* save = Save();
    return save ? (save->*kAnimalSkins[kind].get)() : 0;
}

}  // namespace

void InventoryWindow::Init(UIManager* ui) {
    Window::Init(ui);
}

// Redraws counts and stock each time the window is enabled, as they can change while it is hidden,
// and opens on the first tab.
void InventoryWindow::OnEnable() {
    GameManager* hub = GameManager::instance.get();
    const GameValues* values = hub ? hub->gameValues.get() : nullptr;
    const int barn = values ? values->inventoryMilkStorage : 0;
    const int silo = values ? values->syloStorage : 0;
    Write(currentStorage, std::to_string(barn));
    // The next level is shown as 20 more than the present one: a storage of 40 reads 40 and 60.
    Write(nextStorage, std::to_string(barn + 20));
    Write(currentSilo, std::to_string(silo));
    Write(nextSilo, std::to_string(silo + 20));
    UpdateTextsAnimals();
    Shown(inventoryArea, true);
    Shown(sellingArea, false);
    Shown(showingArea, false);
    Shown(EquipingArea, false);
    OpenCounterAll();
    UpdateTextsSaleItems();
}

// Repeats a step while a button is held. The first step comes after one full delay, and plus wins
// if both are held.
void InventoryWindow::Update() {
    if (plusClicked) {
        plusActionTimer += engine::Time::deltaTime();
        if (plusActionTimer >= plusDelayTime) {
            plus();
            // The timer goes back to zero instead of keeping the surplus, so even a frame longer
            // than the delay gives one step.
            plusActionTimer = 0;
        }
    } else if (minusClicked) {
        minusActionTimer += engine::Time::deltaTime();
        if (minusActionTimer >= minusDelayTime) {
            minus();
            minusActionTimer = 0;
        }
    }
}

// The counts come from two trackers, one for camels, goats and cows and one for chickens, sheep
// and ostriches. An absent tracker is reported and its animals read 0.
void InventoryWindow::UpdateTextsAnimals() {
    GameManager* hub = GameManager::instance.get();
    herdTracker* herds = hub ? hub->herdManager.get() : nullptr;
    AutoHerdTracker* birds = hub ? hub->autoHerdManager.get() : nullptr;
    if (!herds) MissingReference("GameManager.herdManager");
    if (!birds) MissingReference("GameManager.autoHerdManager");
    auto herd = [herds](AnimalType t) { return std::to_string(herds ? herds->GetUnlockedAnimalCount(t) : 0); };
    auto bird = [birds](AnimalType t) { return std::to_string(birds ? birds->GetUnlockedAnimalCount(t) : 0); };
    Write(camelamount, herd(AnimalType::camel));
    Write(dhCamelamount, herd(AnimalType::camelDH));
    Write(goatamount, herd(AnimalType::goat));
    Write(cowamount, herd(AnimalType::cow));
    Write(chickenamount, bird(AnimalType::chicken));
    Write(sheepamount, bird(AnimalType::sheep));
    Write(ostrichamount, bird(AnimalType::ostrich));
}

void InventoryWindow::UpdateTextsSaleItems() {
    GameSavedDataManager* save = Save();
    if (!save) return;
    // The order is that of the product indices: 0 is camel milk, 5 the ostrich product and 6
    // wheat. The loop runs to kCount, so a new product needs its text here too.
    const engine::Ref<engine::Text>* texts[] = {&camelMilkBottle, &cowMilkBottle, &goatMilkBottle,
                                                &chickenEggText,  &sheepWoolText, &ostrichText,
                                                &wheetCrop,       &cornCrop,      &cabbageCrop};
    for (int i = 0; i < StorageProducts::kCount; ++i)
        Write(*texts[i], std::to_string(StorageProducts::Stored(*save, i)));
}

// The tab number indexes three parallel arrays: 0 all, 1 silo, 2 barn, 3 animals, 4 equipment.
// Other tabs are switched off in the same pass. An object listed in two groups takes the state
// given by the later one.
void InventoryWindow::OpenTab(int tab) {
    const engine::Ref<engine::GameObject>* selected[] = {&allSelectState, &siloSelectState, &barnSelectState,
                                                         &animalSelectState, &equipItemsSelectState};
    const engine::Ref<engine::GameObject>* deselected[] = {&allDeSelectState, &siloDeSelectState,
                                                           &barnDeSelectState, &animalDeSelectState,
                                                           &equipItemsDeSelectState};
    const Objects* groups[] = {&allCounterItems, &siloItems, &barnItems, &animalItems, &equipableItems};
    for (int i = 0; i < 5; ++i) {
        Shown(*selected[i], i == tab);
        Shown(*deselected[i], i != tab);
        for (const auto& item : *groups[i]) Shown(item, i == tab);
    }
}

// Returns the window to its plain list, with the upgrade offers and all detail panels closed.
void InventoryWindow::OpenCounterAll() {
    OpenTab(0);
    Shown(siloUpgrade, false);
    Shown(barnUpgrade, false);
    DeactivateAnimalEquipmentButtons();
    Shown(inventoryArea, true);
    Shown(sellingArea, false);
    Shown(showingArea, false);
    Shown(EquipingArea, false);
}

void InventoryWindow::OpenSiloItems() {
    OpenTab(1);
    GameSavedDataManager* save = Save();
    GameManager* hub = GameManager::instance.get();
    if (save) {
        const int held = save->wheatStored() + save->cornStored() + save->cabbageStored();
        // Reads as held over capacity: 5 wheat, 3 corn and 2 cabbage in a silo of 20 give 10/20.
        Write(siloCapacity, std::to_string(held) + "/" + std::to_string(hub ? hub->gameValues->syloStorage : 0));
    }
    Shown(siloUpgrade, true);
    Shown(barnUpgrade, false);
    // Product 6 is wheat, the first of the crops, so the selling panel opens on something the silo
    // holds.
    SelectItemToSale(6);
}

void InventoryWindow::OpenBarnItems() {
    OpenTab(2);
    GameSavedDataManager* save = Save();
    GameManager* hub = GameManager::instance.get();
    if (save) {
        const int held = StorageProducts::BarnHeld(*save);
        Write(barnCapacity,
              std::to_string(held) + "/" + std::to_string(hub ? hub->gameValues->inventoryMilkStorage : 0));
    }
    Shown(barnUpgrade, true);
    Shown(siloUpgrade, false);
    // Product 5 is the ostrich entry in the order used by UpdateTextsSaleItems.
    SelectItemToSale(5);
}

void InventoryWindow::OpenAnimalItems() {
    OpenTab(3);
    Shown(siloUpgrade, false);
    Shown(barnUpgrade, false);
    DeactivateAnimalEquipmentButtons();
    // SelectAnimal opens the animal panel, and the skin call after it decides which equip button
    // or mark appears there.
    SelectAnimal(0);
    SetShCamelSkin(0);
}

void InventoryWindow::OpenEquipableItems() {
    OpenTab(4);
    Shown(siloUpgrade, false);
    Shown(barnUpgrade, false);
    // This also opens the equipment panel and closes the other two, through ChooseSkin.
    setTrainIndex(0);
}

// The two expansion views exclude each other. Both hide the same shared items, which
// CloseExpansionState brings back.
void InventoryWindow::OpenSiloExpansionState() {
    Shown(extendedStateSilo, true);
    Shown(extendedStateBarn, false);
    for (const auto& go : otherItemDuringExtendedState) Shown(go, false);
}

void InventoryWindow::OpenBarnExpansionState() {
    Shown(extendedStateBarn, true);
    Shown(extendedStateSilo, false);
    for (const auto& go : otherItemDuringExtendedState) Shown(go, false);
}

void InventoryWindow::CloseExpansionState() {
    Shown(extendedStateSilo, false);
    Shown(extendedStateBarn, false);
    for (const auto& go : otherItemDuringExtendedState) Shown(go, true);
}

// Starts a fresh sale for the picked product. The amounts are reset, so a quantity chosen for one
// product cannot carry over to another.
void InventoryWindow::SelectItemToSale(int index) {
    Shown(sellingArea, true);
    Shown(showingArea, false);
    Shown(EquipingArea, false);
    itemNumber = index;
    Localized(titleOfSelectedItems, textsOfSelectedItems, index);
    Picture(displayIconSale, icons, index);
    quantityAmount = 0;
    priceAmount = 0;
    Write(quantityText, "0/0");
    Write(priceText, "0");
    GameSavedDataManager* save = Save();
    // The label stays at 0/0 for an invalid product or an empty store; with 12 stored it becomes
    // 0/12.
    if (save && StorageProducts::Valid(index)) {
        const int stored = StorageProducts::Stored(*save, index);
        if (stored > 0) Write(quantityText, "0/" + std::to_string(stored));
    }
}

// Looks up the stock without checking itemNumber, so callers must have found it valid, as plus and
// minus do.
void InventoryWindow::SaleTexts() {
    GameSavedDataManager* save = Save();
    const int stored = save ? StorageProducts::Stored(*save, itemNumber) : 0;
    Write(quantityText, std::to_string(quantityAmount) + "/" + std::to_string(stored));
    Write(priceText, std::to_string(priceAmount));
}

void InventoryWindow::plus() {
    GameSavedDataManager* save = Save();
    if (!save || !StorageProducts::Valid(itemNumber)) return;
    // The quantity stops at what is stored: with 12 in store, the thirteenth step changes nothing.
    if (quantityAmount >= StorageProducts::Stored(*save, itemNumber)) return;
    ++quantityAmount;
    // The price is worked out anew from the whole quantity instead of being added to, so 3 units
    // at 4 each give 12.
    priceAmount = quantityAmount * StorageProducts::RaisePrice(itemNumber);
    SaleTexts();
}

void InventoryWindow::minus() {
    GameSavedDataManager* save = Save();
    if (!save || !StorageProducts::Valid(itemNumber)) return;
    // Stops at zero, so the quantity and the price do not go negative.
    if (StorageProducts::Stored(*save, itemNumber) <= 0 || quantityAmount <= 0) return;
    --quantityAmount;
    priceAmount = quantityAmount * StorageProducts::LowerPrice(itemNumber);
    SaleTexts();
}

// Only marks the button as held; Update does the stepping.
void InventoryWindow::OnPlusDown() {
    plusClicked = true;
}

void InventoryWindow::OnPlusUp() {
    plusClicked = false;
    // Clearing the timer makes the next press wait the full delay again, whatever was left over
    // from this one.
    plusActionTimer = 0;
}

void InventoryWindow::OnMinusDown() {
    minusClicked = true;
}

void InventoryWindow::OnMinusUp() {
    minusClicked = false;
    minusActionTimer = 0;
}

// Sells the chosen quantity at the price on show, then redraws the stock.
void InventoryWindow::SaleItem() {
    GameSavedDataManager* save = Save();
    if (!save || !StorageProducts::Valid(itemNumber)) return;
    StorageProducts::Sell(*save, itemNumber, quantityAmount, priceAmount);
    // Cleared after the sale, so pressing again without a new choice passes a quantity and price
    // of 0.
    quantityAmount = 0;
    priceAmount = 0;
    Write(quantityText, "0");
    Write(priceText, "0");
    UpdateTextsSaleItems();
}

// Animal and skin are picked separately: this sets the title and picture and leaves the equip
// buttons as they are.
void InventoryWindow::SelectAnimal(int index) {
    animalNumber = index;
    Shown(showingArea, true);
    Shown(sellingArea, false);
    Shown(EquipingArea, false);
    Localized(titleOfSelectedAnimal, textsOfSelectedAnimals, index);
    Picture(selectedAnimalImage, animalSprite, index);
}

// Shows one of three things: the equipped mark, the locked mark or the kind's own equip button.
// The saved skin is tested first, so a worn skin is not shown as locked. Only index 1 asks for an
// upgrade: with skin 0 saved and skin1 unlocked, picking 1 shows the button.
void InventoryWindow::ChooseAnimalSkin(int index, int saved, int kind, engine::Ref<engine::GameObject>& button) {
    DeactivateAnimalEquipmentButtons();
    if (index == saved) {
        Shown(EquipedAnimalsSkin, true);
    } else if (index == 1 && !Unlocked(kAnimalSkins[kind].skin1)) {
        Shown(lockedAnimalSkins, true);
    } else {
        Shown(button, true);
    }
}

void InventoryWindow::SetShCamelSkin(int index) {
    // Kept for EquipShCamelSkin, which takes no index of its own.
    shCamelSkin = index;
    ChooseAnimalSkin(index, SavedAnimalSkin(kCamel), kCamel, shCamelSkinEquip);
}

void InventoryWindow::SetgoatSkin(int index) {
    goatSkin = index;
    ChooseAnimalSkin(index, SavedAnimalSkin(kGoat), kGoat, goatSkinEquip);
}

void InventoryWindow::SetCowSkin(int index) {
    cowSkin = index;
    ChooseAnimalSkin(index, SavedAnimalSkin(kCow), kCow, cowSkinEquip);
}

void InventoryWindow::SetChickenSkin(int index) {
    chickenSkin = index;
    ChooseAnimalSkin(index, SavedAnimalSkin(kChicken), kChicken, chickenSkinEquip);
}

// Saves the picked skin of one animal kind and announces it. The member pointers of the kind's row
// choose which saved value is read and written.
void InventoryWindow::EquipAnimal(int kind, int index) {
    const AnimalSkinSlot& slot = kAnimalSkins[kind];
    GameSavedDataManager* save = Save();
    // Picking the worn skin again ends here, without a sound or an event.
    if (!save || index == (save->*slot.get)()) return;
    ButtonSound();
    if (save->getUpgradeUnlockStatue(slot.skin1) == 1) {
        (save->*slot.set)(index);
        DeactivateAnimalEquipmentButtons();
        Shown(EquipedAnimalsSkin, true);
    }
    // A locked skin still redresses the animals, in the skins they already wear.
    GameManager::AnimalCostumization.Raise();
}

void InventoryWindow::EquipShCamelSkin() {
    EquipAnimal(kCamel, shCamelSkin);
}

void InventoryWindow::EquipGoatSkin() {
    EquipAnimal(kGoat, goatSkin);
}

void InventoryWindow::EquipCowSkin() {
    EquipAnimal(kCow, cowSkin);
}

void InventoryWindow::EquipChickenSkin() {
    EquipAnimal(kChicken, chickenSkin);
}

void InventoryWindow::ShowSkin(const std::vector<std::string>& sprites, const std::vector<std::string>& names,
                               int index) {
    Picture(equipableTitleImage, sprites, index);
    Localized(equipableItemsTitle, names, index);
}

// Opens the equipment panel for any skin kind. All buttons and marks are cleared first, so one
// left from another kind cannot stay beside the new one.
void InventoryWindow::ChooseSkin(int index, int saved, int kind, engine::Ref<engine::GameObject>& button) {
    Shown(EquipingArea, true);
    Shown(sellingArea, false);
    Shown(showingArea, false);
    deativateAllEquipingBTNS();
    if (index == saved) {
        Shown(Equiped, true);
        return;
    }
    // Building 0 has no upgrade and gets its button at once, while building 1 shows the locked
    // mark until inventoryBuildingSkin1 is unlocked.
    const std::optional<UpgradeID> unlock = UnlockOf(kind, index);
    if (unlock && !Unlocked(*unlock)) {
        Shown(button, false);
        Shown(locked, true);
    } else {
        Shown(button, true);
    }
}

// Picking is only a preview: the index is remembered, and the save stays as it is until
// EquipTrain.
void InventoryWindow::setTrainIndex(int index) {
    ShowSkin(trainSprites, trainNames, index);
    trainIndexSelected = index;
    ChooseSkin(index, SavedEquipment(kTrain), kTrain, trainEquip);
}

void InventoryWindow::setFenceIndex(int index) {
    ShowSkin(fenceSprite, fenceNames, index);
    fenceIndexSelected = index;
    ChooseSkin(index, SavedEquipment(kFence), kFence, fenceEquip);
}

void InventoryWindow::setTreeIndex(int index) {
    ShowSkin(treeSprites, treeNames, index);
    treeIndexSelected = index;
    ChooseSkin(index, SavedEquipment(kTree), kTree, treeEquip);
}

void InventoryWindow::setInventoryBuildingIndexIndex(int index) {
    ShowSkin(inventoryBuildingSprites, InventoryBuildingNames, index);
    inventoryBuildingSelected = index;
    ChooseSkin(index, SavedEquipment(kBuilding), kBuilding, InventoryBuildingEquip);
}

void InventoryWindow::EquipFence() {
    // Equipping the saved fence again stops here, before the sound and the environment set-up.
    if (fenceIndexSelected == SavedEquipment(kFence)) return;
    if (GameSavedDataManager* save = Save()) save->set_selectedFence(fenceIndexSelected);
    ButtonSound();
    SetUpEnvironment();
    deativateAllEquipingBTNS();
    Shown(Equiped, true);
}

void InventoryWindow::EquipTrain() {
    if (trainIndexSelected == SavedEquipment(kTrain)) return;
    ButtonSound();
    if (GameSavedDataManager* save = Save()) save->set_selectedTrain(trainIndexSelected);
    SetUpEnvironment();
    // Clears the equip button before the equipped mark takes its place, matching what ChooseSkin
    // would show for a saved index.
    deativateAllEquipingBTNS();
    Shown(Equiped, true);
}

void InventoryWindow::EquipTree() {
    if (treeIndexSelected == SavedEquipment(kTree)) return;
    ButtonSound();
    // The click is heard even while the upgrade is locked, but nothing is saved or redrawn.
    if (!Unlocked(U::treeVisuals)) return;
    if (GameSavedDataManager* save = Save()) save->set_selectedTree(treeIndexSelected);
    // Image i stands for tree i: with tree 1 picked, image 1 gets the selected sprite and the
    // others the default. Empty references are skipped.
    for (size_t i = 0; i < treeEquipmentImg.size(); ++i)
        if (engine::Image* image = treeEquipmentImg[i].get())
            image->spriteId = static_cast<int>(i) == treeIndexSelected ? SelectedBtnSpr : defaultBtnSpr;
    SetUpEnvironment();
    deativateAllEquipingBTNS();
    Shown(Equiped, true);
}

void InventoryWindow::EquipInventoryBuilding() {
    if (inventoryBuildingSelected == SavedEquipment(kBuilding)) return;
    ButtonSound();
    if (!Unlocked(U::inventoryBuildingSkin1)) return;
    if (GameSavedDataManager* save = Save()) save->set_selectedInventoryBuildingSkin(inventoryBuildingSelected);
    SetUpEnvironment();
    deativateAllEquipingBTNS();
    Shown(Equiped, true);
    // Raised after the save is written, because InventoryBuildingCustomization reads the saved
    // skin when it is called; raised earlier, it would put the old texture back.
    GameManager::inventoryBuildingCustomization.Raise();
}

void InventoryWindow::CloseInventoryWindow() {
    ButtonSound();
    // Two sources are tried for the manager; with both empty, no other window is opened.
    if (UIManager* ui = UI.get() ? UI.get() : UIManager::UI.get()) ui->OpenWindow<GameWindow>();
}

void InventoryWindow::ButtonClickSound(bool play) {
    if (play) ButtonSound();
}

// Covers every button and mark that ChooseAnimalSkin can show. A new animal kind needs its button
// listed here, or it would stay visible after another pick.
void InventoryWindow::DeactivateAnimalEquipmentButtons() {
    for (const auto* go : {&shCamelSkinEquip, &goatSkinEquip, &cowSkinEquip, &chickenSkinEquip,
                           &EquipedAnimalsSkin, &lockedAnimalSkins})
        Shown(*go, false);
}

// The same clearing for the equipment panel, run before each new state is shown by ChooseSkin or
// an equip method.
void InventoryWindow::deativateAllEquipingBTNS() {
    for (const auto* go : {&trainEquip, &fenceEquip, &treeEquip, &InventoryBuildingEquip, &Equiped, &locked})
        Shown(*go, false);
}

}  // namespace Assets::Brimvale::Scripts::UI
