#pragma once
// The helper upgrade table: for each of the 18 upgradable helper kinds (index 0 to 17) one list
// of level rows, row L being level L. Parsed once from the cached remote text when the component
// is created and never written. The levels themselves live in the save manager's upgrade record;
// this component also lowers old levels above the top row when it starts and opens the milking
// stations' fences as milking helpers are offered.
//
// It also fills the helper upgrade panel (current and next speed and capacity or herd size, the
// next step's price and experience figure, a bar per stat) for the selected kind, and buys the
// panel's steps for coins or after a rewarded advertisement. The panel's buttons bind to the
// named operations below; each per-kind step is one row of the helper index.
#include <string>
#include <vector>

#include "core/mapArea.h"
#include "engine/Component.h"
#include "engine/Object.h"

class AdjustLocalizedText;
class GameSavedDataManager;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class HelperUpgradeManager : public engine::Component {
  public:
    static constexpr const char* HelpersUpgrades_DATA_VERSION = "HelperUpgradesDataVersionV3";
    static constexpr const char* HelpersUpgrades_DATA_JSON = "HelpersUpgradeDataJsonV3";
    static constexpr const char* HelpersUpgrade_DATA_TITLE_KEY = "HelperUpgradesV3";
    static constexpr int kHelperCount = 18;

    // One level row. The costs and experience of row L belong to the step from L-1 to L.
    struct StateValues {
        int level = 0;          // informative; the row's position is its level
        float speed = 0;        // navigation agent speed, world units per second
        int stacking = 0;       // carrying capacity, items
        int herding = 0;        // herd size, animals
        int speedCost = 0;      // coins
        int stackingCost = 0;   // coins
        int herdingCost = 0;    // coins
        int speedRewardXP = 0;  // shown, not paid
        int stackingRewardXP = 0;
        int herdingRewardXP = 0;
    };
    using States = std::vector<StateValues>;

    // The remote record, members in the order of the data set.
    struct HelpersData {
        States salesHelper1States, salesHelper2States, cornCropHelper, wheatCropHelper, cabageCropHelper,
            ChickenAreaHelper, SheepHelper, OstrichHelper, shCamelHelper, dhCamelHelper, goatHelper,
            cowHelper, watermelonCropHelper, dateHelper, tomatoHelper, wheatCropHelperNew, olivesHelper,
            huntingHelper;
        int saleHelper1Time = 0;
        int saleHelper2Time = 0;
        std::vector<mapArea> milkingHelpersPreReq;

        // Parses text; empty, non-JSON or non-object text gives an empty record and a log line.
        static HelpersData FromJson(const std::string& text);
    };

    // What one helper index names: its list and its two saved levels.
    struct HelperIndex {
        const char* name;  // the list's member name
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

    // --- the upgrade panel (scene settings but selectedHelper) ---
    using Obj = engine::Ref<engine::GameObject>;
    using Txt = engine::Ref<engine::Text>;
    using Img = engine::Ref<engine::Image>;
    int selectedHelper = 0;  // the index last passed to MainUpgradeSetup; the buttons act on it
    engine::Ref<AdjustLocalizedText> tileHelpers;
    std::vector<std::string> helperTitles;  // localization keys; 0, 1, 2 and 4 are used
    Img speedImage, capacityImage, herdingImage;
    std::vector<std::string> helperRendersSpeed, helperRendersCapacity, helperRendersHerding;  // sprite ids
    Txt currentSpeedtxt, upgradeSpeedtxt, speedxpReward, activeSpeedAmountTXT;
    Obj upgradeSpeedButton, adsButtonSpeed, maxSpeedButton;
    Img fillerSpeed;
    Txt currentCapacitytxt, upgradeCapacitytxt, capacityxpReward, activeCapacityAmountTXT;
    Obj upgradeCapacityButton, maxCapacityButton, adsButtonCapacity;
    Img fillerCapacity;
    Txt currentHerdingtxt, upgradeHerdingtxt, herdingxpReward, activeherdingAmountTXT;
    Obj upgradeHerdingButton, maxHerdingButton, adsButtonHerding;
    Img fillerHerding;
    Obj capacityTab, herdingTab;

    // Selects a kind (0 to 17; 18 shows sales helper 1 and buys nothing) and fills the panel.
    // Any other value is stored and leaves the panel as it is.
    void MainUpgradeSetup(int helperIndex);

    // The panel of one kind from its list and saved levels (indices 0 to 17 in this order).
    void updateSaleHelperPanel();
    void updateCornCropHelperPanel();
    void updateShcamelHerdHelperPanel();
    void updateGoatHelperPanel();
    void updateSaleHelperPanel2();
    void updateWheatCropHelperPanel();
    void updateCabageCropHelperPanel();
    void updateDhHelperPanel();
    void updateCowHelperPanel();
    void updateSheepHelperPanel();
    void updateChickenHelperPanel();
    void updateOstrichHelperPanel();
    void updateWaterMelonCropHelperPanel();
    void updateDateHelperPanel();
    void updateTomatoHelperPanel();
    void updateOliveHelperPanel();
    void updateWheatNewHelperPanel();
    void updateHuntingHelperPanel();

    // The panel's buttons: one step of the selected kind for coins, or a rewarded advertisement
    // whose reward takes the step for free.
    void MainSpeedUp();
    void MainCapacityUp();
    void mainHerdingUp();
    void UpgradeSpeedWithAd();
    void UpgradeCapacityWithAd();
    void UpgradeHerdingWithAd();
    // The advertisements' rewards; they act on the selection as it is when the reward arrives.
    void MainSpeedUpWithAd();
    void MainCapacityUpWithAd();
    void mainHerdingUpWithAd();

    // One step of one kind: for coins, then after an advertisement (speed, then the second stat).
    void upgradeSaleHelperSpeed();
    void upgradeSaleHelperSpeedWithAd();
    void upgradeSaleHelperCapacity();
    void upgradeSaleHelperCapacityWithAd();
    void upgradeCornCropHelperSpeed();
    void upgradeCornCropHelperSpeedWithAd();
    void upgradeCornCropHelperCapacity();
    void upgradeCornCropHelperCapacityWithAd();
    void upgradeShcamelHerdHelperSpeed();
    void upgradeShcamelHerdHelperSpeedWithAd();
    void upgradeShcamelHerdHelperHerding();
    void upgradeShcamelHerdHelperHerdingWithAd();
    void upgradeGoatHelperSpeed();
    void upgradeGoatHelperSpeedWithAd();
    void upgradeGoatHelperHerding();
    void upgradeGoatHelperHerdingWithAd();
    void upgradeSaleHelperSpeed2();
    void upgradeSaleHelperSpeedWithAd2();
    void upgradeSaleHelperCapacity2();
    void upgradeSaleHelperCapacityWithAd2();
    void upgradeWheatCropHelperSpeed();
    void upgradeWheatCropHelperSpeedWithAd();
    void upgradeWheatCropHelperCapacity();
    void upgradeWheatCropHelperCapacityWithAd();
    void upgradeCabageCropHelperSpeed();
    void upgradeCabageCropHelperSpeedWithAd();
    void upgradeCabageCropHelperCapacity();
    void upgradeCabageCropHelperCapacityWithAd();
    void upgradeDhCamelHelperSpeed();
    void upgradeDhCamelHelperSpeedWithAd();
    void upgradeDhCamelHelperHerding();
    void upgradeDhCamelHelperHerdingWithAd();
    void upgradeCowHelperSpeed();
    void upgradeCowHelperSpeedWithAd();
    void upgradeCowHelperHerding();
    void upgradeCowHelperHerdingWithAd();
    void upgradeSheepHelperSpeed();
    void upgradeSheepHelperSpeedWithAd();
    void upgradeSheepHelperHerding();
    void upgradeSheepHelperHerdingWithAd();
    void upgradeChickenHelperSpeed();
    void upgradeChickenHelperSpeedWithAd();
    void upgradeChickenHelperCapacity();
    void upgradeChickenHelperCapacityWithAd();
    void upgradeOstrichHelperSpeed();
    void upgradeOstrichHelperSpeedWithAd();
    void upgradeOstrichHelperCapacity();
    void upgradeOstrichHelperCapacityWithAd();
    void upgradeWatermelonCropHelperSpeed();
    void upgradeWatermelonCropHelperSpeedWithAd();
    void upgradeWatermelonCropHelperCapacity();
    void upgradeWatermelonCropHelperCapacityWithAd();
    void upgradeDateHelperSpeed();
    void upgradeDateHelperSpeedWithAd();
    void upgradeDateHelperCapacity();
    void upgradeDateHelperCapacityWithAd();
    void upgradeTomatoHelperSpeed();
    void upgradeTomatoHelperSpeedWithAd();
    void upgradeTomatoHelperCapacity();
    void upgradeTomatoHelperCapacityWithAd();
    void upgradeOliveHelperSpeed();
    void upgradeOliveHelperSpeedWithAd();
    void upgradeOliveHelperCapacity();
    void upgradeOliveHelperCapacityWithAd();
    void upgradeWheatHelperNewSpeed();
    void upgradeWheatHelperNewSpeedWithAd();
    void upgradeWheatHelperCapacity();
    void upgradeWheatHelperCapacityWithAd();
    void upgradeHuntingHelperSpeed();
    void upgradeHuntingHelperSpeedWithAd();
    void upgradeHuntingHelperCapacity();
    void upgradeHuntingHelperCapacityWithAd();

  private:
    enum class Stat { speed, second };
    void OpenStations(int count);
    void FillPanel(int index);
    // Raises one level of index's stat: for coins (false when short or at the top) or free.
    void Step(int index, Stat stat, bool withCoins);
    // The three coin buttons and the three rewards: sound, event, the kind's step, the mission.
    void Dispatch(Stat stat, bool herding, bool withCoins);
    void ShowAd(void (HelperUpgradeManager::*reward)());
    // A list too short for the panel is said once per kind.
    bool ShortList(int index);
    unsigned shortListsSaid_ = 0;
};
