#include "app/HudLine.h"

#include "core/AdjustLocalizedText.h"
#include "core/GameWindow.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

std::string TextOf(const engine::Ref<engine::Text>& text) {
    const engine::Text* t = text.get();
    return t ? t->text : "";
}

}  // namespace

std::string HudLine(const engine::World& world) {
    using Assets::Brimvale::Scripts::UI::GameWindow;
    const GameWindow* hud = world.FindObjectOfType<GameWindow>(true);
    if (!hud) return "";
    std::string line =
        " | stack " + (TextOf(hud->totalCountText).empty() ? "-" : TextOf(hud->totalCountText));
    std::string task;
    if (const auto* description = hud->taskDescriptionText.get())
        if (const auto* text = description->gameObject().GetComponent<engine::Text>()) task = text->text;
    const engine::GameObject* counter = hud->fillerArea.get();
    if (counter && counter->activeSelf() && !TextOf(hud->taskCounterText).empty())
        task += (task.empty() ? "" : " ") + TextOf(hud->taskCounterText);
    return line + " | task " + (task.empty() ? "-" : task);
}

}  // namespace app
