/*
 * Holds the state and entry points of a window where something is first picked by index and then
 * acted on. Calls such as SelectItemToSale, setTrainIndex and SetCowSkin bring the index in, while
 * SaleItem, EquipTrain and EquipCowSkin take no argument and so depend on what the window's own
 * fields hold by then. The selecting call therefore has to come before the acting one. Private
 * helpers take the sprite lists, saved value, kind and button as parameters, which lets several
 * kinds of skin share one routine.
 */
#pragma once
// The inventory: the overview of stored goods and farm animals, the silo and barn tabs that sell
// stored goods at fixed unit prices, and the animal and equipment tabs that equip unlocked skins.
// Buttons pass the product, animal or skin index to the operations that take one.
#include <string>
#include <vector>

#include "core/Window.h"
#include "engine/Object.h"

// A forward declaration is enough while the class is only named inside engine::Ref; code that
// calls its methods needs the full header.
class AdjustLocalizedText;

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Assets::Brimvale::Scripts::UI {

class InventoryWindow : public Window {
  public:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;
    // Capacities and counts.
    engine::Ref<engine::Text> currentStorage, nextStorage, currentSilo, nextSilo, barnCapacity, siloCapacity;
    engine::Ref<engine::Text> camelamount, dhCamelamount, goatamount, cowamount, chickenamount, sheepamount,
        ostrichamount;
    engine::Ref<engine::Text> camelMilkBottle, cowMilkBottle, goatMilkBottle, chickenEggText, sheepWoolText,
        ostrichText, wheetCrop, cornCrop, cabbageCrop;
    // Panels and tabs.
    engine::Ref<engine::GameObject> inventoryArea, sellingArea, showingArea, EquipingArea;
    engine::Ref<engine::GameObject> allSelectState, allDeSelectState, siloSelectState, siloDeSelectState,
        barnSelectState, barnDeSelectState, animalSelectState, animalDeSelectState, equipItemsSelectState,
        equipItemsDeSelectState;
    // The entries are Refs and can be empty, so test each one through get() before using it.
    Objects allCounterItems, siloItems, barnItems, animalItems, equipableItems;
    engine::Ref<engine::GameObject> siloUpgrade, barnUpgrade, extendedStateSilo, extendedStateBarn;
    Objects otherItemDuringExtendedState;
    // Sale panel.
    int itemNumber = 0, quantityAmount = 0, priceAmount = 0;
    engine::Ref<engine::Text> quantityText, priceText;
    engine::Ref<AdjustLocalizedText> titleOfSelectedItems;
    engine::Ref<engine::Image> displayIconSale;
    std::vector<std::string> textsOfSelectedItems, icons;
    // Animal panel.
    int animalNumber = 0;
    engine::Ref<AdjustLocalizedText> titleOfSelectedAnimal;
    engine::Ref<engine::Image> selectedAnimalImage;
    std::vector<std::string> textsOfSelectedAnimals, animalSprite;
    // Skin panel.
    engine::Ref<engine::Image> equipableTitleImage;
    engine::Ref<AdjustLocalizedText> equipableItemsTitle;
    // Pictures and names are kept in separate vectors and only the position ties them together.
    // Inserting or removing an entry in one list without the other shifts every later pair.
    std::vector<std::string> trainSprites, trainNames, fenceSprite, fenceNames, treeSprites, treeNames,
        inventoryBuildingSprites, InventoryBuildingNames;
    // The start value 0 is also the first position of a vector, so these fields cannot tell
    // "nothing chosen yet" from "first skin chosen".
    int trainIndexSelected = 0, fenceIndexSelected = 0, treeIndexSelected = 0, inventoryBuildingSelected = 0;
    int shCamelSkin = 0, goatSkin = 0, cowSkin = 0, chickenSkin = 0;
    engine::Ref<engine::GameObject> trainEquip, fenceEquip, treeEquip, InventoryBuildingEquip;
    engine::Ref<engine::GameObject> shCamelSkinEquip, goatSkinEquip, cowSkinEquip, chickenSkinEquip;
    engine::Ref<engine::GameObject> Equiped, locked, EquipedAnimalsSkin, lockedAnimalSkins;
    std::vector<engine::Ref<engine::Image>> treeEquipmentImg;
    std::string defaultBtnSpr, SelectedBtnSpr;
    // Hold-to-repeat of plus and minus.
    bool plusClicked = false, minusClicked = false;
    // Plus and minus each have their own flag, timer and delay, so the state of one button does
    // not disturb the other.
    float plusActionTimer = 0, minusActionTimer = 0;
    float plusDelayTime = 0.3f, minusDelayTime = 0.3f;

    void Init(UIManager* ui) override;
    void OnEnable() override;
    void Update() override;

    void OpenCounterAll();
    void OpenSiloItems();
    void OpenBarnItems();
    void OpenAnimalItems();
    void OpenEquipableItems();
    void OpenSiloExpansionState();
    void OpenBarnExpansionState();
    void CloseExpansionState();

    void SelectItemToSale(int index);
    void plus();
    void minus();
    // Press and release arrive as two separate calls, apart from the single-step plus(); a press
    // without its release has no other handler here to end it.
    void OnPlusDown();
    void OnPlusUp();
    void OnMinusDown();
    void OnMinusUp();
    void SaleItem();

    void SelectAnimal(int index);
    void SetShCamelSkin(int index);
    void SetgoatSkin(int index);
    void SetCowSkin(int index);
    void SetChickenSkin(int index);
    void EquipShCamelSkin();
    void EquipGoatSkin();
    void EquipCowSkin();
    void EquipChickenSkin();

    void setTrainIndex(int index);
    void setFenceIndex(int index);
    void setTreeIndex(int index);
    void setInventoryBuildingIndexIndex(int index);
    void EquipTrain();
    void EquipFence();
    void EquipTree();
    void EquipInventoryBuilding();

    void CloseInventoryWindow();
    void ButtonClickSound(bool play);

    void UpdateTextsAnimals();
    void UpdateTextsSaleItems();
    void DeactivateAnimalEquipmentButtons();
    void deativateAllEquipingBTNS();

  private:
    // The tab is a plain int, so the compiler does not catch a wrong number.
    void OpenTab(int tab);
    // One index serves both lists, so it has to be within the range of the shorter one.
    void ShowSkin(const std::vector<std::string>& sprites, const std::vector<std::string>& names, int index);
    // Three neighbouring parameters are ints, so a swapped index, saved value or kind still
    // compiles. The button is a reference to the Ref itself, not to a copy.
    void ChooseSkin(int index, int saved, int kind, engine::Ref<engine::GameObject>& button);
    void ChooseAnimalSkin(int index, int saved, int kind, engine::Ref<engine::GameObject>& button);
    // The kind comes first here, whereas ChooseAnimalSkin takes the index first and the kind
    // third.
    void EquipAnimal(int kind, int index);
    void SaleTexts();
};

}  // namespace Assets::Brimvale::Scripts::UI
