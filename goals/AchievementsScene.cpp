/*
 * Builds the achievements part of the scene in code: first the manager, then the contents of the
 * window and the prefab for its rows. The helpers at the top make one named UI object each and
 * return it or its main component. BuildWindow expects an AchievementWindow with at least one
 * child to be in the world already and puts title, close button and row container into that first
 * child. No row is made here: MakeRow is only registered, and the window asks for copies by name
 * when it fills itself.
 */
#include "goals/AchievementsScene.h"

#include <string>

#include "core/AchievementManager.h"
#include "core/AdjustLocalizedText.h"
#include "core/GameManager.h"
#include "core/MissingReference.h"
#include "core/TextSettings.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "goals/AchievementView.h"
#include "goals/AchievementWindow.h"
#include "goals/AchievementsWindow.h"

using engine::GameObject;

namespace {

// A null parent puts the object at the top level of the world.
GameObject* UiObject(engine::World& w, const std::string& name, GameObject* parent) {
    GameObject* go = w.CreateGameObject(name, parent ? &parent->transform() : nullptr);
    go->AddComponent<engine::RectTransform>();
    return go;
}

engine::Image* AddImage(engine::World& w, const std::string& name, GameObject* parent, const std::string& sprite) {
    auto* image = UiObject(w, name, parent)->AddComponent<engine::Image>();
    image->spriteId = sprite;
    return image;
}

engine::Text* AddText(engine::World& w, const std::string& name, GameObject* parent) {
    return UiObject(w, name, parent)->AddComponent<engine::Text>();
}

// Sets font and size alone; other settings keep their defaults.
TextSettings Look(const std::string& font, float size) {
    TextSettings s;
    s.font = font;
    s.fontSize = size;
    return s;
}

// A text set in the chosen language's look.
engine::Text* AddLocalizedText(engine::World& w, const std::string& name, GameObject* parent, float size) {
    engine::Text* text = AddText(w, name, parent);
    text->isRightToLeftText = true;
    // This component makes AchievementView write the text through AdjustText instead of setting it
    // directly. Arabic is set two units smaller: a size of 34 gives 34 in English and 32 in
    // Arabic.
    auto* look = text->gameObject().AddComponent<AdjustLocalizedText>();
    look->englishTextSettings = Look("font_en", size);
    look->arabicTextSettings = Look("font_ar", size - 2);
    return text;
}

// One row: title, description, gems, the progress bar with its count, the stars and the claim
// button.
GameObject* MakeRow(engine::World& w) {
    // The row is made without a parent, since its place is given when a copy is requested.
    GameObject* row = UiObject(w, kAchievementRowPrefab, nullptr);
    row->AddComponent<engine::Image>()->spriteId = "achievement_row";
    auto* view = row->AddComponent<AchievementView>();
    view->nameTxt = AddLocalizedText(w, "NameTxt", row, 34);
    view->descTxt = AddLocalizedText(w, "DescTxt", row, 28);
    GameObject* gems = &AddImage(w, "Gems", row, "gem_icon")->gameObject();
    // A plain text is enough here, because Setup writes bare digits into it without the localised
    // look.
    view->gemsAmountTxt = AddText(w, "GemsAmountTxt", gems);
    GameObject* filler = &AddImage(w, "Filler", row, "bar_back")->gameObject();
    view->fillerObj = filler;
    view->fillerBarImg = AddImage(w, "FillerBar", filler, "bar_fill");
    view->fillerBarTxt = AddText(w, "FillerBarTxt", filler);
    GameObject* stars = UiObject(w, "Stars", row);
    // Each pass adds one entry to both lists, so an index means the same slot in each; Setup
    // relies on this when it swaps grey for golden. Until then the grey star shows and the golden
    // one is hidden.
    for (int i = 0; i < kAchievementStars; ++i) {
        GameObject* slot = UiObject(w, "Star" + std::to_string(i), stars);
        view->starsGrayed.emplace_back(&AddImage(w, "Grey", slot, "star_grey")->gameObject());
        GameObject* golden = &AddImage(w, "Golden", slot, "star_golden")->gameObject();
        golden->SetActive(false);
        view->starsGolden.emplace_back(golden);
    }
    GameObject* claim = UiObject(w, "ClaimBtn", row);
    claim->AddComponent<engine::Image>()->spriteId = "claim_button";
    // The lambda holds a plain pointer to the view, which sits on the row above this button, so
    // the button must stay inside that row.
    claim->AddComponent<engine::Button>()->onClick.AddListener(view, [view] { view->ClaimReward(); });
    AddText(w, "Label", claim)->text = "Claim";
    // Stays hidden until Setup finds the level reached.
    claim->SetActive(false);
    view->btnObj = claim;
    return row;
}

void BuildManager(engine::World& world) {
    GameObject* go = world.CreateGameObject("AchievementManager");
    GameObject* point = world.CreateGameObject("GemAnimPoint", &go->transform());
    auto* manager = go->AddComponent<AchievementManager>();
    // An earlier copy kept from a previous load stays the one; this one is already going.
    if (manager->destroyed() || go->destroyed()) return;
    // The point is a child of the manager's object, so a discarded copy takes its own point with
    // it and the manager that stays keeps the one it has.
    manager->gemAnimTransform = &point->transform();
}

void BuildWindow(engine::World& world) {
    auto* window = world.FindObjectOfType<AchievementWindow>(true);
    if (!window || window->transform().childCount() == 0) {
        MissingReference("AchievementWindow (its popup)");
        return;
    }
    // The child count tested above guarantees that child 0 exists.
    GameObject* popup = &window->transform().GetChild(0)->gameObject();
    AddLocalizedText(world, "TitleTxt", popup, 44)->text = "Achievements";
    GameObject* close = UiObject(world, "CloseBtn", popup);
    close->AddComponent<engine::Image>()->spriteId = "CloseBtn";
    close->AddComponent<engine::Button>()->onClick.AddListener(window, [window] { window->CloseWindow(); });
    GameObject* scroll = UiObject(world, "Scroll", popup);
    window->viewContainer = &UiObject(world, "Content", scroll)->transform();
    // The name stored in the window and the one registered must be the same, or the factory finds
    // no prefab and the window stays without rows.
    window->achievementViewTemplate = kAchievementRowPrefab;
    world.RegisterPrefab(kAchievementRowPrefab, [](engine::World& w) { return MakeRow(w); });

    // The older window: registered like the others, never opened.
    engine::Canvas* canvas = world.FindObjectOfType<engine::Canvas>(true);
    GameObject* old = UiObject(world, "AchievementsWindow", canvas ? &canvas->gameObject() : nullptr);
    old->AddComponent<AchievementsWindow>();
    UiObject(world, "Popup", old)->AddComponent<engine::Image>()->spriteId = "panel";
    old->SetActive(false);
}

}  // namespace

// The two steps do not depend on each other: if the window is missing, BuildWindow reports it and
// the manager is still in place.
void BuildAchievementsScene(engine::World& world, GameManager&) {
    BuildManager(world);
    BuildWindow(world);
}
