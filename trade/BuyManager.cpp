/*
 * Keeps the list of buyable areas in step with the save: it brings stored ownership up to current
 * ids, pairs parsed records with handlers by area id, and runs the whole chain of effects of a
 * purchase. Awake has to come before ManualStart, because the records it hands out are what the
 * handlers start from. Buy is entered by position in buyHandlers, marks the area owned through its
 * handler, and lets every handler decide its offer again in the same pass. The position stays in
 * unlockedIndex, through which SetUpObjs later finds the area. Helper lookups at the top tolerate
 * missing managers, so one absent object skips its own step only.
 */
#include "trade/BuyManager.h"

#include <utility>

#include "animals/AutoHerdBehavior.h"
#include "animals/HerdBehavior.h"
#include "backend/CommercialAd.h"
#include "core/AchievementManager.h"
#include "core/AreaFamily.h"
#include "core/ClaimRewardWindow.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/LogOnce.h"
#include "core/MissionManager.h"
#include "core/TimeDifferenceManager.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/json/Json.h"
#include "engine/store/PlayerPrefs.h"
#include "goals/TaskSystemManager.h"
#include "goals/TutorialManager.h"
#include "helpers/HelperManager.h"
#include "helpers/HelperUpgradeManager.h"
#include "trade/BuyHandler.h"
#include "trade/UpgradeManager.h"

namespace {

using Assets::Brimvale::Scripts::UI::ClaimRewardWindow;

// A missing hub and a missing manager give the same result, null plus a log entry, so callers must
// test what they get. HelperUpgrades and Tutorial follow the same pattern.
HelperManager* Helpers(GameManager* hub) {
    HelperManager* helpers = hub ? hub->helperManager.get() : nullptr;
    if (!helpers) LogMissingOnce("GameManager.helperManager");
    return helpers;
}

HelperUpgradeManager* HelperUpgrades(GameManager* hub) {
    HelperUpgradeManager* upgrades = hub ? hub->helperUpgradeManager.get() : nullptr;
    if (!upgrades) LogMissingOnce("GameManager.helperUpgradeManager");
    return upgrades;
}

TutorialManager* Tutorial() {
    GameManager* hub = GameManager::instance.get();
    TutorialManager* tutorial = hub ? hub->tutorialManager.get() : nullptr;
    if (!tutorial) LogMissingOnce("GameManager.tutorialManager");
    return tutorial;
}

// Both ends count, and the comparison uses the enum's numeric values. The ids of a group must
// therefore stay together in mapArea: an id inserted between first and last joins that group.
bool InRange(mapArea a, mapArea first, mapArea last) {
    return static_cast<int>(a) >= static_cast<int>(first) && static_cast<int>(a) <= static_cast<int>(last);
}

// Old area id -> current one, applied top to bottom.
const std::pair<mapArea, mapArea> kMigrations[] = {
    {mapArea::milkinArea, mapArea::milkingArea1},   {mapArea::selling, mapArea::sellingArea1},
    {mapArea::barn1, mapArea::shCamelArea1},        {mapArea::barn2, mapArea::shCamelArea2},
    {mapArea::barn3, mapArea::shCamelArea3},        {mapArea::barn4, mapArea::shCamelArea4},
    {mapArea::barn5, mapArea::shCamelArea5},        {mapArea::barn6, mapArea::goatsArea1},
    {mapArea::barn7, mapArea::goatsArea2},          {mapArea::barn8, mapArea::goatsArea3},
    {mapArea::barn9, mapArea::dhCamelArea1},        {mapArea::chickenArea, mapArea::chickenArea1},
    {mapArea::chickenBarn1, mapArea::chickenArea2}, {mapArea::chickenBarn2, mapArea::chickenArea3},
    {mapArea::chickenBarn3, mapArea::chickenArea4}, {mapArea::sheepArea, mapArea::sheepArea1},
    {mapArea::sheepBarn1, mapArea::sheepArea2},     {mapArea::sheepBarn2, mapArea::sheepArea3},
    {mapArea::sheepBarn3, mapArea::sheepArea4},     {mapArea::cowArea, mapArea::cowArea1},
    {mapArea::cowBarn1, mapArea::cowArea2},         {mapArea::cowBarn2, mapArea::cowArea3},
    {mapArea::crop1, mapArea::cornArea1},           {mapArea::crop2, mapArea::cornArea2},
    {mapArea::crop3, mapArea::cabbageArea1},        {mapArea::crop4, mapArea::wheatArea1},
    {mapArea::chickenArea1, mapArea::wheatArea1},
};

// Owned from the first start; never bought.
constexpr mapArea kAlwaysOwned[] = {mapArea::sellingArea1, mapArea::SellingArea2, mapArea::milkingArea1,
                                    mapArea::cornArea1, mapArea::storage};

}  // namespace

void BuyManager::Awake() {
    RegisterMethod("SetUpObjs", [this] { SetUpObjs(); });
    // Ownership is migrated before anything here touches the handlers, so they meet current ids
    // only.
    AreaMigrations();
    const std::string text = engine::PlayerPrefs::GetString(AREA_DATA_JSON, "");
    doubleJson parsed;
    // Parsing goes into a local, so a failed read leaves details as it was and no handler receives
    // a record from the bad text.
    if (engine::Json::Read(text, parsed, AREA_DATA_JSON)) {
        details = std::move(parsed);
    } else {
        engine::Debug::LogError("BuyManager: the area data could not be read; no area is offered");
    }
    areaBuyDetails = details.ListB;
    AssignDataToBuyHandlers(areaBuyDetails);
}

// Runs at every start. Old ids keep their flags, so the same pairs match again and merely set the
// same current ids once more, which makes repeating it harmless to the result.
void BuyManager::AreaMigrations() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) {
        engine::Debug::LogError("BuyManager: no save manager; areas are not migrated");
        return;
    }
    for (mapArea a : kAlwaysOwned) save->setAreaUnlockStatue(a);
    // Order matters because one pair can feed a later one. A save that owns chickenArea first
    // gains chickenArea1, and the last pair then turns that into wheatArea1 as well; with the last
    // pair moved to the top, wheatArea1 would be gained one start later.
    for (const auto& [from, to] : kMigrations) {
        if (save->GetAreaUnlockStatus(from) == 1) save->setAreaUnlockStatue(to);
    }
    save->saveCloudData(SaveDataTypes::areaUnlockData);
}

// The first handler with a matching id takes a copy of the record, and the search stops there. A
// record without a handler is dropped, a handler without a record stays empty, and of two records
// with one id the later wins.
void BuyManager::AssignDataToBuyHandlers(const std::vector<BuyDetails>& records) {
    for (const BuyDetails& record : records) {
        for (const auto& ref : buyHandlers) {
            if (BuyHandler* h = ref.get(); h && h->areaID == record.id) {
                h->areaBuyDetails = record;
                break;
            }
        }
    }
}

// Within each handler the zone gets its price before its offer is decided, and contents are
// switched on last, for owned areas only. The prices are saved once, after the loop, rather than
// per handler.
void BuyManager::ManualStart() {
    for (const auto& ref : buyHandlers) {
        BuyHandler* h = ref.get();
        if (!h) continue;
        h->SetData();
        h->CheckAreaUnlockable();
        GameSavedDataManager* save = GameSavedDataManager::Get();
        if (save && save->GetAreaUnlockStatus(h->areaID) == 1) h->UnlockItems();
    }
    if (GameSavedDataManager* save = GameSavedDataManager::Get()) save->saveBuyPrice();
}

void BuyManager::CheckNextUnlockables() {
    for (const auto& ref : buyHandlers) {
        if (BuyHandler* h = ref.get()) h->CheckAreaUnlockable();
    }
}

// The first matching row of the table wins. On false, family is left untouched, so callers may
// read it only after a true result.
bool BuyManager::MissionFamily(mapArea a, ExpandAreaTypes& family) {
    for (const AreaFamily& r : kAreaFamilies) {
        if (InRange(a, r.first, r.last)) {
            family = r.family;
            return true;
        }
    }
    return false;
}

void BuyManager::Buy(int index) {
    if (index < 0 || index >= static_cast<int>(buyHandlers.size()) ||
        !buyHandlers[static_cast<size_t>(index)]) {
        engine::Debug::LogError("BuyManager.Buy: no buyable area at position " + std::to_string(index));
        return;
    }
    BuyHandler& bought = *buyHandlers[static_cast<size_t>(index)];
    const mapArea areaID = bought.areaID;
    GameManager* hub = GameManager::instance.get();
    GameSavedDataManager* save = GameSavedDataManager::Get();

    if (CommercialAd* ads = hub ? hub->CommercialAds.get() : nullptr) ads->showAd = true;
    if (AchievementManager* achievements = AchievementManager::Get())
        achievements->ProgressAchievement("Pioneer Farmer", 1, 0);
    ExpandAreaTypes family{};
    if (MissionFamily(areaID, family)) {
        if (MissionManager* missions = MissionManager::instance.get())
            missions->UpdateUnlockAreaMission(family);
    }
    if (TaskSystemManager* tasks = TaskSystemManager::instance.get())
        tasks->UpdateUnlockAreaTask(areaID);
    else
        LogMissingOnce("TaskSystemManager.instance");
    // Set before the loop so that a SetUpObjs call made by name during the purchase already finds
    // the new area.
    unlockedIndex = index;

    for (size_t i = 0; i < buyHandlers.size(); ++i) {
        BuyHandler* h = buyHandlers[i].get();
        if (!h) continue;
        // Ownership has to be read before Unlock changes it: a second Buy of an owned area then
        // skips the block below, and its experience and coins are not handled twice. The call also
        // switches on the contents of areas already owned.
        const bool wasOwned = h->CheckUnlocked();
        if (static_cast<int>(i) == index && !wasOwned) {
            // Animals that are still hidden only get the hungry flag; the feeding behaviour is
            // started just for those active in the scene.
            if (h->hungryOnUnlock) {
                for (const auto& bird : h->autoHerds) {
                    if (AutoHerdBehavior* b = bird.get()) {
                        b->setHungry(true);
                        if (b->gameObject().activeInHierarchy()) b->setFeedingBehavior();
                    }
                }
                for (const auto& herd : h->herds) {
                    if (HerdBehavior* a = herd.get()) {
                        a->setHungry(true);
                        if (a->gameObject().activeInHierarchy()) a->setFeedingBehavior();
                    }
                }
            }
            h->Unlock();
            // Buying position 11 also opens position 27, without a payment of its own. The bounds
            // test covers lists with fewer than 28 handlers. As 27 comes after 11, this same loop
            // still reaches the linked handler and decides its offer with the new ownership in
            // place.
            if (index == kHandlerWithLinkedArea) {
                if (save) save->setAreaUnlockStatue(mapArea::wheatArea1);
                if (kLinkedHandler < static_cast<int>(buyHandlers.size())) {
                    if (BuyHandler* linked = buyHandlers[kLinkedHandler].get()) {
                        linked->Unlock();
                        linked->UnlockItems();
                    }
                }
            }
            // An area without a record counts as worth 0 experience, and the claim window below
            // shows that number.
            xpRAmount = h->areaBuyDetails ? h->areaBuyDetails->XP : 0;
            // The coin call is needed even when coinRAmount is 0, since the payment steps went
            // through set_Coin_NoSave. It comes before updateTexts so the display shows the final
            // balance.
            if (save) {
                save->set_coin(coinRAmount);  // also writes the balance the zone reduced in memory
                save->set_gem(gemRAmount);
            }
            if (hub) hub->updateTexts();
            thingsToDoOnUnlocking(areaID);
            if (hub) hub->SendAreaUnlockAnalyticsEvent(areaID);
            if (HelperManager* helpers = Helpers(hub)) helpers->CheckTabsStatus();
            // The claim window gets its amount before LatestArea starts the presentation.
            auto* ui = hub ? hub->uiManager.get() : nullptr;
            if (auto* claim = ui ? ui->GetWindow<ClaimRewardWindow>() : nullptr)
                claim->SetData(0, xpRAmount, 0);
            h->LatestArea();
        }
        h->CheckAreaUnlockable();
    }

    if (hub) hub->TurnPlayerRewardedBoosterOff();
    if (HelperUpgradeManager* upgrades = HelperUpgrades(hub))
        upgrades->EnableAndDisableMilkingHelperHotspot();
    // Last on purpose, so the upload includes what the loop and the helper updates changed.
    if (save) save->SaveAllDataToCloud();
}

void BuyManager::thingsToDoOnUnlocking(mapArea areaId) {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) return;
    const std::string now = TimeDifferenceManager::UtcNow().ToBinaryText();
    // Takes the setter as a member pointer, so each barn case only names its own field. The
    // counters are saved straight after the time is stored.
    auto stamp = [save, &now](void (GameSavedDataManager::*set)(GameSavedDataManager::SavedText)) {
        (save->*set)(now);
        save->savePrefData(SaveDataTypes::countersData);
    };
    switch (areaId) {
        case mapArea::chickenBarn1:
            stamp(&GameSavedDataManager::set_ChickenBarn1);
            break;
        case mapArea::chickenBarn2:
            stamp(&GameSavedDataManager::set_ChickenBarn2);
            break;
        case mapArea::chickenBarn3:
            stamp(&GameSavedDataManager::set_ChickenBarn3);
            break;
        case mapArea::OstrichBarn1:
            stamp(&GameSavedDataManager::set_OstrichBarn1);
            break;
        case mapArea::OstrichBarn2:
            stamp(&GameSavedDataManager::set_OstrichBarn2);
            break;
        case mapArea::OstrichBarn3:
            stamp(&GameSavedDataManager::set_OstrichBarn3);
            break;
        // Wheat comes with this area, the same link the last migration pair makes for older saves.
        // The tutorial starts only while its played flag is 0.
        case mapArea::chickenArea1:
            save->setAreaUnlockStatue(mapArea::wheatArea1);
            save->set_ChickenAreaUnlocked(1);
            if (save->ChickenEggTutorialPlayed() == 0)
                if (TutorialManager* tutorial = Tutorial()) tutorial->PlayChickenEggTutorial();
            break;
        case mapArea::cowArea1:
        case mapArea::sheepArea1:
        case mapArea::ostrichArea1:
            if (GameManager* hub = GameManager::instance.get()) hub->ActivateProcessors();
            break;
        case mapArea::datesArea1:
            save->set_ChickenAreaUnlocked(1);
            if (save->DatesTutorialPlayed() == 0)
                if (TutorialManager* tutorial = Tutorial()) tutorial->PlayDatesTutorial();
            break;
        default:
            break;
    }
}

void BuyManager::PanCameraForSearchingArea(engine::Transform* findArea) {
    GameManager* hub = GameManager::instance.get();
    // The tutorial camera is the scene's object when given, else the tutorial's own answer.
    TutorialManager* tutorial = hub ? hub->tutorialManager.get() : nullptr;
    engine::Camera* reveal = tutorial ? tutorial->tutorialCameraRef.get() : nullptr;
    // A given tutorialCamRef decides alone, by its own switch, even under an inactive parent. The
    // fallback camera counts only when its parents are active too.
    const bool tutorialCamera =
        tutorialCamRef ? tutorialCamRef->activeSelf() : reveal && reveal->gameObject().activeInHierarchy();
    if (!findArea || tutorialCamera) return;
    UpgradeManager* upgrades = hub ? hub->upgradeManager.get() : nullptr;
    if (!upgrades) {
        engine::Debug::LogWarning("BuyManager: no upgrade manager to pan the camera");
        return;
    }
    StartRoutine(upgrades->viewNewUnlock(findArea, false));
}

// Adds nothing to the balance: Buy has already passed the coins and gems to the save. Clearing
// them keeps the next purchase from adding them again.
void BuyManager::GiveRewards() {
    coinRAmount = gemRAmount = xpRAmount = 0;
}

// The range check also covers an empty list, where the initial index 0 would already be out of
// bounds.
void BuyManager::SetUpObjs() {
    if (unlockedIndex < 0 || unlockedIndex >= static_cast<int>(buyHandlers.size())) return;
    if (BuyHandler* h = buyHandlers[static_cast<size_t>(unlockedIndex)].get()) h->UnlockItems();
}

// With several templates of one type, the first in animalData is used.
std::string BuyManager::GetAnimal(mapArea areaId) const {
    const AnimalType type = GetAnimalType(areaId);
    for (const Animals& a : animalData) {
        if (a.type == type) return a.animalObject;
    }
    return {};
}

// An id outside all the ranges comes back as camel, areas without animals included, so the result
// cannot tell a caller whether an area holds animals.
AnimalType BuyManager::GetAnimalType(mapArea a) {
    if (InRange(a, mapArea::goatsArea1, mapArea::goatsArea3)) return AnimalType::goat;
    if (InRange(a, mapArea::dhCamelArea1, mapArea::dhCamelArea3)) return AnimalType::camelDH;
    if (InRange(a, mapArea::chickenArea1, mapArea::chickenArea4)) return AnimalType::chicken;
    if (InRange(a, mapArea::cowArea1, mapArea::cowArea3)) return AnimalType::cow;
    if (InRange(a, mapArea::sheepArea1, mapArea::sheepArea4)) return AnimalType::sheep;
    if (InRange(a, mapArea::ostrichArea1, mapArea::ostrichArea4)) return AnimalType::ostrich;
    return AnimalType::camel;
}
