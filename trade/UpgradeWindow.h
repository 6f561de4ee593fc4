#pragma once
// The barn's cosmetics shop: animal skins and train, tree and fence looks, each bought once with
// gems and then equipped. Item buttons pass their entry index to the Set...Data operations and
// their grid slot to RefreshSprites; the lock marks follow the grid slots.
#include <string>
#include <vector>

#include "core/Window.h"
#include "engine/Object.h"

class AdjustLocalizedText;

namespace engine {
class GameObject;
class GridLayoutGroup;
class Image;
class Text;
class VerticalLayoutGroup;
}  // namespace engine

namespace Assets::Brimvale::Scripts::UI {

class UpgradeWindow : public Window {
  public:
    // Layout.
    engine::Ref<engine::VerticalLayoutGroup> contentGroup;
    engine::Ref<engine::GridLayoutGroup> gridGroup;
    // Entry grid and the detail panel, indexed by grid slot.
    std::vector<engine::Ref<engine::Image>> AllItemImages;
    std::string selectedSprite, NonSelectedSprite;
    engine::Ref<engine::Image> itemImage;
    std::vector<std::string> allItemSprites;
    engine::Ref<AdjustLocalizedText> headingText, descriptionText;
    std::vector<std::string> allItemNames, allItemDescriptionNames;  // localization keys
    std::vector<engine::Ref<engine::GameObject>> lockIcon;           // 25 slots
    // Buttons per kind.
    engine::Ref<engine::GameObject> animalEquipButton, animalEquipedButton, animalBuyButton;
    engine::Ref<engine::GameObject> fenceEquipButton, fenceEquipedButton, fenceBuyButton;
    engine::Ref<engine::GameObject> treeEquipButton, treeEquipedButton, treeBuyButton;
    engine::Ref<engine::GameObject> trainEquipButton, trainEquipedButton, trainBuyButton;
    engine::Ref<engine::Text> animalBuyText, fenceBuyText, treeBuyText, trainBuyText;
    engine::Ref<engine::GameObject> textToShowForSeasonPassSkins;
    // The animal list, shown by the areas owned.
    std::vector<engine::Ref<engine::GameObject>> camels, goats, cow, chicken, dhCamel, ostrich;
    engine::Ref<engine::GameObject> seasonPassCamelSkin, seasonPassDhCamelSkin, seasonPassOstrichSkin;
    engine::Ref<engine::GameObject> seasonPassGoatSkinFree, seasonPassGoatSkinPremium, shCamelSkin3;
    engine::Ref<engine::GameObject> animalsTab;
    engine::Ref<engine::GameObject> speedTutorialOverlay, closeButton;

    int AnimalIndex = 0, trainIndex = 0, treeIndex = 0, fenceIndex = 0;

    // A new player is walked through the barn skins first, with no way out until it is done.
    void Show() override;
    void OnEnable() override;

    void SetAnimalData(int index);
    void SetTrainData(int index);
    void SetTreeData(int index);
    void SetFenceData(int index);
    void RefreshSprites(int slot);

    void AninmalSkinUnlock();
    void TrainUnlock();
    void TreeUnlock();
    void FenceUnlock();

    void SelectAnimalSkin();
    void SelectTrain();
    void SelectTree();
    void SelectFence();

    void CloseUpgradeWindow();
    void SpeedTutorial(bool state);

  private:
    void FillAnimalList();
    void ResetButtons();
};

}  // namespace Assets::Brimvale::Scripts::UI
