/*
 * Builds the contents of five windows in code: cosmetics, speed offer, inventory, storage popup
 * and seed shop. BuildShopWindows finds each window in the world and passes it to a builder, which
 * hangs widgets under the popup and stores those the window works with in its fields. Afterwards
 * control runs the other way: a click calls the window, often with a fixed number, and that number
 * must match the order in which the builder filled the window's lists. The window objects have to
 * exist before the call.
 */
#include "trade/ShopWindowsScene.h"

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/AdjustLocalizedText.h"
#include "core/GameManager.h"
#include "core/LocalizeStringEvent.h"
#include "core/MissingReference.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "trade/BarnOrdersWindow.h"
#include "trade/InventoryWindow.h"
#include "trade/SeedsWindow.h"
#include "trade/SpeedUpgradeWindow.h"
#include "trade/UpgradeWindow.h"

using namespace Assets::Brimvale::Scripts::UI;

namespace {

// Base of the other widget helpers. The object gets a RectTransform at once, which BuildCosmetics
// relies on when it fetches the one of Content for the scroll view. A null parent creates the
// object without a parent transform.
engine::GameObject* UiObject(engine::World& world, const std::string& name, engine::GameObject* parent,
                             bool active = true) {
    engine::GameObject* go = world.CreateGameObject(name, parent ? &parent->transform() : nullptr);
    go->AddComponent<engine::RectTransform>();
    if (!active) go->SetActive(false);
    return go;
}

engine::Text* Label(engine::World& world, const std::string& name, engine::GameObject* parent,
                    const std::string& text = "") {
    auto* t = UiObject(world, name, parent)->AddComponent<engine::Text>();
    t->text = text;
    t->isRightToLeftText = true;
    return t;
}

// Starts blank and carries a font and size for two languages. It returns the AdjustLocalizedText,
// not the Text, because that is what window fields such as headingText hold.
AdjustLocalizedText* LocalizedLabel(engine::World& world, const std::string& name, engine::GameObject* parent) {
    engine::Text* text = Label(world, name, parent);
    auto* look = text->gameObject().AddComponent<AdjustLocalizedText>();
    look->englishTextSettings.font = "font_en";
    look->englishTextSettings.fontSize = 32;
    look->arabicTextSettings.font = "font_ar";
    look->arabicTextSettings.fontSize = 30;
    return look;
}

// The name doubles as the sprite id, so buttons of the same name, such as the CloseBtn of several
// windows, ask for the same picture. More listeners can be added afterwards, as BuildCosmetics
// does for one camel skin.
engine::GameObject* AddButton(engine::World& world, const std::string& name, engine::GameObject* parent,
                              std::function<void()> action, bool active = true) {
    engine::GameObject* go = UiObject(world, name, parent, active);
    go->AddComponent<engine::Image>()->spriteId = name;
    go->AddComponent<engine::Button>()->onClick.AddListener(std::move(action));
    return go;
}

// A text of the string table, in the current language.
engine::Text* TableText(engine::World& world, const std::string& name, engine::GameObject* parent,
                        const std::string& key) {
    engine::Text* t = Label(world, name, parent, key);
    auto* localized = t->gameObject().AddComponent<LocalizeStringEvent>();
    localized->entryKey = key;
    // The key stands in as the text until an update arrives. An empty update is ignored, which
    // leaves the previous text, or the key, instead of a blank label.
    localized->OnUpdateString.Add(t, [t](const std::string& text) {
        if (!text.empty()) t->text = text;
    });
    return t;
}

// A plain mark (an equipped sign, a lock, a note), hidden until the window shows it.
engine::GameObject* Mark(engine::World& world, const std::string& name, engine::GameObject* parent) {
    engine::GameObject* go = UiObject(world, name, parent, false);
    go->AddComponent<engine::Image>()->spriteId = name;
    return go;
}

// Turns an action on a window into a plain click callback. The window is looked up through a Ref
// at the click, so an empty Ref makes the click do nothing. Callers with a lambda write On<W>(...)
// in full, because the compiler cannot deduce std::function<void(W&)> from a lambda.
template <class W>
std::function<void()> On(W* window, std::function<void(W&)> action) {
    engine::Ref<W> ref(window);
    return [ref, action = std::move(action)] {
        if (W* w = ref.get()) action(*w);
    };
}

// For methods without arguments, where W is deduced: On(window, &W::plus). It goes through the
// version above and so keeps its empty-Ref check. The method pointer is copied, so it may come
// from a table local to a builder.
template <class W>
std::function<void()> On(W* window, void (W::*action)()) {
    return On<W>(window, [action](W& w) { (w.*action)(); });
}

// The popup panel of a window of the interface shell.
engine::GameObject* PopupOf(engine::Component* window, const char* what) {
    // A missing window is reported and yields null, on which the builders return early, so the
    // other windows still get built.
    if (!window) {
        MissingReference(what);
        return nullptr;
    }
    engine::Transform* popup = window->transform().Find("Popup");
    return popup ? &popup->gameObject() : &window->gameObject();
}

// --- the cosmetics window ---

enum class Kind { animal, train, tree, fence };
// One cell of the cosmetics grid. Its position in kEntries is the slot, which is separate from
// index: slot 2 is the animal with index 8, slot 15 the train with index 1.
struct Entry {
    Kind kind;
    int index;         // the value the item button passes
    const char* name;  // the key of its name; its description key adds "Desc"
};
// In grid order; the lock marks follow the first 25 slots.
const Entry kEntries[] = {
    {Kind::animal, 0, "CosmeticCamel"},        {Kind::animal, 1, "CosmeticCamelSkin1"},
    {Kind::animal, 8, "CosmeticCamelSkin2"},   {Kind::animal, 13, "CosmeticCamelSkin3"},
    {Kind::animal, 2, "CosmeticGoat"},         {Kind::animal, 3, "CosmeticGoatSkin1"},
    {Kind::animal, 4, "CosmeticCow"},          {Kind::animal, 5, "CosmeticCowSkin1"},
    {Kind::animal, 6, "CosmeticChicken"},      {Kind::animal, 7, "CosmeticChickenSkin1"},
    {Kind::animal, 9, "CosmeticDhCamel"},      {Kind::animal, 10, "CosmeticDhCamelSkin1"},
    {Kind::animal, 11, "CosmeticOstrich"},     {Kind::animal, 12, "CosmeticOstrichSkin1"},
    {Kind::train, 0, "CosmeticTrain0"},        {Kind::train, 1, "CosmeticTrain1"},
    {Kind::train, 2, "CosmeticTrain2"},        {Kind::train, 3, "CosmeticTrain3"},
    {Kind::tree, 0, "CosmeticTree0"},          {Kind::tree, 1, "CosmeticTree1"},
    {Kind::fence, 0, "CosmeticFence0"},        {Kind::fence, 1, "CosmeticFence1"},
    {Kind::fence, 2, "CosmeticFence2"},        {Kind::fence, 3, "CosmeticFence3"},
    {Kind::fence, 4, "CosmeticFence4"},        {Kind::animal, 14, "CosmeticGoatSkin3"},
    {Kind::animal, 15, "CosmeticGoatSkin4"},
};
// kEntries has 27 rows, so slots 0 to 24 get a lock mark and the goat skins at 25 and 26 get none.
// As the locked slots come first, lockIcon[n] belongs to slot n. An entry inserted among them
// would shift the slot numbers used in BuildCosmetics.
constexpr size_t kLockSlots = 25;

// First builds the scrolling grid, where a click picks an item, then the detail panel, whose
// buttons equip or buy. The animal groups are picked out by slot, so a change to the order of
// kEntries has to be carried into them.
void BuildCosmetics(engine::World& world, UpgradeWindow* window) {
    engine::GameObject* popup = PopupOf(window, "UpgradeWindow");
    if (!popup) return;
    engine::GameObject* content = UiObject(world, "Content", popup);
    window->contentGroup = content->AddComponent<engine::VerticalLayoutGroup>();
    auto* fitContent = content->AddComponent<engine::ContentSizeFitter>();
    fitContent->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    window->animalsTab = UiObject(world, "AnimalsTab", content, false);
    engine::GameObject* grid = UiObject(world, "Grid", content);
    window->gridGroup = grid->AddComponent<engine::GridLayoutGroup>();
    auto* fitGrid = grid->AddComponent<engine::ContentSizeFitter>();
    fitGrid->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    // The entries scroll; the barn-skin walkthrough holds the view at the top.
    auto* scroll = popup->AddComponent<engine::ScrollRect>();
    scroll->content = content->GetComponent<engine::RectTransform>();
    window->selectedSprite = "cosmetic_selected";
    window->NonSelectedSprite = "cosmetic_unselected";

    std::vector<engine::GameObject*> items;
    for (size_t slot = 0; slot < std::size(kEntries); ++slot) {
        const Entry& e = kEntries[slot];
        const int at = static_cast<int>(slot);
        std::function<void()> choose;
        switch (e.kind) {
            case Kind::animal:
                // Entry and slot are captured by value, as both names are local to the loop. The
                // data is set before the sprites are refreshed, and the two calls take different
                // numbers: CosmeticCamelSkin2 leads to SetAnimalData(8), then RefreshSprites(2).
                // The other kinds follow the same pattern.
                choose = On<UpgradeWindow>(window, [e, at](UpgradeWindow& w) {
                    w.SetAnimalData(e.index);
                    w.RefreshSprites(at);
                });
                break;
            case Kind::train:
                choose = On<UpgradeWindow>(window, [e, at](UpgradeWindow& w) {
                    w.SetTrainData(e.index);
                    w.RefreshSprites(at);
                });
                break;
            case Kind::tree:
                choose = On<UpgradeWindow>(window, [e, at](UpgradeWindow& w) {
                    w.SetTreeData(e.index);
                    w.RefreshSprites(at);
                });
                break;
            case Kind::fence:
                choose = On<UpgradeWindow>(window, [e, at](UpgradeWindow& w) {
                    w.SetFenceData(e.index);
                    w.RefreshSprites(at);
                });
                break;
        }
        // The animal entries show once their animals are on the farm.
        engine::GameObject* item = AddButton(world, e.name, grid, std::move(choose), e.kind != Kind::animal);
        // The first camel skin's entry is the one the barn-skin walkthrough points at.
        if (e.kind == Kind::animal && e.index == 1)
            item->GetComponent<engine::Button>()->onClick.AddListener([] {
                // This is an additional listener, so the click still selects the skin as well.
                if (UIManager* ui = UIManager::UI.get()) ui->InvokeSkinPressed();
            });
        // These four lists grow by one per entry, so position n belongs to slot n. For slot 14
        // they hold the button's image, cosmetic_CosmeticTrain0, CosmeticTrain0 and
        // CosmeticTrain0Desc. Skipping one push would misalign the entries after it.
        window->AllItemImages.emplace_back(item->GetComponent<engine::Image>());
        window->allItemSprites.push_back(std::string("cosmetic_") + e.name);
        window->allItemNames.push_back(e.name);
        window->allItemDescriptionNames.push_back(std::string(e.name) + "Desc");
        if (slot < kLockSlots) window->lockIcon.emplace_back(Mark(world, "Lock", item));
        items.push_back(item);
    }
    // Turns slots into references to the buttons, so it has to run after the loop. The numbers are
    // not animal indexes: entries({4, 5}) gives the goat with index 2 and its first skin with
    // index 3.
    auto entries = [&](std::initializer_list<size_t> slots) {
        std::vector<engine::Ref<engine::GameObject>> list;
        for (size_t s : slots) list.emplace_back(items[s]);
        return list;
    };
    window->camels = entries({0, 1});
    window->seasonPassCamelSkin = items[2];
    window->shCamelSkin3 = items[3];
    window->goats = entries({4, 5});
    window->cow = entries({6, 7});
    window->chicken = entries({8, 9});
    window->dhCamel = entries({10});
    window->seasonPassDhCamelSkin = items[11];
    window->ostrich = entries({12});
    window->seasonPassOstrichSkin = items[13];
    window->seasonPassGoatSkinFree = items[25];
    window->seasonPassGoatSkinPremium = items[26];

    engine::GameObject* detail = UiObject(world, "Detail", popup);
    window->itemImage = UiObject(world, "ItemImage", detail)->AddComponent<engine::Image>();
    window->headingText = LocalizedLabel(world, "HeadingText", detail);
    window->descriptionText = LocalizedLabel(world, "DescriptionText", detail);
    // The reference members are bound to fields of the window, so assigning b.equip or b.price in
    // the loop below sets the window's field directly.
    struct Buttons {
        const char* kind;
        engine::Ref<engine::GameObject>&equip, &equipped, &buy;
        engine::Ref<engine::Text>& price;
        void (UpgradeWindow::*select)();
        void (UpgradeWindow::*unlock)();
    };
    Buttons kinds[] = {
        {"Animal", window->animalEquipButton, window->animalEquipedButton, window->animalBuyButton,
         window->animalBuyText, &UpgradeWindow::SelectAnimalSkin, &UpgradeWindow::AninmalSkinUnlock},
        {"Fence", window->fenceEquipButton, window->fenceEquipedButton, window->fenceBuyButton, window->fenceBuyText,
         &UpgradeWindow::SelectFence, &UpgradeWindow::FenceUnlock},
        {"Tree", window->treeEquipButton, window->treeEquipedButton, window->treeBuyButton, window->treeBuyText,
         &UpgradeWindow::SelectTree, &UpgradeWindow::TreeUnlock},
        {"Train", window->trainEquipButton, window->trainEquipedButton, window->trainBuyButton, window->trainBuyText,
         &UpgradeWindow::SelectTrain, &UpgradeWindow::TrainUnlock},
    };
    // Equip button, equipped mark and buy button are alternatives and start hidden. The kind
    // supplies the names: Fence gives FenceEquipBtn, FenceEquiped and FenceBuyBtn. The price label
    // is a child of its buy button.
    for (Buttons& b : kinds) {
        const std::string kind = b.kind;
        b.equip = AddButton(world, kind + "EquipBtn", detail, On(window, b.select), false);
        b.equipped = Mark(world, kind + "Equiped", detail);
        engine::GameObject* buy = AddButton(world, kind + "BuyBtn", detail, On(window, b.unlock), false);
        b.buy = buy;
        b.price = Label(world, "Price", buy);
    }
    // The walkthrough's free button, shown only while it points at it.
    AddButton(world, "FreeBarnBtn", detail, [] {
        if (UIManager* ui = UIManager::UI.get()) ui->InvokeFreeBtnPressed();
    }, false);
    engine::GameObject* note = UiObject(world, "SeasonPassNote", detail, false);
    TableText(world, "Text", note, "SeasonPassSkinNote");
    window->textToShowForSeasonPassSkins = note;
    window->speedTutorialOverlay = Mark(world, "SpeedTutorialOverlay", popup);
    window->closeButton = AddButton(world, "CloseBtn", popup, On(window, &UpgradeWindow::CloseUpgradeWindow));
}

void BuildSpeedOffer(engine::World& world, SpeedUpgradeWindow* window) {
    engine::GameObject* popup = PopupOf(window, "SpeedUpgradeWindow");
    if (!popup) return;
    AddButton(world, "CloseBtn", popup, On(window, &SpeedUpgradeWindow::CloseSpeedUpgradeWindow));
}


// --- the inventory and the storage popup ---

// Product names, icons and their keys, by product index.
const char* const kProducts[] = {"CamelMilk", "CowMilk", "GoatMilk", "ChickenEggs", "Wool",
                                 "OstrichEggs", "Wheat", "Corn", "Cabbage"};
// Order of the animal counts and of the numbers passed to SelectAnimal. It differs from the animal
// indexes in kEntries: 4 is the chicken here and the cow there.
const char* const kAnimals[] = {"Camel", "DhCamel", "Goat", "Cow", "Chicken", "Sheep", "Ostrich"};

// A button that also repeats while held: down and up go to the window.
engine::GameObject* HoldButton(engine::World& world, const std::string& name, engine::GameObject* parent,
                               std::function<void()> click, std::function<void()> down, std::function<void()> up) {
    // The click goes to the Button and the hold to an EventTrigger on the same object, so the
    // window gets separate calls. For PlusBtn these are plus, OnPlusDown and OnPlusUp.
    engine::GameObject* go = AddButton(world, name, parent, std::move(click));
    auto* trigger = go->AddComponent<engine::EventTrigger>();
    trigger->pointerDown.AddListener(std::move(down));
    trigger->pointerUp.AddListener(std::move(up));
    return go;
}

// A tab button with its selected and deselected looks.
void Tab(engine::World& world, const std::string& name, engine::GameObject* parent, std::function<void()> open,
         engine::Ref<engine::GameObject>& selected, engine::Ref<engine::GameObject>& deselected) {
    // The last two parameters are outputs, bound to window fields. A tab starts with the selected
    // mark hidden and the other look visible, so none appears chosen until the window switches
    // one. SiloTab takes SiloTab_off as its deselected sprite.
    engine::GameObject* tab = AddButton(world, name, parent, std::move(open));
    selected = Mark(world, "Selected", tab);
    deselected = UiObject(world, "Deselected", tab);
    deselected->AddComponent<engine::Image>()->spriteId = name + "_off";
}

// Builds the tabs with their lists, then the panels for selling an item, viewing an animal and
// equipping a look, which start hidden. Of the five lists, Overview alone starts visible.
void BuildInventory(engine::World& world, InventoryWindow* window) {
    engine::GameObject* popup = PopupOf(window, "InventoryWindow");
    if (!popup) return;
    using W = InventoryWindow;
    engine::GameObject* tabs = UiObject(world, "Tabs", popup);
    Tab(world, "AllTab", tabs, On(window, &W::OpenCounterAll), window->allSelectState, window->allDeSelectState);
    Tab(world, "SiloTab", tabs, On(window, &W::OpenSiloItems), window->siloSelectState, window->siloDeSelectState);
    Tab(world, "BarnTab", tabs, On(window, &W::OpenBarnItems), window->barnSelectState, window->barnDeSelectState);
    Tab(world, "AnimalsTab", tabs, On(window, &W::OpenAnimalItems), window->animalSelectState,
        window->animalDeSelectState);
    Tab(world, "EquipmentTab", tabs, On(window, &W::OpenEquipableItems), window->equipItemsSelectState,
        window->equipItemsDeSelectState);
    window->otherItemDuringExtendedState.emplace_back(tabs);

    engine::GameObject* capacity = UiObject(world, "Capacity", popup);
    window->otherItemDuringExtendedState.emplace_back(capacity);
    window->currentStorage = Label(world, "CurrentStorage", capacity);
    window->nextStorage = Label(world, "NextStorage", capacity);
    window->currentSilo = Label(world, "CurrentSilo", capacity);
    window->nextSilo = Label(world, "NextSilo", capacity);
    window->barnCapacity = Label(world, "BarnCapacity", capacity);
    window->siloCapacity = Label(world, "SiloCapacity", capacity);
    window->barnUpgrade = AddButton(world, "BarnUpgrade", popup, On(window, &W::OpenBarnExpansionState), false);
    window->siloUpgrade = AddButton(world, "SiloUpgrade", popup, On(window, &W::OpenSiloExpansionState), false);
    window->extendedStateBarn = UiObject(world, "ExtendedBarn", popup, false);
    window->extendedStateSilo = UiObject(world, "ExtendedSilo", popup, false);
    // Reads the two panels back from the window, so it has to follow the lines that store them.
    // Both close buttons call the same method, without saying which panel is open.
    for (engine::GameObject* expanded : {window->extendedStateBarn.get(), window->extendedStateSilo.get()})
        AddButton(world, "CloseBtn", expanded, On(window, &W::CloseExpansionState));

    // The lists of the five tabs.
    engine::GameObject* lists = UiObject(world, "InventoryArea", popup);
    window->inventoryArea = lists;
    engine::GameObject* overview = UiObject(world, "Overview", lists);
    window->allCounterItems.emplace_back(overview);
    // Pointers to window fields in the order of kAnimals, since the loop pairs them by position:
    // entry 3 is the cow in both. The loop length comes from kAnimals, so a name added there needs
    // a field here, or the loop would read past the end.
    engine::Ref<engine::Text>* counts[] = {&window->camelamount, &window->dhCamelamount, &window->goatamount,
                                                 &window->cowamount,   &window->chickenamount, &window->sheepamount,
                                                 &window->ostrichamount};
    for (size_t i = 0; i < std::size(kAnimals); ++i)
        *counts[i] = Label(world, std::string(kAnimals[i]) + "Count", overview);
    // Paired with kProducts in the same way. Swapping two entries would still compile, but would
    // tie a field to another product's label.
    engine::Ref<engine::Text>* goods[] = {&window->camelMilkBottle, &window->cowMilkBottle,
                                                &window->goatMilkBottle,  &window->chickenEggText,
                                                &window->sheepWoolText,   &window->ostrichText,
                                                &window->wheetCrop,       &window->cornCrop,
                                                &window->cabbageCrop};
    for (size_t i = 0; i < std::size(kProducts); ++i)
        *goods[i] = Label(world, std::string(kProducts[i]) + "Stored", overview);
    engine::GameObject* silo = UiObject(world, "SiloList", lists, false);
    engine::GameObject* barn = UiObject(world, "BarnList", lists, false);
    window->siloItems.emplace_back(silo);
    window->barnItems.emplace_back(barn);
    // i is the product number for the name key, the icon and SelectItemToSale. Products 0 to 5 go
    // to the barn list, the crops 6 to 8 to the silo. For i = 6 this gives ProductWheat,
    // product_Wheat and a silo button.
    for (int i = 0; i < 9; ++i) {
        window->textsOfSelectedItems.push_back(std::string("Product") + kProducts[i]);
        window->icons.push_back(std::string("product_") + kProducts[i]);
        AddButton(world, kProducts[i], i < 6 ? barn : silo,
                  On<W>(window, [i](W& w) { w.SelectItemToSale(i); }));
    }
    engine::GameObject* animals = UiObject(world, "AnimalList", lists, false);
    window->animalItems.emplace_back(animals);
    for (int i = 0; i < 7; ++i) {
        window->textsOfSelectedAnimals.push_back(std::string("Animal") + kAnimals[i]);
        window->animalSprite.push_back(std::string("animal_") + kAnimals[i]);
        AddButton(world, kAnimals[i], animals, On<W>(window, [i](W& w) { w.SelectAnimal(i); }));
    }
    engine::GameObject* equipment = UiObject(world, "EquipmentList", lists, false);
    window->equipableItems.emplace_back(equipment);
    // A numbered run of equipment buttons. sprites and names refer to the window's own vectors,
    // which the loop below fills in place; choose receives the number within the kind.
    struct Looks {
        const char* kind;
        int count;
        void (W::*choose)(int);
        std::vector<std::string>&sprites, &names;
    };
    Looks looks[] = {
        {"Train", 6, &W::setTrainIndex, window->trainSprites, window->trainNames},
        {"Fence", 5, &W::setFenceIndex, window->fenceSprite, window->fenceNames},
        {"Tree", 2, &W::setTreeIndex, window->treeSprites, window->treeNames},
        {"Building", 2, &W::setInventoryBuildingIndexIndex, window->inventoryBuildingSprites,
         window->InventoryBuildingNames},
    };
    window->defaultBtnSpr = "equip_default";
    window->SelectedBtnSpr = "equip_selected";
    for (Looks& l : looks)
        for (int i = 0; i < l.count; ++i) {
            // The third fence gets the name CosmeticFence2 and the sprite cosmetic_CosmeticFence2,
            // the same strings the cosmetics grid uses for it, so a rename has to be made in both
            // places.
            const std::string name = std::string("Cosmetic") + l.kind + std::to_string(i);
            l.sprites.push_back("cosmetic_" + name);
            l.names.push_back(name);
            // A local copy lets the lambda capture the method pointer by value; the looks table is
            // gone once this function returns.
            auto choose = l.choose;
            engine::GameObject* button = AddButton(world, std::string(l.kind) + std::to_string(i), equipment,
                                                   On<W>(window, [choose, i](W& w) { (w.*choose)(i); }));
            // Comparing the char pointers with == would compare addresses, hence the std::string.
            // Images are added in number order, so position i is tree i.
            if (std::string(l.kind) == "Tree") window->treeEquipmentImg.emplace_back(button->GetComponent<engine::Image>());
        }

    // The sale panel.
    engine::GameObject* sale = UiObject(world, "SellingArea", popup, false);
    window->sellingArea = sale;
    window->titleOfSelectedItems = LocalizedLabel(world, "Title", sale);
    window->displayIconSale = UiObject(world, "Icon", sale)->AddComponent<engine::Image>();
    window->quantityText = Label(world, "QuantityText", sale, "0/0");
    window->priceText = Label(world, "PriceText", sale, "0");
    HoldButton(world, "PlusBtn", sale, On(window, &W::plus), On(window, &W::OnPlusDown), On(window, &W::OnPlusUp));
    HoldButton(world, "MinusBtn", sale, On(window, &W::minus), On(window, &W::OnMinusDown),
               On(window, &W::OnMinusUp));
    AddButton(world, "SellBtn", sale, On(window, &W::SaleItem));

    // One animal, with the skins of its kind.
    engine::GameObject* showing = UiObject(world, "ShowingArea", popup, false);
    window->showingArea = showing;
    window->titleOfSelectedAnimal = LocalizedLabel(world, "Title", showing);
    window->selectedAnimalImage = UiObject(world, "AnimalImage", showing)->AddComponent<engine::Image>();
    // Choosing takes a skin number but equipping takes none, so the window has to remember the
    // last choice for the equip button to act on.
    struct Skins {
        const char* kind;
        int count;
        void (W::*choose)(int);
        void (W::*equip)();
        engine::Ref<engine::GameObject>& button;
    };
    Skins skins[] = {
        {"CamelSkin", 4, &W::SetShCamelSkin, &W::EquipShCamelSkin, window->shCamelSkinEquip},
        {"GoatSkin", 2, &W::SetgoatSkin, &W::EquipGoatSkin, window->goatSkinEquip},
        {"CowSkin", 2, &W::SetCowSkin, &W::EquipCowSkin, window->cowSkinEquip},
        {"ChickenSkin", 2, &W::SetChickenSkin, &W::EquipChickenSkin, window->chickenSkinEquip},
    };
    // CamelSkin gives CamelSkin0 to CamelSkin3, which pass 0 to 3 to SetShCamelSkin, and one
    // hidden CamelSkinEquipBtn. These numbers count within the kind; in kEntries the camel skins
    // have the indexes 1, 8 and 13.
    for (Skins& k : skins) {
        auto choose = k.choose;
        for (int i = 0; i < k.count; ++i)
            AddButton(world, std::string(k.kind) + std::to_string(i), showing,
                      On<W>(window, [choose, i](W& w) { (w.*choose)(i); }));
        k.button = AddButton(world, std::string(k.kind) + "EquipBtn", showing, On(window, k.equip), false);
    }
    window->EquipedAnimalsSkin = Mark(world, "EquipedAnimalsSkin", showing);
    window->lockedAnimalSkins = Mark(world, "LockedAnimalSkins", showing);

    // One equipment skin.
    engine::GameObject* equiping = UiObject(world, "EquipingArea", popup, false);
    window->EquipingArea = equiping;
    window->equipableTitleImage = UiObject(world, "TitleImage", equiping)->AddComponent<engine::Image>();
    window->equipableItemsTitle = LocalizedLabel(world, "Title", equiping);
    // One panel serves trains, fences, trees and buildings, so it holds an equip button for each
    // of the four, hidden at first.
    window->trainEquip = AddButton(world, "TrainEquipBtn", equiping, On(window, &W::EquipTrain), false);
    window->fenceEquip = AddButton(world, "FenceEquipBtn", equiping, On(window, &W::EquipFence), false);
    window->treeEquip = AddButton(world, "TreeEquipBtn", equiping, On(window, &W::EquipTree), false);
    window->InventoryBuildingEquip =
        AddButton(world, "BuildingEquipBtn", equiping, On(window, &W::EquipInventoryBuilding), false);
    window->Equiped = Mark(world, "Equiped", equiping);
    window->locked = Mark(world, "Locked", equiping);

    AddButton(world, "CloseBtn", popup, On(window, &W::CloseInventoryWindow));
}

// Two screens share the popup: the product list, visible first, and the hidden sale screen. A
// click on a row passes its product number to SelectItemToSale.
void BuildStoragePopup(engine::World& world, BarnOrdersWindow* window) {
    engine::GameObject* popup = PopupOf(window, "BarnOrdersWindow");
    if (!popup) return;
    using W = BarnOrdersWindow;
    engine::GameObject* list = UiObject(world, "FirstScreen", popup);
    window->firstScreenStorage = list;
    window->storageAreaCapacity = Label(world, "StorageAreaCapacity", list);
    // Follows the order of kProducts, because row i writes its Amount label into texts[i]. The
    // loop's 9 has to match the length of both arrays.
    engine::Ref<engine::Text>* texts[] = {&window->camelBottleText,    &window->cowBottleText,
                                          &window->goatBottleText,     &window->chickenEggTrayText,
                                          &window->sheepWoolText,      &window->ostrichEggText,
                                          &window->wheatText,          &window->cornText,
                                          &window->cabageText};
    for (int i = 0; i < 9; ++i) {
        engine::GameObject* row = AddButton(world, kProducts[i], list, On<W>(window, [i](W& w) { w.SelectItemToSale(i); }));
        *texts[i] = Label(world, "Amount", row);
        // The row number also indexes these two lists: row 3 finds product_ChickenEggs and
        // ProductChickenEggs, the strings the inventory uses too.
        window->SecondStorageSprites.push_back(std::string("product_") + kProducts[i]);
        window->textsTitlesSecondStorage.push_back(std::string("Product") + kProducts[i]);
    }
    engine::GameObject* sale = UiObject(world, "SecondScreen", popup, false);
    window->secondScreenStorage = sale;
    window->IconSecondStorage = UiObject(world, "Icon", sale)->AddComponent<engine::Image>();
    window->tileSecondStorage = LocalizedLabel(world, "Title", sale);
    window->quantityText = Label(world, "QuantityText", sale, "0");
    window->priceText = Label(world, "PriceText", sale, "0");
    AddButton(world, "PlusBtn", sale, On(window, &W::plus));
    AddButton(world, "MinusBtn", sale, On(window, &W::minus));
    AddButton(world, "SellBtn", sale, On(window, &W::saleItem));
    // Going back swaps the two screens without calling the window, so the quantity and price texts
    // stay as they were. The Refs are copied into the callback and tested one by one, so losing
    // one screen does not stop the other from switching.
    engine::Ref<engine::GameObject> first(list), second(sale);
    AddButton(world, "BackBtn", sale, [first, second] {
        if (engine::GameObject* s = second.get()) s->SetActive(false);
        if (engine::GameObject* f = first.get()) f->SetActive(true);
    });
    AddButton(world, "CloseBtn", popup, On(window, &W::CloseBarnOrders));
}

// --- the seed shop ---

// The packs: the more seeds, the less each costs; the smallest is within reach of the first sales.
const SeedDetails kSeedPacks[] = {{40, 4}, {180, 20}, {400, 50}, {700, 100}};

// Makes one row per entry of kSeedPacks, so a new pack needs just a line in that table. The price
// per seed falls from 10 coins (40 for 4) through 9 and 8 to 7 (700 for 100).
void BuildSeedShop(engine::World& world, SeedsWindow* window) {
    engine::GameObject* popup = PopupOf(window, "SeedsWindow");
    if (!popup) return;
    using W = SeedsWindow;
    engine::GameObject* rows = UiObject(world, "SeedPacks", popup);
    for (int i = 0; i < static_cast<int>(std::size(kSeedPacks)); ++i) {
        const SeedDetails& pack = kSeedPacks[i];
        // Row i and seedDetails[i] are the same pack as long as the list was empty before; with
        // earlier entries in it, the buttons would buy those instead. Row 2 shows 50 seeds for 400
        // coins, and BuySeeds(2) passes the same numbers to the store.
        window->seedDetails.push_back(pack);
        engine::GameObject* row = UiObject(world, "SeedPack" + std::to_string(i), rows);
        Label(world, "Quantity", row, std::to_string(pack.quantity));
        Label(world, "Price", row, std::to_string(pack.price));
        AddButton(world, "BuyBtn", row, On<W>(window, [i](W& w) { w.BuySeeds(i); }));
    }
    window->handPointer = Mark(world, "HandPointer", popup);
    window->wheatBuyAnimation = Mark(world, "WheatBuyAnimation", popup);
    // The shop's way back to the HUD, where the other full-screen windows have theirs.
    AddButton(world, "BackBtn", popup, On(window, &W::CloseSeedSellerWindow));
}

}  // namespace

// The five builders do not depend on one another, so their order is free. Call this once per set
// of windows: the builders append to the windows' lists and add objects without clearing anything,
// so a second call would double both.
void BuildShopWindows(engine::World& world, GameManager&) {
    BuildCosmetics(world, world.FindObjectOfType<UpgradeWindow>(true));
    BuildSpeedOffer(world, world.FindObjectOfType<SpeedUpgradeWindow>(true));
    BuildInventory(world, world.FindObjectOfType<InventoryWindow>(true));
    BuildStoragePopup(world, world.FindObjectOfType<BarnOrdersWindow>(true));
    BuildSeedShop(world, world.FindObjectOfType<SeedsWindow>(true));
}
