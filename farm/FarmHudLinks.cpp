/*
 * Gives the HUD access to the player through callbacks stored in HudLinks. The stack callback
 * copies a stack into a plain view, and the others forward to the current player. LinkPlayerRig
 * also hands the hub's player stack to the HUD window, so the hub must hold that stack by then.
 */
#include "farm/FarmHudLinks.h"

#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/HudLinks.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"

namespace {

// Looked up on each call, so the stored callbacks follow a replaced player and do nothing while
// there is none.
PlayerController* Player() {
    GameManager* hub = GameManager::instance.get();
    return hub ? hub->playerController.get() : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& tool, bool on) {
    if (engine::GameObject* go = tool.get()) go->SetActive(on);
}

}  // namespace

void LinkPlayerRig(engine::World& world, GameManager& hub) {
    HudLinks::stackContents = [](const engine::Ref<StackHandler>& stack) {
        HudLinks::StackView view;
        StackHandler* s = stack.get();
        if (!s) return view;
        for (const auto& column : s->stackList) {
            std::vector<std::optional<ItemType>> items;
            // An empty reference stays as nullopt, so positions in the view match positions in the
            // column.
            for (const auto& item : column.objStack)
                items.push_back(item ? std::optional<ItemType>(item->itemtype) : std::nullopt);
            view.columns.push_back(std::move(items));
        }
        view.maxPickAmount = s->maxPickAmount;
        return view;
    };
    HudLinks::setPlayerAnimationVal = [](float value) {
        if (PlayerController* p = Player()) p->SetAnimationVal(value);
    };
    HudLinks::showPlayerCropTools = [](bool seedingSack, bool wateringCan, bool harvestingTool) {
        if (PlayerController* p = Player()) {
            Show(p->seedingSack, seedingSack);
            Show(p->wateringCan, wateringCan);
            Show(p->harvestingTool, harvestingTool);
        }
    };
    using Assets::Brimvale::Scripts::UI::GameWindow;
    if (GameWindow* hud = world.FindObjectOfType<GameWindow>(true)) hud->stackHandler = hub.playerStackController;
}
