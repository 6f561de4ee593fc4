#pragma once
// The registry of every hired-helper kind: each kind's scene object and the parts upgrades act
// on (navigation agent, carried stack, herd), its floor zone and its hire tab. It turns the saved
// upgrade levels into agent speed, carrying capacity and herd size, recounts "Power Team", hides
// the helper booster pad when it has nothing left to offer, opens milking stations and sets the
// hire tabs and floor zones. It keeps nothing of its own: every call reads the saved levels,
// unlocks and claims of that moment, so any call may be repeated. All references are scene
// settings (the helpers' scene builder sets them).
#include <string>
#include <vector>

#include "core/UpgradeID.h"
#include "core/mapArea.h"
#include "engine/Component.h"
#include "engine/Object.h"

class Helper;
class StackHandler;
class UpgradeTab;
class playerHerdControl;
namespace engine {
class GameObject;
}

class HelperManager : public engine::Component {
public:
    using Obj = engine::Ref<engine::GameObject>;
    using Tab = engine::Ref<UpgradeTab>;

    // --- helper objects (inactive until hired) ---
    Obj sellingHelper1, sellingHelper2, sellingHelper3, cornCropHelper, wheatCropHelper, cabageCropHelper,
        watermelonCropHelper, dateHelper, tomatoHelper, wheatHelper, oliveHelper, huntingHelper,
        shCamelHerdingHelper, goatHerdingHelper, cowHerdingHelper, dhCamelHerdingHelper, sheepAreaHelper,
        chickenEggHelper, ostrichEggHelper;
    std::vector<Obj> chickenEggHelperList;
    // The herders whose agent speed herded animals follow (goats the goat herder, others the camel
    // herder), and the milking helper figure.
    Obj herdingHelper, goatHelper, milkingHelper;

    // --- floor zones ---
    Obj sellingHelper1Zone, sellingHelper2Zone, sellingHelper3Zone, cornCropHelperZone, wheatCropHelperZone,
        cabageCropHelperZone, watermelonCropHelperZone, dateHelperZone, tomatoHelperZone, wheatHelperZone,
        oliveHelperZone, huntingHelperZone, shCamelHerdingHelperZone, goatHerdingHelperZone,
        cowHerdingHelperZone, dhCamelHerdingHelperZone, sheepAreaHelperZone, chickenEggHelperZone;

    // --- hire tabs ---
    Tab sellingHelper1Tab, sellingHelper2Tab, sellingHelper3Tab, cornCropHelperTab, wheatCropHelperTab,
        cabageCropHelperTab, watermelonCropHelperTab, dateHelperTab, tomatoHelperTab, wheatHelperTab,
        oliveHelperTab, huntingHelperTab, shCamelHerdingHelperTab, goatHerdingHelperTab, cowHerdingHelperTab,
        dhCamelHerdingHelperTab, sheepAreaHelperTab, chickenEggHelperTab;

    // --- the parts stats are written to ---
    engine::Ref<Helper> herdHelperScript, goatHelperScript, cowHelperScript, dhCamelHelperScript,
        sheepHelperScript, chickenAreaHelperScript, ostrichAreaHelperScript;
    engine::Ref<StackHandler> saleHelperStack, saleHelperStack2, saleHelperStack3, chickenHelperStack,
        ostrichHelperStack;
    engine::Ref<playerHerdControl> herdHelperHerdControl, goatHelperHerdControl, cowHelperHerdControl,
        dhHelperHerdControl, sheepHerdControl;

    std::vector<std::string> hireAndUpgradeSprites;  // sprite ids: 0 hire, 1 upgrade
    std::vector<Obj> ostrichNests;                   // 0 second coop, 1 third coop
    std::vector<Obj> milkingHelpers;                 // in station order
    int helpersCountForAchievement = 0;              // the last "Power Team" count

    // Speed, capacity and herd size of every kind from its saved levels (the top rows while the
    // helper booster runs), then the "Power Team" recount and the booster pad rule.
    void SetHelpersStates();
    // Counts the kinds whose two levels both pass the threshold of the claimed "Power Team" levels
    // and reports the count as the achievement's total (also when it is 0).
    void HelpersUpgradeForAchievement();
    // Hides the helper booster pad when every level is above 4 or no helper is hired.
    void TurnHelperBoosterOff();
    // Opens the first milkHelperAmount milking stations and shows as many milking helpers.
    void setMilkHelpers(int milkHelperAmount);
    // Sets every hire tab whose area is owned, the ostrich nests, then the floor zones.
    void CheckTabsStatus();
    // Shows each floor zone while its kind has something left to hire or upgrade.
    void OnEnableAndDisableHelperZones();

    // The helper object(s) of a hire id switched on (the upgrade manager's hire step).
    void SwitchOnHelper(UpgradeID id);
};
