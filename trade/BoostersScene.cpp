/*
 * Builds the farm scene's booster pads, offers, HUD icons and booster window out of plain objects
 * and components. The pad builders follow one path: reuse or create the pad, give it a trigger
 * zone, hang a hidden offer on it, and bind the offer's buttons to the pad's own methods. Finished
 * pads are then handed to the hub, crop table or trough that works with them. Order matters in
 * BuildBoostersScene: the window copies prices from the milk, wool and ostrich pads, so those must
 * be priced first. Troughs, crop tables and golden-egg pads are looked up here, so they must
 * already exist.
 */
#include "trade/BoostersScene.h"

#include <string>
#include <vector>

#include "animals/AutoHerdTracker.h"
#include "animals/ChickenAreaController.h"
#include "animals/FeedingArea.h"
#include "animals/FeedingManager.h"
#include "animals/ProcessAreaController.h"
#include "animals/herdTracker.h"
#include "core/FreeCoinsBooster.h"
#include "core/FreeGems.h"
#include "core/GameManager.h"
#include "core/StackType.h"
#include "core/mapArea.h"
#include "core/WorldSpacePopUpAnimation.h"
#include "core/AdjustLocalizedText.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "farm/PlayerController.h"
#include "farm/ResourcesBooster.h"
#include "farm/StackHandler.h"
#include "trade/AnimalFedBooster.h"
#include "trade/AutoFeedBooster.h"
#include "trade/BoosterWindow.h"
#include "trade/BoosterWithEvents.h"
#include "trade/CheeseDoubleBooster.h"
#include "trade/DateTimeBooster.h"
#include "trade/EagleBooster.h"
#include "trade/EaglePetControllerV3.h"
#include "trade/MilkBooster.h"
#include "trade/OstrichEggBooster.h"
#include "trade/UpgradeHelperBooster.h"
#include "trade/UpgradePlayerBooster.h"
#include "trade/WoolBooster.h"

namespace {

// Gem prices, payable from a new player's early gems.
constexpr int kMilkGems = 5, kWoolGems = 8, kOstrichGems = 10, kCheeseGems = 8, kDateGems = 8,
              kHelperGems = 12, kPlayerGems = 10, kGoldenEggGems = 15, kAnimalFedGems = 10, kTroughGems = 5,
              kResourceGems = 5;
// One eagle run: long enough to shift a full load or two at the top speed.
constexpr int kEagleSeconds = 240;
// A resource pad shows while its crop table is all but empty and grants about two fields' harvest.
constexpr int kResourceTrigger = 2, kResourceAmount = 10;

// The position is local, so the object travels with the pad, panel or perch it hangs from. Passing
// false for active hides it straight after creation, which BuildEaglePad uses for the player's
// glow.
engine::GameObject* Child(engine::World& world, engine::GameObject& parent, const std::string& name,
                          engine::Vector3 local = {}, bool active = true) {
    engine::GameObject* go = world.CreateGameObject(name, &parent.transform());
    go->transform().set_localPosition(local);
    if (!active) go->SetActive(false);
    return go;
}

// A trigger reports the player walking in without blocking the way. The centre is raised by half
// the height so that the box stands on the object's origin: a height of 2 gives a centre at 1 and
// a box from 0 to 2.
void Zone(engine::GameObject& go, engine::Vector3 size) {
    auto* box = go.AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    box->center = {0, size.y / 2, 0};
}

// The pad's object at its point (moved there when the pad already exists elsewhere) with its zone.
engine::GameObject& Pad(engine::World& world, const FarmLayout& layout, engine::GameObject* existing,
                        const std::string& point) {
    // An existing pad is reused because other objects may already point at it; a second pad would
    // leave them reading the wrong one. A new object takes the point's name.
    engine::GameObject* go = existing ? existing : world.CreateGameObject(point);
    // Without such a point in the layout, an existing pad stays where it stands and a new one
    // stays where it was created.
    if (layout.Has(point)) layout.Place(*go, point);
    // A pad that brought its own box keeps it, with its size, instead of getting a second zone.
    if (!go->GetComponent<engine::BoxCollider>()) Zone(*go, {2.5f, 2, 2.5f});
    return *go;
}

// No string or style is set here; the content comes from whichever component the caller hands the
// returned pointer to.
engine::Text* Label(engine::World& world, engine::GameObject& parent, const std::string& name) {
    engine::GameObject* go = Child(world, parent, name);
    go->AddComponent<engine::RectTransform>();
    return go->AddComponent<engine::Text>();
}

// The world-space offer, hidden until the player walks on: its panel pops in and shrinks away.
struct Offer {
    // Carries the canvas and the animation, and is the object handed to the pad as its popup.
    // Switching it off hides the whole offer.
    engine::GameObject* popup = nullptr;
    // Parent of the price and the buttons, and the part that the animation works on.
    engine::GameObject* panel = nullptr;
    // Handed to the pad as its price text, except that the free coin and gem points use it for
    // their reward amount.
    engine::Text* price = nullptr;
};
Offer MakeOffer(engine::World& world, engine::GameObject& pad) {
    Offer o;
    // Raised 2.5 units above the pad's origin, so that the offer floats over the zone, whose box
    // is 2 units high.
    o.popup = Child(world, pad, "Popup", {0, 2.5f, 0});
    o.popup->AddComponent<engine::Canvas>();
    o.popup->AddComponent<engine::RectTransform>();
    o.panel = Child(world, *o.popup, "Panel");
    o.panel->AddComponent<engine::RectTransform>();
    o.panel->AddComponent<engine::Image>()->spriteId = "panel";
    // The animation sits on the popup but targets the panel, so the popup keeps its own scale
    // while the panel changes.
    o.popup->AddComponent<WorldSpacePopUpAnimation>()->m_Popup = &o.panel->transform();
    o.price = Label(world, *o.panel, "Price");
    // Hiding the parent last leaves the children active in themselves, so one SetActive(true) on
    // the popup brings back the panel, price and buttons together.
    o.popup->SetActive(false);
    return o;
}

// Returns the button's object for callers that must show or hide it later, such as the milk and
// eagle pads; the others ignore it.
engine::GameObject* AddButton(engine::World& world, engine::GameObject& panel, const std::string& name,
                              std::function<void()> action) {
    engine::GameObject* go = Child(world, panel, name);
    go->AddComponent<engine::RectTransform>();
    go->AddComponent<engine::Image>()->spriteId = "button";
    go->AddComponent<engine::Button>()->onClick.AddListener(std::move(action));
    return go;
}

// The HUD icon with its countdown text, hidden until a run lasts.
struct Icon {
    engine::GameObject* icon = nullptr;
    engine::Text* timer = nullptr;
};
Icon MakeIcon(engine::World& world, const std::string& name) {
    engine::GameObject* canvas = world.FindPath("Canvas");
    // The first icon creates the group under the canvas and later icons find it by this path, so
    // they share one parent.
    engine::GameObject* group = world.FindPath("Canvas/BoosterIcons");
    if (!group) {
        group = world.CreateGameObject("BoosterIcons", canvas ? &canvas->transform() : nullptr);
        group->AddComponent<engine::RectTransform>();
    }
    Icon i;
    i.icon = Child(world, *group, name);
    i.icon->AddComponent<engine::RectTransform>();
    // The icon's name doubles as its sprite id, so renaming an icon also changes the picture it
    // asks for.
    i.icon->AddComponent<engine::Image>()->spriteId = name;
    i.timer = Label(world, *i.icon, "Timer");
    // Only the icon needs switching: the timer is its child and appears and disappears with it.
    i.icon->SetActive(false);
    return i;
}

// A timed pad: zone, offer with its gem and advertisement buttons, HUD icon and timer.
template <class T>
T& TimedPad(engine::World& world, const FarmLayout& layout, engine::Ref<T>& field, const std::string& point,
            const std::string& iconName) {
    // T must offer popUp, gemText, boosterIcon, boosterTimerText, WithGems and RewardedAd. The
    // price is left to the caller because its field is called gemAmount in some pads and gem in
    // others; the pad is returned for that purpose.
    engine::GameObject& go = Pad(world, layout, field ? &field->gameObject() : nullptr, point);
    T* pad = field ? field.get() : go.template AddComponent<T>();
    // Writes the pad back through the reference, so a hub field that was empty on entry points at
    // the new pad afterwards. BuildBoosterWindow relies on this when it reads the prices.
    field = pad;
    const Offer offer = MakeOffer(world, go);
    const Icon icon = MakeIcon(world, iconName);
    pad->popUp = offer.popup;
    pad->gemText = offer.price;
    pad->boosterIcon = icon.icon;
    pad->boosterTimerText = icon.timer;
    // The buttons hold a reference and look the pad up at each click, doing nothing if it is
    // empty, rather than keeping a raw pointer that could go stale.
    engine::Ref<T> self(pad);
    AddButton(world, *offer.panel, "GemButton", [self] {
        if (T* p = self.get()) p->WithGems();
    });
    AddButton(world, *offer.panel, "AdButton", [self] {
        if (T* p = self.get()) p->RewardedAd();
    });
    return *pad;
}

// Does the same work as TimedPad for a pad that exists already. It is separate because
// BoosterWithEvents names its popup and price fields differently.
void GoldenEggPad(engine::World& world, const FarmLayout& layout, BoosterWithEvents& pad,
                  const std::string& point, const std::string& iconName) {
    engine::GameObject& go = Pad(world, layout, &pad.gameObject(), point);
    const Offer offer = MakeOffer(world, go);
    const Icon icon = MakeIcon(world, iconName);
    pad.boosterPopup = offer.popup;
    pad.gemTxt = offer.price;
    pad.boosterIcon = icon.icon;
    pad.boosterTimerText = icon.timer;
    // Replaces the class default of 20 gems with the 15 set above.
    pad.gemCost = kGoldenEggGems;
    engine::Ref<BoosterWithEvents> self(&pad);
    AddButton(world, *offer.panel, "GemButton", [self] {
        if (BoosterWithEvents* p = self.get()) p->WithGems();
    });
    AddButton(world, *offer.panel, "AdButton", [self] {
        if (BoosterWithEvents* p = self.get()) p->RewardedAd();
    });
}

// The golden-egg pads the counters read, wired to the laying areas' golden look.
void BuildGoldenEggPads(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    // Pads are told apart by boosterName, which is also the preference key of their end time. A
    // pad with another name gets no offer, icon or wiring here.
    for (BoosterWithEvents* pad : world.FindObjectsOfType<BoosterWithEvents>(true)) {
        if (pad->boosterName == "ChickenGoldenEggBooster") {
            GoldenEggPad(world, layout, *pad, "ChickenGoldenEggPad", "ChickenGoldenEggIcon");
            engine::Ref<GameManager> h(&hub);
            // The yard is looked up through the hub when the event fires, not when it is wired, so
            // a controller assigned or replaced later is still the one that is told.
            auto chickens = [h](bool on) {
                if (GameManager* g = h.get())
                    if (ChickenAreaController* yard = g->newChickenController.get())
                        yard->ActivateGoldenEggs(on);
            };
            // Both events must be wired: the start turns the golden look on, and without the end
            // handler it would stay on after the run.
            pad->OnActivate.Add(pad, [chickens] { chickens(true); });
            pad->OnComplete.Add(pad, [chickens] { chickens(false); });
        } else if (pad->boosterName == "OstrichGoldenEggBooster") {
            GoldenEggPad(world, layout, *pad, "OstrichGoldenEggPad", "OstrichGoldenEggIcon");
            engine::Ref<GameManager> h(&hub);
            // Mirrors the chicken wiring, with the ostrich nests' controller in place of the yard.
            auto nests = [h](bool on) {
                if (GameManager* g = h.get())
                    if (ProcessAreaController* area = g->ostrichAreaController.get())
                        area->ActivateGoldenEggs(on);
            };
            pad->OnActivate.Add(pad, [nests] { nests(true); });
            pad->OnComplete.Add(pad, [nests] { nests(false); });
        }
    }
}

// Feeding happens at once, so this pad gets no HUD icon or countdown, and just OnActivate is
// wired.
void BuildAnimalFedPad(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    engine::GameObject& go = Pad(world, layout, nullptr, "AnimalFedPad");
    auto* pad = go.AddComponent<AnimalFedBooster>();
    const Offer offer = MakeOffer(world, go);
    pad->boosterPopup = offer.popup;
    pad->gemTxt = offer.price;
    pad->gemCost = kAnimalFedGems;
    engine::Ref<GameManager> h(&hub);
    pad->OnActivate.Add(pad, [h] {
        GameManager* g = h.get();
        if (!g) return;
        // Herd animals and laying birds are kept by two separate trackers, so both must be called
        // to feed the whole farm. A tracker that is missing is skipped without stopping the other.
        if (herdTracker* herds = g->herdManager.get()) herds->AutofedAll();
        if (AutoHerdTracker* birds = g->autoHerdManager.get()) birds->AutofedAll();
    });
    engine::Ref<AnimalFedBooster> self(pad);
    AddButton(world, *offer.panel, "GemButton", [self] {
        if (AnimalFedBooster* p = self.get()) p->WithGems();
    });
    AddButton(world, *offer.panel, "AdButton", [self] {
        if (AnimalFedBooster* p = self.get()) p->RewardedAd();
    });
}

// One feed offer on every trough's zone.
void BuildTroughFeedPads(engine::World& world, GameManager& hub) {
    FeedingManager* feeding = hub.feedingManager.get();
    // Without a feeding manager there is no list of troughs, so no feed offers are built.
    if (!feeding) return;
    for (const auto& ref : feeding->feedingAreas) {
        FeedingArea* trough = ref.get();
        if (!trough) continue;
        // The offer is a child of the trough with its own trigger box, leaving the trough's own
        // collider as it is.
        engine::GameObject* go = Child(world, trough->gameObject(), "FeedBooster");
        Zone(*go, {3, 2, 3});
        auto* pad = go->AddComponent<AutoFeedBooster>();
        // Ties the pad to this one trough, so that a purchase here has a single target and the
        // neighbouring troughs keep their own offers.
        pad->feedingArea = trough;
        // The trough's fill display gives way to the offer while it shows.
        if (engine::Transform* fill = trough->transform().Find("FeedPopup")) pad->feedingPopup = &fill->gameObject();
        pad->GemCost = kTroughGems;
        const Offer offer = MakeOffer(world, *go);
        pad->BoosterPopup = offer.popup;
        pad->GemCostText = offer.price;
        engine::Ref<AutoFeedBooster> self(pad);
        AddButton(world, *offer.panel, "GemButton", [self] {
            if (AutoFeedBooster* p = self.get()) p->buyFeed();
        });
        AddButton(world, *offer.panel, "AdButton", [self] {
            if (AutoFeedBooster* p = self.get()) p->BuyFeedWithAd();
        });
    }
}

// One resource pad beside every crop table; the table shows or hides it by its count.
void BuildResourcePads(engine::World& world, const FarmLayout& layout) {
    // Links a table's stack type to its layout point and to the area passed to the pad as
    // CheckAreaUnlock.
    struct CropTable {
        StackType table;
        const char* point;
        mapArea area;
    };
    constexpr CropTable kCropTables[] = {{StackType::CornCrop, "CornResourcesPad", mapArea::cornArea1},
                                         {StackType::WheatCrop, "WheatResourcesPad", mapArea::wheatArea1},
                                         {StackType::CabageCrop, "CabbageResourcesPad", mapArea::cabbageArea1}};
    for (StackHandler* table : world.FindObjectsOfType<StackHandler>(true)) {
        // Stays null for a table that holds something other than these three crops, and such a
        // table is skipped below.
        const CropTable* spec = nullptr;
        for (const CropTable& c : kCropTables)
            if (table->stackType == c.table) spec = &c;
        // A table that already has a pad keeps it, so running this over the same table again adds
        // no second one.
        if (!spec || table->resourceBooster) continue;
        engine::GameObject* go = world.CreateGameObject(spec->point);
        // With no point in the layout the pad goes 3 units along z from its table: a table at (5,
        // 0, 2) gets its pad at (5, 0, 5).
        if (layout.Has(spec->point))
            layout.Place(*go, spec->point);
        else
            go->transform().set_position(table->transform().position() + engine::Vector3{0, 0, 3});
        Zone(*go, {2, 2, 2});  // small: the table's own zone and the field lie close by
        auto* pad = go->AddComponent<ResourcesBooster>();
        pad->amountTotriggerPopup = kResourceTrigger;
        pad->amount = kResourceAmount;
        pad->GemCost = kResourceGems;
        pad->CheckAreaUnlock = spec->area;
        // The link runs both ways: the pad knows the stack it fills, and further down the table
        // gets the pad it shows or hides.
        pad->stackToPush = table;
        // The amount appears twice, here on the pad itself and again on the offer's panel, so both
        // texts must be assigned.
        pad->amountText = Label(world, *go, "Amount");
        const Offer offer = MakeOffer(world, *go);
        pad->popUp = offer.popup;
        pad->GemCostText = offer.price;
        pad->amountTextOnPopUp = Label(world, *offer.panel, "Amount");
        engine::Ref<ResourcesBooster> self(pad);
        AddButton(world, *offer.panel, "GemButton", [self] {
            if (ResourcesBooster* p = self.get()) p->WithGems();
        });
        AddButton(world, *offer.panel, "AdButton", [self] {
            if (ResourcesBooster* p = self.get()) p->WithAds();
        });
        go->SetActive(false);  // until the table finds itself all but empty
        // The flag and the pad reference are set together, once the pad is complete, so the table
        // is never marked as rewarded without a pad to show.
        table->isRewardedResource = true;
        table->resourceBooster = pad;
    }
}

void BuildFreePoints(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    // Null when the hub has no player yet; the coin point is still built, with its player field
    // empty.
    engine::Transform* player = hub.playerController ? &hub.playerController->transform() : nullptr;
    {
        // Not placed through the layout like the other pads: it receives a list of points and
        // starts where it was created.
        engine::GameObject* go = world.CreateGameObject("FreeCoins");
        Zone(*go, {2.5f, 2, 2.5f});
        auto* coins = go->AddComponent<FreeCoinsBooster>();
        coins->reward = {150, 400, 800, 1500, 2500, 4000};
        coins->player = player;
        // Points are numbered from 0 without gaps, because the loop stops at the first missing
        // number. With points 0, 1 and 3 in the layout, just 0 and 1 are used.
        for (int i = 0; layout.Has("FreeCoinsPoint" + std::to_string(i)); ++i) {
            engine::GameObject* p = world.CreateGameObject("FreeCoinsPoint" + std::to_string(i));
            layout.Place(*p, "FreeCoinsPoint" + std::to_string(i));
            coins->points.push_back(&p->transform());
        }
        coins->fxObj = Child(world, *go, "Marker");
        coins->coinTxt3D = Label(world, *go, "Amount");
        const Offer offer = MakeOffer(world, *go);
        coins->boosterPopup = offer.popup;
        coins->coinTxt = offer.price;
        engine::Ref<FreeCoinsBooster> self(coins);
        // The free points have no gem button, so the offer's price label is free to carry the
        // reward amount.
        AddButton(world, *offer.panel, "AdButton", [self] {
            if (FreeCoinsBooster* p = self.get()) p->RewardedAd();
        });
        hub.freeCoinsBooster = coins;
    }
    {
        engine::GameObject& go = Pad(world, layout, nullptr, "FreeGemsPoint");
        // Renamed after placing, since Pad needs the layout point's name to find the position.
        go.name = "FreeGems";
        auto* gems = go.AddComponent<FreeGems>();
        gems->reward = {1, 1, 2, 3, 4, 5};
        gems->fxObj = Child(world, go, "Marker");
        gems->gemTxt3d = Label(world, go, "Amount");
        const Offer offer = MakeOffer(world, go);
        gems->boosterPopup = offer.popup;
        gems->gemTxt = offer.price;
        engine::Ref<FreeGems> self(gems);
        AddButton(world, *offer.panel, "AdButton", [self] {
            if (FreeGems* p = self.get()) p->RewardedAd();
        });
        hub.freeGemBooster = gems;
    }
}

// The eagle pad, the perch beside it and the pet eagle on it, with the glow the player wears while
// the eagle is out.
void BuildEaglePad(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    // An eagle pad already known to the hub is moved to its point and kept, and a new one is made
    // only when the hub has none.
    engine::GameObject& go = Pad(world, layout, hub.playerBoosterEagleManager
                                                    ? &hub.playerBoosterEagleManager->gameObject()
                                                    : nullptr,
                                 "EagleBoosterPad");
    EagleBooster* pad = hub.playerBoosterEagleManager ? hub.playerBoosterEagleManager.get()
                                                      : go.AddComponent<EagleBooster>();
    // Stored before the rest is wired, so the hub has the pad whether it was found or made here.
    hub.playerBoosterEagleManager = pad;
    pad->totalTime = kEagleSeconds;
    const Offer offer = MakeOffer(world, go);
    offer.price->gameObject().SetActive(false);  // advertisement only
    pad->popUp = offer.popup;
    engine::Ref<EagleBooster> self(pad);
    // The pad keeps the button object itself, as the advertisement is the one way to start this
    // booster.
    pad->adButton = AddButton(world, *offer.panel, "AdButton", [self] {
        if (EagleBooster* p = self.get()) p->RewardedAd();
    });

    engine::GameObject* perch = world.CreateGameObject("EaglePerch");
    // A layout without a perch point puts the perch 2 units to the negative x side of the pad, so
    // the eagle still stands next to its offer.
    if (layout.Has("EaglePerch"))
        layout.Place(*perch, "EaglePerch");
    else
        perch->transform().set_position(go.transform().position() + engine::Vector3{-2, 0, 0});
    engine::GameObject* bird = Child(world, *perch, "Eagle");
    auto* eagle = bird->AddComponent<EaglePetControllerV3>();
    eagle->perchLocalPosition = {0, 2, 0};  // on top of the post
    eagle->flyFollowwSpeed = 12;            // keeps up with the player at the top row's speed
    // Static, so the file is read on the first build only and later builds in the same run share
    // the loaded controller.
    static const std::shared_ptr<engine::AnimatorController> controller = engine::AnimatorController::LoadFile(
        (FarmLayout::DataFolder() / "anim" / "Eagle.json").string());
    eagle->eagleAnimator = bird->AddComponent<engine::Animator>(controller);
    eagle->eaglePerch = &perch->transform();
    // The joystick is copied at this moment, so the player's own joystick must be set before this
    // builder runs.
    if (PlayerController* player = hub.playerController.get()) {
        eagle->player = &player->transform();
        eagle->joystick = player->joystick;
        eagle->playerVfx = Child(world, player->gameObject(), "EagleVfx", {}, false);
    } else {
        engine::Debug::LogError("BuildEaglePad: no player; the eagle stays on its perch");
    }
    // The eagle is given to the pad last, after its animator, perch and player are filled in.
    pad->eagle = eagle;
}

// The booster window that sells the milk, wool and ostrich-egg boosters away from their pads, at
// the pads' own prices.
void BuildBoosterWindow(engine::World& world, GameManager& hub) {
    using Assets::Brimvale::Scripts::UI::BoosterWindow;
    engine::GameObject* canvas = world.FindPath("Canvas");
    engine::GameObject* go = world.CreateGameObject("BoosterWindow", canvas ? &canvas->transform() : nullptr);
    go->AddComponent<engine::RectTransform>();
    auto* window = go->AddComponent<BoosterWindow>();
    engine::GameObject* popup = Child(world, *go, "Popup");
    popup->AddComponent<engine::RectTransform>();
    popup->AddComponent<engine::Image>()->spriteId = "panel";
    // The sprite, name and price lists run in parallel: index 0 is milk, 1 wool and 2 ostrich
    // eggs. An entry added or moved in one must be added or moved in all three.
    window->boosterTypeSprite = {"MilkBoosterIcon", "WoolBoosterIcon", "OstrichEggBoosterIcon"};
    window->boosterTypeString = {"Milk Booster", "Wool Booster", "Ostrich Egg Booster"};
    engine::GameObject* image = Child(world, *popup, "BoosterTypeImage");
    image->AddComponent<engine::RectTransform>();
    window->boosterTypeImage = image->AddComponent<engine::Image>();
    engine::Text* label = Label(world, *popup, "BoosterTypeText");
    // Each language has its own font and size, because one font is not assumed to cover both
    // scripts; the component owns the label's look from here on.
    auto* look = label->gameObject().AddComponent<AdjustLocalizedText>();
    look->englishTextSettings.font = "font_en";
    look->englishTextSettings.fontSize = 36;
    look->arabicTextSettings.font = "font_ar";
    look->arabicTextSettings.fontSize = 34;
    window->boosterTypeText = look;
    // A pad that is missing from the hub gives a price of 0 here, which keeps the list at three
    // entries and the indexes aligned.
    auto price = [](const auto& pad) { return pad ? pad->gemAmount : 0; };
    // Prices are copied, not linked. With the pads priced beforehand this becomes 5, 8 and 10; a
    // pad's price changed later does not reach the window.
    window->gemAmount = {price(hub.milkBoosterManager), price(hub.woolBoosterManager),
                         price(hub.ostrichEggBoosterManager)};
    window->gemText = Label(world, *popup, "GemText");
    engine::Ref<BoosterWindow> self(window);
    // Turns a window method into a click handler that checks the window reference first, sparing
    // one lambda per button.
    auto on = [self](void (BoosterWindow::*op)()) {
        return [self, op] {
            if (BoosterWindow* w = self.get()) (w->*op)();
        };
    };
    AddButton(world, *popup, "GemButton", on(&BoosterWindow::WithGems));
    AddButton(world, *popup, "AdButton", on(&BoosterWindow::WithAD));
    AddButton(world, *popup, "CloseBtn", on(&BoosterWindow::CloseWindow));
    // Built switched on and hidden at the end, so the window is not on screen until something
    // opens it.
    go->SetActive(false);
}

}  // namespace

// Meant to run once per scene: offers, icons and free points are created anew on each call, so a
// second run would hang duplicates on the same pads.
void BuildBoostersScene(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    MilkBooster& milk = TimedPad(world, layout, hub.milkBoosterManager, "MilkBoosterPad", "MilkBoosterIcon");
    milk.gemAmount = kMilkGems;
    {
        // The find-area pans look at the pad from a little behind it.
        engine::GameObject* point = world.CreateGameObject("MilkBoosterPoint");
        // Derived from the pad's final position, so it has to come after TimedPad has placed the
        // pad. A pad at z 10 gets its point at z 14.
        point->transform().set_position(milk.transform().position() + engine::Vector3{0, 0, 4});
        milk.point = &point->transform();
        // These lookups depend on the names used by MakeOffer and TimedPad. A renamed panel or
        // button would make Find return nothing, and the result is used without a test.
        engine::Transform* panel = milk.popUp->transform().Find("Panel");
        milk.gemButton = &panel->Find("GemButton")->gameObject();
        milk.adButton = &panel->Find("AdButton")->gameObject();
        engine::Ref<MilkBooster> self(&milk);
        // Goes straight to AfterAdReward instead of through RewardedAd or WithGems. The pad is not
        // given the decision when to show it here, just the button to do it with.
        milk.freeButton = AddButton(world, panel->gameObject(), "FreeButton", [self] {
            if (MilkBooster* p = self.get()) p->AfterAdReward();
        });
    }
    TimedPad(world, layout, hub.woolBoosterManager, "WoolBoosterPad", "WoolBoosterIcon").gemAmount =
        kWoolGems;
    TimedPad(world, layout, hub.ostrichEggBoosterManager, "OstrichEggBoosterPad", "OstrichEggBoosterIcon")
        .gemAmount = kOstrichGems;
    TimedPad(world, layout, hub.playerBoosterManager, "PlayerBoosterPad", "PlayerBoosterIcon").gem =
        kPlayerGems;
    UpgradeHelperBooster& helpers =
        TimedPad(world, layout, hub.helperBoosterManager, "HelperBoosterPad", "HelperBoosterIcon");
    helpers.gem = kHelperGems;
    // The pad is hidden after TimedPad, so its offer and icon are complete when it is shown later.
    helpers.gameObject().SetActive(false);  // shown once a helper upgrade is bought
    // The cheese maker's builder made the pad its end of cycle reads: it becomes the pad here.
    engine::Ref<CheeseDoubleBooster> cheese(world.FindObjectOfType<CheeseDoubleBooster>(true));
    // The hub has no field for this pad, so a local reference stands in for one. If the search
    // finds nothing, TimedPad creates the pad.
    TimedPad(world, layout, cheese, "CheeseBoosterPad", "CheeseBoosterIcon").gem = kCheeseGems;
    // The date palms' builder made the pad its trees report to: it becomes the pad here.
    engine::Ref<DateTimeBooster> dates(world.FindObjectOfType<DateTimeBooster>(true));
    DateTimeBooster& datePad = TimedPad(world, layout, dates, "DateBoosterPad", "DateBoosterIcon");
    datePad.gem = kDateGems;
    // Copies the hub's list of trees as it is now, so the trees must be registered with the hub
    // before this runs.
    datePad.trees = hub.dateTrees;

    BuildEaglePad(world, layout, hub);
    // Must follow the milk, wool and ostrich pads above, whose prices it copies.
    BuildBoosterWindow(world, hub);

    BuildGoldenEggPads(world, layout, hub);
    BuildAnimalFedPad(world, layout, hub);
    BuildTroughFeedPads(world, hub);
    BuildResourcePads(world, layout);
    BuildFreePoints(world, layout, hub);
}
