#pragma once
// The storage popup: what the barn and silo hold, and the sale of a chosen amount of one product
// for coins. Every opening starts from the product list with nothing chosen.
#include <string>
#include <vector>

#include "core/Window.h"
#include "engine/Object.h"

class AdjustLocalizedText;

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Assets::Brimvale::Scripts::UI {

class BarnOrdersWindow : public Window {
  public:
    engine::Ref<engine::GameObject> firstScreenStorage, secondScreenStorage;
    engine::Ref<engine::Text> storageAreaCapacity;
    engine::Ref<engine::Text> camelBottleText, cowBottleText, goatBottleText, chickenEggTrayText, sheepWoolText,
        ostrichEggText, wheatText, cornText, cabageText;
    int itemNumber = 0, quantityAmount = 0, priceAmount = 0;
    engine::Ref<engine::Text> quantityText, priceText;
    engine::Ref<engine::Image> IconSecondStorage;
    std::vector<std::string> SecondStorageSprites;
    engine::Ref<AdjustLocalizedText> tileSecondStorage;
    std::vector<std::string> textsTitlesSecondStorage;  // localization keys

    void Init(UIManager* ui) override;
    void OnEnable() override;

    void openStoragePanel();
    void SelectItemToSale(int index);
    void plus();
    void minus();
    void saleItem();
    void CloseBarnOrders();

  private:
    void Texts();
};

}  // namespace Assets::Brimvale::Scripts::UI
