// The ten task kinds: what each counts, and the panel refresh after a counted report.
#include <string>

#include "core/GameLocalization.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/UIManager.h"
#include "goals/AreaUnlockingTask.h"
#include "goals/CompleteOrdersTask.h"
#include "goals/DropBottlesForCheeseTask.h"
#include "goals/FillTroughsTask.h"
#include "goals/GrowCropsTask.h"
#include "goals/HelpersUnlockingTask.h"
#include "goals/HerdAnimalsTask.h"
#include "goals/PackDatesTask.h"
#include "goals/SellItemsTask.h"
#include "goals/TaskSystemManager.h"
#include "goals/UseBoosterTask.h"

using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

namespace {

// Without a localization object the text is empty, and so is a description built from it, since
// there is no "[X]" left to fill.
std::string Localized(const std::string& key) {
    GameLocalization* localization = GameLocalization::instance.get();
    return localization ? localization->GetLocalizedString(key) : "";
}

template <class E>
std::string NameOf(E value) {
    // A value without a name in the table is written as its number, so an unnamed 7 becomes "7".
    auto name = JsonEnumNames(value).Name(value);
    return name ? std::string(*name) : std::to_string(static_cast<int>(value));
}

// The starting count for the kinds whose SetTask resumes from the save; without a save manager
// they start at zero.
int SavedProgress() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    return save ? save->TasksCount() : 0;
}

}  // namespace

std::string TaskSystem::FillX(std::string text, const std::string& x) {
    static const std::string kX = "[X]";
    // The search goes on behind the inserted text, so an x that itself contains "[X]" is not
    // expanded again and the loop ends. With "Sell [X] of [X]" and "5", the first match at 5 is
    // replaced, the search resumes at 6, finds the next at 10, and the result is "Sell 5 of 5".
    for (size_t at = text.find(kX); at != std::string::npos; at = text.find(kX, at + x.size()))
        text.replace(at, kX.size(), x);
    return text;
}

std::string TaskSystem::Describe(const std::string& value) const {
    return FillX(Localized(name), value);
}

// The text comes from the manager's current record, while the counter and the fill come from the
// calling task. An early return leaves the panel as it was.
void TaskSystem::RefreshPanel(int obtained, int required) {
    TaskSystemManager* manager = TaskSystemManager::instance.get();
    if (!manager || !manager->currentTask) return;
    std::optional<std::string> text =
        TaskSystemManager::ChosenText(*manager->currentTask, std::to_string(manager->currentTask->count));
    if (!text) return;
    UIManager* ui = UIManager::UI.get();
    GameWindow* hud = ui ? ui->GetWindow<GameWindow>() : nullptr;
    if (!hud) return;
    // A requirement of zero counts as full, which also avoids the division. 3 of 12 gives "3/12"
    // and 0.25; the value is not clamped here, so 15 of 12 passes on 1.25.
    const float fill = required != 0 ? static_cast<float>(obtained) / static_cast<float>(required) : 1.0f;
    hud->TaskSystemData(*text, true, std::to_string(obtained) + "/" + std::to_string(required), fill);
}

std::string AreaUnlockingTask::GetDesc() {
    return Describe(NameOf(areaIds));
}

void CompleteOrdersTask::SetTask(int count) {
    required = count;
    // Counting resumes from the saved progress, so reports add to what was already done.
    obtained = SavedProgress();
}
void CompleteOrdersTask::UpdateTask(int amount) {
    // The count is raised first, because the panel shows exactly the numbers it is given.
    obtained += amount;
    RefreshPanel(obtained, required);
}
std::string CompleteOrdersTask::GetDesc() {
    return Describe(std::to_string(required));
}

std::string FillTroughsTask::GetDesc() {
    // The animal's enumeration name serves as a localization key of its own, so the translated
    // name is what fills "[X]".
    return Describe(Localized(NameOf(animalType)));
}

void GrowCropsTask::UpdateTask(int amount) {
    obtained += amount;
    RefreshPanel(obtained, required);
}
std::string GrowCropsTask::GetDesc() {
    return Describe(NameOf(itemType));
}

std::string HelpersUnlockingTask::GetDesc() {
    return Describe(NameOf(upgradeId));
}

void HerdAnimalsTask::UpdateTask(int amount) {
    obtained += amount;
    RefreshPanel(obtained, required);
}
std::string HerdAnimalsTask::GetDesc() {
    return Describe(NameOf(animalType));
}

void SellItemsTask::UpdateTask(int amount) {
    obtained += amount;
    RefreshPanel(obtained, required);
}
std::string SellItemsTask::GetDesc() {
    return Describe(NameOf(itemType));
}

void PackDatesTask::SetTask(int count) {
    required = count;
    // Takes the same saved count as CompleteOrdersTask; the save is not asked for a figure per
    // kind.
    obtained = SavedProgress();
}
void PackDatesTask::UpdateTask(int amount) {
    obtained += amount;
    RefreshPanel(obtained, required);
}
std::string PackDatesTask::GetDesc() {
    return Describe(std::to_string(required));
}

void DropBottlesForCheeseTask::SetTask(int count) {
    required = count;
    obtained = SavedProgress();
}
void DropBottlesForCheeseTask::UpdateTask(int amount) {
    obtained += amount;
    RefreshPanel(obtained, required);
}
std::string DropBottlesForCheeseTask::GetDesc() {
    return Describe(std::to_string(required));
}

std::string UseBoosterTask::GetDesc() {
    // There is no value to fill in, so the text is returned as it stands, including any "[X]" in
    // it.
    return Localized(name);
}
