/*
 * Applies saved helper progress to the scene through constant tables of member pointers, so one
 * loop can serve kinds whose parts sit in different fields. SetHelpersStates reads the levels from
 * the save, finds their rows in the upgrade table and writes speed, capacity or herd size, then
 * runs the achievement recount and the booster pad rule. CheckTabsStatus sets hire tabs and
 * ostrich nests and ends with the floor zones. SwitchOnHelper stands apart and only activates
 * objects. A new kind must be added to each table that concerns it and to that switch, since
 * nothing checks the tables against each other.
 */
#include "helpers/HelperManager.h"

#include <functional>

#include "animals/ProcessAreaController.h"
#include "core/AchievementManager.h"
#include "core/AdjustLocalizedText.h"
#include "core/GameLocalization.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/NotBuiltYet.h"
#include "core/PrefManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/SpriteRenderer.h"
#include "farm/StackHandler.h"
#include "farm/playerHerdControl.h"
#include "helpers/Helper.h"
#include "helpers/HelperUpgradeManager.h"
#include "helpers/UpgradeTab.h"
#include "trade/UpgradeHelperBooster.h"
#include "trade/UpgradeManager.h"

namespace {

using HM = HelperManager;
using GSDM = GameSavedDataManager;
using U = UpgradeID;

// Where one kind's stats go. Exactly one of object/host names the agent; exactly one of
// stack/objectStack/herd names the second stat.
struct StatKind {
    int index;  // helper index: list and levels
    // These are pointers to members, resolved against the manager on each call, so a reference
    // assigned after start-up is still found. Null means the kind has no such part.
    HM::Obj HM::*object;
    engine::Ref<Helper> HM::*host;
    engine::Ref<StackHandler> HM::*stack;
    bool objectStack;  // the stack on the helper object
    engine::Ref<playerHerdControl> HM::*herd;
};

// Row order is free because each row names its own index; 0 to 17 each occur once. The third
// selling helper has no row, so SetHelpersStates leaves its speed and stack alone.
const StatKind kStatKinds[] = {
    {0, &HM::sellingHelper1, nullptr, &HM::saleHelperStack, false, nullptr},
    {4, &HM::sellingHelper2, nullptr, &HM::saleHelperStack2, false, nullptr},
    {1, &HM::cornCropHelper, nullptr, nullptr, true, nullptr},
    {5, &HM::wheatCropHelper, nullptr, nullptr, true, nullptr},
    {6, &HM::cabageCropHelper, nullptr, nullptr, true, nullptr},
    {12, &HM::watermelonCropHelper, nullptr, nullptr, true, nullptr},
    {13, &HM::dateHelper, nullptr, nullptr, true, nullptr},
    {14, &HM::tomatoHelper, nullptr, nullptr, true, nullptr},
    {16, &HM::wheatHelper, nullptr, nullptr, true, nullptr},
    {15, &HM::oliveHelper, nullptr, nullptr, true, nullptr},
    {17, &HM::huntingHelper, nullptr, nullptr, true, nullptr},
    {2, nullptr, &HM::herdHelperScript, nullptr, false, &HM::herdHelperHerdControl},
    {3, nullptr, &HM::goatHelperScript, nullptr, false, &HM::goatHelperHerdControl},
    {8, nullptr, &HM::cowHelperScript, nullptr, false, &HM::cowHelperHerdControl},
    {7, nullptr, &HM::dhCamelHelperScript, nullptr, false, &HM::dhHelperHerdControl},
    {9, nullptr, &HM::sheepHelperScript, nullptr, false, &HM::sheepHerdControl},
    {10, nullptr, &HM::chickenAreaHelperScript, &HM::chickenHelperStack, false, nullptr},
    {11, nullptr, &HM::ostrichAreaHelperScript, &HM::ostrichHelperStack, false, nullptr},
};

// A tab's condition beyond its area.
enum class Gate { none, tutorial, dates, chickenEgg };

struct TabRow {
    HM::Tab HM::*tab;
    mapArea area;
    Gate gate;
    U hireId;
    // Null sends the row down the plain path in CheckTabsStatus. A row that sets it must also set
    // salesStack, which is then dereferenced as a member pointer without a test.
    int (*tempHired)();  // sales rows only
    engine::Ref<StackHandler> HM::*salesStack;
};

// Two tabs may share an area: chickenArea1 opens the second selling helper and the chicken egg
// helper, tomatoArea1 the third selling helper and the tomato helper. A gate is tested in addition
// to the area.
const TabRow kTabRows[] = {
    {&HM::shCamelHerdingHelperTab, mapArea::shCamelArea1, Gate::none, U::herdingHelper, nullptr, nullptr},
    {&HM::goatHerdingHelperTab, mapArea::goatsArea1, Gate::none, U::goatHelper, nullptr, nullptr},
    {&HM::dhCamelHerdingHelperTab, mapArea::dhCamelArea1, Gate::none, U::DhCamelHerderHelper, nullptr, nullptr},
    {&HM::cowHerdingHelperTab, mapArea::cowArea1, Gate::none, U::cowHerderHelper, nullptr, nullptr},
    {&HM::sellingHelper1Tab, mapArea::sellingArea1, Gate::tutorial, U::saleHelper, &PrefManager::SalesHelper1TempHired,
     &HM::saleHelperStack},
    {&HM::sellingHelper3Tab, mapArea::tomatoArea1, Gate::none, U::seller3, &PrefManager::SalesHelper3TempHired,
     &HM::saleHelperStack3},
    {&HM::sellingHelper2Tab, mapArea::chickenArea1, Gate::none, U::saleHelper2, &PrefManager::SalesHelper2TempHired,
     &HM::saleHelperStack2},
    {&HM::cornCropHelperTab, mapArea::cornArea1, Gate::tutorial, U::cropHelper, nullptr, nullptr},
    {&HM::wheatCropHelperTab, mapArea::wheatArea1, Gate::none, U::cropHelper2, nullptr, nullptr},
    {&HM::cabageCropHelperTab, mapArea::cabbageArea1, Gate::none, U::cropHelper3, nullptr, nullptr},
    {&HM::watermelonCropHelperTab, mapArea::waterMelonArea1, Gate::none, U::cropHelper4, nullptr, nullptr},
    {&HM::dateHelperTab, mapArea::datesArea1, Gate::dates, U::dateHelper, nullptr, nullptr},
    {&HM::sheepAreaHelperTab, mapArea::sheepArea1, Gate::none, U::sheepHerderHelper, nullptr, nullptr},
    {&HM::chickenEggHelperTab, mapArea::chickenArea1, Gate::chickenEgg, U::chickenEggHelper, nullptr, nullptr},
    {&HM::tomatoHelperTab, mapArea::tomatoArea1, Gate::none, U::tomatoCropHelper, nullptr, nullptr},
    {&HM::wheatHelperTab, mapArea::WheatAreaNew1, Gate::none, U::WheatCropHelper, nullptr, nullptr},
    {&HM::oliveHelperTab, mapArea::OlivesArea1, Gate::none, U::oliveHelper, nullptr, nullptr},
    {&HM::huntingHelperTab, mapArea::huntingArea1, Gate::none, U::huntingHelper, nullptr, nullptr},
};

// Floor zones in the order they are set; a sales zone carries its hire id and flag, any other
// its helper index.
struct ZoneRow {
    HM::Obj HM::*zone;
    // The -1 of a sales zone is never looked up, because OnEnableAndDisableHelperZones tests
    // tempHired first.
    int index;
    U hireId;
    int (*tempHired)();
};

const ZoneRow kZoneRows[] = {
    {&HM::sellingHelper1Zone, -1, U::saleHelper, &PrefManager::SalesHelper1TempHired},
    {&HM::sellingHelper2Zone, -1, U::saleHelper2, &PrefManager::SalesHelper2TempHired},
    {&HM::shCamelHerdingHelperZone, 2, U::herdingHelper, nullptr},
    {&HM::dhCamelHerdingHelperZone, 7, U::DhCamelHerderHelper, nullptr},
    {&HM::goatHerdingHelperZone, 3, U::goatHelper, nullptr},
    {&HM::cowHerdingHelperZone, 8, U::cowHerderHelper, nullptr},
    {&HM::sheepAreaHelperZone, 9, U::sheepHerderHelper, nullptr},
    {&HM::cornCropHelperZone, 1, U::cropHelper, nullptr},
    {&HM::wheatCropHelperZone, 5, U::cropHelper2, nullptr},
    {&HM::cabageCropHelperZone, 6, U::cropHelper3, nullptr},
    {&HM::watermelonCropHelperZone, 12, U::cropHelper4, nullptr},
    {&HM::chickenEggHelperZone, 10, U::chickenEggHelper, nullptr},
    {&HM::dateHelperZone, 13, U::dateHelper, nullptr},
    {&HM::tomatoHelperZone, 14, U::tomatoCropHelper, nullptr},
    {&HM::wheatHelperZone, 16, U::WheatCropHelper, nullptr},
    {&HM::oliveHelperZone, 15, U::oliveHelper, nullptr},
    {&HM::huntingHelperZone, 17, U::huntingHelper, nullptr},
    {&HM::sellingHelper3Zone, -1, U::seller3, &PrefManager::SalesHelper3TempHired},
};

// The 13 kinds that count for "Power Team", by helper index.
constexpr int kPowerTeam[] = {0, 4, 1, 5, 6, 12, 13, 2, 3, 8, 7, 9, 10};

// Every hire id of the registry (the booster pad stays while one of them is hired).
constexpr U kHireIds[] = {U::saleHelper,  U::saleHelper2,      U::herdingHelper, U::goatHelper, U::cowHerderHelper,
                          U::DhCamelHerderHelper, U::sheepHerderHelper, U::chickenEggHelper, U::cropHelper,
                          U::cropHelper2, U::cropHelper3,      U::cropHelper4,   U::dateHelper, U::tomatoCropHelper,
                          U::WheatCropHelper, U::oliveHelper,  U::huntingHelper, U::seller3};

// Returns null when the reference is unset or the object has no agent, and the caller then skips
// the speed. Only the object itself is searched, so the agent has to sit on the host and not on a
// child.
engine::NavMeshAgent* AgentOf(const HM& m, const StatKind& k) {
    engine::GameObject* go = nullptr;
    if (k.object) go = (m.*(k.object)).get();
    if (k.host)
        if (Helper* h = (m.*(k.host)).get()) go = &h->gameObject();
    return go ? go->GetComponent<engine::NavMeshAgent>() : nullptr;
}

// The true argument includes inactive objects in the search; without it the stack of a helper not
// yet hired would be missed and keep its old limit. Herd kinds get null here, but the caller
// handles them before asking.
StackHandler* StackOf(const HM& m, const StatKind& k) {
    if (k.stack) return (m.*(k.stack)).get();
    if (k.objectStack)
        if (auto* go = (m.*(k.object)).get()) return go->GetComponentInChildren<StackHandler>(true);
    return nullptr;
}

// The second level stands for carrying capacity or herd size, depending on the kind. std::invoke
// lets the kind's entry hold either a plain function or a pointer to a member of the save.
int SecondLevel(GSDM& save, int index) {
    return std::invoke(HelperUpgradeManager::Index(index).secondLevel, save);
}
int SpeedLevel(GSDM& save, int index) { return std::invoke(HelperUpgradeManager::Index(index).speedLevel, save); }

// Without a localization manager the key itself becomes the caption, so a tab still reads Hire or
// Upgrade.
std::string Localized(const std::string& key) {
    if (auto* loc = GameLocalization::instance.get()) return loc->GetLocalizedString(key);
    return key;
}

}  // namespace

void HelperManager::SetHelpersStates() {
    auto* gm = GameManager::instance.get();
    auto* save = GameSavedDataManager::Get();
    HelperUpgradeManager* table = gm ? gm->helperUpgradeManager.get() : nullptr;
    if (!table || !save) {
        engine::Debug::LogWarning("HelperManager.SetHelpersStates: no helper upgrade table or save manager");
        return;
    }
    UpgradeHelperBooster* pad = gm->helperBoosterManager.get();
    // A missing pad counts as not boosted, so the saved levels apply.
    const bool boosted = pad && pad->IsBoosterActive();
    for (const StatKind& k : kStatKinds) {
        const auto& list = table->List(k.index);
        if (list.empty()) continue;  // nothing to apply: the kind keeps what it has
        const int last = static_cast<int>(list.size()) - 1;
        // Speed and second stat are looked up separately, so a kind may use row 3 for one and row
        // 1 for the other. While boosted both use the last row, index 5 in a list of six. The
        // result is dereferenced without a null test, so Row must return a row for whatever level
        // is saved.
        const auto* speedRow = HelperUpgradeManager::Row(list, boosted ? last : SpeedLevel(*save, k.index));
        const auto* secondRow = HelperUpgradeManager::Row(list, boosted ? last : SecondLevel(*save, k.index));
        if (auto* agent = AgentOf(*this, k)) agent->speed = speedRow->speed;
        // Herd kinds take the herding column and the others the stacking column of the same row
        // type; an unset reference is skipped without affecting the speed written above.
        if (k.herd) {
            if (auto* herd = (this->*(k.herd)).get()) herd->maxHeadCount = secondRow->herding;
        } else if (auto* stack = StackOf(*this, k)) {
            stack->maxPickAmount = secondRow->stacking;
        }
    }
    // During a boosted pass the recount is skipped and helpersCountForAchievement keeps its
    // earlier value until an unboosted call. The pad rule below runs either way.
    if (!boosted) HelpersUpgradeForAchievement();
    TurnHelperBoosterOff();
}

void HelperManager::HelpersUpgradeForAchievement() {
    auto* save = GameSavedDataManager::Get();
    if (!save) return;
    const int claimed = save->data().AchievementData.GetDataClaimIndex("Power Team");
    // Reset before the switch, so once all three levels are claimed the early return leaves the
    // field at 0 and reports nothing.
    helpersCountForAchievement = 0;
    int threshold = 0;
    // The bar rises with each claim: levels must be above 1, then above 2, then above 4.
    switch (claimed) {
        case 0: threshold = 1; break;
        case 1: threshold = 2; break;
        case 2: threshold = 4; break;
        default: return;
    }
    // Both levels must pass. With one claim the threshold is 2, so a kind at speed 3 and second
    // level 3 counts, while one at 3 and 2 does not.
    for (int index : kPowerTeam)
        if (SpeedLevel(*save, index) > threshold && SecondLevel(*save, index) > threshold)
            ++helpersCountForAchievement;
    if (auto* achievements = AchievementManager::Get())
        achievements->AssignAchievementCount("Power Team", helpersCountForAchievement);
    else
        engine::Debug::Logf("Achievement count \"Power Team\" = {} dropped: no achievement manager",
                            helpersCountForAchievement);
}

void HelperManager::TurnHelperBoosterOff() {
    auto* gm = GameManager::instance.get();
    auto* save = GameSavedDataManager::Get();
    UpgradeHelperBooster* pad = gm ? gm->helperBoosterManager.get() : nullptr;
    if (!pad || !save) return;
    // The third selling helper has its own getters in the save and no helper index, so it is
    // tested ahead of the loop. The loop stops at the first kind that falls short.
    bool allTop = save->speedSelling3Helper() > 4 && save->capacitySelling3Helper() > 4;
    for (int index = 0; index < HelperUpgradeManager::kHelperCount && allTop; ++index) {
        if (index == 11) continue;  // the ostrich egg helper is not part of the test
        allTop = SpeedLevel(*save, index) > 4 && SecondLevel(*save, index) > 4;
    }
    if (allTop) pad->gameObject().SetActive(false);
    // Independent of the level test: with nobody hired the pad is hidden too. The ostrich egg
    // helper's id is not in kHireIds, so hiring that one alone does not keep the pad. This
    // function only hides the pad and never shows it again.
    bool anyHired = false;
    for (U id : kHireIds) anyHired = anyHired || save->getUpgradeUnlockStatue(id) == 1;
    if (!anyHired) pad->gameObject().SetActive(false);
}

void HelperManager::setMilkHelpers(int milkHelperAmount) {
    if (milkHelperAmount <= 0) return;
    NotBuiltYet("MilkingAreaController.setUpMilkingArea");
    // Bounded by both the amount and the list, so an amount of 3 with two figures wired shows two.
    // Figures are only switched on; a smaller amount later hides none.
    for (int i = 0; i < milkHelperAmount && i < static_cast<int>(milkingHelpers.size()); ++i)
        if (auto* go = milkingHelpers[static_cast<size_t>(i)].get()) go->SetActive(true);
}

void HelperManager::CheckTabsStatus() {
    auto* gm = GameManager::instance.get();
    auto* save = GameSavedDataManager::Get();
    if (!save) return;
    UpgradeManager* upgrades = gm ? gm->upgradeManager.get() : nullptr;
    // The bounds check lets the sprite list be shorter than two entries without reading past its
    // end.
    auto sprite = [this](size_t i) { return i < hireAndUpgradeSprites.size() ? hireAndUpgradeSprites[i] : ""; };
    auto label = [&](UpgradeTab& tab, bool hired) {
        tab.currentState = hired ? UpgradeTab::states::upgrade : UpgradeTab::states::hire;
        if (auto* icon = tab.iconImage.get()) icon->spriteId = sprite(hired ? 1 : 0);
        if (auto* caption = tab.text.get()) caption->AdjustText(Localized(hired ? "Upgrade" : "Hire"));
    };
    // Puts the tab on show with its current price. The price is written before ManualStart runs,
    // and is 0 when there is no upgrade manager.
    auto offer = [&](UpgradeTab& tab) {
        tab.gameObject().SetActive(true);
        tab.buyPrice = upgrades ? upgrades->GetItem(tab.itemID).itemPrice : 0;
        tab.ManualStart();
    };
    for (const TabRow& row : kTabRows) {
        UpgradeTab* tab = (this->*(row.tab)).get();
        // A tab whose area or gate is not open yet is passed over, not hidden: it keeps the state
        // it had.
        if (!tab || save->GetAreaUnlockStatus(row.area) != 1) continue;
        if (row.gate == Gate::tutorial && save->tutorialCompleted() != 1) continue;
        if (row.gate == Gate::dates && save->DatesTutorialPlayed() != 1) continue;
        if (row.gate == Gate::chickenEgg && save->ChickenEggTutorialPlayed() != 1) continue;
        const bool hired = save->getUpgradeUnlockStatue(row.hireId) == 1;
        // Plain kinds stay on offer after hiring, because the same tab then sells upgrades; only
        // the dummy figure goes away.
        if (!row.tempHired) {
            label(*tab, hired);
            if (hired)
                if (auto* dummy = tab->dummyHelper.get()) dummy->SetActive(false);
            offer(*tab);
            continue;
        }
        // Sales rows have three outcomes. A hired helper gets the upgrade label and loses its
        // dummy, but the tab is neither switched on nor priced here.
        if (hired) {
            label(*tab, true);
            if (auto* dummy = tab->dummyHelper.get()) dummy->SetActive(false);
        } else if (row.tempHired() == 1) {
            // A temporary hire keeps the hire label, hides the dummy and shows the object that
            // carries the sales stack. As above, offer is not called.
            label(*tab, false);
            if (auto* dummy = tab->dummyHelper.get()) dummy->SetActive(false);
            if (auto* stack = (this->*(row.salesStack)).get()) stack->gameObject().SetActive(true);
        } else {
            label(*tab, false);
            offer(*tab);
        }
    }

    if (save->GetAreaUnlockStatus(mapArea::ostrichArea1) == 1) {
        const bool coop2 = save->getUpgradeUnlockStatue(U::OstrichCoop2) == 1;
        const bool coop3 = save->getUpgradeUnlockStatue(U::OstrichCoop3) == 1;
        if (auto* area = gm ? gm->ostrichAreaController.get() : nullptr) {
            // Slots 1 and 2 stand for the second and third coop, while ostrichNests starts at 0
            // with the second. Slot 0 is not touched here.
            area->isUnlocked[1] = coop2;
            area->isUnlocked[2] = coop3;
        }
        // A nest shows only while its coop is not bought. With the second coop owned and the third
        // not, nest 0 is hidden and nest 1 shown.
        if (ostrichNests.size() > 0 && ostrichNests[0]) ostrichNests[0]->SetActive(!coop2);
        if (ostrichNests.size() > 1 && ostrichNests[1]) ostrichNests[1]->SetActive(!coop3);
    } else {
        // While the ostrich area is not owned, every nest is hidden, whatever the coop flags say.
        for (auto& nest : ostrichNests)
            if (nest) nest->SetActive(false);
    }
    OnEnableAndDisableHelperZones();
}

void HelperManager::OnEnableAndDisableHelperZones() {
    auto* save = GameSavedDataManager::Get();
    if (!save) return;
    // Each zone that is set is switched on or off on every call, so the result depends only on the
    // save and not on what the zone showed before.
    for (const ZoneRow& row : kZoneRows) {
        engine::GameObject* zone = (this->*(row.zone)).get();
        if (!zone) continue;
        // A sales zone disappears as soon as its helper is hired, even temporarily. Any other zone
        // stays until both levels reach 5: at 5 and 4 it is still shown, at 5 and 5 it is hidden.
        // TurnHelperBoosterOff uses the same limit, written as above 4.
        bool show;
        if (row.tempHired)
            show = row.tempHired() != 1 && save->getUpgradeUnlockStatue(row.hireId) != 1;
        else
            show = SpeedLevel(*save, row.index) < 5 || SecondLevel(*save, row.index) < 5;
        zone->SetActive(show);
    }
}

void HelperManager::SwitchOnHelper(UpgradeID id) {
    // An unset reference is skipped, so hiring a kind that the scene does not have changes
    // nothing.
    auto on = [](const Obj& o) {
        if (auto* go = o.get()) go->SetActive(true);
    };
    switch (id) {
        case U::saleHelper: on(sellingHelper1); break;
        case U::saleHelper2: on(sellingHelper2); break;
        case U::seller3: on(sellingHelper3); break;
        case U::herdingHelper: on(shCamelHerdingHelper); break;
        case U::goatHelper: on(goatHerdingHelper); break;
        case U::cowHerderHelper: on(cowHerdingHelper); break;
        case U::DhCamelHerderHelper: on(dhCamelHerdingHelper); break;
        case U::sheepHerderHelper: on(sheepAreaHelper); break;
        case U::chickenEggHelper:
            // The only id that switches on more than one object: the main collector and every
            // entry of the extra list.
            on(chickenEggHelper);
            for (const Obj& o : chickenEggHelperList) on(o);
            break;
        case U::ostrichEggHelper: on(ostrichEggHelper); break;
        case U::cropHelper: on(cornCropHelper); break;
        case U::cropHelper2: on(wheatCropHelper); break;
        case U::cropHelper3: on(cabageCropHelper); break;
        case U::cropHelper4: on(watermelonCropHelper); break;
        case U::dateHelper: on(dateHelper); break;
        case U::tomatoCropHelper: on(tomatoHelper); break;
        case U::WheatCropHelper: on(wheatHelper); break;
        case U::huntingHelper: on(huntingHelper); break;
        case U::oliveHelper: on(oliveHelper); break;
        // Ids that are not helper hires end here without effect, so callers may pass any upgrade
        // id.
        default: break;
    }
}
