/*
 * Loads the mission templates and builds new missions from them. A generator with several
 * templates draws a row, gives it up when its area is locked, copies the name and reward through
 * Make and sets a goal; the others start from one fixed template. Where a kind has a template
 * list, the row chosen in code is also the position in that list, so the data file and the code
 * must keep the same order. Random numbers come through Roll, which lets rollSource replay a
 * sequence; adding or moving a draw changes what such a sequence produces.
 */
#include "core/MissionDataSO.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "core/AreaFamily.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "engine/json/Json.h"

namespace Assets::Brimvale::Scripts::Missions {

namespace {

GameSavedDataManager* Save() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) {
        // Static, so the warning appears once per run and not once for each area tested.
        static bool said = false;
        if (!said)
            engine::Debug::LogWarning("Mission generators: no save manager; areas read locked, levels 0");
        said = true;
    }
    return save;
}

}  // namespace

// The strings are the keys of the data file. A member may be renamed freely, but its key has to
// stay, or that template is no longer found.
void MissionDataSO::Fields(engine::JsonFields& f) {
    f("AreaUnlockMissionData", AreaUnlockMissionData)("HelperUpgradeMissionData", HelperUpgradeMissionData)(
        "_sellingMissionsData", _sellingMissionsData)(
        "_CheeseMachineMissionsData", _CheeseMachineMissionsData)("_productCollectionMissionsData",
                                                                  _productCollectionMissionsData)(
        "_herdingMissionsData", _herdingMissionsData)("_harvestingMissionsData", _harvestingMissionsData)(
        "_useBoosterMissionsData", _useBoosterMissionsData)(
        "CoinCollecterMissionData", CoinCollecterMissionData)("CoinSpenderMissionData",
                                                              CoinSpenderMissionData);
}

// Gives an object even when the file cannot be opened, so a caller need not test for null. Its
// lists are then empty, and Template hands out its empty entry.
std::shared_ptr<MissionDataSO> MissionDataSO::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        engine::Debug::LogError("Mission templates not found: " + file.string());
        return std::make_shared<MissionDataSO>();
    }
    std::stringstream text;
    text << in.rdbuf();
    return FromText(text.str(), file.string());
}

std::shared_ptr<MissionDataSO> MissionDataSO::FromText(const std::string& text, const std::string& where) {
    auto data = std::make_shared<MissionDataSO>();
    // A failed read is logged but the object is still returned, holding whatever had been filled
    // in.
    if (!engine::Json::Read(text, *data, where))
        engine::Debug::LogError("Mission templates unreadable: " + where);
    return data;
}

int MissionDataSO::Roll(int lo, int hi) {
    // The test comes first because calling an empty std::function throws.
    return rollSource ? rollSource(lo, hi) : engine::Random::Range(lo, hi);
}

// Walks the rows downwards once and tests only the row that was drawn. With 5 templates and topRow
// 4, a draw of 3 skips row 4 and tests row 3; if that fails, a new draw from 0 to 2 might give 1,
// which is tested next. Row 0 is the fallback and is returned without calling holds. A draw above
// topRow, possible when the list is longer than the table, matches no row and also ends at 0.
int MissionDataSO::Cascade(int templateCount, int topRow, const std::function<bool(int)>& holds) {
    int r = Roll(0, templateCount);
    for (int row = topRow; row >= 1; --row) {
        if (row != r) continue;
        if (holds(row)) return row;
        // Draws from 0 to row - 1, which the loop has yet to reach, so no row is tested twice and
        // the walk must end.
        r = Roll(0, row);
    }
    return 0;
}

bool MissionDataSO::Unlocked(mapArea area) {
    GameSavedDataManager* save = Save();
    return save && save->GetAreaUnlockStatus(area) == 1;
}

int MissionDataSO::Price(ItemType type) {
    GameManager* hub = GameManager::instance.get();
    if (!hub || !hub->byProductData) {
        engine::Debug::LogWarning("Coin-collector mission: no by-product prices; price 0");
        return 0;
    }
    // This tests whether a price exists, not its value: a stored price of 0 is returned without
    // the warning below.
    if (auto price = hub->byProductData->PriceOf(type)) return *price;
    engine::Debug::LogWarningf("Coin-collector mission: no price for item kind {}; price 0",
                               static_cast<int>(type));
    return 0;
}

// Returns a reference, either into the list or to a static empty entry, so it stays valid after
// the call as long as the list is not changed. Callers pass it straight to Make, which copies what
// it needs.
const MissionBaseData& MissionDataSO::Template(const std::vector<MissionBaseData>& list, int k,
                                               const char* what) {
    if (k >= 0 && k < static_cast<int>(list.size())) return list[k];
    static const MissionBaseData empty;
    engine::Debug::LogErrorf("Mission templates: {} has no template {}; an empty one is used", what, k);
    return empty;
}

// Copies the name and reward only. The icon stays in the template and is looked up when shown, and
// the flags keep their open defaults.
template <class M>
std::shared_ptr<M> MissionDataSO::Make(const MissionBaseData& from) {
    auto m = std::make_shared<M>();
    m->name = from.name;
    m->reward = from.reward;
    return m;
}

// The first area of a family is not in its list; it is the 1 that the count starts from. With
// goatsArea2 open and goatsArea3 locked, index 1 gives 2. The areas are counted singly, so a gap
// in the order does not matter, and the camel family reaches the highest value, 5.
int MissionDataSO::GetSellingItemCount(int index) const {
    std::vector<mapArea> further;
    switch (index) {
        case 0:
            further = {mapArea::shCamelArea2, mapArea::shCamelArea3, mapArea::shCamelArea4,
                       mapArea::shCamelArea5};
            break;
        case 1:
            further = {mapArea::goatsArea2, mapArea::goatsArea3};
            break;
        case 2:
            further = {mapArea::sheepArea2, mapArea::sheepArea3, mapArea::sheepArea4};
            break;
        case 3:
            further = {mapArea::cowArea2, mapArea::cowArea3};
            break;
        case 4:
            further = {mapArea::chickenArea2, mapArea::chickenArea3, mapArea::chickenArea4};
            break;
        case 5:
            further = {mapArea::ostrichArea2, mapArea::ostrichArea3, mapArea::ostrichArea4};
            break;
        case 7:
            further = {mapArea::datesArea2};
            break;
        case 10:
            further = {mapArea::OlivesArea2};
            break;
        case 11:
            further = {mapArea::dhCamelArea2, mapArea::dhCamelArea3};
            break;
        default:
            break;
    }
    int count = 1;
    for (mapArea a : further)
        if (Unlocked(a)) ++count;
    return count;
}

// The row decides area, crop and template together, so rows and _harvestingMissionsData must be
// reordered together. Wheat appears in row 3 with a condition, while row 0 is the corn fallback.
std::shared_ptr<HarvestingMissions> MissionDataSO::GetHarvestingMission() {
    struct Row {
        mapArea area;
        ItemType item;
    };
    static const Row rows[] = {{mapArea::WheatAreaNew1, ItemType::corn},  // row 0: no condition
                               {mapArea::waterMelonArea1, ItemType::waterMelon},
                               {mapArea::cabbageArea1, ItemType::cabage},
                               {mapArea::WheatAreaNew1, ItemType::wheat}};
    const int row = Cascade(static_cast<int>(_harvestingMissionsData.size()), 3,
                            [&](int r) { return Unlocked(rows[r].area); });
    auto m = Make<HarvestingMissions>(Template(_harvestingMissionsData, row, "harvesting"));
    m->ItemType = rows[row].item;
    // The upper bound of Roll is exclusive: row 0 asks for 40 to 70 in steps of 10, the other rows
    // for 50 to 70.
    m->set_Required(10 * (row == 0 ? Roll(4, 8) : Roll(5, 8)));
    return m;
}

std::shared_ptr<HerdingMissions> MissionDataSO::GetHerdingMission() {
    struct Row {
        mapArea area;
        AnimalType animal;
        // Not a count itself but the family index passed to GetSellingItemCount.
        int count;
    };
    static const Row rows[] = {{mapArea::shCamelArea1, AnimalType::camel, 0},  // row 0: no condition
                               {mapArea::dhCamelArea1, AnimalType::camelDH, 11},
                               {mapArea::goatsArea1, AnimalType::goat, 1},
                               {mapArea::cowArea1, AnimalType::cow, 3},
                               {mapArea::sheepArea1, AnimalType::sheep, 2}};
    const int row = Cascade(static_cast<int>(_herdingMissionsData.size()), 4,
                            [&](int r) { return Unlocked(rows[r].area); });
    auto m = Make<HerdingMissions>(Template(_herdingMissionsData, row, "herding"));
    m->AnimalType = rows[row].animal;
    // With dhCamelArea2 open and dhCamelArea3 locked, row 1 passes index 11, gets 2 and asks for
    // 10 animals.
    m->set_Required(5 * GetSellingItemCount(rows[row].count));
    return m;
}

// Several rows share one area, such as tomato and tomatoKethup, so opening that area makes each of
// them available. The 15 passed to Cascade is the last row index and has to follow the table when
// a row is added.
std::shared_ptr<CounterMission> MissionDataSO::GetSellingMission() {
    struct Row {
        mapArea area;
        ItemType item;
        int perCount;  // Required = perCount x count, or perCount alone when count < 0
        int count;
    };
    static const Row rows[] = {
        {mapArea::shCamelArea1, ItemType::milkBottle, 10, 0},  // row 0: no condition
        {mapArea::goatsArea1, ItemType::milkGoat, 10, 1},
        {mapArea::sheepArea1, ItemType::wool, 10, 2},
        {mapArea::cowArea1, ItemType::milkCow, 10, 3},
        {mapArea::chickenArea1, ItemType::chickenEgg, 10, 4},
        {mapArea::ostrichArea1, ItemType::ostrichegg, 10, 5},
        {mapArea::waterMelonArea1, ItemType::waterMelon, 50, -1},
        {mapArea::cabbageArea1, ItemType::cabage, 50, -1},
        {mapArea::datesArea1, ItemType::date, 10, 7},
        {mapArea::cheeseMachineArea1, ItemType::cheese, 10, -1},
        {mapArea::OlivesArea1, ItemType::olivesOil, 10, 10},
        {mapArea::tomatoArea1, ItemType::tomato, 10, -1},
        {mapArea::tomatoArea1, ItemType::tomatoKethup, 10, -1},
        {mapArea::WheatAreaNew1, ItemType::wheat, 10, -1},
        {mapArea::WheatAreaNew1, ItemType::wheatFloor, 10, -1},
        {mapArea::huntingArea1, ItemType::steak, 10, -1},
    };
    const int row = Cascade(static_cast<int>(_sellingMissionsData.size()), 15,
                            [&](int r) { return Unlocked(rows[r].area); });
    auto m = Make<CounterMission>(Template(_sellingMissionsData, row, "selling"));
    m->ItemType = rows[row].item;
    // A negative count marks a fixed goal: waterMelon asks for 50 whatever is owned. Wool scales
    // instead, so with two further sheep areas open it asks for 10 x 3 = 30.
    m->set_Required(rows[row].count < 0 ? rows[row].perCount
                                        : rows[row].perCount * GetSellingItemCount(rows[row].count));
    return m;
}

std::shared_ptr<HelperUpgradeMission> MissionDataSO::GetHelperUpgradeMission() {
    struct Row {
        mapArea area;
        UpgradeID id;
    };
    static const Row rows[] = {
        {mapArea::shCamelArea1, UpgradeID::cropHelper},  // row 0: no condition
        {mapArea::chickenArea1, UpgradeID::chickenEggHelper},
        {mapArea::datesArea1, UpgradeID::dateHelper},
        {mapArea::shCamelArea1, UpgradeID::herdingHelper},
        {mapArea::goatsArea1, UpgradeID::goatHelper},
        {mapArea::cowArea1, UpgradeID::cowHerderHelper},
        {mapArea::dhCamelArea1, UpgradeID::DhCamelHerderHelper},
        {mapArea::sheepArea1, UpgradeID::sheepHerderHelper},
    };
    // The level each row tests: herd size for the herders, capacity for the dates and egg helpers.
    auto level = [](int row) {
        GameSavedDataManager* save = Save();
        if (!save) return 0;
        switch (row) {
            case 1:
                return save->capacityChickenHelperUp();
            case 2:
                return save->capacityCHelperUp5();
            case 3:
                return save->herdingHHelperUp();
            case 4:
                return save->herdingGHelperUp();
            case 5:
                return save->herdingCowHelperUp();
            case 6:
                return save->herdingDhHelperUp();
            case 7:
                return save->herdingSheepHelperUp();
            // Row 0 would land here, but Cascade returns it without testing it.
            default:
                return 0;
        }
    };
    // All helpers share one template, so the 8 is the number of table rows and not a list size. A
    // row holds only while its level is 4 or lower and its area is open. PopulateMissions uses the
    // same limit, written as below 5, and the two must agree.
    const int row = Cascade(8, 7, [&](int r) { return level(r) <= 4 && Unlocked(rows[r].area); });
    auto m = Make<HelperUpgradeMission>(HelperUpgradeMissionData);
    m->ID = rows[row].id;
    // Replaces the name copied from the shared template; the reward is kept.
    m->name = HelperUpgradeMission::NameFor(m->ID);
    return m;
}

// Makes a single draw without Cascade: eggs of the ostrich need a draw of 1 and an open
// ostrichArea1, and everything else becomes chicken eggs. PopulateMissions calls this only when
// chickenArea1 is open.
std::shared_ptr<CollectProductMission> MissionDataSO::GetProductCollectionMission() {
    const int r = Roll(0, static_cast<int>(_productCollectionMissionsData.size()));
    const bool ostrich = r == 1 && Unlocked(mapArea::ostrichArea1);
    auto m = Make<CollectProductMission>(
        Template(_productCollectionMissionsData, ostrich ? 1 : 0, "product collection"));
    m->ItemType = ostrich ? ItemType::ostrichegg : ItemType::chickenEgg;
    m->set_Required(10 * GetSellingItemCount(ostrich ? 5 : 4));
    return m;
}

std::shared_ptr<CheeseMachineMission> MissionDataSO::GetCheeseMission() {
    const int r = Roll(0, static_cast<int>(_CheeseMachineMissionsData.size()));
    // Adds both camel families, so it runs from 2 to 8. With one further area of the first family
    // and none of the second it is 2 + 1 = 3, giving a goal of 30 bottles or 15 cheeses.
    const int s = GetSellingItemCount(0) + GetSellingItemCount(11);
    const bool bottles = r == 1;
    auto m =
        Make<CheeseMachineMission>(Template(_CheeseMachineMissionsData, bottles ? 1 : 0, "cheese machine"));
    m->ItemType = bottles ? ItemType::milkBottle : ItemType::cheese;
    m->set_Required(bottles ? 10 * s : 5 * s);
    return m;
}

std::shared_ptr<UnlockAreaMission> MissionDataSO::GetAreaMission() {
    // The first family begun but not finished; ostriches when none is (their own row gives the same).
    ExpandAreaTypes chosen = ExpandAreaTypes::OstrichArea;
    // The order of kAreaFamilies decides which unfinished family wins. Only the first and last
    // area are read, so a family counts as unfinished until its last area opens.
    for (const AreaFamily& f : kAreaFamilies) {
        if (Unlocked(f.first) && !Unlocked(f.last)) {
            chosen = f.family;
            break;
        }
    }
    auto m = Make<UnlockAreaMission>(AreaUnlockMissionData);
    m->area = chosen;
    m->name = UnlockAreaMission::NameFor(chosen);
    return m;
}

// A draw whose area is locked is not repeated: the kind simply stays FillTrough, which needs no
// area. TimeBooster has no condition either.
std::shared_ptr<BoosterMission> MissionDataSO::GetBoosterCollecterMission() {
    const int r = Roll(0, static_cast<int>(_useBoosterMissionsData.size()));
    MissionBoosterType kind = MissionBoosterType::FillTrough;
    if (r == 1 && Unlocked(mapArea::cheeseMachineArea1))
        kind = MissionBoosterType::CheeseBooster;
    else if (r == 2 && Unlocked(mapArea::chickenArea1))
        kind = MissionBoosterType::GolderEggBooster;
    else if (r == 3)
        kind = MissionBoosterType::TimeBooster;
    else if (r == 4 && Unlocked(mapArea::goatsArea1))
        kind = MissionBoosterType::CoinsBooster;
    // The enum value is also the template position, so _useBoosterMissionsData must follow the
    // numbering of MissionBoosterType.
    const int k = static_cast<int>(kind);
    auto m = Make<BoosterMission>(Template(_useBoosterMissionsData, k, "booster"));
    m->ItemType = kind;
    m->set_Required(kind == MissionBoosterType::FillTrough ? 2 : 1);
    return m;
}

// Prices an imagined order: 1 to 19 milk bottles, plus 5 to 9 of each further product whose area
// is open. If bottles cost 10 and cow milk 20, draws of 8 and 6 with only cowArea1 open give 80 +
// 120 = 200.
int MissionDataSO::GetTotalOrderCoinValue() {
    int total = Roll(1, 20) * Price(ItemType::milkBottle);
    static const std::pair<mapArea, ItemType> further[] = {
        {mapArea::cowArea1, ItemType::milkCow},
        {mapArea::goatsArea1, ItemType::milkGoat},
        {mapArea::sheepArea1, ItemType::wool},
        {mapArea::ostrichArea1, ItemType::ostrichegg},
        {mapArea::chickenArea1, ItemType::chickenEgg},
        {mapArea::datesArea1, ItemType::date},
        {mapArea::waterMelonArea1, ItemType::waterMelon},
        {mapArea::cabbageArea1, ItemType::cabage},
        {mapArea::cheeseMachineArea1, ItemType::cheese},
    };
    // The lock is tested before the draw, so a locked product uses up no random number.
    for (const auto& [area, item] : further)
        if (Unlocked(area)) total += Roll(5, 10) * Price(item);
    return total;
}

std::shared_ptr<CoinCollecterMission> MissionDataSO::GetCoinCollecterMission() {
    auto m = Make<CoinCollecterMission>(CoinCollecterMissionData);
    m->set_Required(GetTotalOrderCoinValue());
    return m;
}

std::shared_ptr<CoinSpenderMission> MissionDataSO::GetCoinSpenderMission() {
    auto m = Make<CoinSpenderMission>(CoinSpenderMissionData);
    // Gives 4000 or 5000, since 6 is excluded.
    m->set_Required(1000 * Roll(4, 6));
    return m;
}

// List order settles a name found in more than one list: the selling list is asked first, the
// herding list last. Only the first match within a list counts, even if a later entry of that name
// has an icon.
std::string MissionDataSO::GetCounterIcon(const std::string& name) const {
    const std::vector<MissionBaseData>* lists[] = {
        &_sellingMissionsData,       &_harvestingMissionsData,        &_useBoosterMissionsData,
        &_CheeseMachineMissionsData, &_productCollectionMissionsData, &_herdingMissionsData};
    for (const auto* list : lists) {
        for (const MissionBaseData& t : *list) {
            if (t.name != name) continue;
            if (!t.icon.empty()) return t.icon;
            break;  // the first match has no icon: try the next list
        }
    }
    return {};
}

}  // namespace Assets::Brimvale::Scripts::Missions
