/*
 * Supplies the default behaviour of a daily mission and the texts, icons and payment that its
 * kinds share. The base stores a localization key, two flags and a reward; the wording comes from
 * GameLocalization and the icon from the templates on MissionManager. Both are looked up on each
 * call, so a missing manager gives an empty string instead of a failure. Claiming runs the other
 * way: the mission pays through the save manager, then has MissionManager store the set. The type
 * table ties the tags in that stored set to the classes.
 */
#include "core/Mission.h"

#include "core/BoosterMission.h"
#include "core/CheeseMachineMission.h"
#include "core/CoinCollecterMission.h"
#include "core/CoinSpenderMission.h"
#include "core/CollectProductMission.h"
#include "core/CounterMission.h"
#include "core/GameLocalization.h"
#include "core/GameSavedDataManager.h"
#include "core/HarvestingMissions.h"
#include "core/HelperUpgradeMission.h"
#include "core/HerdingMissions.h"
#include "core/MissionDataSO.h"
#include "core/MissionManager.h"
#include "core/UIAnimationWindow.h"
#include "core/UIManager.h"
#include "core/UnlockAreaMission.h"
#include "engine/Debug.h"
#include "engine/json/Json.h"

namespace Assets::Brimvale::Scripts::Missions {

namespace {

std::string Localized(const std::string& key) {
    GameLocalization* loc = GameLocalization::instance.get();
    return loc ? loc->GetLocalizedString(key) : std::string();
}

MissionDataSO* Templates() {
    MissionManager* manager = MissionManager::instance.get();
    return manager ? manager->baseMissionData.get() : nullptr;
}

}  // namespace

// Built once, on the first call; the pointer argument is not read. The tags are part of the saved
// format, so they must stay as written even when a class is renamed or moved. Two of them carry a
// namespace, the other eight do not.
const engine::JsonTypeTable<Mission>& JsonTypes(Mission*) {
    static const auto table =
        engine::JsonTypeTable<Mission>()
            .Add<HarvestingMissions>("HarvestingMissions")
            .Add<HerdingMissions>("HerdingMissions")
            .Add<CollectProductMission>("CollectProductMission")
            .Add<CheeseMachineMission>("CheeseMachineMission")
            .Add<CounterMission>("CounterMission")
            .Add<BoosterMission>("BoosterMission")
            .Add<CoinCollecterMission>("CoinCollecterMission")
            .Add<CoinSpenderMission>("CoinSpenderMission")
            .Add<HelperUpgradeMission>("Assets.Brimvale.Scripts.Missions.HelperUpgradeMission")
            .Add<UnlockAreaMission>("Assets.Brimvale.Scripts.Missions.UnlockAreaMission");
    return table;
}

void Mission::UpdateMission(int) {}

bool Mission::CheckIfCompleted() {
    return false;
}

void Mission::ClaimReward() {
    // Set before DumpJson runs, so the stored set already shows the mission as claimed.
    isClaimed = true;
    GiveReward(1);
    if (MissionManager* manager = MissionManager::instance.get())
        manager->DumpJson();
    else
        engine::Debug::LogError("Mission claimed without a mission manager: the set is not saved");
}

std::string Mission::GetDesc() {
    return {};
}

std::string Mission::GetIcon() {
    return {};
}

Reward Mission::GetReward() {
    return reward;
}

void Mission::GiveReward(int multiplier) {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) {
        engine::Debug::LogError("Mission reward not paid: no save manager");
        return;
    }
    save->set_coin(multiplier * reward.coins);
    save->set_xp(multiplier * reward.xp);
    // The multiplier is left out here: with a multiplier of 2, a reward of 100 coins and 3 gems
    // pays 200 coins and 3 gems.
    save->set_gem(reward.gems);
    if (MissionManager* manager = MissionManager::instance.get()) manager->PlayGemEffect(reward.gems);
}

void Mission::Fields(engine::JsonFields& f) {
    f("name", name)("isCompleted", isCompleted)("isClaimed", isClaimed)("reward", reward);
}

std::string CountedMission::GetDesc() {
    std::string text = Localized(name);
    const std::string goal = std::to_string(Required());
    // The search resumes behind the inserted digits, so replaced text is not scanned again. With a
    // goal of 40, "Sell [X] of [X]" becomes "Sell 40 of 40"; a text without the marker passes
    // through unchanged.
    for (size_t at = text.find("[X]"); at != std::string::npos; at = text.find("[X]", at + goal.size()))
        text.replace(at, 3, goal);
    return text;
}

// Finds the icon by mission name, because MissionDataSO::Make copies no icon into the mission. The
// name must therefore equal the name of a template.
std::string CountedMission::TemplateIcon() const {
    MissionDataSO* data = Templates();
    return data ? data->GetCounterIcon(name) : std::string();
}

std::string HelperUpgradeMission::GetDesc() {
    return Localized(name);
}

std::string HelperUpgradeMission::GetIcon() {
    MissionDataSO* data = Templates();
    return data ? data->HelperUpgradeMissionData.icon : std::string();
}

// Picks the text key by helper, since all helper upgrades share one template. Both crop helpers
// give the same key, and an id without a case gives an empty name.
std::string HelperUpgradeMission::NameFor(UpgradeID id) {
    switch (id) {
        case UpgradeID::herdingHelper:
            return "ShCamelHerdingHelperUpgrade";
        case UpgradeID::cropHelper:
        case UpgradeID::cropHelper2:
            return "CornHelperUpgrade";
        case UpgradeID::goatHelper:
            return "GoatHerdingHelperUpgrade";
        case UpgradeID::cowHerderHelper:
            return "CowHerdingHelperUpgrade";
        case UpgradeID::DhCamelHerderHelper:
            return "DHCamelHerdingHelperUpgrade";
        case UpgradeID::chickenEggHelper:
            return "ChickenEggHelperUpgrade";
        case UpgradeID::sheepHerderHelper:
            return "SheepHerdingHelperUpgrade";
        case UpgradeID::dateHelper:
            return "DateHelperUpgrade";
        default:
            return {};
    }
}

std::string UnlockAreaMission::GetDesc() {
    return Localized(name);
}

std::string UnlockAreaMission::GetIcon() {
    MissionDataSO* data = Templates();
    return data ? data->AreaUnlockMissionData.icon : std::string();
}

// Uses the integer value of the enum as an index, so the names must keep the order of
// ExpandAreaTypes. The bound 8 is the length of the array and has to change with it; a value
// outside 0 to 7 gives an empty name.
std::string UnlockAreaMission::NameFor(ExpandAreaTypes area) {
    static const char* const names[] = {
        "ExpandMissionshCamel", "ExpandMissionchicken", "ExpandMissionDates", "ExpandMissionBactrianCamel",
        "ExpandMissiongoats",   "ExpandMissioncow",     "ExpandMissionsheep", "ExpandMissionostrich"};
    const int i = static_cast<int>(area);
    return i >= 0 && i < 8 ? names[i] : std::string();
}

}  // namespace Assets::Brimvale::Scripts::Missions

using Assets::Brimvale::Scripts::Missions::MissionDataSO;

// Reads the collector's own template directly, without the search by name in
// CountedMission::TemplateIcon. Templates() belongs to the namespace closed above, hence the null
// checks repeated here.
std::string CoinCollecterMission::GetIcon() {
    MissionManager* manager = MissionManager::instance.get();
    return manager && manager->baseMissionData ? manager->baseMissionData->CoinCollecterMissionData.icon
                                               : std::string();
}

std::string CoinSpenderMission::GetIcon() {
    MissionManager* manager = MissionManager::instance.get();
    return manager && manager->baseMissionData ? manager->baseMissionData->CoinSpenderMissionData.icon
                                               : std::string();
}
