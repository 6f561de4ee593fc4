#include "app/Snapshot.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/ItemType.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"

namespace app {
namespace {

// Rounded to a thousandth so the line reads the same on every machine.
double Rounded(double v) {
    return std::round(v * 1000.0) / 1000.0;
}

}  // namespace

std::string SnapshotJson(const engine::World& world) {
    using Assets::Brimvale::Scripts::UI::UIManager;
    nlohmann::ordered_json j;
    // The save manager is there from the launch's first frame, its data only once it is loaded.
    const GameSavedDataManager* saves = world.FindObjectOfType<GameSavedDataManager>(true);
    if (saves && !saves->saveData) saves = nullptr;
    j["coins"] = saves ? nlohmann::ordered_json(saves->coin()) : nullptr;
    j["gems"] = saves ? nlohmann::ordered_json(saves->gem()) : nullptr;
    j["level"] = saves ? nlohmann::ordered_json(saves->level()) : nullptr;
    j["experience"] = saves ? nlohmann::ordered_json(saves->xp()) : nullptr;

    GameManager* hub = GameManager::instance.get();
    nlohmann::ordered_json carried = nullptr;  // no player yet
    if (const StackHandler* stack = hub ? hub->playerStackController.get() : nullptr) {
        carried = nlohmann::ordered_json::object();
        std::map<std::string, int> counts;  // sorted by name
        for (const auto& column : stack->stackList)
            for (const auto& ref : column.objStack)
                if (const gameItem* item = ref.get()) {
                    const auto name = JsonEnumNames(ItemType{}).Name(item->itemtype);
                    ++counts[name ? std::string(*name) : std::to_string(static_cast<int>(item->itemtype))];
                }
        for (const auto& [kind, n] : counts) carried[kind] = n;
    }
    j["carried"] = carried;

    const UIManager* ui = hub ? hub->uiManager.get() : nullptr;
    if (!ui) ui = world.FindObjectOfType<UIManager>(true);
    std::string open;
    if (ui)
        for (const auto& w : ui->m_WindowsInUse)
            if (const auto* window = w.get(); window && window->gameObject().activeInHierarchy())
                open = window->gameObject().name;
    j["window"] = open.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(open);

    if (const PlayerController* player = hub ? hub->playerController.get() : nullptr) {
        const engine::Vector3 p = player->transform().position();
        j["player"] = {Rounded(p.x), Rounded(p.y), Rounded(p.z)};
    } else {
        j["player"] = nullptr;
    }
    j["time"] = Rounded(world.time());
    return j.dump();
}

}  // namespace app
