/*
 * Builds the mission manager and fills in the missions window that already exists in the world.
 * Small helpers make objects, texts, images and buttons, and AddRow combines them into a row
 * registered as a prefab. The window keeps only the prefab's name and makes its rows from it
 * later. The manager is created and handed to the hub before the window is filled, because the
 * window takes its mission set from it.
 */
#include "goals/MissionsScene.h"

#include <string>

#include "core/AdjustLocalizedText.h"
#include "core/FarmLayout.h"
#include "core/GameManager.h"
#include "core/LocalizeStringEvent.h"
#include "core/MissionManager.h"
#include "core/TextSettings.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "goals/MissionView.h"
#include "goals/MissionsWindow.h"

using Assets::Brimvale::Scripts::UI::MissionsWindow;
using Assets::Brimvale::Scripts::UI::MissionView;

namespace {

// Serves as prefab key, template name and stem of the row names: the window appends the position,
// giving "MissionRow0", "MissionRow1" and so on.
constexpr const char* kMissionRow = "MissionRow";

// A null parent gives a root object, which is how the row template starts out.
engine::GameObject* UiObject(engine::World& w, const std::string& name, engine::GameObject* parent) {
    engine::GameObject* go = w.CreateGameObject(name, parent ? &parent->transform() : nullptr);
    go->AddComponent<engine::RectTransform>();
    return go;
}

// The shared base for plain values and for table labels, so both get the same text direction flag.
engine::Text* AddText(engine::World& w, const std::string& name, engine::GameObject* parent) {
    auto* t = UiObject(w, name, parent)->AddComponent<engine::Text>();
    t->isRightToLeftText = true;
    return t;
}

// A label from the string table, in the current language.
engine::Text* AddTableText(engine::World& w, const std::string& name, engine::GameObject* parent,
                           const std::string& key) {
    engine::Text* t = AddText(w, name, parent);
    // The key itself is shown until a translation arrives, and it stays if the table returns an
    // empty text. A missing entry is therefore visible on screen as its key.
    t->text = key;
    auto* localized = t->gameObject().AddComponent<LocalizeStringEvent>();
    localized->entryKey = key;
    localized->OnUpdateString.Add(t, [t](const std::string& text) {
        if (!text.empty()) t->text = text;
    });
    return t;
}

engine::Image* AddImage(engine::World& w, const std::string& name, engine::GameObject* parent,
                        const std::string& sprite, bool filled = false) {
    auto* image = UiObject(w, name, parent)->AddComponent<engine::Image>();
    image->spriteId = sprite;
    // Needed by the two bars whose length is driven through set_fillAmount; plain pictures and bar
    // backgrounds keep the default type.
    if (filled) image->type = engine::ImageType::Filled;
    return image;
}

// The name is also the sprite id. No click action is attached here: that is left to the caller or,
// for the claim button, to MissionView::Init.
engine::Button* AddButton(engine::World& w, const std::string& name, engine::GameObject* parent,
                          const std::string& labelKey) {
    engine::GameObject* go = UiObject(w, name, parent);
    go->AddComponent<engine::Image>()->spriteId = name;
    auto* button = go->AddComponent<engine::Button>();
    AddTableText(w, "Label", go, labelKey);
    return button;
}

TextSettings Look(const std::string& font, float size) {
    TextSettings s;
    s.font = font;
    s.fontSize = size;
    return s;
}

// One mission row: open look with its progress bar, claimed look, claim button, text, icon and
// gem reward.
MissionView* AddRow(engine::World& w) {
    // Has no parent because this is the prefab's source; Instantiate places each copy under the
    // window's row holder.
    engine::GameObject* row = UiObject(w, kMissionRow, nullptr);
    row->AddComponent<engine::Image>()->spriteId = "mission_row";
    auto* view = row->AddComponent<MissionView>();
    engine::GameObject* normal = UiObject(w, "NormalState", row);
    view->normalState = normal;
    // Nested in the normal look, so hiding NormalState on a completed row hides the bar and its
    // text as well.
    engine::GameObject* bar = UiObject(w, "ProgressBar", normal);
    view->progressBar = bar;
    AddImage(w, "Background", bar, "mission_bar_bg");
    view->progressBarFill = AddImage(w, "Fill", bar, "mission_bar_fill", true);
    view->progressText = AddText(w, "ProgressText", bar);
    engine::GameObject* claimed = &AddImage(w, "ClaimedState", row, "mission_row_claimed")->gameObject();
    AddTableText(w, "Label", claimed, "MissionsClaimed");
    // MissionView::Init only ever switches this look on, so a row that is not claimed depends on
    // it being off here.
    claimed->SetActive(false);
    view->claimedState = claimed;
    view->claimBtn = AddButton(w, "ClaimBtn", row, "Claim");
    view->claimBtn->gameObject().SetActive(false);
    engine::Text* text = AddText(w, "MissionText", row);
    // Carries one font and size per language; Init passes the mission's description through it
    // rather than writing to the text directly.
    auto* look = text->gameObject().AddComponent<AdjustLocalizedText>();
    look->englishTextSettings = Look("font_en", 30);
    look->arabicTextSettings = Look("font_ar", 28);
    view->missionText = look;
    view->missionIcoin = AddImage(w, "MissionIcon", row, "");
    AddImage(w, "GemIcon", row, "gem_icon");
    view->gemsDisplay = AddText(w, "GemsText", row);
    return view;
}

// The window the interface shell made: its header, row holder, buttons and row template.
void BuildMissionsWindow(engine::World& world, MissionManager& manager) {
    // The window is looked up, not created. Without one the error is logged and this step ends,
    // while BuildMissions still returns a working manager to the hub.
    auto* window = world.FindObjectOfType<MissionsWindow>(true);
    if (!window) {
        engine::Debug::LogError(
            "BuildMissions: no missions window in the interface; the missions are not listed");
        return;
    }
    // Shares the manager's set rather than copying it, so claims and list agree. If it is still
    // null here, the window's Show fetches it again.
    window->active = manager.missions;
    // Registers the name once, so building a second time in the same world reuses the existing
    // prefab.
    if (!world.HasPrefab(kMissionRow))
        world.RegisterPrefab(kMissionRow, [](engine::World& w) { return &AddRow(w)->gameObject(); });
    window->missionViewTemplate = kMissionRow;

    // The first child is taken as the popup panel; a window without children holds the content
    // itself.
    engine::Transform* popupTransform =
        window->transform().childCount() > 0 ? window->transform().GetChild(0) : nullptr;
    engine::GameObject* popup = popupTransform ? &popupTransform->gameObject() : &window->gameObject();
    AddTableText(world, "TitleText", popup, "DailyMissions");
    engine::GameObject* header = UiObject(world, "Header", popup);
    window->dailyMissionLeftText = AddText(world, "MissionsLeftText", header);
    AddImage(world, "MissionsBarBackground", header, "mission_bar_bg");
    window->dailyMissionBar = AddImage(world, "MissionsBar", header, "mission_bar_fill", true);
    AddTableText(world, "TimeLeftLabel", header, "MissionsTimeLeft");
    window->dailyMissionTimeDisplay = AddText(world, "TimeLeftText", header);
    window->missionHolder = &UiObject(world, "MissionHolder", popup)->transform();
    // Only woken or not by the balance; it does nothing yet.
    window->buyAllBtn = AddButton(world, "BuyAllBtn", popup, "MissionsBuyAll");
    // The back button of the full-screen windows, with the window's own close step.
    engine::GameObject* backObject = UiObject(world, "BackBtn", popup);
    backObject->AddComponent<engine::Image>()->spriteId = "BackBtn";
    auto* close = backObject->AddComponent<engine::Button>();
    // The click goes through a checked reference, so it does nothing once the window is gone.
    engine::Ref<MissionsWindow> self(window);
    close->onClick.AddListener(window, [self] {
        if (MissionsWindow* w = self.get()) w->CloseButton();
    });

    // A claim's gem effect starts at the claimed row's reward.
    if (!manager.gemAnimTransform)
        manager.gemAnimTransform = &UiObject(world, "MissionGemStart", &window->gameObject())->transform();
}

}  // namespace

// An empty templates path falls back to the data folder's file, while a given path is used as it
// stands.
MissionManager* BuildMissions(engine::World& world, GameManager& hub,
                              const std::filesystem::path& templates) {
    using Assets::Brimvale::Scripts::Missions::MissionDataSO;
    auto* manager = world.CreateGameObject("MissionManager")->AddComponent<MissionManager>();
    manager->baseMissionData = MissionDataSO::Load(
        templates.empty() ? FarmLayout::DataFolder() / "missions" / "MissionDataSO.json" : templates);
    hub.missionsManager = manager;
    // Runs after the templates are loaded and the hub is joined, since it reads the manager's set
    // and may give it a start point for the gem effect.
    BuildMissionsWindow(world, *manager);
    return manager;
}
