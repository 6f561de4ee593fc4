/*
 * Turns the state of live game objects into short labelled text. HudFields returns separate
 * fields, while HudLine joins just the stack and the task into a suffix for a status line; both
 * build those two through StackField and TaskField, so the wording agrees. Nothing is kept between
 * calls: the owners are looked up in the world each time, and a field whose owner is not found is
 * left out.
 */
#include "app/HudLine.h"

#include <algorithm>

#include "core/AdjustLocalizedText.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

using Assets::Brimvale::Scripts::UI::GameWindow;

// Width of the experience bar in characters. HudFields pads the unfilled cells with blanks, so the
// bracketed part keeps one length.
constexpr int kBarCells = 4;

// A reference to nothing reads as empty text, so the callers need to test only for empty.
std::string TextOf(const engine::Ref<engine::Text>& text) {
    const engine::Text* t = text.get();
    return t ? t->text : "";
}

// The carried kinds as the HUD's stack panel lists them, each with its count, then the total
// over the capacity ("corn 6/8", "corn 4 wheat 2 6/8"); "empty" before the panel has counted.
std::string StackField(const GameWindow& hud) {
    const std::string total = TextOf(hud.totalCountText);
    const engine::GameObject* panel = hud.stackingUi.get();
    std::vector<std::pair<std::string, std::string>> kinds;
    if (panel && panel->activeInHierarchy())
        for (const GameWindow::ItemUIEntry& entry : hud.uiEntries) {
            const engine::GameObject* row = entry.uiObject.get();
            // Entries are filtered by visibility: a row that is hidden, itself or through a
            // parent, does not count as a carried kind.
            if (!row || !row->activeInHierarchy()) continue;
            const engine::Text* count = row->GetComponentInChildren<engine::Text>(true);
            const auto name = JsonEnumNames(ItemType{}).Name(entry.itemType);
            kinds.emplace_back(name ? std::string(*name) : "?", count ? count->text : "");
        }
    // With no visible row the total still shows if it has text, for example "stack 0/8".
    if (kinds.empty()) return "stack " + (total.empty() ? std::string("empty") : total);
    std::string out = "stack";
    for (const auto& [name, count] : kinds) {
        out += " " + name;
        // One kind: its count is the total's.
        if (kinds.size() > 1 && !count.empty()) out += " " + count;
    }
    return out + (total.empty() ? "" : " " + total);
}

std::string TaskField(const GameWindow& hud) {
    std::string task;
    if (const auto* description = hud.taskDescriptionText.get())
        if (const auto* text = description->gameObject().GetComponent<engine::Text>()) task = text->text;
    // The counter is read only while its area is switched on, so text held by a hidden counter
    // does not reach the line.
    const engine::GameObject* counter = hud.fillerArea.get();
    if (counter && counter->activeSelf() && !TextOf(hud.taskCounterText).empty())
        task += (task.empty() ? "" : " ") + TextOf(hud.taskCounterText);
    return "task " + (task.empty() ? std::string("-") : task);
}

}  // namespace

std::vector<std::string> HudFields(const engine::World& world) {
    std::vector<std::string> fields;
    const GameSavedDataManager* saves = world.FindObjectOfType<GameSavedDataManager>(true);
    // The save manager is there from the launch's first frame, its data only once loaded.
    if (saves && saves->saveData) {
        fields.push_back("coins " + std::to_string(saves->coin()));
        fields.push_back("gems " + std::to_string(saves->gem()));
        std::string level = "level " + std::to_string(saves->level());
        if (const GameManager* hub = GameManager::instance.get()) {
            const int xp = saves->xp(), need = hub->xpRquired;
            // Multiplying before dividing keeps the fraction in whole numbers: 17 of 60 gives 68 /
            // 60 = 1 filled cell. The clamp keeps both string lengths below from going negative
            // when xp is outside 0..need. Without a positive need the bar is full and "/need" is
            // left out.
            const int filled = need > 0 ? std::clamp(xp * kBarCells / need, 0, kBarCells) : kBarCells;
            level += " [" + std::string(filled, '=') + std::string(kBarCells - filled, ' ') + "] " +
                     std::to_string(xp) + (need > 0 ? "/" + std::to_string(need) : "") + " xp";
        }
        fields.push_back(level);
    }
    if (const GameWindow* hud = world.FindObjectOfType<GameWindow>(true)) {
        fields.push_back(StackField(*hud));
        fields.push_back(TaskField(*hud));
    }
    return fields;
}

std::string HudLine(const engine::World& world) {
    const GameWindow* hud = world.FindObjectOfType<GameWindow>(true);
    if (!hud) return "";
    return " | " + StackField(*hud) + " | " + TaskField(*hud);
}

}  // namespace app
