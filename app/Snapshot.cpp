/*
 * Reads the running game into a set of progress figures and into one line of JSON. Progress takes
 * the figures from the save data; SnapshotJson starts from those and adds the tutorial step, task,
 * carried goods, open window, player position and time, mostly looked up through the GameManager
 * hub. A part that is not there yet is written as null, so a reader can tell it from a real zero
 * or an empty load.
 */
#include "app/Snapshot.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/ItemType.h"
#include "core/UIManager.h"
#include "core/UpgradeID.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "goals/TaskSystemManager.h"
#include "goals/TutorialManager.h"
#include "goals/TutorialTask.h"

namespace app {
namespace {

// Rounded to a thousandth so the line reads the same on every machine.
double Rounded(double v) {
    // For example 2.71828 becomes 2718.28, rounds to 2718 and comes back as 2.718.
    return std::round(v * 1000.0) / 1000.0;
}

// Every upgrade that hires a helper (the rest are looks, buildings and skins).
constexpr UpgradeID kHelpers[] = {
    UpgradeID::saleHelper,        UpgradeID::saleHelper2,         UpgradeID::seller3,
    UpgradeID::milker1,           UpgradeID::milker2,             UpgradeID::milker3,
    UpgradeID::herdingHelper,     UpgradeID::goatHelper,          UpgradeID::cowHerderHelper,
    UpgradeID::DhCamelHerderHelper, UpgradeID::sheepHerderHelper, UpgradeID::chickenEggHelper,
    UpgradeID::ostrichEggHelper,  UpgradeID::cropHelper,          UpgradeID::cropHelper2,
    UpgradeID::cropHelper3,       UpgradeID::cropHelper4,         UpgradeID::tomatoCropHelper,
    UpgradeID::WheatCropHelper,   UpgradeID::SheeingHelper1,      UpgradeID::SheeingHelper2,
    UpgradeID::SheeingHelper3,    UpgradeID::storageHelper,       UpgradeID::dateHelper,
    UpgradeID::huntingHelper,     UpgradeID::oliveHelper,
};

// Null both without a save manager and while its saveData is unset, so callers need a single test
// before reading any record.
const GameSavedDataManager* LoadedSaves(const engine::World& world) {
    const GameSavedDataManager* saves = world.FindObjectOfType<GameSavedDataManager>(true);
    return saves && saves->saveData ? saves : nullptr;
}

}  // namespace

std::optional<ProgressFigures> Progress(const engine::World& world) {
    const GameSavedDataManager* saves = LoadedSaves(world);
    if (!saves) return std::nullopt;
    ProgressFigures p;
    p.coins = saves->coin();
    p.gems = saves->gem();
    p.level = saves->level();
    p.experience = saves->xp();
    p.tasksDone = saves->TaskCounter();
    // Read from the records as they stand: the save manager's getters add what they look up.
    for (const auto& [area, record] : saves->data().areaUnlockData.areaUnlocked) p.areas += record.lockStatus == 1;
    // Searched with find, so a helper without an entry counts as not hired and the lookup adds
    // none to the save.
    const auto& unlocked = saves->data().upgradeUnlockData.upgradeUnlocked;
    for (UpgradeID id : kHelpers)
        if (auto it = unlocked.find(id); it != unlocked.end() && it->second == 1) ++p.helpers;
    // A sum over every character on record: one with speed 2 and stacking 1, and another with
    // herding 1, give 4.
    for (const auto& [who, levels] : saves->data().upgradeSavedData.playerUpgrades)
        p.upgrades += levels.speed + levels.stackingCapacity + levels.herdingCapacity;
    return p;
}

std::string SnapshotJson(const engine::World& world) {
    using Assets::Brimvale::Scripts::UI::UIManager;
    // The ordered kind keeps keys as they are added, so moving an assignment below changes the
    // text of the line.
    nlohmann::ordered_json j;
    // The save manager is there from the launch's first frame, its data only once it is loaded.
    const std::optional<ProgressFigures> p = Progress(world);
    // The member pointer picks the figure, so all the keys filled through it share one test for
    // missing save data.
    auto figure = [&](int ProgressFigures::*field) {
        return p ? nlohmann::ordered_json((*p).*field) : nlohmann::ordered_json(nullptr);
    };
    j["coins"] = figure(&ProgressFigures::coins);
    j["gems"] = figure(&ProgressFigures::gems);
    j["level"] = figure(&ProgressFigures::level);
    j["experience"] = figure(&ProgressFigures::experience);
    j["areas"] = figure(&ProgressFigures::areas);
    j["helpers"] = figure(&ProgressFigures::helpers);
    j["tasksDone"] = figure(&ProgressFigures::tasksDone);
    j["upgrades"] = figure(&ProgressFigures::upgrades);

    // The hub can be null, so each lookup through it below tests it first.
    GameManager* hub = GameManager::instance.get();
    const TutorialManager* tutorial = hub ? hub->tutorialManager.get() : nullptr;
    const TutorialTask* step = tutorial ? tutorial->currentTutorial.get() : nullptr;
    if (const GameSavedDataManager* saves = LoadedSaves(world); saves && saves->tutorialCompleted() != 0)
        step = nullptr;  // the last step stays current after the hand-over
    j["step"] = step ? nlohmann::ordered_json(step->gameObject().name) : nullptr;
    const TaskSystemManager* tasks = TaskSystemManager::instance.get();
    if (tasks && tasks->currentTask) {
        std::string text = tasks->currentTask->description;
        // Only the first mark is filled in: "Sell [X] eggs" with a count of 5 reads "Sell 5 eggs".
        // The text is a copy, so the task keeps its mark for the next call.
        if (size_t at = text.find("[X]"); at != std::string::npos)
            text.replace(at, 3, std::to_string(tasks->currentTask->count));
        j["task"] = text;
    } else {
        j["task"] = nullptr;
    }
    nlohmann::ordered_json carried = nullptr;  // no player yet
    if (const StackHandler* stack = hub ? hub->playerStackController.get() : nullptr) {
        // From here an empty object means a player with nothing in the stack, as against null for
        // no player.
        carried = nlohmann::ordered_json::object();
        std::map<std::string, int> counts;  // sorted by name
        for (const auto& column : stack->stackList)
            for (const auto& ref : column.objStack)
                if (const gameItem* item = ref.get()) {
                    // An item type without a name is keyed by its number, so it still shows up in
                    // the counts.
                    const auto name = JsonEnumNames(ItemType{}).Name(item->itemtype);
                    ++counts[name ? std::string(*name) : std::to_string(static_cast<int>(item->itemtype))];
                }
        for (const auto& [kind, n] : counts) carried[kind] = n;
    }
    j["carried"] = carried;

    const UIManager* ui = hub ? hub->uiManager.get() : nullptr;
    if (!ui) ui = world.FindObjectOfType<UIManager>(true);
    std::string open;
    // There is no early exit, so the last active window in the list gives the name. Unlike
    // ShownWindow, this does not leave out the HUD, which can therefore be the one named.
    if (ui)
        for (const auto& w : ui->m_WindowsInUse)
            if (const auto* window = w.get(); window && window->gameObject().activeInHierarchy())
                open = window->gameObject().name;
    j["window"] = open.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(open);

    if (const PlayerController* player = hub ? hub->playerController.get() : nullptr) {
        const engine::Vector3 p = player->transform().position();
        // Three numbers in braces become a JSON array in the order x, y, z.
        j["player"] = {Rounded(p.x), Rounded(p.y), Rounded(p.z)};
    } else {
        j["player"] = nullptr;
    }
    j["time"] = Rounded(world.time());
    // Without an indent argument dump puts everything on a single line.
    return j.dump();
}

}  // namespace app
