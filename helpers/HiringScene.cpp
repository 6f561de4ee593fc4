/*
 * Builds the hiring side of the farm scene: the two hiring windows, the helper upgrade window with
 * its panel, the helper objects and the tabs that offer them. BuildHiringScene drives the other
 * functions and stores what they return in HelperManager, HelperUpgradeManager and the hub, which
 * is how the rest of the game finds these objects. The registry must exist before helpers and tabs
 * are made, since tables of member pointers say which of its fields each one fills. Helpers placed
 * earlier under the same name are reused, so their builders have to run first.
 */
#include "helpers/HiringScene.h"

#include <string>

#include "animals/MilkingAreaController.h"
#include "core/AdjustLocalizedText.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "farm/StackHandler.h"
#include "farm/playerHerdControl.h"
#include "helpers/EnableAndDisableZones.h"
#include "helpers/Helper.h"
#include "helpers/HelperManager.h"
#include "helpers/HelperPurchasingZone.h"
#include "helpers/HelperUpgradeManager.h"
#include "helpers/HelperUpgradeWindow.h"
#include "helpers/HelpersHiringInAppWindow.h"
#include "helpers/HelpersHiringWindow.h"
#include "helpers/HireMeHelper.h"
#include "helpers/HiringWithZones.h"
#include "helpers/UpgradeTab.h"
#include "trade/UpgradeHelperBooster.h"
#include "trade/UpgradeManager.h"

namespace {

using HM = HelperManager;
constexpr int kHerdPoints = 10;  // follow points of a stand-in herder: more than the top herd size

engine::GameObject* Child(engine::World& world, engine::GameObject& parent, const std::string& name,
                          engine::Vector3 local, bool active = true) {
    // The position is local to the parent, so a child made here goes along when the layout places
    // the parent.
    engine::GameObject* go = world.CreateGameObject(name, &parent.transform());
    go->transform().set_localPosition(local);
    if (!active) go->SetActive(false);
    return go;
}

void Trigger(engine::GameObject& go, engine::Vector3 size) {
    auto* box = go.AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    // The centre is raised by half the height so that the box stands on its object's origin: a
    // height of 2 gives a centre at 1 and a box from 0 to 2.
    box->center = {0, size.y / 2, 0};
}

// The point's name serves both as the object's name and as the layout key. If the layout lacks the
// point, the object is still created, under the root and unplaced, so callers can register it all
// the same.
engine::GameObject* AtPoint(engine::World& world, engine::GameObject& root, const FarmLayout& layout,
                            const std::string& point, bool active = true) {
    engine::GameObject* go = world.CreateGameObject(point, &root.transform());
    if (layout.Has(point)) layout.Place(*go, point);
    if (!active) go->SetActive(false);
    return go;
}

// One helper object, hidden until hired: its agent, and its stack or herd.
struct HelperParts {
    // Set for each helper; the three pointers below stay null when the helper has no such part,
    // and they are copied into the registry as they are.
    engine::GameObject* object;
    Helper* host = nullptr;
    StackHandler* stack = nullptr;
    playerHerdControl* herd = nullptr;
};
// Chooses what a newly made helper gets: a stack with one column, a herd with follow points, or
// neither.
enum class Carries { stack, herd, nothing };

HelperParts MakeHelper(engine::World& world, engine::GameObject& root, const FarmLayout& layout,
                       const std::string& name, const std::string& point, bool host, Carries carries) {
    // A helper the jobs' builder placed already is registered as it stands.
    if (engine::GameObject* placed = world.FindPath(name)) {
        // The host and carries arguments have no effect here: an existing helper keeps its own
        // components, and a part it lacks is returned as null.
        HelperParts parts{placed};
        parts.host = placed->GetComponent<Helper>();
        // The stack named by the Helper component comes first, since it may sit on another object;
        // the search on the helper's own object is the fallback.
        parts.stack = parts.host && parts.host->stackHandler ? parts.host->stackHandler.get()
                                                             : placed->GetComponent<StackHandler>();
        parts.herd = placed->GetComponent<playerHerdControl>();
        return parts;
    }
    engine::GameObject* go = world.CreateGameObject(name, &root.transform());
    // Hidden before any component is added, so the helper is put together on an inactive object
    // and does not show up before it is hired.
    go->SetActive(false);
    // The offset puts the helper about 2.83 units from its point. A tab's trigger is 3.5 wide and
    // its corners lie about 2.47 from the centre, so at normal scale a new helper stands outside
    // it whichever way the tab is turned.
    if (layout.Has(point))
        go->transform().set_position(layout.Get(point).position + engine::Vector3{2, 0, 2});
    go->tag = "Helper";
    go->AddComponent<engine::NavMeshAgent>();
    HelperParts parts{go};
    if (host) parts.host = go->AddComponent<Helper>();
    if (carries == Carries::stack) {
        parts.stack = go->AddComponent<StackHandler>();
        engine::GameObject* column = Child(world, *go, "Column", {0, 1.2f, -0.4f});
        // The stack gets a single column, whose second part starts empty. The column's transform
        // sits at height 1.2 and 0.4 back from the helper's origin.
        parts.stack->stackList.push_back({&column->transform(), {}});
    } else if (carries == Carries::herd) {
        parts.herd = go->AddComponent<playerHerdControl>();
        parts.herd->isherder = true;
        for (int i = 0; i < kHerdPoints; ++i) {
            // The points form a line along negative z with 1.5 between neighbours: the first at
            // -1.5, the tenth at -15. As children of the helper they move and turn with it.
            engine::GameObject* p =
                Child(world, *go, "HerdPoint" + std::to_string(i), {0, 0, -1.5f * static_cast<float>(i + 1)});
            parts.herd->herdPoints.push_back(&p->transform());
        }
    }
    return parts;
}

struct TabSpec {
    // Pointers to members let one loop fill a different pair of registry fields for each row.
    HM::Tab HM::*tab;
    HM::Obj HM::*zone;
    UpgradeID id;
    int index;  // helper index; sales helper 3 has none of the panel's and rings 18
    const char* point;
};

// The order of the rows is free, but each index must match the helper's place in kHireSprites and
// kHireTitles: watermelon's 12 picks helper_watermelon and HireWatermelonHelper. Index 11, the
// ostrich egg helper's place in those lists, has no row here.
const TabSpec kTabs[] = {
    {&HM::shCamelHerdingHelperTab, &HM::shCamelHerdingHelperZone, UpgradeID::herdingHelper, 2,
     "HireTab.shCamelHerder"},
    {&HM::goatHerdingHelperTab, &HM::goatHerdingHelperZone, UpgradeID::goatHelper, 3, "HireTab.goatHerder"},
    {&HM::dhCamelHerdingHelperTab, &HM::dhCamelHerdingHelperZone, UpgradeID::DhCamelHerderHelper, 7,
     "HireTab.dhCamelHerder"},
    {&HM::cowHerdingHelperTab, &HM::cowHerdingHelperZone, UpgradeID::cowHerderHelper, 8, "HireTab.cowHerder"},
    {&HM::sellingHelper1Tab, &HM::sellingHelper1Zone, UpgradeID::saleHelper, 0, "HireTab.salesHelper1"},
    {&HM::sellingHelper3Tab, &HM::sellingHelper3Zone, UpgradeID::seller3, 18, "HireTab.salesHelper3"},
    {&HM::sellingHelper2Tab, &HM::sellingHelper2Zone, UpgradeID::saleHelper2, 4, "HireTab.salesHelper2"},
    {&HM::cornCropHelperTab, &HM::cornCropHelperZone, UpgradeID::cropHelper, 1, "HireTab.cornCropHelper"},
    {&HM::wheatCropHelperTab, &HM::wheatCropHelperZone, UpgradeID::cropHelper2, 5, "HireTab.wheatCropHelper"},
    {&HM::cabageCropHelperTab, &HM::cabageCropHelperZone, UpgradeID::cropHelper3, 6,
     "HireTab.cabageCropHelper"},
    {&HM::watermelonCropHelperTab, &HM::watermelonCropHelperZone, UpgradeID::cropHelper4, 12,
     "HireTab.watermelonCropHelper"},
    {&HM::dateHelperTab, &HM::dateHelperZone, UpgradeID::dateHelper, 13, "HireTab.dateHelper"},
    {&HM::sheepAreaHelperTab, &HM::sheepAreaHelperZone, UpgradeID::sheepHerderHelper, 9,
     "HireTab.sheepHerder"},
    {&HM::chickenEggHelperTab, &HM::chickenEggHelperZone, UpgradeID::chickenEggHelper, 10,
     "HireTab.chickenEggHelper"},
    {&HM::tomatoHelperTab, &HM::tomatoHelperZone, UpgradeID::tomatoCropHelper, 14, "HireTab.tomatoHelper"},
    {&HM::wheatHelperTab, &HM::wheatHelperZone, UpgradeID::WheatCropHelper, 16, "HireTab.wheatFieldHelper"},
    {&HM::oliveHelperTab, &HM::oliveHelperZone, UpgradeID::oliveHelper, 15, "HireTab.oliveHelper"},
    {&HM::huntingHelperTab, &HM::huntingHelperZone, UpgradeID::huntingHelper, 17, "HireTab.huntingHelper"},
};

// A tab with icon, caption, waiting dummy and its buy component: a hiring ring, or a
// coin-by-coin zone keeping its paid part under coinKey. Hidden until its area is owned.
UpgradeTab* MakeTab(engine::World& world, engine::GameObject& root, const FarmLayout& layout,
                    const std::string& point, UpgradeID id, int index, const std::string& coinKey) {
    engine::GameObject* go = AtPoint(world, root, layout, point, false);
    // The tab's trigger reaches 1.75 from the centre and the buying zone inside it only 1, so a
    // player who walks in meets the tab first and the purchase after it.
    Trigger(*go, {3.5f, 2, 3.5f});
    auto* tab = go->AddComponent<UpgradeTab>();
    // Walking off a multi-step tab re-arms its zone; a one-step tab has no next step to offer.
    if (!coinKey.empty()) go->AddComponent<EnableAndDisableZones>();
    tab->itemID = id;
    tab->iconImage = Child(world, *go, "Icon", {0, 2.5f, 0})->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* caption = Child(world, *go, "Caption", {0, 2.0f, 0});
    // The text goes on before the localizing component, so it is already on the object when that
    // one is added.
    caption->AddComponent<engine::Text>();
    tab->text = caption->AddComponent<AdjustLocalizedText>();
    engine::GameObject* dummy = Child(world, *go, "Dummy", {1.5f, 0, 0});
    dummy->AddComponent<HireMeHelper>();
    tab->dummyHelper = dummy;

    // Buying sits on a child of its own, so it can be switched off while the tab with its icon and
    // caption stays. The registry's zone fields point to this child.
    engine::GameObject* zone = Child(world, *go, "BuyZone", {});
    Trigger(*zone, {2, 2, 2});
    tab->buyComponent = zone;
    auto* price = Child(world, *zone, "Price", {0, 0.1f, -0.8f})->AddComponent<engine::Text>();
    if (coinKey.empty()) {
        auto* ring = zone->AddComponent<HiringWithZones>();
        // The helper's place in the window lists is needed by the ring alone; the coin zone in the
        // other branch ignores the index.
        ring->index = index;
        ring->fillersShader =
            Child(world, *zone, "Ring", {0, 0.05f, 0})->AddComponent<engine::MeshRenderer>();
        ring->buyText = price;
        ring->endPoint = &zone->transform();
    } else {
        auto* coins = zone->AddComponent<HelperPurchasingZone>();
        // The key keeps this zone's paid part apart from others, so each multi-step tab needs a
        // key of its own.
        coins->paidPriceKey = coinKey;
        coins->CoinCheck = {100, 500, 1000, 5000, 10000, 50000, 100000, 500000, 1000000};
        coins->targetpoint = &zone->transform();
        coins->buyText = price;
        auto* bar = Child(world, *zone, "PaidBar", {1.2f, 0, 0})->AddComponent<engine::SpriteRenderer>();
        // Sliced drawing makes the renderer follow its size field. The bar starts at height 0, so
        // it is empty until something sets its height.
        bar->drawMode = engine::SpriteDrawMode::Sliced;
        bar->size = {0.4f, 0};
        coins->filler = bar;
    }
    return tab;
}

// A window of the interface canvas, authored inactive, whose first child is its popup panel; one
// per class.
template <class T>
T* AddWindow(engine::World& world, const std::string& name) {
    // The search includes inactive objects, because windows are authored inactive; without that a
    // window already in the scene would be missed and a second one made.
    if (auto found = world.FindObjectsOfType<T>(true); !found.empty()) return found.front();
    engine::GameObject* canvas = world.FindPath("Canvas");
    // Without a canvas the window is still created, at the top level of the scene.
    engine::GameObject* go = world.CreateGameObject(name, canvas ? &canvas->transform() : nullptr);
    go->AddComponent<engine::RectTransform>();
    T* window = go->AddComponent<T>();
    // The name matters: the function Popup below finds the panel by it.
    engine::GameObject* popup = world.CreateGameObject("Popup", &go->transform());
    popup->AddComponent<engine::RectTransform>();
    popup->AddComponent<engine::Image>()->spriteId = "panel";
    // Hidden last, once the window and its popup are in place.
    go->SetActive(false);
    return window;
}

engine::GameObject* UiObject(engine::World& world, const std::string& name, engine::GameObject& parent) {
    engine::GameObject* go = world.CreateGameObject(name, &parent.transform());
    go->AddComponent<engine::RectTransform>();
    return go;
}

engine::GameObject* Popup(Assets::Brimvale::Scripts::UI::Window& window) {
    engine::Transform* popup = window.transform().Find("Popup");
    // A window without a popup child serves as the parent itself, so callers can dereference the
    // result without a check.
    return popup ? &popup->gameObject() : &window.gameObject();
}

// A button that runs op on target, found again by handle when pressed.
template <class T>
engine::GameObject* Button(engine::World& world, const std::string& name, engine::GameObject& parent,
                           T& target, void (T::*op)()) {
    engine::GameObject* go = UiObject(world, name, parent);
    // The button's name is also its sprite id, so renaming a button changes its picture.
    go->AddComponent<engine::Image>()->spriteId = name;
    // The listener keeps a handle, so a press after the target has been destroyed does nothing
    // instead of calling into a dead object.
    engine::Ref<T> ref(&target);
    go->AddComponent<engine::Button>()->onClick.AddListener(&target, [ref, op] {
        if (T* t = ref.get()) (t->*op)();
    });
    return go;
}

engine::Text* TextObject(engine::World& world, const std::string& name, engine::GameObject& parent) {
    return UiObject(world, name, parent)->AddComponent<engine::Text>();
}

// Icons and titles of the hiring windows by ring index: the 18 helper indices, then sales helper 3.
const char* const kHireSprites[] = {
    "helper_sales1",      "helper_corn",         "helper_camel_herder", "helper_goat_herder",
    "helper_sales2",      "helper_wheat",        "helper_cabbage",      "helper_dhcamel_herder",
    "helper_cow_herder",  "helper_sheep_herder", "helper_chicken_egg",  "helper_ostrich_egg",
    "helper_watermelon",  "helper_date",         "helper_tomato",       "helper_olive",
    "helper_wheat_field", "helper_hunting",      "helper_sales3"};
// Same order and length as kHireSprites, 19 entries each. A new helper has to be added at the same
// place in both, and an entry inserted in the middle shifts the indices that kTabs relies on.
const char* const kHireTitles[] = {
    "HireSalesHelper1",     "HireCornHelper",    "HireCamelHerder",      "HireGoatHerder",
    "HireSalesHelper2",     "HireWheatHelper",   "HireCabbageHelper",    "HireDhCamelHerder",
    "HireCowHerder",        "HireSheepHerder",   "HireChickenEggHelper", "HireOstrichEggHelper",
    "HireWatermelonHelper", "HireDateHelper",    "HireTomatoHelper",     "HireOliveHelper",
    "HireWheatFieldHelper", "HireHuntingHelper", "HireSalesHelper3"};

// A template because the two hiring windows have these four members under the same names but do
// not inherit them from a common class.
template <class W>
void IconAndTitle(engine::World& world, W& window, engine::GameObject& popup) {
    window.iconImage = UiObject(world, "Icon", popup)->AddComponent<engine::Image>();
    engine::GameObject* title = UiObject(world, "Title", popup);
    title->AddComponent<engine::Text>();
    window.titletext = title->AddComponent<AdjustLocalizedText>();
    // assign replaces the old content, so filling the same window again does not double the lists.
    window.helperSprites.assign(std::begin(kHireSprites), std::end(kHireSprites));
    window.titleTexts.assign(std::begin(kHireTitles), std::end(kHireTitles));
}

void BuildHiringWindow(engine::World& world, Assets::Brimvale::Scripts::UI::HelpersHiringWindow& window) {
    using W = Assets::Brimvale::Scripts::UI::HelpersHiringWindow;
    // The content goes under the popup rather than the window object, so it belongs to the panel
    // and moves with it.
    engine::GameObject& popup = *Popup(window);
    IconAndTitle(world, window, popup);
    window.priceText = TextObject(world, "Price", popup);
    Button(world, "BuyButton", popup, window, &W::BuyButtonClick);
    Button(world, "AdButton", popup, window, &W::AdBuyButtonClick);
    Button(world, "CloseButton", popup, window, &W::CloseWindow);
}

void BuildSalesHiringWindow(engine::World& world,
                            Assets::Brimvale::Scripts::UI::HelpersHiringInAppWindow& window) {
    using W = Assets::Brimvale::Scripts::UI::HelpersHiringInAppWindow;
    engine::GameObject& popup = *Popup(window);
    IconAndTitle(world, window, popup);
    // The position in this array decides the helper: entry 0 receives the group of sales helper 1,
    // entry 2 that of sales helper 3.
    engine::Ref<engine::GameObject> W::*groups[] = {&W::sellingHelper1Buttons, &W::sellingHelper2Buttons,
                                                    &W::sellingHelper3Buttons};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* group = UiObject(world, "SalesHelper" + std::to_string(i + 1) + "Buttons", popup);
        // The buttons of all three groups call the same two methods, so the window has to tell
        // from its tab which sales helper is meant.
        Button(world, "HireButton", *group, window, &W::BuyButtonClick);
        Button(world, "AdButton", *group, window, &W::AdBuyButtonClick);
        // Each group starts hidden; the window shows the one that belongs to its tab.
        group->SetActive(false);
        window.*(groups[i]) = group;
    }
    // The close button lies outside the groups, so it stays available whichever of them is shown.
    Button(world, "CloseButton", popup, window, &W::CloseWindow);
}

// The helper upgrade panel inside its window: title, a speed section and the capacity and herding
// sections (one of them shown), each with its icon, texts, bar, buttons and top-level marker.
void BuildUpgradePanel(engine::World& world, Assets::Brimvale::Scripts::UI::HelperUpgradeWindow& window,
                       HelperUpgradeManager& m) {
    using U = HelperUpgradeManager;
    engine::GameObject& popup = *Popup(window);
    engine::GameObject* title = UiObject(world, "Title", popup);
    title->AddComponent<engine::Text>();
    m.tileHelpers = title->AddComponent<AdjustLocalizedText>();
    m.helperTitles = {"HelperTitleSales", "HelperTitleFarming", "HelperTitleAnimals", "",
                      "HelperTitleHunting"};
    // The ids count from 0, up to helper_speed_3, helper_capacity_11 and helper_herding_4. They
    // are appended, so this must run once per manager; a second run would lengthen the lists.
    for (int i = 0; i < 4; ++i) m.helperRendersSpeed.push_back("helper_speed_" + std::to_string(i));
    for (int i = 0; i < 12; ++i) m.helperRendersCapacity.push_back("helper_capacity_" + std::to_string(i));
    for (int i = 0; i < 5; ++i) m.helperRendersHerding.push_back("helper_herding_" + std::to_string(i));

    // References to the manager's own fields, so that one routine can build a section and write
    // its parts straight into the right place. The values are given by position, and fields of the
    // same type can be swapped without an error from the compiler, so the order in the three calls
    // below must be the order here.
    struct Fields {
        engine::Ref<engine::Image>& icon;
        engine::Ref<engine::Text>&current, &next, &xp, &price;
        engine::Ref<engine::GameObject>&buy, &ad, &max;
        engine::Ref<engine::Image>& filler;
    };
    auto section = [&](const std::string& name, Fields f, void (U::*buy)(), void (U::*ad)()) {
        engine::GameObject* go = UiObject(world, name, popup);
        f.icon = UiObject(world, "Icon", *go)->AddComponent<engine::Image>();
        f.current = TextObject(world, "CurrentTxt", *go);
        f.next = TextObject(world, "UpgradeTxt", *go);
        f.xp = TextObject(world, "XpTxt", *go);
        auto* filler = UiObject(world, "Filler", *go)->AddComponent<engine::Image>();
        // The filled image type lets the bar show a part of its picture according to the fill
        // amount.
        filler->type = engine::ImageType::Filled;
        f.filler = filler;
        // The upgrade and advertisement buttons act on the manager, not on the window; the window
        // is the target of the close button alone.
        f.buy = Button(world, "UpgradeBtn", *go, m, buy);
        // The price is a child of the upgrade button and so disappears with it, for instance when
        // the button makes way for the top-level marker.
        engine::Text* price = TextObject(world, "PriceTxt", *f.buy.get());
        price->isRightToLeftText = true;
        f.price = price;
        f.ad = Button(world, "AdBtn", *go, m, ad);
        f.max = UiObject(world, "MaxBtn", *go);
        return go;
    };
    // The speed section's object is not kept, while those of capacity and herding are stored in
    // the manager so that it can show one and hide the other.
    section("SpeedSection",
            {m.speedImage, m.currentSpeedtxt, m.upgradeSpeedtxt, m.speedxpReward, m.activeSpeedAmountTXT,
             m.upgradeSpeedButton, m.adsButtonSpeed, m.maxSpeedButton, m.fillerSpeed},
            &U::MainSpeedUp, &U::UpgradeSpeedWithAd);
    m.capacityTab = section("CapacitySection",
                            {m.capacityImage, m.currentCapacitytxt, m.upgradeCapacitytxt, m.capacityxpReward,
                             m.activeCapacityAmountTXT, m.upgradeCapacityButton, m.adsButtonCapacity,
                             m.maxCapacityButton, m.fillerCapacity},
                            &U::MainCapacityUp, &U::UpgradeCapacityWithAd);
    m.herdingTab = section("HerdingSection",
                           {m.herdingImage, m.currentHerdingtxt, m.upgradeHerdingtxt, m.herdingxpReward,
                            m.activeherdingAmountTXT, m.upgradeHerdingButton, m.adsButtonHerding,
                            m.maxHerdingButton, m.fillerHerding},
                           &U::mainHerdingUp, &U::UpgradeHerdingWithAd);
    using W = Assets::Brimvale::Scripts::UI::HelperUpgradeWindow;
    Button(world, "CloseButton", popup, window, &W::CloseHelperUpgradeWindow);
}

}  // namespace

void BuildHiringScene(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    using namespace Assets::Brimvale::Scripts::UI;
    BuildHiringWindow(world, *AddWindow<HelpersHiringWindow>(world, "HelpersHiringWindow"));
    BuildSalesHiringWindow(world, *AddWindow<HelpersHiringInAppWindow>(world, "HelpersHiringInAppWindow"));
    // The window is kept in a variable because its panel can be built only after the manager
    // further down exists: the panel's buttons and fields belong to that manager.
    auto* upgradeWindow = AddWindow<HelperUpgradeWindow>(world, "HelperUpgradeWindow");

    engine::GameObject* root = world.CreateGameObject("Hiring");

    auto* table = world.CreateGameObject("HelperUpgradeManager", &root->transform())
                      ->AddComponent<HelperUpgradeManager>();
    hub.helperUpgradeManager = table;
    BuildUpgradePanel(world, *upgradeWindow, *table);
    for (int i = 0; i < 3; ++i) {
        // A station's fences are shown and its floor dots hidden once its milking helper is offered.
        table->milkingFences.push_back(
            AtPoint(world, *root, layout, "MilkingFence" + std::to_string(i), false));
        // Unlike the fences, the dots start visible. Entry i of both lists belongs to the same
        // station, so the two must be filled together.
        table->Dots.push_back(AtPoint(world, *root, layout, "MilkingDot" + std::to_string(i)));
    }

    HelperManager* reg = hub.helperManager.get();
    // The registry made earlier is used when there is one. A new one is created only if the hub
    // has none, so this builder can also run without the other helper builders.
    if (!reg) reg = world.CreateGameObject("HelperManager")->AddComponent<HelperManager>();
    hub.helperManager = reg;
    reg->hireAndUpgradeSprites = {"hireIcon", "upgradeIcon"};

    // A booster manager that is already on the hub is kept, and no second pad is built.
    if (!hub.helperBoosterManager) {
        engine::GameObject* pad = AtPoint(world, *root, layout, "HelperBoosterPad");
        Trigger(*pad, {2, 2, 2});
        hub.helperBoosterManager = pad->AddComponent<UpgradeHelperBooster>();
    }

    // Helper objects and the parts their stats are written to.
    auto plain = [&](HM::Obj HM::*field, const char* name, const char* point) {
        // Only the object is registered for these helpers. Their stack is not written to the
        // registry, in contrast to the sales helpers below.
        reg->*field = MakeHelper(world, *root, layout, name, point, false, Carries::stack).object;
    };
    // The name is what MakeHelper searches for, so it must equal the one used where the helper was
    // placed before; with a different name a second helper would be created. The same holds for
    // the names below.
    HelperParts s1 =
        MakeHelper(world, *root, layout, "SalesHelper1", "HireTab.salesHelper1", false, Carries::stack);
    reg->sellingHelper1 = s1.object;
    reg->saleHelperStack = s1.stack;
    HelperParts s2 =
        MakeHelper(world, *root, layout, "SalesHelper2", "HireTab.salesHelper2", false, Carries::stack);
    reg->sellingHelper2 = s2.object;
    reg->saleHelperStack2 = s2.stack;
    HelperParts s3 =
        MakeHelper(world, *root, layout, "SalesHelper3", "HireTab.salesHelper3", false, Carries::stack);
    reg->sellingHelper3 = s3.object;
    reg->saleHelperStack3 = s3.stack;
    plain(&HM::cornCropHelper, "CornFieldHelper", "HireTab.cornCropHelper");
    plain(&HM::wheatCropHelper, "WheatCropHelper", "HireTab.wheatCropHelper");
    plain(&HM::cabageCropHelper, "CabageCropHelper", "HireTab.cabageCropHelper");
    plain(&HM::watermelonCropHelper, "WatermelonCropHelper", "HireTab.watermelonCropHelper");
    plain(&HM::dateHelper, "DateHelper", "HireTab.dateHelper");
    plain(&HM::tomatoHelper, "TomatoHelper", "HireTab.tomatoHelper");
    plain(&HM::wheatHelper, "WheatFieldHelper", "HireTab.wheatFieldHelper");
    plain(&HM::oliveHelper, "OliveHelper", "HireTab.oliveHelper");
    plain(&HM::huntingHelper, "HuntingHelper", "HireTab.huntingHelper");

    struct Herder {
        HM::Obj HM::*object;
        engine::Ref<Helper> HM::*host;
        engine::Ref<playerHerdControl> HM::*herd;
        const char* name;
        const char* point;
    };
    // Each row fills three registry fields with parts of one helper: the object, its Helper and
    // its herd. The three must come from the same row, or a herder's stats would be written to
    // another's herd.
    const Herder herders[] = {
        {&HM::shCamelHerdingHelper, &HM::herdHelperScript, &HM::herdHelperHerdControl, "CamelHerder",
         "HireTab.shCamelHerder"},
        {&HM::goatHerdingHelper, &HM::goatHelperScript, &HM::goatHelperHerdControl, "GoatHerder",
         "HireTab.goatHerder"},
        {&HM::cowHerdingHelper, &HM::cowHelperScript, &HM::cowHelperHerdControl, "CowHerder",
         "HireTab.cowHerder"},
        {&HM::dhCamelHerdingHelper, &HM::dhCamelHelperScript, &HM::dhHelperHerdControl, "DhCamelHerder",
         "HireTab.dhCamelHerder"},
        {&HM::sheepAreaHelper, &HM::sheepHelperScript, &HM::sheepHerdControl, "SheepHerder",
         "HireTab.sheepHerder"},
    };
    for (const Herder& h : herders) {
        HelperParts p = MakeHelper(world, *root, layout, h.name, h.point, true, Carries::herd);
        reg->*(h.object) = p.object;
        reg->*(h.host) = p.host;
        reg->*(h.herd) = p.herd;
    }
    // Second names for two herders already registered. They are copied after the loop because
    // their sources are still empty before it.
    reg->herdingHelper = reg->shCamelHerdingHelper;
    reg->goatHelper = reg->goatHerdingHelper;

    // The egg helpers get both a Helper component and a stack, and both are registered beside the
    // object.
    HelperParts chicken = MakeHelper(world, *root, layout, "ChickenEggHelper", "HireTab.chickenEggHelper",
                                     true, Carries::stack);
    reg->chickenEggHelper = chicken.object;
    reg->chickenAreaHelperScript = chicken.host;
    reg->chickenHelperStack = chicken.stack;
    HelperParts ostrich =
        MakeHelper(world, *root, layout, "OstrichEggHelper", "OstrichNest2", true, Carries::stack);
    reg->ostrichEggHelper = ostrich.object;
    reg->ostrichAreaHelperScript = ostrich.host;
    reg->ostrichHelperStack = ostrich.stack;

    HelperParts milker =
        MakeHelper(world, *root, layout, "MilkingHelper", "MilkHelperTab", false, Carries::nothing);
    reg->milkingHelper = milker.object;
    // The milking helpers are the milking area's helper-station figures (station 0 is the player's).
    MilkingAreaController* milking = hub.milkingAreaController.get();
    // Entry 0 is skipped, so a list of four figures gives three milking helpers. With a single
    // entry or none there is no helper figure to take over, and the other branch makes three
    // hidden ones.
    if (milking && milking->milkHelper.size() > 1) {
        for (size_t k = 1; k < milking->milkHelper.size(); ++k)
            reg->milkingHelpers.push_back(milking->milkHelper[k]);
    } else {
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* m = Child(world, *root, "MilkingHelper" + std::to_string(i + 1), {}, false);
            // Names count from 1 but layout points from 0: MilkingHelper1 stands at MilkingDot0.
            // If the point is missing, the figure stays at the root's origin.
            if (layout.Has("MilkingDot" + std::to_string(i)))
                m->transform().set_position(layout.Get("MilkingDot" + std::to_string(i)).position);
            reg->milkingHelpers.push_back(m);
        }
    }

    for (const TabSpec& t : kTabs) {
        UpgradeTab* tab = MakeTab(world, *root, layout, t.point, t.id, t.index, "");
        reg->*(t.tab) = tab;
        // The zone is taken from the tab just made, so both registry fields of a row refer to the
        // same hire offer.
        reg->*(t.zone) = tab->buyComponent;
    }
    // The two nests are numbered from 2, giving OstrichNest2 and OstrichNest3.
    for (int i = 0; i < 2; ++i)
        reg->ostrichNests.push_back(AtPoint(world, *root, layout, "OstrichNest" + std::to_string(i + 2)));

    // The milking helpers are sold one station at a time, coin by coin.
    if (UpgradeManager* upgrades = hub.upgradeManager.get()) {
        UpgradeTab* milk =
            MakeTab(world, *root, layout, "MilkHelperTab", UpgradeID::milker1, 0, "MilkHelperPaidPrice");
        // The list makes this a tab of three steps, and its order is the order of the stations.
        // The first entry equals the id the tab was made with.
        milk->helperIds = {UpgradeID::milker1, UpgradeID::milker2, UpgradeID::milker3};
        upgrades->milkHelperTab = milk;
    }

}
