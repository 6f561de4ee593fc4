/*
 * Builds the tutorial's step objects under the manager and wires each to the counters, tables,
 * fields and windows it plays with. AddMainSteps turns a list of names into the manager's main
 * steps through Builder, while each side tutorial has its own function that returns the step for
 * the caller to store. CheckSideTutorials then reads three of those stored side steps back and
 * reports empty references. A failed lookup does not stop the building, so a step can come back
 * partly wired. Farm objects are looked up once, at build time, so they must exist before these
 * functions run.
 */
#include "goals/TutorialStepsScene.h"

#include <memory>

#include "animals/DateMachineInput.h"
#include "animals/HerdBehavior.h"
#include "animals/MilkingAreaController.h"
#include "core/GameManager.h"
#include "core/ItemType.h"
#include "core/MissingReference.h"
#include "core/mapArea.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "farm/CropFieldsScene.h"
#include "farm/CropsData.h"
#include "farm/StackHandler.h"
#include "farm/TreeController.h"
#include "goals/BarnSkinPurchase.h"
#include "goals/BuySeeds.h"
#include "goals/ChickenEggCollector.h"
#include "goals/CollectCoins.h"
#include "goals/CropHarvesting.h"
#include "goals/DatesCollectorTutorial.h"
#include "goals/MilkCamels.h"
#include "goals/MilkStacking.h"
#include "goals/OrderDelivery.h"
#include "goals/StackUpgradeTutorial.h"
#include "goals/TutorialManager.h"
#include "goals/TutorialStepStandIn.h"
#include "goals/TutorialWindow.h"
#include "goals/UIHoleController.h"
#include "goals/UnlockBarn.h"
#include "goals/WelcomeRewardWindow.h"
#include "trade/BuyHandler.h"
#include "trade/BuyManager.h"
#include "trade/BuyWithCoin.h"
#include "helpers/HelperManager.h"
#include "helpers/UpgradeTab.h"
#include "trade/CustomerHandler.h"
#include "trade/ItemPusherToSales.h"
#include "trade/PlayerUpgradeWindow.h"
#include "trade/UpgradeWindow.h"

namespace {

// These are the names Make has a branch for, and the two must be kept in step: a name added only
// here passes IsMainStepName, yet Make returns null for it. The order here does not set the play
// order, which comes from the list given to AddMainSteps.
const char* const kStepNames[] = {"MilkCamels", "MilkStacking",   "OrderDelivery", "CollectCoins",
                                  "BuySeeds",   "CropHarvesting", "UnlockBarn"};

// Carries what the main steps share while they are built. Add points step at a new object, and the
// marker helpers hang their objects under it, so calling one of them before the first Add would
// dereference null.
struct Builder {
    engine::World& world;
    const FarmLayout& layout;
    GameManager& hub;
    TutorialManager& tutorial;
    // May stay null: the shop overlay is then not made.
    TutorialWindow* window = nullptr;
    engine::GameObject* step = nullptr;  // the step being made

    // An empty marker under the step at a layout point.
    engine::Transform* Point(const std::string& name, const std::string& layoutPoint) {
        engine::GameObject* go = world.CreateGameObject(name, &step->transform());
        layout.Place(*go, layoutPoint);
        return &go->transform();
    }
    // An empty marker under the step at a world position.
    engine::Transform* PointAt(const std::string& name, engine::Vector3 at) {
        engine::GameObject* go = world.CreateGameObject(name, &step->transform());
        go->transform().set_position(at);
        return &go->transform();
    }
    // The step's world arrow, hidden until it points.
    engine::GameObject* Arrow() {
        engine::GameObject* go = world.CreateGameObject("TargetPointArrow", &step->transform());
        go->SetActive(false);
        return go;
    }
    // Unlike the two point helpers, this makes a hidden object that has to be switched on to be
    // seen. With a null position it stays where it was created.
    engine::GameObject* Marker(const std::string& name, engine::Transform* at) {
        engine::GameObject* go = world.CreateGameObject(name, &step->transform());
        if (at) go->transform().set_position(at->position());
        go->SetActive(false);
        return go;
    }
    // Logs when either the milking area or its table is absent and may return null, so callers
    // pass the result through Where.
    StackHandler* MilkTable() {
        MilkingAreaController* area = hub.milkingAreaController.get();
        if (!area || !area->milkStack) engine::Debug::LogError("Tutorial: no milk table in the farm");
        return area ? area->milkStack.get() : nullptr;
    }
    // Prefers the place of the real object and falls back to a layout point: with no milk table,
    // the table marker lands on the layout's "milkStack". The position is read once, so a marker
    // made from it does not follow an object that moves later.
    engine::Vector3 Where(const engine::Component* c, const std::string& fallback) {
        return c ? c->transform().position() : layout.Get(fallback).position;
    }
    // May return null after logging; the callers either store it as it is or test it before
    // reaching into it.
    CustomerHandler* Counter() {
        if (!hub.customerHandler1) engine::Debug::LogError("Tutorial: no first sale counter in the farm");
        return hub.customerHandler1.get();
    }

    // Over the seed shop while the seed step plays: its buy button is the tutorial's purchase.
    void ShopOverlay() {
        // Built at most once per window: shopOverlay, set at the end, blocks a second overlay and
        // with it a second purchase button.
        if (!window || window->shopOverlay) return;
        // The overlay becomes a sibling of the tutorial window, not its child, so hiding the
        // window does not hide the overlay.
        engine::Transform* canvas = window->transform().parent();
        engine::GameObject* overlay = world.CreateGameObject("TutorialShopOverlay", canvas);
        overlay->AddComponent<engine::RectTransform>();
        engine::GameObject* buy = world.CreateGameObject("BuySeedsBtn", &overlay->transform());
        buy->AddComponent<engine::RectTransform>();
        buy->AddComponent<engine::Image>()->spriteId = "BuySeedsBtn";
        engine::Ref<TutorialWindow> owner(window);
        // The window is asked for again at each press, so a press after it is gone does nothing.
        buy->AddComponent<engine::Button>()->onClick.AddListener(window, [owner] {
            if (TutorialWindow* w = owner.get()) w->InvokeSeedsBought();
        });
        overlay->SetActive(false);
        window->shopOverlay = overlay;
    }

    // Has to come first in every branch of Make, because it moves step to the new object; a marker
    // made earlier would end up under the previous step.
    template <class T>
    T* Add(const std::string& name) {
        step = world.CreateGameObject(name, &tutorial.transform());
        return step->AddComponent<T>();
    }

    // Builds the one step that belongs to the name, with its markers as children. An unknown name
    // creates nothing and returns null, which AddMainSteps reports.
    TutorialTask* Make(const std::string& name) {
        if (name == "MilkCamels") {
            auto* s = Add<MilkCamels>(name);
            // Empty entries and animals without a HerdBehavior are left out, so the step may hold
            // fewer camels than the manager. The manager's list must be filled before this runs,
            // or the step gets none.
            for (const auto& camel : tutorial.camels)
                if (HerdBehavior* herd = camel ? camel->GetComponent<HerdBehavior>() : nullptr)
                    s->camels.emplace_back(herd);
            engine::GameObject* preview = world.CreateGameObject("PreviewPoint", &step->transform());
            layout.Place(*preview, "tutorialGrid");
            s->previewPoint = preview;
            engine::GameObject* preview2 = world.CreateGameObject("PreviewPoint2", &step->transform());
            layout.Place(*preview2, "ArrowPointMilkingArea");
            s->previewPoint2 = preview2;
            s->milkAreaPoint = Point("MilkAreaPoint", "milkAreaEntry");
            s->tablePoint = PointAt("TablePoint", Where(MilkTable(), "milkStack"));
            s->targetPointArrow = Arrow();
            s->customerHandler = Counter();
            return s;
        }
        if (name == "MilkStacking") {
            auto* s = Add<MilkStacking>(name);
            s->tablePoint = PointAt("TablePoint", Where(MilkTable(), "milkStack"));
            // One marker serves as both the place to show and the place to go, so the two cannot
            // drift apart.
            s->previewPoint = s->tablePoint;
            s->targetPointArrow = Arrow();
            s->dropIcon = Marker("DropIcon", s->tablePoint.get());
            s->customerHandler = Counter();
            return s;
        }
        if (name == "OrderDelivery") {
            auto* s = Add<OrderDelivery>(name);
            CustomerHandler* counter = Counter();
            // The delivery point is the counter's remover zone if it has one. A missing counter
            // and a counter without that zone both fall back to the layout's "SaleCounter1".
            engine::Transform* drop = counter ? counter->transform().Find("RemoverZone") : nullptr;
            s->deliverPointTransform =
                PointAt("DeliverPoint", drop ? drop->position() : layout.Get("SaleCounter1").position);
            s->previewPoint = s->deliverPointTransform;
            s->targetPointArrow = Arrow();
            s->dropIcon = Marker("DropIcon", s->deliverPointTransform.get());
            s->customerHandler = counter;
            return s;
        }
        if (name == "CollectCoins") {
            auto* s = Add<CollectCoins>(name);
            CustomerHandler* counter = Counter();
            // The marker sits on the coin pile itself; without a counter or a pile it falls back
            // to the counter's layout point.
            s->coinsCollectionTransform =
                PointAt("CoinsPoint", Where(counter ? counter->coinStack.get() : nullptr, "SaleCounter1"));
            s->previewPoint = s->coinsCollectionTransform;
            s->targetPointArrow = Arrow();
            return s;
        }
        if (name == "BuySeeds") {
            auto* s = Add<BuySeeds>(name);
            s->previewPoint = Point("PreviewPoint", "SeedMarketPad");
            // The overlay belongs to the window, not to this step's object, so it is not removed
            // along with the step.
            ShopOverlay();
            return s;
        }
        if (name == "CropHarvesting") {
            auto* s = Add<CropHarvesting>(name);
            // One field name gives the asset's name, its "Stage" and "Patches" names and the path
            // of the table below, so renaming the field in only one of these places breaks the
            // lookup.
            const std::string field(kCornField1);
            s->cropData = CropsData::Asset(field, field + "Stage", field + "Patches");
            engine::GameObject* table = world.FindPath(field + "/Table");
            // The step is kept without a table. Its table marker then falls back to "cornArea1",
            // the same layout point as the crop marker, so both would show one place.
            s->cornTableStack = table ? table->GetComponent<StackHandler>() : nullptr;
            if (!s->cornTableStack) engine::Debug::LogError("Tutorial: no corn table in the farm");
            s->cropTransform = Point("CropPoint", "cornArea1");
            s->previewPoint = s->cropTransform;
            s->tableTransformPoint = PointAt("TablePoint", Where(s->cornTableStack.get(), "cornArea1"));
            s->tableArrow = s->tableTransformPoint;
            s->troughTransformPoint = Point("TroughPoint", "CamelCornTrough");
            s->troughPoint = s->troughTransformPoint;
            s->pickPoint = Marker("PickPoint", s->tableTransformPoint.get());
            s->dropPoint = Marker("DropPoint", s->troughTransformPoint.get());
            s->targetPointArrow = Arrow();
            return s;
        }
        if (name == "UnlockBarn") {
            auto* s = Add<UnlockBarn>(name);
            // Searches the buy handlers for the first camel area. There is no early exit, so if
            // several handlers had that area, the last one would be used. With no buy manager or
            // no match, objectsToShow stays empty, which is logged, and the marker uses the area's
            // layout point.
            if (BuyManager* buying = hub.buyManager.get())
                for (const auto& handler : buying->buyHandlers)
                    if (handler && handler->areaID == mapArea::shCamelArea1) s->objectsToShow = handler->buyAreaObject;
            if (!s->objectsToShow) engine::Debug::LogError("Tutorial: no buy zone of the first camel area");
            s->barnUnlockTransform =
                PointAt("BarnUnlockPoint", Where(s->objectsToShow.get(), "Area_shCamelArea1"));
            s->previewPoint = s->barnUnlockTransform;
            s->targetPointArrow = Arrow();
            return s;
        }
        // Reached only when no branch knew the name.
        return nullptr;
    }
};

}  // namespace

// Adds the claim button as a child of the reward window, so it shows and hides with it. The press
// goes through a reference that is tested first, so it does nothing once the window is gone.
void AddWelcomeRewardClaim(engine::World& world, WelcomeRewardWindow& window) {
    engine::GameObject* claim = world.CreateGameObject("ClaimButton", &window.transform());
    claim->AddComponent<engine::RectTransform>();
    claim->AddComponent<engine::Image>()->spriteId = "ClaimButton";
    engine::Ref<WelcomeRewardWindow> owner(&window);
    claim->AddComponent<engine::Button>()->onClick.AddListener(&window, [owner] {
        if (WelcomeRewardWindow* w = owner.get()) w->ClaimButton();
    });
}

// Builds the stack-upgrade side tutorial around the buttons of the player-upgrade window. The step
// object lives under the manager, while its overlay and hand live in the window they point at.
TutorialTask* AddStackUpgradeTutorial(engine::World& world, TutorialManager& tutorial,
                                      Assets::Brimvale::Scripts::UI::PlayerUpgradeWindow& window) {
    engine::GameObject* go = world.CreateGameObject("StackUpgradeTutorial", &tutorial.transform());
    auto* step = go->AddComponent<StackUpgradeTutorial>();
    engine::Transform& root = window.transform();
    engine::Transform* free = root.Find("FreeUpgradeBtn");
    // The rest depends on the free button. Returning here leaves the button lists, overlay and
    // hand empty, yet the caller still gets a step that can be stored.
    if (!free) {
        engine::Debug::LogError("Tutorial: no free stack button on the player-upgrade window");
        return step;
    }
    step->freeStackButtonToTurnOn = &free->gameObject();
    step->freeStackButton = free->gameObject().GetComponent<engine::RectTransform>();
    // Pressing the free button is what the side tutorial waits for.
    if (auto* button = free->gameObject().GetComponent<engine::Button>())
        button->onClick.AddListener(step, [] {
            // The UI manager is looked up at the press, not when the button is built, so it need
            // not exist yet at build time.
            if (auto* ui = Assets::Brimvale::Scripts::UI::UIManager::UI.get()) ui->InvokeFreeBtnPressed();
        });
    // The capacity panel's own buttons are kept as whole objects, the others below as Button
    // components, so the step can treat the two groups differently. A path that is not found is
    // skipped without a log.
    for (const char* name : {"CapacityPanel/UpgradeBtn", "CapacityPanel/AdBtn"})
        if (engine::Transform* t = root.Find(name)) step->otherStackButtons.emplace_back(&t->gameObject());
    for (const char* name : {"SpeedPanel/UpgradeBtn", "SpeedPanel/AdBtn", "HerdingPanel/UpgradeBtn",
                             "HerdingPanel/AdBtn", "CloseBtn"})
        if (engine::Transform* t = root.Find(name))
            if (auto* button = t->gameObject().GetComponent<engine::Button>()) step->otherButtons.emplace_back(button);
    engine::GameObject* overlay = world.CreateGameObject("StackTutorialOverlay", &root);
    overlay->AddComponent<engine::RectTransform>();
    auto* hole = overlay->AddComponent<UIHoleController>();
    // The image is on the overlay object itself, so switching off that one object hides the hole
    // and its picture together.
    hole->holeMaterial = overlay->AddComponent<engine::Image>();
    overlay->SetActive(false);
    step->OverLayObject = hole;
    // As a child of the free button, the hand moves with it and is hidden whenever the button is.
    engine::GameObject* hand = world.CreateGameObject("HandPointer", &free->gameObject().transform());
    hand->AddComponent<engine::RectTransform>();
    hand->SetActive(false);
    step->handPointer = hand;
    return step;
}

namespace {

// A side tutorial's object under the manager, inactive like it until the builder is done.
template <class T>
T* AddSideStep(engine::World& world, TutorialManager& tutorial, const std::string& name) {
    engine::GameObject* go = world.CreateGameObject(name, &tutorial.transform());
    return go->AddComponent<T>();
}

// Does for side steps what Builder's Arrow does for main ones, with the step passed in because no
// Builder is at work here.
engine::GameObject* SideArrow(engine::World& world, engine::Component& step) {
    engine::GameObject* go = world.CreateGameObject("TargetPointArrow", &step.transform());
    go->SetActive(false);
    return go;
}

// The member pointer picks which helper tab to read, so one function serves the egg and the dates
// step. With no helper manager or an unset tab it returns null without a log; CheckSideTutorials
// reports the gap later.
engine::GameObject* TabObject(const GameManager& hub, engine::Ref<UpgradeTab> HelperManager::*tab) {
    HelperManager* helpers = hub.helperManager.get();
    UpgradeTab* t = helpers ? (helpers->*tab).get() : nullptr;
    return t ? &t->gameObject() : nullptr;
}

// Only ever turns ok to false, so a later success cannot hide an earlier miss. Three missing
// references give three reports and one false result, all in a single pass.
void Need(bool present, const std::string& what, bool& ok) {
    if (present) return;
    MissingReference(what);
    ok = false;
}

}  // namespace

// Builds the chicken-egg side tutorial at the second sale counter. Without that counter the
// delivery point and the egg stack stay empty, and nothing is logged until CheckSideTutorials
// runs.
TutorialTask* AddChickenEggTutorial(engine::World& world, GameManager& hub, TutorialManager& tutorial) {
    auto* step = AddSideStep<ChickenEggCollector>(world, tutorial, "ChickenEggCollector");
    step->helperHotspot = TabObject(hub, &HelperManager::chickenEggHelperTab);
    // The egg collector's drop zone stays out of the way until the first egg is sold. The yard has
    // no drop place of the player's own, so chickenDropCollider stays empty.
    step->chickenEggTableDropPoint = world.FindPath("ChickenEggHelperDropZone");
    CustomerHandler* counter = hub.customerHandler2.get();
    step->OrderCustomerHandler = counter;
    if (counter) {
        engine::Transform* drop = counter->transform().Find("RemoverZone");
        engine::GameObject* point = world.CreateGameObject("DeliverPoint", &step->transform());
        // Uses the counter's remover zone, or the counter's own position if it has no such zone.
        point->transform().set_position((drop ? drop : &counter->transform())->position());
        step->deliverPointTransform = &point->transform();
        if (ItemPusherToSales* sales = counter->itemPusherToSales.get())
            step->OrderEggStack = sales->GetStackForType(ItemType::chickenEgg);
    }
    step->targetPointArrow = SideArrow(world, *step);
    return step;
}

// Builds the dates side tutorial from the first palm, the packing machine and the first sale
// counter. Only the front entry of the tree list is looked at: if it is empty, the tree fields
// stay empty even when later palms exist.
TutorialTask* AddDatesTutorial(engine::World& world, GameManager& hub, TutorialManager& tutorial) {
    auto* step = AddSideStep<DatesCollectorTutorial>(world, tutorial, "DatesCollectorTutorial");
    // The first palm of the first dates area.
    if (!hub.dateTrees.empty() && hub.dateTrees.front()) {
        step->tree = &hub.dateTrees.front()->gameObject();
        step->treeTransform = &hub.dateTrees.front()->transform();
    }
    if (auto* packer = world.FindObjectOfType<DateMachineInput>(true)) step->DatesDropCollider = &packer->gameObject();
    step->objectTodeactivate = TabObject(hub, &HelperManager::dateHelperTab);
    step->OrderCustomerHandler = hub.customerHandler1;  // the counter that sells packed dates
    step->targetPointArrow = SideArrow(world, *step);
    return step;
}

// Builds the barn-skin side tutorial over the upgrade window, which may be null.
TutorialTask* AddBarnSkinTutorial(engine::World& world, TutorialManager& tutorial,
                                  Assets::Brimvale::Scripts::UI::UpgradeWindow* window) {
    auto* step = AddSideStep<BarnSkinPurchase>(world, tutorial, "BarnSkinPurchase");
    engine::Transform* popup = window ? window->transform().Find("Popup") : nullptr;
    // Without a window or its popup the step is returned bare, and CheckSideTutorials then makes
    // six reports for it: five empty references and the empty button list.
    if (!popup) return step;
    // Gives null both when the path is not found and when the object there has no RectTransform.
    auto rect = [popup](const char* path) -> engine::RectTransform* {
        engine::Transform* t = popup->Find(path);
        return t ? t->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    };
    step->skinBtn = rect("Content/Grid/CosmeticCamelSkin1");
    step->freeBarnButton = rect("Detail/FreeBarnBtn");
    step->uiScroll = popup->gameObject().GetComponent<engine::ScrollRect>();
    // Everything but the two buttons of the walkthrough waits for the free press.
    for (engine::Button* button : popup->gameObject().GetComponentsInChildren<engine::Button>(true)) {
        engine::RectTransform* own = button->gameObject().GetComponent<engine::RectTransform>();
        // The test of own matters when a walkthrough button was not found: its reference is then
        // null, and a button without a RectTransform would compare equal to it and be wrongly left
        // out of the list.
        if (own && (own == step->skinBtn.get() || own == step->freeBarnButton.get())) continue;
        step->otherButtons.emplace_back(button);
    }
    // Over the window itself (the HUD's own overlay is hidden with the HUD while the window is up),
    // outside its popup so the pop-in's scaling does not carry the hand away from its button.
    engine::Transform* root = &window->transform();
    engine::GameObject* overlay = world.CreateGameObject("BarnSkinOverlay", root);
    overlay->AddComponent<engine::RectTransform>();
    auto* hole = overlay->AddComponent<UIHoleController>();
    hole->holeMaterial = overlay->AddComponent<engine::Image>();
    // Black at three quarters opacity, so the window stays dimly visible underneath.
    hole->holeMaterial->color = engine::Color(0, 0, 0, 0.75f);
    overlay->SetActive(false);
    step->OverLayObject = hole;
    engine::GameObject* hand = world.CreateGameObject("HandPointer", root);
    hand->AddComponent<engine::RectTransform>();
    hand->AddComponent<engine::Image>()->spriteId = "hand_pointer";
    hand->SetActive(false);
    step->handPointer = hand;
    return step;
}

// Checks the chicken-egg, dates and barn-skin steps, so it must run after the caller has stored
// them in the manager. An empty slot and a step of another type both fail the cast; that gives one
// report, and the fields of that step are then skipped. The result is true only if nothing was
// missing.
bool CheckSideTutorials(const TutorialManager& tutorial) {
    bool ok = true;
    auto* eggs = dynamic_cast<ChickenEggCollector*>(tutorial.chickenEggTutorial.get());
    Need(eggs != nullptr, "TutorialManager.chickenEggTutorial", ok);
    if (eggs) {
        Need(bool(eggs->helperHotspot), "ChickenEggCollector.helperHotspot", ok);
        Need(bool(eggs->chickenEggTableDropPoint), "ChickenEggCollector.chickenEggTableDropPoint", ok);
        Need(bool(eggs->deliverPointTransform), "ChickenEggCollector.deliverPointTransform", ok);
        Need(bool(eggs->targetPointArrow), "ChickenEggCollector.targetPointArrow", ok);
        Need(bool(eggs->OrderCustomerHandler), "ChickenEggCollector.OrderCustomerHandler", ok);
        Need(bool(eggs->OrderEggStack), "ChickenEggCollector.OrderEggStack", ok);
    }
    auto* dates = dynamic_cast<DatesCollectorTutorial*>(tutorial.datesTutorial.get());
    Need(dates != nullptr, "TutorialManager.datesTutorial", ok);
    if (dates) {
        // Asks for more than presence: the tree must also carry a TreeController. The left side is
        // tested first, so an empty tree is never dereferenced.
        Need(dates->tree && dates->tree->GetComponent<TreeController>(), "DatesCollectorTutorial.tree", ok);
        Need(bool(dates->treeTransform), "DatesCollectorTutorial.treeTransform", ok);
        Need(bool(dates->DatesDropCollider), "DatesCollectorTutorial.DatesDropCollider", ok);
        Need(bool(dates->objectTodeactivate), "DatesCollectorTutorial.objectTodeactivate", ok);
        Need(bool(dates->targetPointArrow), "DatesCollectorTutorial.targetPointArrow", ok);
        Need(bool(dates->OrderCustomerHandler), "DatesCollectorTutorial.OrderCustomerHandler", ok);
    }
    auto* barn = dynamic_cast<BarnSkinPurchase*>(tutorial.BarnSkinTutorial.get());
    Need(barn != nullptr, "TutorialManager.BarnSkinTutorial", ok);
    if (barn) {
        Need(bool(barn->skinBtn), "BarnSkinPurchase.skinBtn", ok);
        Need(bool(barn->freeBarnButton), "BarnSkinPurchase.freeBarnButton", ok);
        Need(bool(barn->handPointer), "BarnSkinPurchase.handPointer", ok);
        Need(bool(barn->OverLayObject), "BarnSkinPurchase.OverLayObject", ok);
        Need(bool(barn->uiScroll), "BarnSkinPurchase.uiScroll", ok);
        // An empty list counts as missing, because the step would then have no other buttons to
        // hold back during its walkthrough.
        Need(!barn->otherButtons.empty(), "BarnSkinPurchase.otherButtons", ok);
    }
    return ok;
}

// Compares whole names, case included: "MilkCamels" is accepted, "milkCamels" is not.
bool IsMainStepName(const std::string& name) {
    for (const char* known : kStepNames)
        if (name == known) return true;
    return false;
}

// Adds the scroll overlay, the scroll with its content and the continue button to the tutorial
// window. The content marker doubles as the sign that this has been done, so a second call changes
// nothing.
void DressTutorialWindow(engine::World& world, TutorialWindow& window) {
    if (window.scrollPoint) return;
    auto ui = [&](const std::string& name, engine::Transform* parent) {
        engine::GameObject* go = world.CreateGameObject(name, parent);
        go->AddComponent<engine::RectTransform>();
        return go;
    };
    engine::GameObject* overlay = ui("FtueScrollOverlay", &window.transform());
    engine::GameObject* scroll = ui("FtueScroll", &window.transform());
    // The content is a child of the scroll, so it needs no hiding of its own below.
    window.scrollPoint = &ui("Content", &scroll->transform())->transform();
    engine::GameObject* next = ui("ContinueButton", &window.transform());
    next->AddComponent<engine::Image>()->spriteId = "ContinueButton";
    next->AddComponent<engine::Button>()->onClick.AddListener(&window, [] {
        if (auto* manager = Assets::Brimvale::Scripts::UI::UIManager::UI.get()) manager->InvokeTapToContinue();
    });
    // All three start hidden and wait for a step to show them.
    for (engine::GameObject* go : {overlay, scroll, next}) go->SetActive(false);
    window.ftueScrollOverlay = overlay;
    window.ftueScroll = scroll;
    window.continueButton = next;
}

// Fills newTutorialTask with one entry per name, in the given order. A null window is accepted:
// the steps then have no tutorial window and the shop overlay is not built. The result is false if
// any name gave no step, but the remaining steps are still built.
bool AddMainSteps(engine::World& world, const FarmLayout& layout, GameManager& hub, TutorialManager& tutorial,
                  TutorialWindow* window, const std::vector<std::string>& names) {
    if (window) DressTutorialWindow(world, *window);
    // The milk table and the coin pile of the tutorial counter, read by several steps.
    if (MilkingAreaController* area = hub.milkingAreaController.get()) tutorial.camelBottleStack = area->milkStack;
    if (CustomerHandler* counter = hub.customerHandler1.get()) tutorial.coinStack = counter->coinStack;

    Builder builder{world, layout, hub, tutorial, window};
    bool ok = true;
    for (size_t i = 0; i < names.size(); ++i) {
        TutorialTask* step = nullptr;
        if (i == 0) {
            // Never entered: a fresh game starts at index 1.
            engine::GameObject* go = world.CreateGameObject(names[i], &tutorial.transform());
            auto* place = go->AddComponent<TutorialStepStandIn>();
            place->stepName = names[i];
            step = place;
        } else {
            step = builder.Make(names[i]);
        }
        if (!step) {
            engine::Debug::LogErrorf("Tutorial: main step {} \"{}\" is not a step", i, names[i]);
            ok = false;
        } else {
            step->m_TutorialWindow = window;
            // The message key comes from the name: "MilkStacking" gives "FtueMilkStacking".
            // Renaming a step therefore changes the key of its text as well.
            if (i > 0) step->message = "Ftue" + names[i];
        }
        // A failed step is added too, as an empty entry, so that each later step keeps the index
        // of its name. Leaving it out would shift all the steps after it by one.
        tutorial.newTutorialTask.emplace_back(step);
    }
    return ok;
}
