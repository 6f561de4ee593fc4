#pragma once
// The owner of the daily missions. Once the first-time tutorial is finished it keeps a set of
// three missions a day (made from baseMissionData), counts the farm's progress reports into it,
// counts the day's completions, and pays claims plus a gem bonus for a fully claimed set.
//
// The set is saved whole to the preference "MissionsData" at every change, with the day of the
// month (game clock, UTC) it was made on in "MissionDay". Init takes the stored set up again when
// that day is today's, else makes a new one; a stored text that is not a list is kept aside under
// "MissionsData_unreadable" and replaced by a new set.
#include <memory>

#include "core/AnimalType.h"
#include "core/ExpandAreaTypes.h"
#include "core/ItemType.h"
#include "core/MissionBoosterType.h"
#include "core/MissionDataSO.h"
#include "core/MissionsContainer.h"
#include "core/UpgradeID.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Assets::Brimvale::Scripts::UI {
class UIManager;
}

class MissionManager : public engine::Component {
public:
    using Mission = Assets::Brimvale::Scripts::Missions::Mission;

    static engine::Ref<MissionManager> instance;

    int dailyMissionsCount = 3;  // counted completions per day
    // The set, shared with the missions window.
    std::shared_ptr<Assets::Brimvale::Scripts::Missions::MissionsContainer> missions =
        std::make_shared<Assets::Brimvale::Scripts::Missions::MissionsContainer>();
    std::shared_ptr<Assets::Brimvale::Scripts::Missions::MissionDataSO> baseMissionData;  // the templates
    int dailyMissionsCompleteGems = 50;               // gems for a fully claimed set
    engine::Ref<engine::Transform> gemAnimTransform;  // where a claim's gem effect starts; none: the player
    engine::Ref<Assets::Brimvale::Scripts::UI::UIManager> UI;  // set by Init once the tutorial is done

    void Awake() override;
    void OnDestroy() override;

    // Prepares the day's set (farm start, end of the tutorial).
    void Init(Assets::Brimvale::Scripts::UI::UIManager* ui);
    // A new set of three; the day's count back to 0.
    void PopulateMissions();

    // Progress reports from the farm; amount is a positive count (coins for the coin kinds).
    void UpdateHarvestingMission(ItemType type, int amount);
    void UpdateHerdingMission(AnimalType type, int amount);
    void UpdateCollectProductMission(ItemType type, int amount);
    void UpdateCheeseMachineMission(ItemType type, int amount);
    void UpdateSellingMission(ItemType type, int amount);
    void UpdateHelperUpgradegMission(UpgradeID id, int amount);
    void UpdateUnlockAreaMission(ExpandAreaTypes area);
    void UpdateCoinCollectorMission(int amount);
    void UpdateCoinSpenderMission(int amount);
    void UpdateBoosterMission(MissionBoosterType type, int amount);

    // Marks the mission completed and counts it while fewer than dailyMissionsCount were today.
    void MissionCompleted(Mission& mission);
    // After a mission's own claim: the gem bonus once every mission of the set is claimed.
    void ClaimMission();
    // Writes the set to "MissionsData".
    void DumpJson();

    // Shows the fly-effect overlay and plays its gem effect from gemAnimTransform.
    void PlayGemEffect(int gems);

private:
    template <class Kind, class Key, class Field>
    void UpdateKeyed(Key key, int amount, Field field);
    template <class Kind>
    void UpdateFirst(int amount);
};
