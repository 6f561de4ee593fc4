#pragma once
// The mission templates (a data asset, read from data/missions/MissionDataSO.json) and the
// generators that shape a new mission to the farm built so far: a template is picked at random,
// those whose area is still locked are skipped, and goals grow with the areas owned.
//
// Areas and helper levels are read through GameSavedDataManager::Instance (an area counts as
// unlocked when its status is 1); product prices through GameManager::instance->byProductData.
// Without a save manager every area reads locked and every level 0, without a hub every price
// reads 0; both are logged.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/BoosterMission.h"
#include "core/CheeseMachineMission.h"
#include "core/CoinCollecterMission.h"
#include "core/CoinSpenderMission.h"
#include "core/CollectProductMission.h"
#include "core/CounterMission.h"
#include "core/HarvestingMissions.h"
#include "core/HelperUpgradeMission.h"
#include "core/HerdingMissions.h"
#include "core/MissionBaseData.h"
#include "core/UnlockAreaMission.h"
#include "core/mapArea.h"

namespace Assets::Brimvale::Scripts::Missions {

class MissionDataSO {
public:
    MissionBaseData AreaUnlockMissionData;
    MissionBaseData HelperUpgradeMissionData;
    std::vector<MissionBaseData> _sellingMissionsData;            // 16 used, one per selling row
    std::vector<MissionBaseData> _CheeseMachineMissionsData;      // 2 used
    std::vector<MissionBaseData> _productCollectionMissionsData;  // 2 used
    std::vector<MissionBaseData> _herdingMissionsData;            // 5 used
    std::vector<MissionBaseData> _harvestingMissionsData;         // 4 used
    std::vector<MissionBaseData> _useBoosterMissionsData;         // 5 used
    MissionBaseData CoinCollecterMissionData;
    MissionBaseData CoinSpenderMissionData;

    // The random source: a uniform integer in [lo, hi). Empty uses the game's global stream.
    std::function<int(int lo, int hi)> rollSource;

    void Fields(engine::JsonFields& f);

    // The asset read from a file; templates missing from it stay empty (logged).
    static std::shared_ptr<MissionDataSO> Load(const std::filesystem::path& file);
    static std::shared_ptr<MissionDataSO> FromText(const std::string& text, const std::string& where);

    // Each returns a new open mission with the chosen template's name and reward.
    std::shared_ptr<HarvestingMissions> GetHarvestingMission();
    std::shared_ptr<HerdingMissions> GetHerdingMission();
    std::shared_ptr<CollectProductMission> GetProductCollectionMission();
    std::shared_ptr<CheeseMachineMission> GetCheeseMission();
    std::shared_ptr<CounterMission> GetSellingMission();
    std::shared_ptr<HelperUpgradeMission> GetHelperUpgradeMission();
    std::shared_ptr<UnlockAreaMission> GetAreaMission();
    std::shared_ptr<BoosterMission> GetBoosterCollecterMission();
    std::shared_ptr<CoinCollecterMission> GetCoinCollecterMission();
    std::shared_ptr<CoinSpenderMission> GetCoinSpenderMission();

    // 1 plus the unlocked further areas of one family (0 camel, 1 goat, 2 sheep, 3 cow,
    // 4 chicken, 5 ostrich, 7 dates, 10 olives, 11 two-humped camel); 1 for any other index.
    int GetSellingItemCount(int index) const;
    // The coin collector's goal, in coins.
    int GetTotalOrderCoinValue();
    // The icon of the first template of that name, searching the selling, harvesting, booster,
    // cheese-machine, product-collection and herding lists in turn; empty when none has one.
    std::string GetCounterIcon(const std::string& name) const;

    // One draw in [lo, hi) from rollSource.
    int Roll(int lo, int hi);

private:
    // Picks a row of a table numbered topRow down to 0 (see the generators).
    int Cascade(int templateCount, int topRow, const std::function<bool(int row)>& holds);
    static bool Unlocked(mapArea area);
    static int Price(ItemType type);
    // Template k of a list, or an empty template (logged) when the list is shorter.
    static const MissionBaseData& Template(const std::vector<MissionBaseData>& list, int k, const char* what);
    template <class M>
    static std::shared_ptr<M> Make(const MissionBaseData& from);
};

}  // namespace Assets::Brimvale::Scripts::Missions
