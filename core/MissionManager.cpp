/*
 * Keeps the day's set of missions: restores or generates it, feeds game events into it, and pays
 * for finishing it. Init decides between the stored set and PopulateMissions, which draws three
 * missions. The Update methods then find the missions an event concerns, add to their progress and
 * pass a finished one to MissionCompleted. Each change to the set ends in DumpJson, because the
 * stored text is what the next Init reads. Claims of single missions start in
 * Mission::ClaimReward, which calls back here for saving and for the gem effect.
 */
#include "core/MissionManager.h"

#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/GemAnimation.h"
#include "core/PrefManager.h"
#include "core/TimeDifferenceManager.h"
#include "core/UIAnimationWindow.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/store/PlayerPrefs.h"

using namespace Assets::Brimvale::Scripts::Missions;
using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::UIAnimationWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

engine::Ref<MissionManager> MissionManager::instance;

namespace {

// Without a save manager the tutorial counts as not completed, so Init leaves the set empty.
int TutorialCompleted() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    return save ? save->tutorialCompleted() : 0;
}

// The unreadable text goes to a side key of its own, so a second bad text keeps the first.
void KeepAside(const std::string& text) {
    std::string side = "MissionsData_unreadable";
    // Stops at the first free key. If "MissionsData_unreadable" holds a different text,
    // "MissionsData_unreadable1" is tried next, then 2 and so on; finding the same text ends the
    // search without a second copy.
    for (int n = 1; engine::PlayerPrefs::HasKey(side); ++n) {
        if (engine::PlayerPrefs::GetString(side, "") == text) return;  // kept aside already
        side = "MissionsData_unreadable" + std::to_string(n);
    }
    engine::PlayerPrefs::SetString(side, text);
    engine::Debug::LogWarningf(
        "\"MissionsData\" is not a mission list; a new set is made, the text kept under \"{}\"", side);
}

}  // namespace

void MissionManager::Awake() {
    instance = this;
}

void MissionManager::OnDestroy() {
    // The check keeps an old manager, destroyed late, from clearing a newer one that has already
    // taken its place.
    if (instance.get() == this) instance = nullptr;
}

void MissionManager::Init(UIManager* ui) {
    if (!missions) missions = std::make_shared<MissionsContainer>();
    // Returns before UI is set, so later calls fall back to UIManager::UI.
    if (TutorialCompleted() != 1) {
        missions->ClearMissions();
        return;
    }
    UI = ui;
    const std::string stored = PrefManager::MissionsData();
    // The stored set is reused only when its day number equals today's in UTC; otherwise a new set
    // is drawn.
    if (!stored.empty() && PrefManager::MissionDay() == TimeDifferenceManager::UtcNow().Day()) {
        if (missions->FromJson(stored)) return;
        // Must come before PopulateMissions, whose DumpJson overwrites the stored text.
        KeepAside(stored);
    }
    PopulateMissions();
}

// Draws one mission of farm work, one longer goal and one booster mission. The daily count goes
// back to 0 first, as it belongs to the old set.
void MissionManager::PopulateMissions() {
    if (!missions) missions = std::make_shared<MissionsContainer>();
    missions->ClearMissions();
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (save) save->set_DailyMissionCount(0);
    if (!baseMissionData) {
        engine::Debug::LogError("MissionManager: no mission templates; the set stays empty");
        // Leaves before the day is stamped, so a later Init tries again.
        return;
    }
    MissionDataSO& data = *baseMissionData;
    auto unlocked = [&](mapArea a) { return save && save->GetAreaUnlockStatus(a) == 1; };
    auto roll = [&](int lo, int hi) { return data.Roll(lo, hi); };

    // Draws 0 to 4. The two locked cases turn into selling missions, so with an even draw selling
    // comes up one time in five when both areas are open and three in five when neither is.
    switch (roll(0, 5)) {
        case 0:
            missions->AddMission(data.GetHarvestingMission());
            break;
        case 1:
            missions->AddMission(data.GetHerdingMission());
            break;
        case 2:
            if (unlocked(mapArea::chickenArea1))
                missions->AddMission(data.GetProductCollectionMission());
            else
                missions->AddMission(data.GetSellingMission());
            break;
        case 3:
            if (unlocked(mapArea::cheeseMachineArea1))
                missions->AddMission(data.GetCheeseMission());
            else
                missions->AddMission(data.GetSellingMission());
            break;
        default:
            missions->AddMission(data.GetSellingMission());
            break;
    }

    // While this area is locked, the ostrich fallback of GetAreaMission still names a family with
    // something left to open. Once it is unlocked, cases 0 and 2 of the draw below both give the
    // coin collector.
    const bool ostrichArea4Locked = !unlocked(mapArea::ostrichArea4);
    switch (roll(0, 3)) {
        case 0:
            if (unlocked(mapArea::shCamelArea1) && ostrichArea4Locked)
                missions->AddMission(data.GetAreaMission());
            else
                missions->AddMission(data.GetCoinCollecterMission());
            break;
        case 1: {
            // One helper below level 5 is enough. Seven of the nine levels are those that
            // GetHelperUpgradeMission tests for its rows 1 to 7; the other two have no test there.
            bool anyBelowFive = false;
            if (save) {
                for (int level :
                     {save->herdingSheepHelperUp(), save->herdingDhHelperUp(), save->herdingCowHelperUp(),
                      save->herdingHHelperUp(), save->herdingGHelperUp(), save->capacityCHelperUp5(),
                      save->capacityChickenHelperUp(), save->capacityCHelperUp(), save->capacityCHelperUp2()})
                    anyBelowFive = anyBelowFive || level < 5;
            } else {
                anyBelowFive = true;  // no saved levels: every level reads 0
            }
            if (anyBelowFive)
                missions->AddMission(data.GetHelperUpgradeMission());
            else
                missions->AddMission(data.GetCoinCollecterMission());
            break;
        }
        default:
            if (!ostrichArea4Locked)
                missions->AddMission(data.GetCoinCollecterMission());
            else
                missions->AddMission(data.GetCoinSpenderMission());
            break;
    }

    missions->AddMission(data.GetBoosterCollecterMission());

    // Init needs both values: the text saved by DumpJson is only read back when this day matches.
    PrefManager::set_MissionDay(TimeDifferenceManager::UtcNow().Day());
    DumpJson();
}

// Adds amount to each open mission of the kind whose key field equals key; field is a pointer to
// that member, which lets one body serve six kinds. With 35 of 40 obtained, an amount of 5
// completes the mission. A completed mission is skipped, so it cannot be counted twice.
template <class Kind, class Key, class Field>
void MissionManager::UpdateKeyed(Key key, int amount, Field field) {
    if (!missions) return;
    for (const auto& m : missions->GetMissionsOfType<Kind>()) {
        if (m->isCompleted || (*m).*field != key) continue;
        m->set_Obtained(m->Obtained() + amount);
        if (m->Obtained() >= m->Required()) MissionCompleted(*m);
        // Runs after MissionCompleted, so the saved text includes the completed flag.
        DumpJson();
    }
}

// For kinds without a key. Only the first mission of the kind is looked at, which suits a set that
// PopulateMissions fills with at most one of each coin kind.
template <class Kind>
void MissionManager::UpdateFirst(int amount) {
    if (!missions) return;
    auto all = missions->GetMissionsOfType<Kind>();
    if (all.empty() || all.front()->isCompleted) return;
    Kind& m = *all.front();
    m.set_Obtained(m.Obtained() + amount);
    if (m.Obtained() >= m.Required()) MissionCompleted(m);
    DumpJson();
}

void MissionManager::UpdateHarvestingMission(ItemType type, int amount) {
    UpdateKeyed<HarvestingMissions>(type, amount, &HarvestingMissions::ItemType);
}

void MissionManager::UpdateHerdingMission(AnimalType type, int amount) {
    UpdateKeyed<HerdingMissions>(type, amount, &HerdingMissions::AnimalType);
}

void MissionManager::UpdateCollectProductMission(ItemType type, int amount) {
    UpdateKeyed<CollectProductMission>(type, amount, &CollectProductMission::ItemType);
}

void MissionManager::UpdateCheeseMachineMission(ItemType type, int amount) {
    UpdateKeyed<CheeseMachineMission>(type, amount, &CheeseMachineMission::ItemType);
}

void MissionManager::UpdateSellingMission(ItemType type, int amount) {
    UpdateKeyed<CounterMission>(type, amount, &CounterMission::ItemType);
}

void MissionManager::UpdateBoosterMission(MissionBoosterType type, int amount) {
    UpdateKeyed<BoosterMission>(type, amount, &BoosterMission::ItemType);
}

void MissionManager::UpdateCoinCollectorMission(int amount) {
    UpdateFirst<CoinCollecterMission>(amount);
}

void MissionManager::UpdateCoinSpenderMission(int amount) {
    UpdateFirst<CoinSpenderMission>(amount);
}

// Has no progress to count: one upgrade of the matching helper completes the mission, and the
// amount is ignored.
void MissionManager::UpdateHelperUpgradegMission(UpgradeID id, int) {
    if (!missions) return;
    for (const auto& m : missions->GetMissionsOfType<HelperUpgradeMission>()) {
        if (m->isCompleted || m->ID != id) continue;
        MissionCompleted(*m);
        DumpJson();
    }
}

void MissionManager::UpdateUnlockAreaMission(ExpandAreaTypes area) {
    if (!missions) return;
    auto all = missions->GetMissionsOfType<UnlockAreaMission>();
    // The area must be the family named by the mission; opening one of another family changes
    // nothing.
    if (all.empty() || all.front()->isCompleted || all.front()->area != area) return;
    MissionCompleted(*all.front());
    DumpJson();
}

// Callers must check isCompleted first, since a second call would raise the daily count again.
// They also save the set afterwards, as this method does not.
void MissionManager::MissionCompleted(Mission& mission) {
    mission.isCompleted = true;
    GameSavedDataManager* save = GameSavedDataManager::Get();
    // The limit keeps the daily count from passing dailyMissionsCount.
    if (save && save->DailyMissionCount() < dailyMissionsCount) {
        save->set_DailyMissionCount(save->DailyMissionCount() + 1);
        PrefManager::set_MissionCompleteCount(1);
    }
    if (TutorialCompleted() == 1) {
        UIManager* ui = UI ? UI.get() : UIManager::UI.get();
        // Comes after the new count is stored, and is skipped when the window or the UI manager is
        // absent.
        if (GameWindow* hud = ui ? ui->GetWindow<GameWindow>() : nullptr) hud->UpdateMissionCountText();
    }
}

// Pays the extra gems for the whole set, on top of the single rewards. It does nothing until
// ClaimReward has marked the missions claimed.
void MissionManager::ClaimMission() {
    if (!missions || !missions->AllMissionClaimed()) return;
    if (GameSavedDataManager* save = GameSavedDataManager::Get()) save->set_gem(dailyMissionsCompleteGems);
    PlayGemEffect(dailyMissionsCompleteGems);
}

void MissionManager::DumpJson() {
    if (missions) PrefManager::set_MissionsData(missions->ToJson());
}

// Only drives the display; the saved gems are changed by the callers.
void MissionManager::PlayGemEffect(int gems) {
    UIManager* ui = UI ? UI.get() : UIManager::UI.get();
    UIAnimationWindow* overlay = ui ? ui->GetWindow<UIAnimationWindow>() : nullptr;
    if (!overlay) return;
    overlay->Gems = gems;
    // Without a transform of its own, the overlay keeps the start point it already has. Amount and
    // start point are set before the effect is started.
    if (gemAnimTransform) overlay->GemanimStartPoint = gemAnimTransform;
    overlay->Show();
    overlay->PlayAnimationEffects<GemAnimation>();
}
