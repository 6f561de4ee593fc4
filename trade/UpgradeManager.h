#pragma once
// The upgrade list: buying, and applying upgrades (visuals, skins, helpers, storage, coops).
// Hiring a helper is such an upgrade; the hub's helper registry shows the hired helpers.
#include <string>
#include <vector>

#include "core/UpgradeID.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

class UpgradeTab;

class UpgradeManager : public engine::Component {
public:
    static constexpr const char* Upgrades_DATA_JSON = "UpgradesDataJsonV1";
    // Where an unreadable cached list is kept for a look later (the cache fetches it again).
    static constexpr const char* Upgrades_DATA_UNREADABLE = "UpgradesDataJsonV1_unreadable";

    enum class UpgradeType { visualUpgrade = 0, areaUpgrades = 1, hiring = 2 };
    struct UpgradeItem {
        UpgradeID upgradeID = UpgradeID::fenceVisual1;
        UpgradeType upgradeType = UpgradeType::visualUpgrade;
        int itemPrice = 0;  // coins
        int rewardXP = 0;   // carried, never paid
        int gem = 0;        // gems
    };
    struct UpgradesList {
        std::vector<UpgradeItem> upgradesList;
    };

    UpgradesList upgrades;
    std::vector<engine::Ref<engine::GameObject>> upgradePanel;
    // Multi-step tabs standing in the farm (set by the scene builders).
    engine::Ref<UpgradeTab> milkAreaTab, milkHelperTab, sheeringHelperTab;
    engine::Ref<UpgradeTab> storageAreaTab, siloAreaTab;
    engine::Ref<UpgradeTab> OstrichNest2, OstrichNest3;
    // Look prefabs of the fence variants 0 to 4, with their pillars and gates.
    std::vector<std::string> fences, fencesPillars, fencesGates;
    float camSpeed = 5;  // share of the pan covered per second (lerp units)
    engine::Ref<engine::GameObject> paningPop, infinitySign;  // hidden during a pan
    engine::Ref<engine::Transform> paningCamTransform;        // the pan camera's object
    engine::Ref<engine::Camera> panCameraRef, gameCameraRef;

    // Parses "UpgradesDataJsonV1" (a JSON array of items; enumerations by number or name). Empty
    // or unreadable text gives an empty list and a log line; unreadable text is kept aside.
    void LoadUpgradesList();
    // The first item of id; an all-zero item (prices 0) when the list has none.
    UpgradeItem GetItem(UpgradeID id) const;

    void Start() override;

    // Restores everything bought: tabs, hired helpers, coops, visuals, storage and silo. Repeatable.
    void manualStart();
    // Buys for coins at itemPrice; too few coins opens the coin-shortage window and changes nothing.
    void BuyUpgrade(UpgradeID id);
    // Buys for gems at gem; too few gems opens the gem-shortage window and changes nothing.
    void BuyUpgradeWithGems(UpgradeID id);
    // Grants without charging (paid elsewhere: an advertisement or a coin-by-coin zone).
    void BuyUpgradeWithAd(UpgradeID id);
    // The hire step of every buy: the helper's object shown, its design event, the tabs again.
    void latestHelper(UpgradeID id);
    // Switches on the object of every hired helper.
    void HelpersSetup();
    // The milking-area, milking-helper and shearing-helper tabs, and the stations of those hired.
    void setUpHelper();

    // Purchase-time choices: a fence sets the fence look; any buy returns train look 3 or 4 to 1.
    void FencesUpgrade(UpgradeID id);
    void TrainUpgrade(UpgradeID id);
    // Environment, helpers, storage and silo, in this order.
    void SetUpUpgradeState();
    // Shows the chosen fence (with its pillars and gates) and tree on every listener.
    void setUpEnvironment();
    void setUpStorageArea();
    void setUpSiloArea();
    // Opens the nests of the owned coops and hides their plus signs.
    void UnlockOstrichCoop();

    // Pans the camera from the player to targetPoint, holds (2 s, a train 3 s) and comes back.
    // The caller starts it as a routine. No target, or no pan camera in the scene, ends at once.
    engine::Routine viewNewUnlock(engine::Transform* targetPoint, bool isTrain);

    // Button operations: show one panel of upgradePanel, hiding the rest.
    void openupgradesPanel(int index);
    // The same, only at the tutorial's twelfth step.
    void openPlayerPanel(int index);

private:
    enum class Path { coins, gems, grant };
    void Buy(UpgradeID id, Path path);
    void PurchaseChoices(UpgradeID id);
    void CoopStep(UpgradeID id, bool particles);
    void ShowHelperBooster(UpgradeID id, Path path);
    void RestoreNest(UpgradeID coop, int slot, UpgradeTab* tab);
    void SetUpCapacityTab(UpgradeTab* tab, const char* what, const UpgradeID (&levels)[5], const int (&sizes)[6],
                          int& capacity);
};
