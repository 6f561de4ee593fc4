/*
 * Creates the season pass's widgets and wires them into the components that drive them.
 * BuildSeasonPassScene gives the season content its sprite ids, registers the row prefab, fills
 * the window found in the world and adds the tier popup. The window receives the prefab's name as
 * rowTemplate and instantiates its rows by that name, so the registered and the stored name have
 * to agree. The prefab, a filled rowTemplate and an existing popup are checked first, so a
 * repeated call does not build those parts twice.
 */
#include "goals/SeasonPassScene.h"

#include <string>

#include "core/GameManager.h"
#include "core/MissingReference.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "goals/SeasonPassContent.h"
#include "goals/SeasonPassItemUI.h"
#include "goals/SeasonPassTierCompleteWindow.h"
#include "goals/SeasonPassWindow.h"

using Assets::Brimvale::Scripts::UI::SeasonPassItemUI;
using Assets::Brimvale::Scripts::UI::SeasonPassSlotUI;
using Assets::Brimvale::Scripts::UI::SeasonPassTierCompleteWindow;
using Assets::Brimvale::Scripts::UI::SeasonPassWindow;
using engine::GameObject;

namespace {

constexpr const char* kRowPrefab = "SeasonPassRow";
constexpr float kRowHeight = 180;

// The RectTransform is added here because BuildWindow later fetches it with GetComponent for
// toggleGroup and claimedTracking. A null parent is allowed and leaves the object without a parent
// transform.
GameObject* UiObject(engine::World& w, const std::string& name, GameObject* parent) {
    GameObject* go = w.CreateGameObject(name, parent ? &parent->transform() : nullptr);
    go->AddComponent<engine::RectTransform>();
    return go;
}

// Returns the component; callers that need the object go through gameObject(). The sprite may be
// empty, as for the two reward icons in BuildRow.
engine::Image* AddImage(engine::World& w, const std::string& name, GameObject* parent, const std::string& sprite) {
    auto* image = UiObject(w, name, parent)->AddComponent<engine::Image>();
    image->spriteId = sprite;
    return image;
}

engine::Text* AddText(engine::World& w, const std::string& name, GameObject* parent) {
    return UiObject(w, name, parent)->AddComponent<engine::Text>();
}

// The name doubles as the sprite id of the button's image. The listener holds an engine::Ref
// instead of the raw pointer and checks it on each click, so a click does nothing once the
// reference yields null.
template <class Owner>
void AddButton(engine::World& w, const std::string& name, GameObject* parent, Owner* owner, void (Owner::*action)()) {
    GameObject* go = UiObject(w, name, parent);
    go->AddComponent<engine::Image>()->spriteId = name;
    engine::Ref<Owner> ref(owner);
    go->AddComponent<engine::Button>()->onClick.AddListener(owner, [ref, action] {
        if (Owner* o = ref.get()) (o->*action)();
    });
}

// Coins, gems and seeds have grey variants per track and per size, while the skins have just the
// one original picture.
void SetPictures(SeasonPassContent& c) {
    c.coinSpriteOriginal = "season_coin";
    c.gemSpriteOriginal = "season_gem";
    c.seedSpriteOriginal = "season_seed";
    c.shCamelSkinSpriteOriginal = "season_shcamel_skin";
    c.dhCamelSkinSpriteOriginal = "season_dhcamel_skin";
    c.ostrichSkinSpriteOriginal = "season_ostrich_skin";
    c.goatSkin1SpriteOriginal = "season_goat_skin1";
    c.goatSkin2SpriteOriginal = "season_goat_skin2";
    c.coinSpriteGreyFree = "season_coin_grey_free";
    c.gemSpriteGreyFree = "season_gem_grey_free";
    c.seedSpriteGreyFree = "season_seed_grey_free";
    c.coinSpriteGreyPremium = "season_coin_grey_premium";
    c.gemSpriteGreyPremium = "season_gem_grey_premium";
    c.seedSpriteGreyPremium = "season_seed_grey_premium";
    c.coinSpriteSmallOriginal = "season_coin_small";
    c.gemSpriteSmallOriginal = "season_gem_small";
    c.seedSpriteSmallOriginal = "season_seed_small";
    c.coinSpriteSmallGreyFree = "season_coin_small_grey_free";
    c.gemSpriteSmallGreyFree = "season_gem_small_grey_free";
    c.seedSpriteSmallGreyFree = "season_seed_small_grey_free";
    c.coinSpriteSmallGreyPremium = "season_coin_small_grey_premium";
    c.gemSpriteSmallGreyPremium = "season_gem_small_grey_premium";
    c.seedSpriteSmallGreyPremium = "season_seed_small_grey_premium";
}

// A row of the window: its number, then the free and the premium slot.
GameObject* BuildRow(engine::World& w) {
    // Made without a parent, since the window passes its slotParent when it instantiates the
    // prefab.
    GameObject* row = w.CreateGameObject("SeasonPassRow");
    row->AddComponent<engine::RectTransform>()->sizeDelta = {900, kRowHeight};
    auto* item = row->AddComponent<SeasonPassItemUI>();
    item->indexText = AddText(w, "Index", row);
    // The first pass makes the free slot, the second the premium one. The track string names the
    // object, completes the sprite id (season_slot_Free) and at the end picks the member of the
    // item that receives the collected references.
    for (const char* track : {"Free", "Premium"}) {
        GameObject* slot = UiObject(w, track, row);
        SeasonPassSlotUI ui;
        ui.normalBg = slot->AddComponent<engine::Image>();
        ui.normalBg->spriteId = std::string("season_slot_") + track;
        ui.displayMain = AddImage(w, "Reward", slot, "");
        ui.display = AddImage(w, "SmallIcon", slot, "");
        ui.amountDisplay = AddText(w, "Amount", slot);
        GameObject* tick = &AddImage(w, "ClaimedTick", slot, "season_tick")->gameObject();
        // The tick and the claim button both start inactive, so a fresh row shows neither until
        // other code turns one on.
        tick->SetActive(false);
        ui.claimedTick = tick;
        GameObject* claim = UiObject(w, "ClaimBtn", slot);
        claim->AddComponent<engine::Image>()->spriteId = "ClaimButton";
        AddText(w, "Label", claim)->text = "Claim";
        ui.claimButton = claim->AddComponent<engine::Button>();
        claim->SetActive(false);
        (std::string(track) == "Free" ? item->freeRewardUI : item->paidRewardUI) = ui;
    }
    return row;
}

// A window without children is reported and left before rowTemplate is set. It therefore still
// counts as unbuilt, and the next BuildSeasonPassScene call tries it again.
void BuildWindow(engine::World& w, SeasonPassWindow& window) {
    if (window.transform().childCount() == 0) {
        MissingReference("SeasonPassWindow (its popup)");
        return;
    }
    // The popup is found by position, not by name: whatever object is the first child receives all
    // the widgets below.
    GameObject* popup = &window.transform().GetChild(0)->gameObject();
    AddText(w, "Title", popup)->text = "Season Pass";
    window.seasonEndDisplay = AddText(w, "SeasonEnd", popup);
    GameObject* bar = &AddImage(w, "XpBar", popup, "season_xp_bar")->gameObject();
    engine::Image* fill = AddImage(w, "XpFill", bar, "season_xp_fill");
    // The window shows progress by calling set_fillAmount on this image, which goes with the
    // Filled type.
    fill->type = engine::ImageType::Filled;
    window.seasonPassXpFiller = fill;
    window.xpAmountInFiller = AddText(w, "XpAmount", bar);
    window.seasonPassXpLevel = AddText(w, "XpLevel", popup);

    GameObject* tiers = UiObject(w, "Tiers", popup);
    // The layout group and the fitter must sit on the toggleGroup object, because
    // SeasonPassWindow::Show looks both up there to lay out the rows.
    tiers->AddComponent<engine::VerticalLayoutGroup>();
    tiers->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    window.toggleGroup = tiers->GetComponent<engine::RectTransform>();
    // Same object as toggleGroup, so rows instantiated under slotParent are the ones that Show
    // lays out.
    window.slotParent = &tiers->transform();
    engine::Image* track = AddImage(w, "ClaimedTracking", popup, "season_track");
    window.claimedTracking = track->gameObject().GetComponent<engine::RectTransform>();
    window.greyMaterial = engine::Material("UI/Greyscale");
    // Set near the end, as a non-empty value makes BuildSeasonPassScene skip this window from then
    // on.
    window.rowTemplate = kRowPrefab;
    // A popup that already has a direct child named BackBtn gets no second button for leaving.
    bool hasBack = false;
    for (int i = 0; i < popup->transform().childCount(); ++i)
        if (popup->transform().GetChild(i)->gameObject().name == "BackBtn") hasBack = true;
    if (!hasBack) AddButton(w, "CloseBtn", popup, &window, &SeasonPassWindow::OnClickCloseBtn);
}

void BuildTierCompletePopup(engine::World& w) {
    engine::Canvas* canvas = w.FindObjectOfType<engine::Canvas>(true);
    if (!canvas) {
        MissingReference("the interface canvas (season tier popup)");
        return;
    }
    GameObject* go = UiObject(w, "SeasonPassTierCompleteWindow", &canvas->gameObject());
    auto* window = go->AddComponent<SeasonPassTierCompleteWindow>();
    GameObject* popup = UiObject(w, "Popup", go);
    popup->AddComponent<engine::Image>()->spriteId = "panel";
    AddText(w, "Title", popup)->text = "Tier reached!";
    AddButton(w, "ShowBtn", popup, window, &SeasonPassTierCompleteWindow::ShowClick);
    AddButton(w, "CloseBtn", popup, window, &SeasonPassTierCompleteWindow::OnClickCloseBtn);
    // Switched off once its children and listeners are in place, so the popup stays hidden until
    // it is opened.
    go->SetActive(false);
}

}  // namespace

void BuildSeasonPassScene(engine::World& world, GameManager& hub) {
    SeasonPassContent* content = hub.seasonPassManager.get();
    if (content)
        SetPictures(*content);
    else
        MissingReference("GameManager.seasonPassManager");
    // The lambda runs when a row is instantiated, not here; registration just ties the builder to
    // the name.
    if (!world.HasPrefab(kRowPrefab)) world.RegisterPrefab(kRowPrefab, [](engine::World& w) { return BuildRow(w); });
    if (auto* window = world.FindObjectOfType<SeasonPassWindow>(true)) {
        if (window->rowTemplate.empty()) BuildWindow(world, *window);
        // Assigned even when the window was built earlier. A null content is tolerated, because
        // SeasonPassWindow::Content() then falls back to the hub's manager.
        window->content = content;
    } else {
        MissingReference("SeasonPassWindow");
    }
    if (!world.FindObjectOfType<SeasonPassTierCompleteWindow>(true)) BuildTierCompletePopup(world);
}
