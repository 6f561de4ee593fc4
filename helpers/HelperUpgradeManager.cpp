/*
 * Loads the level tables of 18 helper kinds, shows the selected kind on the upgrade panel and
 * raises its levels for coins or after an advertisement. MainUpgradeSetup stores selectedHelper
 * and runs that kind's updater, which ends in FillPanel. A button goes through Dispatch to the
 * kind's entry in kSteps and from there to Step, which charges, raises the saved level and redraws
 * the panel. kIndex, kLooks and kSteps share one numbering, so a kind has the same position in
 * each. The tables must be loaded by PopulateHelpersData first, since a list with fewer than two
 * rows shuts its upgrades. The milking stations are opened here as well, from saved unlocks or
 * from the tab's current offer.
 */
#include "helpers/HelperUpgradeManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "backend/AdsManager.h"
#include "core/AdjustLocalizedText.h"
#include "core/BalanceJson.h"
#include "core/GameLocalization.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/LogOnce.h"
#include "core/Logger.h"
#include "core/MissionManager.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperManager.h"
#include "helpers/UpgradeTab.h"
#include "trade/NotEnoughCoinWindow.h"
#include "trade/UpgradeManager.h"

namespace {

using GSDM = GameSavedDataManager;
using HD = HelperUpgradeManager::HelpersData;

// Both the stacking and the herding fields are requested for each row; which of them count is
// decided later by the kind's herder flag, through SecondValue, SecondCost and SecondXp. The costs
// and XP in a row belong to the step that reaches that row, not to the step that leaves it.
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
    {"ChickenAreaHelper", &HD::ChickenAreaHelper, &GSDM::speedChickenHelperUp,
     &GSDM::set_speedChickenHelperUp, &GSDM::capacityChickenHelperUp, &GSDM::set_capacityChickenHelperUp,
     false},
    {"OstrichHelper", &HD::OstrichHelper, &GSDM::speedOstrichHelperUp, &GSDM::set_speedOstrichHelperUp,
     &GSDM::capacityOstrichHelperUp, &GSDM::set_capacityOstrichHelperUp, false},
    {"watermelonCropHelper", &HD::watermelonCropHelper, &GSDM::speedCHelperUp4, &GSDM::set_speedCHelperUp4,
     &GSDM::capacityCHelperUp4, &GSDM::set_capacityCHelperUp4, false},
    {"dateHelper", &HD::dateHelper, &GSDM::speedCHelperUp5, &GSDM::set_speedCHelperUp5,
     &GSDM::capacityCHelperUp5, &GSDM::set_capacityCHelperUp5, false},
    {"tomatoHelper", &HD::tomatoHelper, &GSDM::speedTomatoCropHelper, &GSDM::set_speedTomatoCropHelper,
     &GSDM::capacityTomaatoHelper, &GSDM::set_capacityTomaatoHelper, false},
    {"olivesHelper", &HD::olivesHelper, &GSDM::speedOliveCropHelper, &GSDM::set_speedOliveCropHelper,
     &GSDM::capacityOliveHelper, &GSDM::set_capacityOliveHelper, false},
    {"wheatCropHelperNew", &HD::wheatCropHelperNew, &GSDM::speedWheatCropHelper,
     &GSDM::set_speedWheatCropHelper, &GSDM::capacityWheatHelper, &GSDM::set_capacityWheatHelper, false},
    {"huntingHelper", &HD::huntingHelper, &GSDM::speedHuntingHelper, &GSDM::set_speedHuntingHelper,
     &GSDM::capacityHuntingHelper, &GSDM::set_capacityHuntingHelper, false},
};

// The data set's member order (the index table above follows the panel's numbering instead).
constexpr const char* kMemberOrder[] = {
    "salesHelper1States", "salesHelper2States", "cornCropHelper",       "wheatCropHelper", "cabageCropHelper",
    "ChickenAreaHelper",  "SheepHelper",        "OstrichHelper",        "shCamelHelper",   "dhCamelHelper",
    "goatHelper",         "cowHelper",          "watermelonCropHelper", "dateHelper",      "tomatoHelper",
    "wheatCropHelperNew", "olivesHelper",       "huntingHelper"};

// A position past the end of the list or an empty reference is ignored, so callers can ask for
// more objects than the scene has assigned.
void Show(const std::vector<engine::Ref<engine::GameObject>>& list, size_t i, bool on) {
    if (i < list.size())
        if (auto* go = list[i].get()) go->SetActive(on);
}

// --- the upgrade panel ---

using HUM = HelperUpgradeManager;
using Op = void (HUM::*)();

// What the panel shows for a selection: its title key, its two icons and its updater.
struct PanelLook {
    // Position in helperTitles; several kinds share one title, for example all five herders use 2.
    int title;
    // Position in helperRendersSpeed. SetSprite ignores a position outside the list, and the
    // previous icon then stays.
    int speedIcon;
    int secondIcon;  // into the capacity or herding icons by the kind's second stat
    // Run when the kind is selected and again by Step after each raised level, so it must draw the
    // same helper index that its row in the table stands for.
    Op updater;
};
// Index 18 is sales helper 1's look. The ostrich egg helper (11) takes the two icons no other
// kind uses.
const PanelLook kLooks[HUM::kHelperCount + 1] = {
    {0, 0, 0, &HUM::updateSaleHelperPanel},
    {1, 2, 2, &HUM::updateCornCropHelperPanel},
    {2, 1, 0, &HUM::updateShcamelHerdHelperPanel},
    {2, 1, 1, &HUM::updateGoatHelperPanel},
    {0, 0, 1, &HUM::updateSaleHelperPanel2},
    {1, 2, 2, &HUM::updateWheatCropHelperPanel},
    {1, 2, 4, &HUM::updateCabageCropHelperPanel},
    {2, 1, 2, &HUM::updateDhHelperPanel},
    {2, 1, 3, &HUM::updateCowHelperPanel},
    {2, 1, 4, &HUM::updateSheepHelperPanel},
    {2, 3, 5, &HUM::updateChickenHelperPanel},
    {2, 3, 3, &HUM::updateOstrichHelperPanel},
    {1, 2, 6, &HUM::updateWaterMelonCropHelperPanel},
    {1, 3, 7, &HUM::updateDateHelperPanel},
    {1, 2, 11, &HUM::updateTomatoHelperPanel},
    {1, 2, 8, &HUM::updateOliveHelperPanel},
    {1, 3, 10, &HUM::updateWheatNewHelperPanel},
    {4, 2, 9, &HUM::updateHuntingHelperPanel},
    {0, 0, 0, &HUM::updateSaleHelperPanel},
};

// The per-kind steps: speed for coins, speed after an advertisement, the second stat likewise.
struct KindSteps {
    Op speed, speedWithAd, second, secondWithAd;
    // Empty for kinds without a mission: both sales helpers, the cabbage crop helper, the ostrich
    // helper and the watermelon crop helper. Dispatch then raises the level and reports nothing.
    std::optional<UpgradeID> mission;  // reported after a raised capacity or herding level
};
// Rows follow the order of kIndex, because Dispatch uses selectedHelper for both tables. Row 5,
// for instance, must hold the functions that call Step(5, ...); otherwise Dispatch would compare
// the second level of one kind while another kind was being raised.
const KindSteps kSteps[HUM::kHelperCount] = {
    {&HUM::upgradeSaleHelperSpeed, &HUM::upgradeSaleHelperSpeedWithAd, &HUM::upgradeSaleHelperCapacity,
     &HUM::upgradeSaleHelperCapacityWithAd, std::nullopt},
    {&HUM::upgradeCornCropHelperSpeed, &HUM::upgradeCornCropHelperSpeedWithAd,
     &HUM::upgradeCornCropHelperCapacity, &HUM::upgradeCornCropHelperCapacityWithAd, UpgradeID::cropHelper},
    {&HUM::upgradeShcamelHerdHelperSpeed, &HUM::upgradeShcamelHerdHelperSpeedWithAd,
     &HUM::upgradeShcamelHerdHelperHerding, &HUM::upgradeShcamelHerdHelperHerdingWithAd,
     UpgradeID::herdingHelper},
    {&HUM::upgradeGoatHelperSpeed, &HUM::upgradeGoatHelperSpeedWithAd, &HUM::upgradeGoatHelperHerding,
     &HUM::upgradeGoatHelperHerdingWithAd, UpgradeID::goatHelper},
    {&HUM::upgradeSaleHelperSpeed2, &HUM::upgradeSaleHelperSpeedWithAd2, &HUM::upgradeSaleHelperCapacity2,
     &HUM::upgradeSaleHelperCapacityWithAd2, std::nullopt},
    // The wheat crop helper's missions count as the corn crop helper's.
    {&HUM::upgradeWheatCropHelperSpeed, &HUM::upgradeWheatCropHelperSpeedWithAd,
     &HUM::upgradeWheatCropHelperCapacity, &HUM::upgradeWheatCropHelperCapacityWithAd, UpgradeID::cropHelper},
    {&HUM::upgradeCabageCropHelperSpeed, &HUM::upgradeCabageCropHelperSpeedWithAd,
     &HUM::upgradeCabageCropHelperCapacity, &HUM::upgradeCabageCropHelperCapacityWithAd, std::nullopt},
    {&HUM::upgradeDhCamelHelperSpeed, &HUM::upgradeDhCamelHelperSpeedWithAd,
     &HUM::upgradeDhCamelHelperHerding, &HUM::upgradeDhCamelHelperHerdingWithAd,
     UpgradeID::DhCamelHerderHelper},
    {&HUM::upgradeCowHelperSpeed, &HUM::upgradeCowHelperSpeedWithAd, &HUM::upgradeCowHelperHerding,
     &HUM::upgradeCowHelperHerdingWithAd, UpgradeID::cowHerderHelper},
    {&HUM::upgradeSheepHelperSpeed, &HUM::upgradeSheepHelperSpeedWithAd, &HUM::upgradeSheepHelperHerding,
     &HUM::upgradeSheepHelperHerdingWithAd, UpgradeID::sheepHerderHelper},
    {&HUM::upgradeChickenHelperSpeed, &HUM::upgradeChickenHelperSpeedWithAd,
     &HUM::upgradeChickenHelperCapacity, &HUM::upgradeChickenHelperCapacityWithAd,
     UpgradeID::chickenEggHelper},
    {&HUM::upgradeOstrichHelperSpeed, &HUM::upgradeOstrichHelperSpeedWithAd,
     &HUM::upgradeOstrichHelperCapacity, &HUM::upgradeOstrichHelperCapacityWithAd, std::nullopt},
    {&HUM::upgradeWatermelonCropHelperSpeed, &HUM::upgradeWatermelonCropHelperSpeedWithAd,
     &HUM::upgradeWatermelonCropHelperCapacity, &HUM::upgradeWatermelonCropHelperCapacityWithAd,
     std::nullopt},
    {&HUM::upgradeDateHelperSpeed, &HUM::upgradeDateHelperSpeedWithAd, &HUM::upgradeDateHelperCapacity,
     &HUM::upgradeDateHelperCapacityWithAd, UpgradeID::dateHelper},
    {&HUM::upgradeTomatoHelperSpeed, &HUM::upgradeTomatoHelperSpeedWithAd, &HUM::upgradeTomatoHelperCapacity,
     &HUM::upgradeTomatoHelperCapacityWithAd, UpgradeID::tomatoCropHelper},
    {&HUM::upgradeOliveHelperSpeed, &HUM::upgradeOliveHelperSpeedWithAd, &HUM::upgradeOliveHelperCapacity,
     &HUM::upgradeOliveHelperCapacityWithAd, UpgradeID::oliveHelper},
    {&HUM::upgradeWheatHelperNewSpeed, &HUM::upgradeWheatHelperNewSpeedWithAd,
     &HUM::upgradeWheatHelperCapacity, &HUM::upgradeWheatHelperCapacityWithAd, UpgradeID::WheatCropHelper},
    {&HUM::upgradeHuntingHelperSpeed, &HUM::upgradeHuntingHelperSpeedWithAd,
     &HUM::upgradeHuntingHelperCapacity, &HUM::upgradeHuntingHelperCapacityWithAd, UpgradeID::huntingHelper},
};

// This setter and the ones below it skip an empty reference, so a panel without one of the widgets
// still fills the others.
void SetText(const engine::Ref<engine::Text>& t, const std::string& text) {
    if (engine::Text* x = t.get()) x->text = text;
}
void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}
void SetFill(const engine::Ref<engine::Image>& image, float amount) {
    if (engine::Image* i = image.get()) i->set_fillAmount(amount);
}
// Images are switched by sprite id, and an index outside the list leaves the image as it is.
void SetSprite(const engine::Ref<engine::Image>& image, const std::vector<std::string>& sprites, int i) {
    if (engine::Image* img = image.get())
        if (i >= 0 && i < static_cast<int>(sprites.size())) img->spriteId = sprites[static_cast<size_t>(i)];
}

// One stat's section of the panel.
struct Section {
    // The members are references to the manager's own widget fields, so a Section costs no copies
    // but must not outlive the manager. FillPanel builds its sections as locals for that reason.
    const engine::Ref<engine::Text>&current, &next, &xp, &price;
    const engine::Ref<engine::GameObject>&buy, &ad, &max;
    const engine::Ref<engine::Image>& filler;
};

// The second stat is herding for herders and stacking for the others. This function and the two
// after it are where the flag is turned into a field, so value, cost and XP stay on the same stat.
int SecondValue(const HUM::StateValues& row, bool herder) {
    return herder ? row.herding : row.stacking;
}
int SecondCost(const HUM::StateValues& row, bool herder) {
    return herder ? row.herdingCost : row.stackingCost;
}
int SecondXp(const HUM::StateValues& row, bool herder) {
    return herder ? row.herdingRewardXP : row.stackingRewardXP;
}

}  // namespace

// An index outside 0 to 17 falls back to entry 0, sales helper 1. List treats the same case
// differently and returns an empty list.
const HelperUpgradeManager::HelperIndex& HelperUpgradeManager::Index(int index) {
    return kIndex[index < 0 || index >= kHelperCount ? 0 : index];
}

// Builds the data set from JSON text. Text that does not parse or is not an object gives a default
// HelpersData with empty lists, and a single missing list stays empty while the others are still
// read.
HelperUpgradeManager::HelpersData HelperUpgradeManager::HelpersData::FromJson(const std::string& text) {
    HelpersData out;
    auto doc = balance_json::Parse(text, HelpersUpgrades_DATA_JSON);
    if (!doc) return out;
    if (!doc->is_object()) {
        engine::Debug::LogWarning(std::string(HelpersUpgrades_DATA_JSON) +
                                  ": not an object, no helper upgrades");
        return out;
    }
    for (const char* member : kMemberOrder) {
        States* list = nullptr;
        // Finds the target by matching the JSON member name exactly against kIndex, whose entry
        // holds a pointer to the HelpersData list. A name present in only one of the two tables
        // would therefore not be loaded.
        for (const auto& entry : kIndex)
            if (std::string(entry.name) == member) list = &(out.*(entry.list));
        if (!doc->contains(member) || !(*doc)[member].is_array())
            engine::Debug::LogWarning(std::string(HelpersUpgrades_DATA_JSON) + ": no list " + member);
        else if (list)
            *list = balance_json::List<StateValues>((*doc)[member], ReadRow);
    }
    balance_json::Get(*doc, "saleHelper1Time", out.saleHelper1Time);
    balance_json::Get(*doc, "saleHelper2Time", out.saleHelper2Time);
    // Positions matter in this list: entry 0 is the area needed for milker1, entry 1 for milker2
    // and entry 2 for milker3. Each entry can be written as an area number or as an area name.
    if (doc->contains("milkingHelpersPreReq") && (*doc)["milkingHelpersPreReq"].is_array()) {
        for (const auto& v : (*doc)["milkingHelpersPreReq"]) {
            if (v.is_number_integer()) {
                out.milkingHelpersPreReq.push_back(static_cast<mapArea>(v.get<int>()));
            } else if (v.is_string()) {
                // The empty mapArea value only selects the enum whose name table is used for
                // parsing.
                if (auto area = JsonEnumNames(mapArea{}).Parse(v.get<std::string>()))
                    out.milkingHelpersPreReq.push_back(*area);
                else
                    engine::Debug::LogWarning("milkingHelpersPreReq: unknown area " + v.get<std::string>());
            }
        }
    }
    return out;
}

// Returns a reference in every case, which is why the empty list is static: it outlives the call.
// Callers can ask for the size without checking the index first.
const HelperUpgradeManager::States& HelperUpgradeManager::List(int index) const {
    static const States kEmpty;
    if (index < 0 || index >= kHelperCount) return kEmpty;
    return data.*(kIndex[index].list);
}

// Clamps the level to the table instead of failing: with 6 rows, level 9 gives row 5 and level -2
// gives row 0. The result is null only for an empty list, and the pointer is good only until that
// list changes.
const HelperUpgradeManager::StateValues* HelperUpgradeManager::Row(const States& list, int level) {
    if (list.empty()) return nullptr;
    if (level < 0) level = 0;
    if (level >= static_cast<int>(list.size())) level = static_cast<int>(list.size()) - 1;
    return &list[static_cast<size_t>(level)];
}

// Loading happens here rather than in Start, so the tables are filled before the saved levels are
// adjusted and the stations are opened.
void HelperUpgradeManager::Awake() {
    PopulateHelpersData();
}

void HelperUpgradeManager::Start() {
    HelpersUpgradesMigration();
    EnableAndDisableMilkingHelperHotspotOnRestart();
}

// Replaces the whole data set, so pointers obtained from Row before this call must not be used
// after it.
void HelperUpgradeManager::PopulateHelpersData() {
    data = HelpersData::FromJson(engine::PlayerPrefs::GetString(HelpersUpgrades_DATA_JSON));
}

// Brings saved levels above 5 down to 5 for the kinds with index 0 to 6, both stats each, which
// makes the 14 entries below. The other kinds are left alone. A second run finds nothing above 5
// and changes nothing.
void HelperUpgradeManager::HelpersUpgradesMigration() {
    auto* save = GameSavedDataManager::Get();
    if (!save) return;
    struct Level {
        int (GSDM::*get)() const;
        // The setter takes a change, not a new level.
        void (GSDM::*add)(int);
    };
    static const Level kLevels[] = {
        {&GSDM::speedSHelperUp, &GSDM::set_speedSHelperUp},
        {&GSDM::speedSHelperUp2, &GSDM::set_speedSHelperUp2},
        {&GSDM::capacitySHelperUp, &GSDM::set_capacitySHelperUp},
        {&GSDM::capacitySHelperUp2, &GSDM::set_capacitySHelperUp2},
        {&GSDM::speedCHelperUp, &GSDM::set_speedCHelperUp},
        {&GSDM::speedCHelperUp2, &GSDM::set_speedCHelperUp2},
        {&GSDM::speedCHelperUp3, &GSDM::set_speedCHelperUp3},
        {&GSDM::capacityCHelperUp, &GSDM::set_capacityCHelperUp},
        {&GSDM::capacityCHelperUp2, &GSDM::set_capacityCHelperUp2},
        {&GSDM::capacityCHelperUp3, &GSDM::set_capacityCHelperUp3},
        {&GSDM::speedHHelperUp, &GSDM::set_speedHHelperUp},
        {&GSDM::herdingHHelperUp, &GSDM::set_herdingHHelperUp},
        {&GSDM::speedGHelperUp, &GSDM::set_speedGHelperUp},
        {&GSDM::herdingGHelperUp, &GSDM::set_herdingGHelperUp},
    };
    for (const Level& l : kLevels) {
        const int level = std::invoke(l.get, save);
        // Because the setter adds, a level of 8 gets 5 - 8 = -3 and ends at 5.
        if (level > 5) std::invoke(l.add, save, 5 - level);
    }
}

// Opens the first count stations: the fence is shown and its dot hidden. A count of 2 covers
// positions 0 and 1. It never closes a station, so a smaller count later leaves the earlier ones
// open.
void HelperUpgradeManager::OpenStations(int count) {
    for (int i = 0; i < count; ++i) {
        Show(milkingFences, static_cast<size_t>(i), true);
        Show(Dots, static_cast<size_t>(i), false);
    }
}

// Restores the stations from the saved unlocks. A status of 1 for milker3 opens all three by
// itself, and the overlapping calls only repeat the same settings.
void HelperUpgradeManager::EnableAndDisableMilkingHelperHotspotOnRestart() {
    auto* save = GameSavedDataManager::Get();
    if (!save) return;
    if (save->getUpgradeUnlockStatue(UpgradeID::milker1) == 1) OpenStations(1);
    if (save->getUpgradeUnlockStatue(UpgradeID::milker2) == 1) OpenStations(2);
    if (save->getUpgradeUnlockStatue(UpgradeID::milker3) == 1) OpenStations(3);
}

// Shows the milking-helper tab only while the helper it offers has its required area unlocked.
// Unlike the restart path, this one goes by the tab's current itemID and the area, not by which
// milkers are already unlocked.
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
    // A position missing from the list counts as locked, so a data set without the required areas
    // keeps the tab hidden.
    auto unlocked = [&](size_t i) { return i < pre.size() && save->GetAreaUnlockStatus(pre[i]) == 1; };
    int stations = 0;
    if (tab->itemID == UpgradeID::milker1 && unlocked(0))
        stations = 1;
    else if (tab->itemID == UpgradeID::milker2 && unlocked(1))
        stations = 2;
    else if (tab->itemID == UpgradeID::milker3 && unlocked(2))
        stations = 3;
    // Reached with 0 both when the required area is locked and when the tab offers something other
    // than the three milkers. Stations opened earlier stay as they are.
    if (stations == 0) {
        tab->gameObject().SetActive(false);
        return;
    }
    tab->gameObject().SetActive(true);
    OpenStations(stations);
    tab->DisableAndEnableZone();
}

// --- the upgrade panel ---

bool HelperUpgradeManager::ShortList(int index) {
    // One row is the current level and one more is needed to step to. FillPanel also relies on
    // this when it divides by the row count minus one.
    if (List(index).size() >= 2) return false;
    // One bit per kind keeps the error to a single message for each list: index 5 uses bit value
    // 32. The index must already be in 0 to 17, since neither the shift nor the kIndex lookup
    // below checks it.
    const unsigned bit = 1u << index;
    if (!(shortListsSaid_ & bit)) {
        shortListsSaid_ |= bit;
        engine::Debug::LogError(fmt::format("{}: list {} has {} rows, fewer than two; its upgrades are shut",
                                            HelpersUpgrades_DATA_JSON, kIndex[index].name,
                                            List(index).size()));
    }
    return true;
}

void HelperUpgradeManager::MainUpgradeSetup(int helperIndex) {
    // Stored even when the index is rejected on the next line; Dispatch makes its own range check
    // before it steps anything.
    selectedHelper = helperIndex;
    // The upper bound lets kHelperCount itself through, because kLooks has one extra row at 18.
    if (helperIndex < 0 || helperIndex > kHelperCount) return;
    const PanelLook& look = kLooks[helperIndex];
    if (AdjustLocalizedText* title = tileHelpers.get()) {
        GameLocalization* loc = GameLocalization::instance.get();
        // Without the localization object, or with too few titles, the old title stays and the
        // rest of the panel is still drawn.
        if (loc && look.title < static_cast<int>(helperTitles.size()))
            title->AdjustText(loc->GetLocalizedString(helperTitles[static_cast<size_t>(look.title)]));
    }
    (this->*look.updater)();
    SetSprite(speedImage, helperRendersSpeed, look.speedIcon);
    // kIndex has no row 18, so that selection takes the herder flag of kind 0, matching its look.
    // Any other index is used unchanged.
    const int kind = helperIndex == kHelperCount ? 0 : helperIndex;
    if (kIndex[kind].herder)
        SetSprite(herdingImage, helperRendersHerding, look.secondIcon);
    else
        SetSprite(capacityImage, helperRendersCapacity, look.secondIcon);
}

// Draws both stats of one kind from its table and the saved levels. The index is not checked here;
// the updaters below pass fixed numbers from 0 to 17.
void HelperUpgradeManager::FillPanel(int index) {
    const HelperIndex& kind = kIndex[index];
    const States& list = List(index);
    const Section speed{currentSpeedtxt,    upgradeSpeedtxt, speedxpReward,  activeSpeedAmountTXT,
                        upgradeSpeedButton, adsButtonSpeed,  maxSpeedButton, fillerSpeed};
    const Section capacity{currentCapacitytxt,      upgradeCapacitytxt,    capacityxpReward,
                           activeCapacityAmountTXT, upgradeCapacityButton, adsButtonCapacity,
                           maxCapacityButton,       fillerCapacity};
    const Section herding{currentHerdingtxt,    upgradeHerdingtxt, herdingxpReward,  activeherdingAmountTXT,
                          upgradeHerdingButton, adsButtonHerding,  maxHerdingButton, fillerHerding};
    // Capacity and herding are separate widget groups, but only one applies to a kind. Choosing it
    // here lets the same fill code serve either group.
    const Section& second = kind.herder ? herding : capacity;
    SetShown(capacityTab, !kind.herder);
    SetShown(herdingTab, kind.herder);

    auto* save = GameSavedDataManager::Get();
    const int n = static_cast<int>(list.size());
    // A list too short to step through shows both stats at their top.
    const bool shut = ShortList(index) || !save;
    // When shut, n - 1 can be -1 for an empty list, but fill tests shut before it uses the level
    // as a position. Negative saved levels are shown as level 0.
    const int s = shut ? n - 1 : std::max(0, std::invoke(kind.speedLevel, save));
    const int c = shut ? n - 1 : std::max(0, std::invoke(kind.secondLevel, save));

    auto fill = [&](const Section& sec, int level, auto value, auto cost, auto xp) {
        // With 6 rows, level 2 fills 2 / 5 = 0.4 of the bar and level 5 fills it completely. The
        // divisor is at least 1 here, because shorter lists are shut and get a full bar without
        // the division.
        SetFill(sec.filler, shut ? 1.f : static_cast<float>(level) / static_cast<float>(n - 1));
        // Below the top, the current value comes from the row of the level, and the next value,
        // price and XP from the row after it. At level 2 the price shown is that of row 3, the
        // same row Step charges for.
        if (!shut && level < n - 1) {
            const StateValues& now = list[static_cast<size_t>(level)];
            const StateValues& next = list[static_cast<size_t>(level + 1)];
            SetText(sec.current, value(now));
            SetText(sec.next, value(next));
            SetText(sec.price, std::to_string(cost(next)));
            SetText(sec.xp, std::to_string(xp(next)));
            SetShown(sec.buy, true);
            SetShown(sec.ad, true);
            SetShown(sec.max, false);
            return;
        }
        // At the top, both value texts show the last row. An empty list has no last row, so its
        // texts are left untouched, and the price text is not changed in either case.
        if (n > 0) {
            SetText(sec.current, value(list.back()));
            SetText(sec.next, value(list.back()));
        }
        SetText(sec.xp, "0000");
        SetShown(sec.max, true);
        SetShown(sec.buy, false);
        SetShown(sec.ad, false);
    };
    fill(
        speed, s, [](const StateValues& r) { return fmt::format("{}", r.speed); },
        [](const StateValues& r) { return r.speedCost; },
        [](const StateValues& r) { return r.speedRewardXP; });
    // Copied into a local so that the lambdas below can capture it by value.
    const bool herder = kind.herder;
    fill(
        second, c, [herder](const StateValues& r) { return std::to_string(SecondValue(r, herder)); },
        [herder](const StateValues& r) { return SecondCost(r, herder); },
        [herder](const StateValues& r) { return SecondXp(r, herder); });

    // The hire zones are refreshed on every redraw, and so also after each purchase, since Step
    // ends in the same updater.
    GameManager* hub = GameManager::instance.get();
    if (HelperManager* helpers = hub ? hub->helperManager.get() : nullptr)
        helpers->OnEnableAndDisableHelperZones();
    else
        LogMissingOnce("GameManager.helperManager");
}

// The updaters take no argument because kLooks stores them as plain member pointers of one type.
// Each carries its helper index as a literal, which must equal its row in kLooks.
void HelperUpgradeManager::updateSaleHelperPanel() {
    FillPanel(0);
}
void HelperUpgradeManager::updateCornCropHelperPanel() {
    FillPanel(1);
}
void HelperUpgradeManager::updateShcamelHerdHelperPanel() {
    FillPanel(2);
}
void HelperUpgradeManager::updateGoatHelperPanel() {
    FillPanel(3);
}
// Sales helper 2 is index 4, not 1: the numbering is the panel's, with the corn, camel and goat
// helpers between the two sales helpers.
void HelperUpgradeManager::updateSaleHelperPanel2() {
    FillPanel(4);
}
void HelperUpgradeManager::updateWheatCropHelperPanel() {
    FillPanel(5);
}
void HelperUpgradeManager::updateCabageCropHelperPanel() {
    FillPanel(6);
}
void HelperUpgradeManager::updateDhHelperPanel() {
    FillPanel(7);
}
void HelperUpgradeManager::updateCowHelperPanel() {
    FillPanel(8);
}
void HelperUpgradeManager::updateSheepHelperPanel() {
    FillPanel(9);
}
// Despite the herder title, this kind is not a herder in kIndex, so FillPanel shows the capacity
// tab for it.
void HelperUpgradeManager::updateChickenHelperPanel() {
    FillPanel(10);
}
void HelperUpgradeManager::updateOstrichHelperPanel() {
    FillPanel(11);
}
void HelperUpgradeManager::updateWaterMelonCropHelperPanel() {
    FillPanel(12);
}
void HelperUpgradeManager::updateDateHelperPanel() {
    FillPanel(13);
}
void HelperUpgradeManager::updateTomatoHelperPanel() {
    FillPanel(14);
}
void HelperUpgradeManager::updateOliveHelperPanel() {
    FillPanel(15);
}
// Index 16 has its own list, wheatCropHelperNew, and its own saved levels, separate from the wheat
// crop helper at 5.
void HelperUpgradeManager::updateWheatNewHelperPanel() {
    FillPanel(16);
}
void HelperUpgradeManager::updateHuntingHelperPanel() {
    FillPanel(17);
}

// --- purchases ---

void HelperUpgradeManager::Step(int index, Stat stat, bool withCoins) {
    // Raises one level of one stat by 1, for coins or free of charge. It returns nothing, so a
    // caller that needs to know whether it worked compares the saved level before and after, as
    // Dispatch does.
    if (index < 0 || index >= kHelperCount) return;
    const Op updater = kLooks[index].updater;
    auto* save = GameSavedDataManager::Get();
    if (!save || ShortList(index)) return;
    const HelperIndex& kind = kIndex[index];
    const States& list = List(index);
    const int level =
        stat == Stat::speed ? std::invoke(kind.speedLevel, save) : std::invoke(kind.secondLevel, save);
    // The last row is the top: with 6 rows, level 5 ends here before any coins are taken. This
    // holds for the advertisement path too, which then grants nothing.
    if (level >= static_cast<int>(list.size()) - 1) return;
    if (withCoins) {
        // The price is that of the row being reached, so going from level 2 to 3 costs what row 3
        // says. A negative saved level is charged as row 0 at the lowest, which keeps the position
        // inside the list.
        const StateValues& next = list[static_cast<size_t>(std::max(0, level + 1))];
        const int price = stat == Stat::speed ? next.speedCost : SecondCost(next, kind.herder);
        // Too few coins open the window and leave balance and level unchanged; a balance equal to
        // the price is enough.
        if (save->coin() < price) {
            if (auto* ui = Assets::Brimvale::Scripts::UI::UIManager::UI.get())
                ui->OpenWindow<Assets::Brimvale::Scripts::UI::NotEnoughCoinWindow>();
            return;
        }
        save->set_coin(-price);
    }
    // The setters add to the level, so 1 means one step up. The level must be raised before the
    // updater runs, because FillPanel reads it back from the save.
    std::invoke(stat == Stat::speed ? kind.addSpeedLevel : kind.addSecondLevel, save, 1);
    (this->*updater)();
    if (GameManager* hub = GameManager::instance.get()) {
        // Called only after the new level is in the save, and skipped along with updateTexts when
        // there is no GameManager.
        hub->SetHelperStates();
        hub->updateTexts();
    }
}

void HelperUpgradeManager::Dispatch(Stat stat, bool herding, bool withCoins) {
    // Sound and event come before the checks, so they mark the press itself, even when the coins
    // are short or the kind is already at its top.
    if (SoundManager* sound = SoundManager::SM.get()) sound->btnSound();
    // Gives events such as "Vccoin:Helper Speed Upgrade" for coins and "Rv:Helper Herding Upgrade"
    // after an advertisement. The herding argument has no effect on a speed press.
    const char* what = stat == Stat::speed ? "Speed" : herding ? "Herding" : "Stacking";
    Logger::LogDesignEvent(fmt::format("{}:Helper {} Upgrade", withCoins ? "Vccoin" : "Rv", what));
    const int index = selectedHelper;
    if (index < 0 || index >= kHelperCount) return;
    const HelperIndex& kind = kIndex[index];
    const KindSteps& steps = kSteps[index];
    // Speed steps end here and are not reported to the missions; only the second stat goes on to
    // the comparison below.
    if (stat == Stat::speed) {
        (this->*(withCoins ? steps.speed : steps.speedWithAd))();
        return;
    }
    // A capacity press on a herder, or a herding press on another kind, is dropped. Without this
    // test it would raise the kind's own second stat under the wrong button.
    if (kind.herder != herding) return;
    auto* save = GameSavedDataManager::Get();
    // Remembered because the step reports no result: 2 before and 3 after counts once, while 2 and
    // 2, as with too few coins, counts for nothing.
    const int before = save ? std::invoke(kind.secondLevel, save) : 0;
    (this->*(withCoins ? steps.second : steps.secondWithAd))();
    // Only a level actually raised counts towards the helper-upgrade missions.
    if (!steps.mission || !save || std::invoke(kind.secondLevel, save) <= before) return;
    if (MissionManager* missions = MissionManager::instance.get())
        missions->UpdateHelperUpgradegMission(*steps.mission, 1);
    else
        LogMissingOnce("MissionManager.instance");
}

// Asks for a rewarded advertisement and hands over the function to run for the reward. Without a
// manager nothing is granted.
void HelperUpgradeManager::ShowAd(void (HelperUpgradeManager::*reward)()) {
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) {
        engine::Debug::LogError("HelperUpgradeManager: no advertisement manager; nothing granted");
        return;
    }
    // The callback can run long after this call returns, so it holds a Ref and tests it instead of
    // capturing this directly. The reward function reads selectedHelper at that later moment.
    engine::Ref<HelperUpgradeManager> self(this);
    ads->ShowRewarded([self, reward] {
        if (HelperUpgradeManager* m = self.get()) (m->*reward)();
    });
}

// Coin buttons: each names the stat, whether the herding button was pressed, and true for paying
// with coins.
void HelperUpgradeManager::MainSpeedUp() {
    Dispatch(Stat::speed, false, true);
}
void HelperUpgradeManager::MainCapacityUp() {
    Dispatch(Stat::second, false, true);
}
void HelperUpgradeManager::mainHerdingUp() {
    Dispatch(Stat::second, true, true);
}
// The three functions ending in WithAd here are the reward side. They raise the level without
// charging and do not start an advertisement themselves.
void HelperUpgradeManager::MainSpeedUpWithAd() {
    Dispatch(Stat::speed, false, false);
}
void HelperUpgradeManager::MainCapacityUpWithAd() {
    Dispatch(Stat::second, false, false);
}
void HelperUpgradeManager::mainHerdingUpWithAd() {
    Dispatch(Stat::second, true, false);
}
// These three start the advertisement and name the matching reward function, so the chain is this
// function, ShowAd, the reward function, Dispatch and then Step.
void HelperUpgradeManager::UpgradeSpeedWithAd() {
    ShowAd(&HelperUpgradeManager::MainSpeedUpWithAd);
}
void HelperUpgradeManager::UpgradeCapacityWithAd() {
    ShowAd(&HelperUpgradeManager::MainCapacityUpWithAd);
}
void HelperUpgradeManager::UpgradeHerdingWithAd() {
    ShowAd(&HelperUpgradeManager::mainHerdingUpWithAd);
}

// The 72 per-kind steps, by helper index.
void HelperUpgradeManager::upgradeSaleHelperSpeed() {
    // These functions exist so that kSteps can hold member pointers without arguments. The first
    // argument is the helper index and must equal the row where kSteps lists the function.
    Step(0, Stat::speed, true);
}
void HelperUpgradeManager::upgradeSaleHelperSpeedWithAd() {
    Step(0, Stat::speed, false);
}
void HelperUpgradeManager::upgradeSaleHelperCapacity() {
    Step(0, Stat::second, true);
}
// Passing false skips the balance check and the charge in Step, but not the limit at the last row.
void HelperUpgradeManager::upgradeSaleHelperCapacityWithAd() {
    Step(0, Stat::second, false);
}
void HelperUpgradeManager::upgradeCornCropHelperSpeed() {
    Step(1, Stat::speed, true);
}
void HelperUpgradeManager::upgradeCornCropHelperSpeedWithAd() {
    Step(1, Stat::speed, false);
}
void HelperUpgradeManager::upgradeCornCropHelperCapacity() {
    Step(1, Stat::second, true);
}
void HelperUpgradeManager::upgradeCornCropHelperCapacityWithAd() {
    Step(1, Stat::second, false);
}
void HelperUpgradeManager::upgradeShcamelHerdHelperSpeed() {
    Step(2, Stat::speed, true);
}
void HelperUpgradeManager::upgradeShcamelHerdHelperSpeedWithAd() {
    Step(2, Stat::speed, false);
}
// For a herder, Stat::second means the herding level, so the price comes from herdingCost instead
// of stackingCost.
void HelperUpgradeManager::upgradeShcamelHerdHelperHerding() {
    Step(2, Stat::second, true);
}
void HelperUpgradeManager::upgradeShcamelHerdHelperHerdingWithAd() {
    Step(2, Stat::second, false);
}
void HelperUpgradeManager::upgradeGoatHelperSpeed() {
    Step(3, Stat::speed, true);
}
void HelperUpgradeManager::upgradeGoatHelperSpeedWithAd() {
    Step(3, Stat::speed, false);
}
void HelperUpgradeManager::upgradeGoatHelperHerding() {
    Step(3, Stat::second, true);
}
void HelperUpgradeManager::upgradeGoatHelperHerdingWithAd() {
    Step(3, Stat::second, false);
}
// The 2 in these names marks sales helper 2, which is index 4 and keeps its own levels apart from
// index 0.
void HelperUpgradeManager::upgradeSaleHelperSpeed2() {
    Step(4, Stat::speed, true);
}
void HelperUpgradeManager::upgradeSaleHelperSpeedWithAd2() {
    Step(4, Stat::speed, false);
}
void HelperUpgradeManager::upgradeSaleHelperCapacity2() {
    Step(4, Stat::second, true);
}
void HelperUpgradeManager::upgradeSaleHelperCapacityWithAd2() {
    Step(4, Stat::second, false);
}
// Index 5 stores its levels in speedCHelperUp2 and capacityCHelperUp2; the corn crop helper at
// index 1 uses the pair without a number.
void HelperUpgradeManager::upgradeWheatCropHelperSpeed() {
    Step(5, Stat::speed, true);
}
void HelperUpgradeManager::upgradeWheatCropHelperSpeedWithAd() {
    Step(5, Stat::speed, false);
}
void HelperUpgradeManager::upgradeWheatCropHelperCapacity() {
    Step(5, Stat::second, true);
}
void HelperUpgradeManager::upgradeWheatCropHelperCapacityWithAd() {
    Step(5, Stat::second, false);
}
// The highest index whose saved levels HelpersUpgradesMigration still limits to 5. From index 7
// on, a level ends only at the kind's last row.
void HelperUpgradeManager::upgradeCabageCropHelperSpeed() {
    Step(6, Stat::speed, true);
}
void HelperUpgradeManager::upgradeCabageCropHelperSpeedWithAd() {
    Step(6, Stat::speed, false);
}
void HelperUpgradeManager::upgradeCabageCropHelperCapacity() {
    Step(6, Stat::second, true);
}
void HelperUpgradeManager::upgradeCabageCropHelperCapacityWithAd() {
    Step(6, Stat::second, false);
}
void HelperUpgradeManager::upgradeDhCamelHelperSpeed() {
    Step(7, Stat::speed, true);
}
void HelperUpgradeManager::upgradeDhCamelHelperSpeedWithAd() {
    Step(7, Stat::speed, false);
}
void HelperUpgradeManager::upgradeDhCamelHelperHerding() {
    Step(7, Stat::second, true);
}
void HelperUpgradeManager::upgradeDhCamelHelperHerdingWithAd() {
    Step(7, Stat::second, false);
}
void HelperUpgradeManager::upgradeCowHelperSpeed() {
    Step(8, Stat::speed, true);
}
void HelperUpgradeManager::upgradeCowHelperSpeedWithAd() {
    Step(8, Stat::speed, false);
}
// The herding steps of the cow and sheep helpers report to separate missions, cowHerderHelper and
// sheepHerderHelper, once Dispatch sees the level rise.
void HelperUpgradeManager::upgradeCowHelperHerding() {
    Step(8, Stat::second, true);
}
void HelperUpgradeManager::upgradeCowHelperHerdingWithAd() {
    Step(8, Stat::second, false);
}
void HelperUpgradeManager::upgradeSheepHelperSpeed() {
    Step(9, Stat::speed, true);
}
void HelperUpgradeManager::upgradeSheepHelperSpeedWithAd() {
    Step(9, Stat::speed, false);
}
void HelperUpgradeManager::upgradeSheepHelperHerding() {
    Step(9, Stat::second, true);
}
void HelperUpgradeManager::upgradeSheepHelperHerdingWithAd() {
    Step(9, Stat::second, false);
}
void HelperUpgradeManager::upgradeChickenHelperSpeed() {
    Step(10, Stat::speed, true);
}
void HelperUpgradeManager::upgradeChickenHelperSpeedWithAd() {
    Step(10, Stat::speed, false);
}
// Index 10 has the herder flag off, so this step reads stackingCost and raises the saved capacity
// level.
void HelperUpgradeManager::upgradeChickenHelperCapacity() {
    Step(10, Stat::second, true);
}
void HelperUpgradeManager::upgradeChickenHelperCapacityWithAd() {
    Step(10, Stat::second, false);
}
void HelperUpgradeManager::upgradeOstrichHelperSpeed() {
    Step(11, Stat::speed, true);
}
void HelperUpgradeManager::upgradeOstrichHelperSpeedWithAd() {
    Step(11, Stat::speed, false);
}
void HelperUpgradeManager::upgradeOstrichHelperCapacity() {
    Step(11, Stat::second, true);
}
void HelperUpgradeManager::upgradeOstrichHelperCapacityWithAd() {
    Step(11, Stat::second, false);
}
// Index 12 continues the crop levels with speedCHelperUp4 and capacityCHelperUp4; the date helper
// at 13 uses the pair ending in 5.
void HelperUpgradeManager::upgradeWatermelonCropHelperSpeed() {
    Step(12, Stat::speed, true);
}
void HelperUpgradeManager::upgradeWatermelonCropHelperSpeedWithAd() {
    Step(12, Stat::speed, false);
}
void HelperUpgradeManager::upgradeWatermelonCropHelperCapacity() {
    Step(12, Stat::second, true);
}
void HelperUpgradeManager::upgradeWatermelonCropHelperCapacityWithAd() {
    Step(12, Stat::second, false);
}
void HelperUpgradeManager::upgradeDateHelperSpeed() {
    Step(13, Stat::speed, true);
}
void HelperUpgradeManager::upgradeDateHelperSpeedWithAd() {
    Step(13, Stat::speed, false);
}
void HelperUpgradeManager::upgradeDateHelperCapacity() {
    Step(13, Stat::second, true);
}
void HelperUpgradeManager::upgradeDateHelperCapacityWithAd() {
    Step(13, Stat::second, false);
}
void HelperUpgradeManager::upgradeTomatoHelperSpeed() {
    Step(14, Stat::speed, true);
}
void HelperUpgradeManager::upgradeTomatoHelperSpeedWithAd() {
    Step(14, Stat::speed, false);
}
// The level behind this step is capacityTomaatoHelper, spelled that way in the save class, so a
// search for the usual spelling misses it.
void HelperUpgradeManager::upgradeTomatoHelperCapacity() {
    Step(14, Stat::second, true);
}
void HelperUpgradeManager::upgradeTomatoHelperCapacityWithAd() {
    Step(14, Stat::second, false);
}
void HelperUpgradeManager::upgradeOliveHelperSpeed() {
    Step(15, Stat::speed, true);
}
void HelperUpgradeManager::upgradeOliveHelperSpeedWithAd() {
    Step(15, Stat::speed, false);
}
void HelperUpgradeManager::upgradeOliveHelperCapacity() {
    Step(15, Stat::second, true);
}
void HelperUpgradeManager::upgradeOliveHelperCapacityWithAd() {
    Step(15, Stat::second, false);
}
// Kept apart from the wheat crop helper at index 5: this kind reports to the WheatCropHelper
// mission, while index 5 reports to cropHelper.
void HelperUpgradeManager::upgradeWheatHelperNewSpeed() {
    Step(16, Stat::speed, true);
}
void HelperUpgradeManager::upgradeWheatHelperNewSpeedWithAd() {
    Step(16, Stat::speed, false);
}
void HelperUpgradeManager::upgradeWheatHelperCapacity() {
    Step(16, Stat::second, true);
}
void HelperUpgradeManager::upgradeWheatHelperCapacityWithAd() {
    Step(16, Stat::second, false);
}
// Index 17 is the last kind. A further one needs a higher kHelperCount, a row in kIndex and
// kSteps, its name in kMemberOrder, and a row in kLooks placed before the extra one at the end,
// which must stay last.
void HelperUpgradeManager::upgradeHuntingHelperSpeed() {
    Step(17, Stat::speed, true);
}
void HelperUpgradeManager::upgradeHuntingHelperSpeedWithAd() {
    Step(17, Stat::speed, false);
}
void HelperUpgradeManager::upgradeHuntingHelperCapacity() {
    Step(17, Stat::second, true);
}
// Reached through row 17 of kSteps once the reward arrives; Dispatch then reports to the
// huntingHelper mission if the capacity level rose.
void HelperUpgradeManager::upgradeHuntingHelperCapacityWithAd() {
    Step(17, Stat::second, false);
}
