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
    // Multi-step tabs standing in the farm (set by the helpers' scene builder).
    engine::Ref<UpgradeTab> milkAreaTab, milkHelperTab, sheeringHelperTab;
    float camSpeed = 5;  // share of the pan covered per second (lerp units)
    engine::Ref<engine::GameObject> paningPop, infinitySign;  // hidden during a pan
    engine::Ref<engine::Transform> paningCamTransform;        // the pan camera's object
    engine::Ref<engine::Camera> panCameraRef, gameCameraRef;

    // Parses "UpgradesDataJsonV1" (a JSON array of items; enumerations by number or name). Empty
    // or unreadable text gives an empty list and a log line.
    void LoadUpgradesList();
    // The first item of id; an all-zero item (prices 0) when the list has none.
    UpgradeItem GetItem(UpgradeID id) const;

    void Start() override;

    // Shows every hired helper, sets the hire tabs and offers the next milking helper. The rest
    // of the restore (visuals, storage, coops) is not built yet and says so.
    void manualStart();
    // Buys for coins at itemPrice; too few coins opens the coin-shortage window and changes nothing.
    void BuyUpgrade(UpgradeID id);
    // Grants without charging (paid elsewhere: an advertisement or a coin-by-coin zone).
    void BuyUpgradeWithAd(UpgradeID id);
    // The hire step of every buy: the helper's object shown, its design event, the tabs again.
    void latestHelper(UpgradeID id);
    // Switches on the object of every hired helper.
    void HelpersSetup();
    // The multi-step helper tabs: the milking helpers' tab offers its next helper at its price and
    // opens the stations of those hired. The milking-area and shearing tabs are not built yet.
    void setUpHelper();
    // Pans the camera from the player to targetPoint, holds (2 s, a train 3 s) and comes back.
    // The caller starts it as a routine. No target, or no pan camera in the scene, ends at once.
    engine::Routine viewNewUnlock(engine::Transform* targetPoint, bool isTrain);

private:
    void Grant(UpgradeID id);
    void ShowHelperBooster(UpgradeID id, bool coinPath);
};
