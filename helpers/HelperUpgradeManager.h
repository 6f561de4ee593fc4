#pragma once
// The helper upgrade table: for each of the 18 upgradable helper kinds (index 0 to 17) one list
// of level rows, row L being level L. Parsed once from the cached remote text when the component
// is created and never written. The levels themselves live in the save manager's upgrade record;
// this component also lowers old levels above the top row when it starts and opens the milking
// stations' fences as milking helpers are offered.
#include <string>
#include <vector>

#include "core/mapArea.h"
#include "engine/Component.h"
#include "engine/Object.h"

class GameSavedDataManager;

class HelperUpgradeManager : public engine::Component {
public:
    static constexpr const char* HelpersUpgrades_DATA_VERSION = "HelperUpgradesDataVersionV3";
    static constexpr const char* HelpersUpgrades_DATA_JSON = "HelpersUpgradeDataJsonV3";
    static constexpr const char* HelpersUpgrade_DATA_TITLE_KEY = "HelperUpgradesV3";
    static constexpr int kHelperCount = 18;

    // One level row. The costs and experience of row L belong to the step from L-1 to L.
    struct StateValues {
        int level = 0;           // informative; the row's position is its level
        float speed = 0;         // navigation agent speed, world units per second
        int stacking = 0;        // carrying capacity, items
        int herding = 0;         // herd size, animals
        int speedCost = 0;       // coins
        int stackingCost = 0;    // coins
        int herdingCost = 0;     // coins
        int speedRewardXP = 0;   // shown, not paid
        int stackingRewardXP = 0;
        int herdingRewardXP = 0;
    };
    using States = std::vector<StateValues>;

    // The remote record, members in the order of the data set.
    struct HelpersData {
        States salesHelper1States, salesHelper2States, cornCropHelper, wheatCropHelper, cabageCropHelper,
            ChickenAreaHelper, SheepHelper, OstrichHelper, shCamelHelper, dhCamelHelper, goatHelper, cowHelper,
            watermelonCropHelper, dateHelper, tomatoHelper, wheatCropHelperNew, olivesHelper, huntingHelper;
        int saleHelper1Time = 0;
        int saleHelper2Time = 0;
        std::vector<mapArea> milkingHelpersPreReq;

        // Parses text; empty, non-JSON or non-object text gives an empty record and a log line.
        static HelpersData FromJson(const std::string& text);
    };

    // What one helper index names: its list and its two saved levels.
    struct HelperIndex {
        const char* name;                                   // the list's member name
        States HelpersData::*list;
        int (GameSavedDataManager::*speedLevel)() const;
        void (GameSavedDataManager::*addSpeedLevel)(int);   // adds
        int (GameSavedDataManager::*secondLevel)() const;   // capacity, or herding for herders
        void (GameSavedDataManager::*addSecondLevel)(int);  // adds
        bool herder;                                        // second stat is herd size
    };
    // Index 0 to 17 as the panel, the purchases, the rings and the registry number them.
    static const HelperIndex& Index(int index);

    // The table (read by the registry, the panel and the purchases).
    HelpersData data;

    // Milking-station hotspots; element i belongs to station i + 1 (at least three each).
    std::vector<engine::Ref<engine::GameObject>> milkingFences;
    std::vector<engine::Ref<engine::GameObject>> Dots;

    // The list of a helper index; an empty list for an index outside 0..17.
    const States& List(int index) const;
    // The row of level in a list: past the last row the last row; nothing for an empty list.
    static const StateValues* Row(const States& list, int level);

    void Awake() override;
    void Start() override;

    // Reads "HelpersUpgradeDataJsonV3" into the table.
    void PopulateHelpersData();
    // Lowers each of the 14 oldest levels above 5 to exactly 5 (each through its adding setter).
    void HelpersUpgradesMigration();
    // Fences shown and dots hidden for every milking helper already hired.
    void EnableAndDisableMilkingHelperHotspotOnRestart();
    // Shows the milking-helper tab and the next station's hotspot once its area is unlocked;
    // otherwise hides the tab.
    void EnableAndDisableMilkingHelperHotspot();

    // Fills the upgrade panel with the rows of helper index (the panel is not built yet).
    void MainUpgradeSetup(int index);

private:
    void OpenStations(int count);
};
