#include "helpers/HelperUpgradeManager.h"

#include <functional>

#include "core/BalanceJson.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/NotBuiltYet.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "helpers/UpgradeTab.h"
#include "trade/UpgradeManager.h"

namespace {

using GSDM = GameSavedDataManager;
using HD = HelperUpgradeManager::HelpersData;

void ReadRow(const balance_json::Json& j, HelperUpgradeManager::StateValues& r) {
    balance_json::Get(j, "level", r.level);
    balance_json::Get(j, "speed", r.speed);
    balance_json::Get(j, "stacking", r.stacking);
    balance_json::Get(j, "herding", r.herding);
    balance_json::Get(j, "speedCost", r.speedCost);
    balance_json::Get(j, "stackingCost", r.stackingCost);
    balance_json::Get(j, "herdingCost", r.herdingCost);
    balance_json::Get(j, "speedRewardXP", r.speedRewardXP);
    balance_json::Get(j, "stackingRewardXP", r.stackingRewardXP);
    balance_json::Get(j, "herdingRewardXP", r.herdingRewardXP);
}

// The helper index table, 0 to 17.
const HelperUpgradeManager::HelperIndex kIndex[HelperUpgradeManager::kHelperCount] = {
    {"salesHelper1States", &HD::salesHelper1States, &GSDM::speedSHelperUp, &GSDM::set_speedSHelperUp,
     &GSDM::capacitySHelperUp, &GSDM::set_capacitySHelperUp, false},
    {"cornCropHelper", &HD::cornCropHelper, &GSDM::speedCHelperUp, &GSDM::set_speedCHelperUp,
     &GSDM::capacityCHelperUp, &GSDM::set_capacityCHelperUp, false},
    {"shCamelHelper", &HD::shCamelHelper, &GSDM::speedHHelperUp, &GSDM::set_speedHHelperUp,
     &GSDM::herdingHHelperUp, &GSDM::set_herdingHHelperUp, true},
    {"goatHelper", &HD::goatHelper, &GSDM::speedGHelperUp, &GSDM::set_speedGHelperUp, &GSDM::herdingGHelperUp,
     &GSDM::set_herdingGHelperUp, true},
    {"salesHelper2States", &HD::salesHelper2States, &GSDM::speedSHelperUp2, &GSDM::set_speedSHelperUp2,
     &GSDM::capacitySHelperUp2, &GSDM::set_capacitySHelperUp2, false},
    {"wheatCropHelper", &HD::wheatCropHelper, &GSDM::speedCHelperUp2, &GSDM::set_speedCHelperUp2,
     &GSDM::capacityCHelperUp2, &GSDM::set_capacityCHelperUp2, false},
    {"cabageCropHelper", &HD::cabageCropHelper, &GSDM::speedCHelperUp3, &GSDM::set_speedCHelperUp3,
     &GSDM::capacityCHelperUp3, &GSDM::set_capacityCHelperUp3, false},
    {"dhCamelHelper", &HD::dhCamelHelper, &GSDM::speedDhHelperUp, &GSDM::set_speedDhHelperUp,
     &GSDM::herdingDhHelperUp, &GSDM::set_herdingDhHelperUp, true},
    {"cowHelper", &HD::cowHelper, &GSDM::speedCowHelperUp, &GSDM::set_speedCowHelperUp,
     &GSDM::herdingCowHelperUp, &GSDM::set_herdingCowHelperUp, true},
    {"SheepHelper", &HD::SheepHelper, &GSDM::speedSheepHelperUp, &GSDM::set_speedSheepHelperUp,
     &GSDM::herdingSheepHelperUp, &GSDM::set_herdingSheepHelperUp, true},
    {"ChickenAreaHelper", &HD::ChickenAreaHelper, &GSDM::speedChickenHelperUp, &GSDM::set_speedChickenHelperUp,
     &GSDM::capacityChickenHelperUp, &GSDM::set_capacityChickenHelperUp, false},
    {"OstrichHelper", &HD::OstrichHelper, &GSDM::speedOstrichHelperUp, &GSDM::set_speedOstrichHelperUp,
     &GSDM::capacityOstrichHelperUp, &GSDM::set_capacityOstrichHelperUp, false},
    {"watermelonCropHelper", &HD::watermelonCropHelper, &GSDM::speedCHelperUp4, &GSDM::set_speedCHelperUp4,
     &GSDM::capacityCHelperUp4, &GSDM::set_capacityCHelperUp4, false},
    {"dateHelper", &HD::dateHelper, &GSDM::speedCHelperUp5, &GSDM::set_speedCHelperUp5, &GSDM::capacityCHelperUp5,
     &GSDM::set_capacityCHelperUp5, false},
    {"tomatoHelper", &HD::tomatoHelper, &GSDM::speedTomatoCropHelper, &GSDM::set_speedTomatoCropHelper,
     &GSDM::capacityTomaatoHelper, &GSDM::set_capacityTomaatoHelper, false},
    {"olivesHelper", &HD::olivesHelper, &GSDM::speedOliveCropHelper, &GSDM::set_speedOliveCropHelper,
     &GSDM::capacityOliveHelper, &GSDM::set_capacityOliveHelper, false},
    {"wheatCropHelperNew", &HD::wheatCropHelperNew, &GSDM::speedWheatCropHelper, &GSDM::set_speedWheatCropHelper,
     &GSDM::capacityWheatHelper, &GSDM::set_capacityWheatHelper, false},
    {"huntingHelper", &HD::huntingHelper, &GSDM::speedHuntingHelper, &GSDM::set_speedHuntingHelper,
     &GSDM::capacityHuntingHelper, &GSDM::set_capacityHuntingHelper, false},
};

// The data set's member order (the index table above follows the panel's numbering instead).
constexpr const char* kMemberOrder[] = {"salesHelper1States", "salesHelper2States", "cornCropHelper",
                                        "wheatCropHelper",    "cabageCropHelper",   "ChickenAreaHelper",
                                        "SheepHelper",        "OstrichHelper",      "shCamelHelper",
                                        "dhCamelHelper",      "goatHelper",         "cowHelper",
                                        "watermelonCropHelper", "dateHelper",       "tomatoHelper",
                                        "wheatCropHelperNew", "olivesHelper",       "huntingHelper"};

void Show(const std::vector<engine::Ref<engine::GameObject>>& list, size_t i, bool on) {
    if (i < list.size())
        if (auto* go = list[i].get()) go->SetActive(on);
}

}  // namespace

const HelperUpgradeManager::HelperIndex& HelperUpgradeManager::Index(int index) {
    return kIndex[index < 0 || index >= kHelperCount ? 0 : index];
}

HelperUpgradeManager::HelpersData HelperUpgradeManager::HelpersData::FromJson(const std::string& text) {
    HelpersData out;
    auto doc = balance_json::Parse(text, HelpersUpgrades_DATA_JSON);
    if (!doc) return out;
    if (!doc->is_object()) {
        engine::Debug::LogWarning(std::string(HelpersUpgrades_DATA_JSON) + ": not an object, no helper upgrades");
        return out;
    }
    for (const char* member : kMemberOrder) {
        States* list = nullptr;
        for (const auto& entry : kIndex)
            if (std::string(entry.name) == member) list = &(out.*(entry.list));
        if (!doc->contains(member) || !(*doc)[member].is_array())
            engine::Debug::LogWarning(std::string(HelpersUpgrades_DATA_JSON) + ": no list " + member);
        else if (list)
            *list = balance_json::List<StateValues>((*doc)[member], ReadRow);
    }
    balance_json::Get(*doc, "saleHelper1Time", out.saleHelper1Time);
    balance_json::Get(*doc, "saleHelper2Time", out.saleHelper2Time);
    if (doc->contains("milkingHelpersPreReq") && (*doc)["milkingHelpersPreReq"].is_array()) {
        for (const auto& v : (*doc)["milkingHelpersPreReq"]) {
            if (v.is_number_integer()) {
                out.milkingHelpersPreReq.push_back(static_cast<mapArea>(v.get<int>()));
            } else if (v.is_string()) {
                if (auto area = JsonEnumNames(mapArea{}).Parse(v.get<std::string>()))
                    out.milkingHelpersPreReq.push_back(*area);
                else
                    engine::Debug::LogWarning("milkingHelpersPreReq: unknown area " + v.get<std::string>());
            }
        }
    }
    return out;
}

const HelperUpgradeManager::States& HelperUpgradeManager::List(int index) const {
    static const States kEmpty;
    if (index < 0 || index >= kHelperCount) return kEmpty;
    return data.*(kIndex[index].list);
}

const HelperUpgradeManager::StateValues* HelperUpgradeManager::Row(const States& list, int level) {
    if (list.empty()) return nullptr;
    if (level < 0) level = 0;
    if (level >= static_cast<int>(list.size())) level = static_cast<int>(list.size()) - 1;
    return &list[static_cast<size_t>(level)];
}

void HelperUpgradeManager::Awake() { PopulateHelpersData(); }

void HelperUpgradeManager::Start() {
    HelpersUpgradesMigration();
    EnableAndDisableMilkingHelperHotspotOnRestart();
}

void HelperUpgradeManager::PopulateHelpersData() {
    data = HelpersData::FromJson(engine::PlayerPrefs::GetString(HelpersUpgrades_DATA_JSON));
}

void HelperUpgradeManager::HelpersUpgradesMigration() {
    auto* save = GameSavedDataManager::Get();
    if (!save) return;
    struct Level {
        int (GSDM::*get)() const;
        void (GSDM::*add)(int);
    };
    static const Level kLevels[] = {
        {&GSDM::speedSHelperUp, &GSDM::set_speedSHelperUp},       {&GSDM::speedSHelperUp2, &GSDM::set_speedSHelperUp2},
        {&GSDM::capacitySHelperUp, &GSDM::set_capacitySHelperUp}, {&GSDM::capacitySHelperUp2, &GSDM::set_capacitySHelperUp2},
        {&GSDM::speedCHelperUp, &GSDM::set_speedCHelperUp},       {&GSDM::speedCHelperUp2, &GSDM::set_speedCHelperUp2},
        {&GSDM::speedCHelperUp3, &GSDM::set_speedCHelperUp3},     {&GSDM::capacityCHelperUp, &GSDM::set_capacityCHelperUp},
        {&GSDM::capacityCHelperUp2, &GSDM::set_capacityCHelperUp2}, {&GSDM::capacityCHelperUp3, &GSDM::set_capacityCHelperUp3},
        {&GSDM::speedHHelperUp, &GSDM::set_speedHHelperUp},       {&GSDM::herdingHHelperUp, &GSDM::set_herdingHHelperUp},
        {&GSDM::speedGHelperUp, &GSDM::set_speedGHelperUp},       {&GSDM::herdingGHelperUp, &GSDM::set_herdingGHelperUp},
    };
    for (const Level& l : kLevels) {
        const int level = std::invoke(l.get, save);
        if (level > 5) std::invoke(l.add, save, 5 - level);
    }
}

void HelperUpgradeManager::OpenStations(int count) {
    for (int i = 0; i < count; ++i) {
        Show(milkingFences, static_cast<size_t>(i), true);
        Show(Dots, static_cast<size_t>(i), false);
    }
}

void HelperUpgradeManager::EnableAndDisableMilkingHelperHotspotOnRestart() {
    auto* save = GameSavedDataManager::Get();
    if (!save) return;
    if (save->getUpgradeUnlockStatue(UpgradeID::milker1) == 1) OpenStations(1);
    if (save->getUpgradeUnlockStatue(UpgradeID::milker2) == 1) OpenStations(2);
    if (save->getUpgradeUnlockStatue(UpgradeID::milker3) == 1) OpenStations(3);
}

void HelperUpgradeManager::EnableAndDisableMilkingHelperHotspot() {
    auto* gm = GameManager::instance.get();
    auto* save = GameSavedDataManager::Get();
    UpgradeManager* upgrades = gm ? gm->upgradeManager.get() : nullptr;
    UpgradeTab* tab = upgrades ? upgrades->milkHelperTab.get() : nullptr;
    if (!tab || !save) {
        engine::Debug::LogWarning("EnableAndDisableMilkingHelperHotspot: no milking-helper tab");
        return;
    }
    const auto& pre = data.milkingHelpersPreReq;
    auto unlocked = [&](size_t i) { return i < pre.size() && save->GetAreaUnlockStatus(pre[i]) == 1; };
    int stations = 0;
    if (tab->itemID == UpgradeID::milker1 && unlocked(0))
        stations = 1;
    else if (tab->itemID == UpgradeID::milker2 && unlocked(1))
        stations = 2;
    else if (tab->itemID == UpgradeID::milker3 && unlocked(2))
        stations = 3;
    if (stations == 0) {
        tab->gameObject().SetActive(false);
        return;
    }
    tab->gameObject().SetActive(true);
    OpenStations(stations);
    tab->DisableAndEnableZone();
}

void HelperUpgradeManager::MainUpgradeSetup(int index) {
    NotBuiltYet("HelperUpgradeManager.MainUpgradeSetup: upgrade panel of helper " + std::to_string(index));
}
