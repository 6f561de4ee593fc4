/*
 * Runs a shop for animal skins, trains, trees and fences on top of the saved choices. The
 * Set...Data methods store the picked index, clear the buttons through ResetButtons and show the
 * one that fits the save. The unlock and select methods act on that stored index, so a Set...Data
 * call has to come before them, and they call it again to redraw. Buying goes through
 * UpgradeManager and costs gems, while equipping writes the save first and then has the scene
 * refreshed.
 */
#include "trade/UpgradeWindow.h"

#include <optional>

#include "core/AdjustLocalizedText.h"
#include "core/GameLocalization.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/MissingReference.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "core/UpgradeID.h"
#include "core/mapArea.h"
#include "engine/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "goals/SeasonPassContent.h"
#include "goals/TutorialManager.h"
#include "trade/UpgradeManager.h"

namespace Assets::Brimvale::Scripts::UI {

namespace {

using U = UpgradeID;

// A reference that yields null is skipped, so callers can pass scene objects that were left unset.
void Shown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}

void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& list) {
    for (const auto& go : list) Shown(go, true);
}

// Only status 1 counts as owned; any other value reads as locked.
bool Owned(GameSavedDataManager& save, UpgradeID id) {
    return save.getUpgradeUnlockStatue(id) == 1;
}

// Reports the gap and returns null when the hub or its manager is absent, so callers test the
// result before use.
UpgradeManager* Upgrades() {
    GameManager* hub = GameManager::instance.get();
    UpgradeManager* upgrades = hub ? hub->upgradeManager.get() : nullptr;
    if (!upgrades) MissingReference("GameManager.upgradeManager");
    return upgrades;
}

void ButtonSound() {
    if (SoundManager* sound = SoundManager::SM.get()) sound->btnSound();
}

// The saved skin each animal entry stands for.
struct AnimalEntry {
    // Member pointers to one species' saved skin: an entry is worn when get returns skin, and
    // equipping it passes skin to set.
    int (GameSavedDataManager::*get)() const;
    void (GameSavedDataManager::*set)(int);
    int skin;
};
constexpr int kAnimalEntries = 16;
// Position matters: the index given to SetAnimalData picks the row, and GemSkin, SeasonSkin and
// the special case for 13 rely on the same numbers. Rows of a species need not be neighbours:
// camel skins 0, 1, 2 and 3 sit at 0, 1, 8 and 13. A row inserted in the middle would shift the
// later ones away from their upgrades.
const AnimalEntry kAnimalSkins[kAnimalEntries] = {
    {&GameSavedDataManager::CamelSkin, &GameSavedDataManager::set_CamelSkin, 0},
    {&GameSavedDataManager::CamelSkin, &GameSavedDataManager::set_CamelSkin, 1},
    {&GameSavedDataManager::GoatSkin, &GameSavedDataManager::set_GoatSkin, 0},
    {&GameSavedDataManager::GoatSkin, &GameSavedDataManager::set_GoatSkin, 1},
    {&GameSavedDataManager::CowSkin, &GameSavedDataManager::set_CowSkin, 0},
    {&GameSavedDataManager::CowSkin, &GameSavedDataManager::set_CowSkin, 1},
    {&GameSavedDataManager::ChickenSkin, &GameSavedDataManager::set_ChickenSkin, 0},
    {&GameSavedDataManager::ChickenSkin, &GameSavedDataManager::set_ChickenSkin, 1},
    {&GameSavedDataManager::CamelSkin, &GameSavedDataManager::set_CamelSkin, 2},
    {&GameSavedDataManager::dhCamelSkin, &GameSavedDataManager::set_dhCamelSkin, 0},
    {&GameSavedDataManager::dhCamelSkin, &GameSavedDataManager::set_dhCamelSkin, 1},
    {&GameSavedDataManager::ostrichSkin, &GameSavedDataManager::set_ostrichSkin, 0},
    {&GameSavedDataManager::ostrichSkin, &GameSavedDataManager::set_ostrichSkin, 1},
    {&GameSavedDataManager::CamelSkin, &GameSavedDataManager::set_CamelSkin, 3},
    {&GameSavedDataManager::GoatSkin, &GameSavedDataManager::set_GoatSkin, 2},
    {&GameSavedDataManager::GoatSkin, &GameSavedDataManager::set_GoatSkin, 3},
};

// Gem skins sold here; none for the default looks and the season skins.
std::optional<UpgradeID> GemSkin(int entry) {
    switch (entry) {
        case 1: return U::SHCamelSkin1;
        case 3: return U::GoatSkin1;
        case 5: return U::CowSkin1;
        case 7: return U::ChickenSkin1;
        default: return std::nullopt;
    }
}

// These skins have no buy button: until one is owned, SetAnimalData shows the season pass text
// instead. Entry 13 is in neither switch and is handled there by itself.
std::optional<UpgradeID> SeasonSkin(int entry) {
    switch (entry) {
        case 8: return U::SHCamelSkin2;
        case 10: return U::DhCamelSkin1;
        case 12: return U::ostrichSkin1;
        case 14: return U::GoatSkin3;
        case 15: return U::GoatSkin4;
        default: return std::nullopt;
    }
}

// Index 0 is the look that needs no purchase, so it maps to no upgrade, and neither does an index
// above 3; TrainUnlock then buys nothing.
std::optional<UpgradeID> TrainLook(int index) {
    switch (index) {
        case 1: return U::trainVisual1;
        case 2: return U::trainVisual2;
        case 3: return U::trainVisual3;
        default: return std::nullopt;
    }
}

std::optional<UpgradeID> FenceLook(int index) {
    switch (index) {
        case 1: return U::fenceVisual1;
        case 2: return U::fenceVisual2;
        case 3: return U::fenceVisual3;
        case 4: return U::fenceVisual4;
        default: return std::nullopt;
    }
}

// Lock mark slots and the upgrade each waits for.
const std::pair<int, UpgradeID> kLocks[] = {
    {1, U::SHCamelSkin1}, {5, U::GoatSkin1},     {7, U::CowSkin1},      {9, U::ChickenSkin1},
    {15, U::trainVisual1}, {16, U::trainVisual2}, {17, U::trainVisual3}, {19, U::treeVisuals},
    {21, U::fenceVisual1}, {22, U::fenceVisual2}, {23, U::fenceVisual3}, {24, U::fenceVisual4},
};

// Shows 0 without an upgrade manager, and also for an id missing from the list, because GetItem
// then gives an all-zero item.
void Price(const engine::Ref<engine::Text>& text, UpgradeID id) {
    UpgradeManager* upgrades = Upgrades();
    if (engine::Text* t = text.get()) t->text = std::to_string(upgrades ? upgrades->GetItem(id).gem : 0);
}

}  // namespace

void UpgradeWindow::Show() {
    GameSavedDataManager* save = GameSavedDataManager::Get("UpgradeWindow");
    // While the saved value is 0 the close button stays hidden, which keeps the player inside the
    // tutorial step.
    if (save && save->BarnSkinTutorial() == 0) {
        GameManager* hub = GameManager::instance.get();
        if (TutorialManager* tutorial = hub ? hub->tutorialManager.get() : nullptr)
            tutorial->EnterBarnSkinTutorial();
        else
            MissingReference("GameManager.tutorialManager");
        Shown(closeButton, false);
    } else {
        // Needed because an earlier Show may have hidden the button.
        Shown(closeButton, true);
    }
    Window::Show();
}

void UpgradeWindow::OnEnable() {
    FillAnimalList();
    // Entry 0 has skin 0, so the window opens on an item that is never for sale, and slot 0 is
    // marked to match.
    SetAnimalData(0);
    RefreshSprites(0);
    // manualStart can be repeated, which allows a call at each enabling of the window.
    if (UpgradeManager* upgrades = Upgrades()) upgrades->manualStart();
    // The lists have changed: lay them out again, the outer group first.
    auto layout = [](engine::LayoutGroup* group) {
        if (!group) return;
        group->SetLayout();
        // The fitter follows its own group, so it works on the fresh layout.
        if (auto* fitter = group->GetComponent<engine::ContentSizeFitter>()) fitter->SetLayout();
    };
    layout(contentGroup.get());
    layout(gridGroup.get());
    Window::OnEnable();
}

// Works by switching rows on. When a species' first area is locked its objects are left untouched,
// not hidden, so their state in the scene decides whether they show.
void UpgradeWindow::FillAnimalList() {
    GameSavedDataManager* save = GameSavedDataManager::Get("UpgradeWindow");
    if (!save) return;
    GameManager* hub = GameManager::instance.get();
    SeasonPassContent* season = hub ? hub->seasonPassManager.get() : nullptr;
    // Without a season pass manager both flags are false, and ownership alone decides about the
    // pass skins.
    const bool ramadan = season && season->type == SeasonPassContent::SeasonPassTypes::RamadanPass;
    const bool goatPass = season && season->type == SeasonPassContent::SeasonPassTypes::GoatPass;
    auto area = [save](mapArea a) { return save->GetAreaUnlockStatus(a) == 1; };
    auto owned = [save](UpgradeID id) { return Owned(*save, id); };
    if (area(mapArea::shCamelArea1)) {
        ShowAll(camels);
        if (ramadan) {
            Shown(seasonPassCamelSkin, true);
        } else {
            Shown(seasonPassCamelSkin, owned(U::SHCamelSkin2));
            Shown(shCamelSkin3, owned(U::SHCamelSkin3));
        }
    }
    if (area(mapArea::goatsArea1)) {
        ShowAll(goats);
        // While this pass runs both skins are listed, owned or not; at other times each is listed
        // only for a player who owns it.
        if (goatPass) {
            Shown(seasonPassGoatSkinFree, true);
            Shown(seasonPassGoatSkinPremium, true);
        } else {
            Shown(seasonPassGoatSkinFree, owned(U::GoatSkin3));
            Shown(seasonPassGoatSkinPremium, owned(U::GoatSkin4));
        }
    }
    if (area(mapArea::cowArea1)) ShowAll(cow);
    if (area(mapArea::chickenArea1)) ShowAll(chicken);
    if (area(mapArea::dhCamelArea1)) {
        ShowAll(dhCamel);
        // Either reason is enough: a skin earned during the pass stays listed after the pass has
        // ended.
        Shown(seasonPassDhCamelSkin, ramadan || owned(U::DhCamelSkin1));
    }
    if (area(mapArea::ostrichArea1)) {
        ShowAll(ostrich);
        Shown(seasonPassOstrichSkin, ramadan || owned(U::ostrichSkin1));
    }
    Shown(animalsTab, true);
}

void UpgradeWindow::RefreshSprites(int slot) {
    // A negative slot equals no index, so it clears every mark; the return below then leaves the
    // picture and texts of the last item in place.
    for (size_t i = 0; i < AllItemImages.size(); ++i)
        if (engine::Image* image = AllItemImages[i].get())
            image->spriteId = static_cast<int>(i) == slot ? selectedSprite : NonSelectedSprite;
    if (slot < 0) return;
    const auto at = static_cast<size_t>(slot);
    // The sprite, name and description lists are each checked against their own length, so a
    // shorter one just leaves its part unchanged.
    if (engine::Image* image = itemImage.get(); image && at < allItemSprites.size())
        image->spriteId = allItemSprites[at];
    GameLocalization* strings = GameLocalization::instance.get();
    auto say = [strings](const engine::Ref<AdjustLocalizedText>& text, const std::vector<std::string>& keys,
                         size_t i) {
        // Without the localisation object the raw key is displayed.
        if (AdjustLocalizedText* t = text.get(); t && i < keys.size())
            t->AdjustText(strings ? strings->GetLocalizedString(keys[i]) : keys[i]);
    };
    say(headingText, allItemNames, at);
    say(descriptionText, allItemDescriptionNames, at);
}

// Clears the buttons of all four categories together, so nothing from the tab shown before stays
// visible next to the new item's button.
void UpgradeWindow::ResetButtons() {
    for (const auto* group : {&animalEquipButton, &animalEquipedButton, &animalBuyButton, &fenceEquipButton,
                              &fenceEquipedButton, &fenceBuyButton, &treeEquipButton, &treeEquipedButton,
                              &treeBuyButton, &trainEquipButton, &trainEquipedButton, &trainBuyButton})
        Shown(*group, false);
    Shown(textToShowForSeasonPassSkins, false);
    // All marks go off first, so slots without a row in kLocks, such as 0, stay hidden, and so
    // does everything when there is no save.
    for (const auto& mark : lockIcon) Shown(mark, false);
    GameSavedDataManager* save = GameSavedDataManager::Get("UpgradeWindow");
    if (!save) return;
    // Slots count along lockIcon and differ from the entry index: the goat skin at entry 3 has its
    // mark at slot 5, and train look 1 has slot 15.
    for (const auto& [slot, id] : kLocks)
        if (static_cast<size_t>(slot) < lockIcon.size()) Shown(lockIcon[static_cast<size_t>(slot)], !Owned(*save, id));
}

void UpgradeWindow::SetAnimalData(int index) {
    // Stored before the range check, so an index outside the table is remembered too; the methods
    // that use it later have to cope with that.
    AnimalIndex = index;
    ResetButtons();
    GameSavedDataManager* save = GameSavedDataManager::Get("UpgradeWindow");
    if (!save || index < 0 || index >= kAnimalEntries) return;
    const AnimalEntry& entry = kAnimalSkins[index];
    // Compared with the saved skin of the entry's own species, so entries 1 and 3 can both be
    // worn, one by the camels and one by the goats.
    const bool worn = (save->*entry.get)() == entry.skin;
    auto equipOrEquipped = [&] { Shown(worn ? animalEquipedButton : animalEquipButton, true); };
    // The order of the branches sets the rule: default look, gem skin, season skin, then 13. Entry
    // 8, for example, has skin 2 and no gem upgrade, so it reaches SeasonSkin; unowned it shows
    // the pass text, owned it is worn if the saved camel skin is 2. Entry 13 shows no button at
    // all until it is owned.
    if (entry.skin == 0) {
        equipOrEquipped();
    } else if (auto gem = GemSkin(index)) {
        if (Owned(*save, *gem)) {
            equipOrEquipped();
        } else {
            Shown(animalBuyButton, true);
            Price(animalBuyText, *gem);
        }
    } else if (auto season = SeasonSkin(index)) {
        if (Owned(*save, *season))
            equipOrEquipped();
        else
            Shown(textToShowForSeasonPassSkins, true);
    } else if (index == 13 && Owned(*save, U::SHCamelSkin3)) {
        equipOrEquipped();
    }
}

void UpgradeWindow::SetTrainData(int index) {
    trainIndex = index;
    ResetButtons();
    GameSavedDataManager* save = GameSavedDataManager::Get("UpgradeWindow");
    if (!save) return;
    const bool worn = save->selectedTrain() == index;
    if (index == 0) {
        Shown(worn ? trainEquipedButton : trainEquipButton, true);
    } else if (auto look = TrainLook(index)) {
        // Ownership comes before worn, so a look that is not owned shows its price whatever the
        // save has selected.
        if (!Owned(*save, *look)) {
            Shown(trainBuyButton, true);
            Price(trainBuyText, *look);
        } else {
            Shown(worn ? trainEquipedButton : trainEquipButton, true);
        }
    }
}

void UpgradeWindow::SetFenceData(int index) {
    fenceIndex = index;
    ResetButtons();
    GameSavedDataManager* save = GameSavedDataManager::Get("UpgradeWindow");
    if (!save) return;
    const bool worn = save->selectedFence() == index;
    // Same steps as for trains, with looks 1 to 4 for sale; an index beyond them leaves all
    // buttons hidden.
    if (index == 0) {
        Shown(worn ? fenceEquipedButton : fenceEquipButton, true);
    } else if (auto look = FenceLook(index)) {
        if (!Owned(*save, *look)) {
            Shown(fenceBuyButton, true);
            Price(fenceBuyText, *look);
        } else {
            Shown(worn ? fenceEquipedButton : fenceEquipButton, true);
        }
    }
}

void UpgradeWindow::SetTreeData(int index) {
    treeIndex = index;
    ResetButtons();
    GameSavedDataManager* save = GameSavedDataManager::Get("UpgradeWindow");
    if (!save) return;
    const int selected = save->selectedTree();
    if (index == 0) {
        Shown(selected == 0 ? treeEquipedButton : treeEquipButton, true);
    } else if (index == 1) {
        // The only tree for sale, so its upgrade is named directly and needs no lookup by index.
        if (!Owned(*save, U::treeVisuals)) {
            Shown(treeBuyButton, true);
            Price(treeBuyText, U::treeVisuals);
        } else if (selected == 1) {
            Shown(treeEquipedButton, true);
        } else if (selected == 0) {
            Shown(treeEquipButton, true);
        }
    }
}

void UpgradeWindow::AninmalSkinUnlock() {
    // Default, season and out-of-range entries give no upgrade here, so nothing is charged for
    // them.
    if (auto skin = GemSkin(AnimalIndex))
        if (UpgradeManager* upgrades = Upgrades()) upgrades->BuyUpgradeWithGems(*skin);
    // Redrawn whatever the outcome: a purchase refused for too few gems changes nothing and the
    // buy button returns, while an owned skin gets its equip or equipped button.
    SetAnimalData(AnimalIndex);
}

void UpgradeWindow::TrainUnlock() {
    if (auto look = TrainLook(trainIndex))
        if (UpgradeManager* upgrades = Upgrades()) upgrades->BuyUpgradeWithGems(*look);
    SetTrainData(trainIndex);
}

void UpgradeWindow::TreeUnlock() {
    // Tree 0 is free, so only index 1 can lead to a purchase.
    if (treeIndex == 1)
        if (UpgradeManager* upgrades = Upgrades()) upgrades->BuyUpgradeWithGems(U::treeVisuals);
    SetTreeData(treeIndex);
}

void UpgradeWindow::FenceUnlock() {
    if (auto look = FenceLook(fenceIndex))
        if (UpgradeManager* upgrades = Upgrades()) upgrades->BuyUpgradeWithGems(*look);
    SetFenceData(fenceIndex);
}

void UpgradeWindow::SelectAnimalSkin() {
    ButtonSound();
    // Guards the table read below, since SetAnimalData stores the index unchecked.
    if (AnimalIndex >= 0 && AnimalIndex < kAnimalEntries)
        if (GameSavedDataManager* save = GameSavedDataManager::Get("UpgradeWindow")) {
            // With AnimalIndex 13 this writes 3 as the camel skin, which takes the place of
            // whichever camel skin was worn before.
            const AnimalEntry& entry = kAnimalSkins[AnimalIndex];
            (save->*entry.set)(entry.skin);
        }
    // Raised after the save is written, so a listener that reads the saved skin finds the new one.
    GameManager::AnimalCostumization.Raise();
    SetAnimalData(AnimalIndex);
}

void UpgradeWindow::SelectTrain() {
    ButtonSound();
    if (GameSavedDataManager* save = GameSavedDataManager::Get("UpgradeWindow")) save->set_selectedTrain(trainIndex);
    if (UpgradeManager* upgrades = Upgrades()) upgrades->setUpEnvironment();
    SetTrainData(trainIndex);
}

void UpgradeWindow::SelectTree() {
    ButtonSound();
    // The choice has to be saved before setUpEnvironment, which shows the chosen tree on the
    // listeners; the other way round they would get the previous one.
    if (GameSavedDataManager* save = GameSavedDataManager::Get("UpgradeWindow")) save->set_selectedTree(treeIndex);
    if (UpgradeManager* upgrades = Upgrades()) upgrades->setUpEnvironment();
    SetTreeData(treeIndex);
}

void UpgradeWindow::SelectFence() {
    ButtonSound();
    if (GameSavedDataManager* save = GameSavedDataManager::Get("UpgradeWindow")) save->set_selectedFence(fenceIndex);
    if (UpgradeManager* upgrades = Upgrades()) upgrades->setUpEnvironment();
    // Redrawn last, because worn is read from the save and the equip button turns into the
    // equipped one only after the write.
    SetFenceData(fenceIndex);
}

void UpgradeWindow::CloseUpgradeWindow() {
    // The window's own UI reference is preferred and the global one is the fallback; with neither,
    // no window is opened but the closing sound still plays.
    if (UIManager* ui = UI.get() ? UI.get() : UIManager::UI.get()) ui->OpenWindow<GameWindow>();
    if (SoundManager* sound = SoundManager::SM.get()) sound->ClosePopUpSound();
}

void UpgradeWindow::SpeedTutorial(bool state) {
    Shown(speedTutorialOverlay, state);
}

}  // namespace Assets::Brimvale::Scripts::UI
