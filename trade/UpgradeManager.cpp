/*
 * Prices, sells and restores the farm's upgrades and hired helpers. Prices come from a JSON list
 * cached in PlayerPrefs, while ownership and chosen looks come from the save. Start loads the list
 * and has to run before manualStart, which puts owned helpers and nests back into the scene.
 * Purchases by coins, gems or grant share Buy: it records ownership, takes the payment and then
 * has SetUpUpgradeState work out tabs, capacities and looks again from the save. A separate
 * routine pans a second camera to a new unlock and back.
 */
#include "trade/UpgradeManager.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "animals/MilkingAreaController.h"
#include "animals/ProcessAreaController.h"
#include "animals/SheepAreaController.h"
#include "backend/CommercialAd.h"
#include "core/BalanceJson.h"
#include "core/ClaimRewardWindow.h"
#include "core/CustomEventManager.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameValues.h"
#include "core/GameWindow.h"
#include "core/LogOnce.h"
#include "core/Logger.h"
#include "core/NotBuiltYet.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "engine/render/Camera.h"
#include "engine/store/PlayerPrefs.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "goals/TaskSystemManager.h"
#include "goals/TutorialManager.h"
#include "helpers/HelperManager.h"
#include "helpers/HelperUpgradeManager.h"
#include "helpers/UpgradeTab.h"
#include "trade/NotEnoughCoinWindow.h"
#include "trade/NotEnoughGemWindow.h"
#include "trade/OstrichEggBooster.h"
#include "trade/UpgradeHelperBooster.h"

using Assets::Brimvale::Scripts::UI::ClaimRewardWindow;
using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::NotEnoughCoinWindow;
using Assets::Brimvale::Scripts::UI::NotEnoughGemWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

namespace {

// The argument is unused and only selects the overload for its enumeration. Names are matched by
// position from zero, so "areaUpgrades" is 1, and the list has to keep the order of the
// enumeration's members.
const engine::EnumNames<UpgradeManager::UpgradeType>& JsonEnumNames(UpgradeManager::UpgradeType) {
    static const auto names = engine::EnumNames<UpgradeManager::UpgradeType>::FromZero(
        {"visualUpgrade", "areaUpgrades", "hiring"});
    return names;
}

// An enumeration member given as its number or its name; anything else keeps the default.
template <class E>
void ReadEnum(const balance_json::Json& object, const char* name, E& field) {
    // An absent field is not an error: the caller's default stays, without a warning.
    if (!object.is_object() || !object.contains(name)) return;
    const auto& v = object[name];
    if (v.is_number_integer()) {
        // A number is cast without a check that the enumeration has such a member; only names are
        // checked.
        field = static_cast<E>(v.get<int>());
        return;
    }
    if (v.is_string()) {
        if (auto parsed = JsonEnumNames(E{}).Parse(v.get<std::string>())) {
            field = *parsed;
            return;
        }
        engine::Debug::LogWarning(std::string(UpgradeManager::Upgrades_DATA_JSON) + ": \"" + v.get<std::string>() +
                                  "\" names no " + name + "; its default is kept");
        return;
    }
    balance_json::WrongType(name, v);
}

void ReadItem(const balance_json::Json& j, UpgradeManager::UpgradeItem& r) {
    ReadEnum(j, "upgradeID", r.upgradeID);
    ReadEnum(j, "upgradeType", r.upgradeType);
    balance_json::Get(j, "itemPrice", r.itemPrice);
    balance_json::Get(j, "rewardXP", r.rewardXP);
    balance_json::Get(j, "gem", r.gem);
}

// An id without a name is written as its number, so an event label is never left without an id.
std::string NameOf(UpgradeID id) {
    auto name = JsonEnumNames(UpgradeID{}).Name(id);
    return name ? std::string(*name) : std::to_string(static_cast<int>(id));
}

// A linear search, which suits the short literal lists passed to it.
bool InSet(UpgradeID id, std::initializer_list<UpgradeID> set) {
    return std::find(set.begin(), set.end(), id) != set.end();
}

// The design-event label and the running count of a hire.
struct HireLabel {
    const char* label;
    int (GameValues::*count)() const;
};
// The groups do double duty: HasObject decides from the counter chosen here whether a helper is
// switched on by id. Moving an id to another group therefore changes more than its event label. An
// id in no group counts as no hire at all.
std::optional<HireLabel> LabelOf(UpgradeID id) {
    using U = UpgradeID;
    switch (id) {
        case U::saleHelper:
        case U::saleHelper2:
            return HireLabel{"Helper Unlocked:Seller", &GameValues::sellerUnlocked};
        case U::milker1:
        case U::milker2:
        case U::milker3:
            return HireLabel{"Helper Unlocked:Milker", &GameValues::milkerUnlocked};
        case U::SheeingHelper1:
        case U::SheeingHelper2:
        case U::SheeingHelper3:
            return HireLabel{"Helper Unlocked:Shearer", &GameValues::shearerUnlocked};
        case U::herdingHelper:
        case U::goatHelper:
        case U::cowHerderHelper:
        case U::DhCamelHerderHelper:
        case U::sheepHerderHelper:
        case U::chickenEggHelper:
        case U::ostrichEggHelper:
            return HireLabel{"Helper Unlocked:Herder", &GameValues::herderUnlocked};
        case U::seller3:
        case U::cropHelper:
        case U::cropHelper2:
        case U::cropHelper3:
        case U::cropHelper4:
        case U::dateHelper:
        case U::tomatoCropHelper:
        case U::WheatCropHelper:
        case U::huntingHelper:
        case U::oliveHelper:
            return HireLabel{"Helper Unlocked:Farmer", &GameValues::farmerUnlocked};
        default:
            return std::nullopt;
    }
}

// Milkers and shearers are excluded because setUpHelper passes them on as a number of helpers, not
// one id at a time. Member pointers are compared, so the test follows the groups in LabelOf.
bool HasObject(UpgradeID id) {
    auto label = LabelOf(id);
    return label && label->count != &GameValues::milkerUnlocked && label->count != &GameValues::shearerUnlocked;
}

// Returns null when either the game manager or its helper manager is absent, so each caller tests
// the result and skips its step. The two lookups below follow the same pattern.
HelperManager* Helpers() {
    GameManager* gm = GameManager::instance.get();
    HelperManager* helpers = gm ? gm->helperManager.get() : nullptr;
    if (!helpers) LogMissingOnce("GameManager.helperManager");
    return helpers;
}

HelperUpgradeManager* HelperUpgrades() {
    GameManager* gm = GameManager::instance.get();
    HelperUpgradeManager* upgrades = gm ? gm->helperUpgradeManager.get() : nullptr;
    if (!upgrades) LogMissingOnce("GameManager.helperUpgradeManager");
    return upgrades;
}

ProcessAreaController* OstrichNests() {
    GameManager* gm = GameManager::instance.get();
    ProcessAreaController* nests = gm ? gm->ostrichAreaController.get() : nullptr;
    if (!nests) LogMissingOnce("GameManager.ostrichAreaController");
    return nests;
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}

// The next id a multi-step tab sells, at its price; count is how many of its ids are owned.
int OfferNext(UpgradeManager& upgrades, UpgradeTab& tab) {
    // The count doubles as the index of the next id, which holds only if the ids are bought in
    // list order. With one of three owned, count is 1 and helperIds[1], the second, is offered.
    // With all three owned the index would pass the end, so the tab keeps the itemID it has.
    const int count = tab.Setup();
    if (count < static_cast<int>(tab.helperIds.size())) tab.itemID = tab.helperIds[static_cast<size_t>(count)];
    tab.buyPrice = upgrades.GetItem(tab.itemID).itemPrice;
    tab.ManualStart();
    return count;
}

// A cached list that cannot be read goes to a side key, so the next fetch does not lose it.
void KeepAside(const std::string& text, const char* why) {
    // There is one side key, so a later unreadable list replaces the text kept before.
    engine::PlayerPrefs::SetString(UpgradeManager::Upgrades_DATA_UNREADABLE, text);
    engine::Debug::LogWarning(std::string(UpgradeManager::Upgrades_DATA_JSON) + " " + why +
                              "; no upgrade is priced, the text is kept under \"" +
                              UpgradeManager::Upgrades_DATA_UNREADABLE + "\"");
}

}  // namespace

void UpgradeManager::LoadUpgradesList() {
    // Cleared before parsing, so after any failure the list is empty, not stale, and GetItem
    // answers with default fields.
    upgrades.upgradesList.clear();
    const std::string text = engine::PlayerPrefs::GetString(Upgrades_DATA_JSON);
    auto doc = balance_json::Parse(text, Upgrades_DATA_JSON);
    if (!doc) {
        // An empty text leaves nothing worth keeping, so it does not overwrite a text set aside
        // earlier.
        if (!text.empty()) KeepAside(text, "is not valid JSON");
        return;
    }
    if (!doc->is_array()) {
        KeepAside(text, "is not a list of upgrades");
        return;
    }
    upgrades.upgradesList = balance_json::List<UpgradeItem>(*doc, ReadItem);
}

UpgradeManager::UpgradeItem UpgradeManager::GetItem(UpgradeID id) const {
    // The first match wins if the list names an id twice. An id that is not listed still yields an
    // item carrying that id, with the other fields at their defaults, so callers need no null
    // test.
    for (const auto& item : upgrades.upgradesList)
        if (item.upgradeID == id) return item;
    UpgradeItem none;
    none.upgradeID = id;
    return none;
}

void UpgradeManager::Start() {
    LoadUpgradesList();
    // This skin is marked as owned at each start, without passing through Buy and so without a
    // price or an event.
    if (auto* save = GameSavedDataManager::Get()) save->setUpgradeUnlockStatue(UpgradeID::SHCamelSkin3);
}

// Needs the list loaded by Start, because the nests and tabs copy their prices from it here.
// RestoreNest comes before the tabs' ManualStart so that the price of an unowned nest is already
// in place.
void UpgradeManager::manualStart() {
    if (HelperManager* helpers = Helpers()) helpers->CheckTabsStatus();
    HelpersSetup();
    RestoreNest(UpgradeID::OstrichCoop2, 1, OstrichNest2.get());
    RestoreNest(UpgradeID::OstrichCoop3, 2, OstrichNest3.get());
    for (UpgradeTab* tab : {OstrichNest2.get(), OstrichNest3.get()})
        if (tab) tab->ManualStart();
    SetUpUpgradeState();
}

void UpgradeManager::RestoreNest(UpgradeID coop, int slot, UpgradeTab* tab) {
    auto* save = GameSavedDataManager::Get();
    if (!save) return;
    const bool owned = save->getUpgradeUnlockStatue(coop) == 1;
    // Written for both outcomes, so a nest that is not owned is locked again whatever the scene
    // had set. Slots count from zero: slot 1 is the second nest, which is why the message below
    // adds one.
    if (ProcessAreaController* nests = OstrichNests()) nests->isUnlocked[static_cast<size_t>(slot)] = owned;
    if (!tab) {
        LogMissingOnce("UpgradeManager.OstrichNest" + std::to_string(slot + 1));
        return;
    }
    // The buying tab shows only while there is something to sell, so its price is refreshed only
    // in that case.
    tab->gameObject().SetActive(!owned);
    if (!owned) tab->buyPrice = GetItem(tab->itemID).itemPrice;
}

void UpgradeManager::HelpersSetup() {
    auto* save = GameSavedDataManager::Get();
    if (!save) return;
    // The range ends at seller3 inclusive and relies on the numeric order of UpgradeID: a helper
    // numbered after seller3 would not be switched on here. HasObject filters out the other ids in
    // between.
    for (int i = 0; i <= static_cast<int>(UpgradeID::seller3); ++i) {
        const auto id = static_cast<UpgradeID>(i);
        if (!HasObject(id) || save->getUpgradeUnlockStatue(id) != 1) continue;
        if (HelperManager* helpers = Helpers()) helpers->SwitchOnHelper(id);
    }
}

void UpgradeManager::setUpHelper() {
    GameManager* gm = GameManager::instance.get();
    // Without a game manager the base is 0; the area controllers are then not reached either, so
    // that value is never passed on.
    const int baseAnimals = gm ? gm->gameValues->milkingAreaBaseCamels : 0;
    // The milking area's sizes: each one bought milks one more animal at a time.
    int sizes = 0;
    if (UpgradeTab* tab = milkAreaTab.get()) {
        sizes = OfferNext(*this, *tab);
        tab->DisableAndEnableZone();
    } else {
        LogMissingOnce("UpgradeManager.milkAreaTab");
    }
    // The milking helpers' tab sells milker1 to milker3 in turn, each on the next station; n
    // helpers work n + 1 stations (the player's own is the first).
    if (UpgradeTab* tab = milkHelperTab.get()) {
        const int count = OfferNext(*this, *tab);
        if (HelperManager* helpers = Helpers()) helpers->setMilkHelpers(count);
        tab->PositionOfZoneForMilkHelper();
        tab->DisableAndEnableZone();
        if (HelperUpgradeManager* upgrades = HelperUpgrades()) upgrades->EnableAndDisableMilkingHelperHotspot();
        // Animals and workers grow separately. With two sizes and one helper bought, the area gets
        // baseAnimals + 2 animals and 2 milkers. If the size tab is missing, sizes stays 0 and
        // only the base animals are counted.
        if (MilkingAreaController* area = gm ? gm->milkingAreaController.get() : nullptr)
            area->setCamelsandMillkers(sizes + baseAnimals, count + 1);
        else
            LogMissingOnce("GameManager.milkingAreaController");
    } else {
        LogMissingOnce("UpgradeManager.milkHelperTab");
    }
    // Shearing helpers: b hired shear b + 1 at a time.
    if (UpgradeTab* tab = sheeringHelperTab.get()) {
        const int count = OfferNext(*this, *tab);
        tab->PositionOfZoneForSheeringHelper();
        tab->DisableAndEnableZone();
        // Shearing has no size tab, so each hire adds both an animal and a shearer. It builds on
        // the same base number as milking: with two hired, baseAnimals + 2 sheep and 3 shearers.
        if (SheepAreaController* shearing = gm ? gm->SheeringAreaController.get() : nullptr)
            shearing->setSheepsandShaverss(count + baseAnimals, count + 1);
        else
            LogMissingOnce("GameManager.SheeringAreaController");
    } else {
        LogMissingOnce("UpgradeManager.sheeringHelperTab");
    }
}

void UpgradeManager::ShowHelperBooster(UpgradeID id, Path path) {
    using U = UpgradeID;
    // The two extra ids bring out the booster pad only when bought with coins; through gems or a
    // grant they leave it as it is. The pad is only ever switched on here, so repeated hires do no
    // harm.
    const bool listed = InSet(id, {U::saleHelper, U::herdingHelper, U::cropHelper, U::goatHelper, U::cropHelper2,
                                   U::cropHelper3, U::saleHelper2, U::cowHerderHelper, U::DhCamelHerderHelper,
                                   U::chickenEggHelper, U::sheepHerderHelper}) ||
                        (path == Path::coins && InSet(id, {U::cropHelper4, U::dateHelper}));
    if (!listed) return;
    GameManager* gm = GameManager::instance.get();
    if (auto* pad = gm ? gm->helperBoosterManager.get() : nullptr)
        pad->gameObject().SetActive(true);
    else
        LogMissingOnce("GameManager.helperBoosterManager");
}

void UpgradeManager::BuyUpgrade(UpgradeID id) {
    Buy(id, Path::coins);
}

void UpgradeManager::BuyUpgradeWithGems(UpgradeID id) {
    Buy(id, Path::gems);
}

void UpgradeManager::BuyUpgradeWithAd(UpgradeID id) {
    Buy(id, Path::grant);
}

// The three ways share their steps; they differ in price, order of the first steps and events.
void UpgradeManager::Buy(UpgradeID id, Path path) {
    auto* gm = GameManager::instance.get();
    auto* save = GameSavedDataManager::Get("UpgradeManager");
    if (!save) return;
    // Called before the balance is checked, so showAd is set even when the purchase is then
    // refused.
    auto armBreak = [gm] {
        if (auto* ad = gm ? gm->CommercialAds.get() : nullptr) ad->showAd = true;
    };
    auto buttonSound = [] {
        if (auto* sound = SoundManager::SM.get()) sound->btnSound();
    };
    auto taskHook = [id] {
        if (TaskSystemManager* tasks = TaskSystemManager::instance.get())
            tasks->UpdateUnlockHelpersTask(id);
        else
            LogMissingOnce("TaskSystemManager.instance");
    };
    // A copy taken once, so the price tested below is the price charged later, whatever the calls
    // in between do.
    const UpgradeItem item = GetItem(id);
    // A grant has no balance to test and cannot be refused, so its steps run at once. The paid
    // ways show the booster pad and report the task only after the balance test.
    if (path == Path::grant) {
        ShowHelperBooster(id, path);
        armBreak();
        taskHook();
        buttonSound();
    } else {
        armBreak();
        buttonSound();
        auto* ui = UIManager::UI.get();
        // A balance equal to the price is enough: at a price of 500, 499 coins open the window and
        // 500 buy. Returning here leaves ownership, balance and tasks untouched.
        if (path == Path::coins && save->coin() < item.itemPrice) {
            if (ui) ui->OpenWindow<NotEnoughCoinWindow>();
            return;
        }
        if (path == Path::gems && save->gem() < item.gem) {
            if (ui) ui->OpenWindow<NotEnoughGemWindow>();
            return;
        }
        if (path == Path::coins) {
            ShowHelperBooster(id, path);
            Logger::LogDesignEvent("Gems Spend :" + NameOf(id));
        } else {
            Logger::LogDesignEvent("Gems Spend : Barn Gem Spend");
            ShowHelperBooster(id, path);
        }
        taskHook();
    }
    // Ownership is saved before the steps below because they read it back: the capacity tabs, for
    // example, find their level and next offer from the save alone.
    save->setUpgradeUnlockStatue(id);
    PurchaseChoices(id);
    // The amount is passed as a negative change, not as the new balance. The texts are refreshed
    // after it so that they show what is left.
    if (path == Path::coins) save->set_coin(-item.itemPrice);
    if (path == Path::gems) save->set_gem(-item.gem);
    if (gm) gm->updateTexts();
    latestHelper(id);
    // A grant passes false, which opens the nest but leaves its boost particle as it is.
    CoopStep(id, path != Path::grant);
    // The third coop leaves the current window open, and so does an open ClaimRewardWindow, which
    // would otherwise be covered before the reward is claimed.
    if (id != UpgradeID::OstrichCoop3)
        if (auto* ui = UIManager::UI.get())
            if (!ui->CheckScreenActiveState<ClaimRewardWindow>()) ui->OpenWindow<GameWindow>();
    SetUpUpgradeState();
    // Raised last, so listeners find ownership, balance and tabs already up to date.
    CustomEventManager::upgradeBoughtFunc();
}

void UpgradeManager::PurchaseChoices(UpgradeID id) {
    // Both calls ignore the ids that are not theirs in choosing a look, so every purchase can pass
    // through them.
    FencesUpgrade(id);
    TrainUpgrade(id);
    auto* save = GameSavedDataManager::Get();
    if (!save) return;
    // A bought look is also put on at once: the choice is stored here beside the ownership that
    // Buy saved.
    switch (id) {
        case UpgradeID::treeVisuals:
            save->set_selectedTree(1);
            break;
        case UpgradeID::SHCamelSkin1:
            save->set_CamelSkin(1);
            break;
        case UpgradeID::GoatSkin1:
            save->set_GoatSkin(1);
            break;
        case UpgradeID::CowSkin1:
            save->set_CowSkin(1);
            break;
        case UpgradeID::ChickenSkin1:
            save->set_ChickenSkin(1);
            break;
        default:
            break;
    }
    // Raised for any id once a save exists, not only for skins, so a listener has to cope with a
    // call after which nothing has changed.
    if (GameManager::AnimalCostumization.HasSubscribers()) GameManager::AnimalCostumization.Raise();
}

void UpgradeManager::FencesUpgrade(UpgradeID id) {
    int variant = 0;
    switch (id) {
        case UpgradeID::fenceVisual1: variant = 1; break;
        case UpgradeID::fenceVisual2: variant = 2; break;
        case UpgradeID::fenceVisual3: variant = 3; break;
        case UpgradeID::fenceVisual4: variant = 4; break;
        // Leaves before the save is touched; otherwise buying anything else would reset the chosen
        // fence to 0.
        default: return;
    }
    // The number is later used as an index by setUpEnvironment: fenceVisual2 stores 2 and picks
    // the third entry of each fence list.
    if (auto* save = GameSavedDataManager::Get()) save->set_selectedFence(variant);
}

void UpgradeManager::TrainUpgrade(UpgradeID id) {
    auto* save = GameSavedDataManager::Get();
    if (!save) return;
    if (save->selectedTrain() == 3 || save->selectedTrain() == 4) save->set_selectedTrain(1);
    switch (id) {
        case UpgradeID::trainVisual1: save->set_selectedTrain(1); break;
        case UpgradeID::trainVisual2: save->set_selectedTrain(2); break;
        case UpgradeID::trainVisual3: save->set_selectedTrain(3); break;
        default: break;
    }
}

// A bought coop opens its nest at once; the boost particle joins a running egg booster.
void UpgradeManager::CoopStep(UpgradeID id, bool particles) {
    if (id != UpgradeID::OstrichCoop2 && id != UpgradeID::OstrichCoop3) return;
    // Slots match RestoreNest: the second coop is 1 and the third is 2. The test above ensures
    // that no other id reaches this choice.
    const size_t slot = id == UpgradeID::OstrichCoop2 ? 1 : 2;
    if (ProcessAreaController* nests = OstrichNests()) {
        nests->isUnlocked[slot] = true;
        if (particles) {
            GameManager* gm = GameManager::instance.get();
            const OstrichEggBooster* pad = gm ? gm->ostrichEggBoosterManager.get() : nullptr;
            // Sets the particle either way: shown while the egg booster runs, hidden when it does
            // not or when there is no pad.
            SetActive(nests->boostParticles[slot], pad && pad->IsBoosterActive());
        }
    }
    if (UpgradeTab* tab = (slot == 1 ? OstrichNest2 : OstrichNest3).get()) tab->gameObject().SetActive(false);
}

void UpgradeManager::UnlockOstrichCoop() {
    auto* save = GameSavedDataManager::Get();
    ProcessAreaController* nests = OstrichNests();
    if (!save || !nests) return;
    for (auto [coop, slot] : {std::pair{UpgradeID::OstrichCoop2, size_t{1}}, std::pair{UpgradeID::OstrichCoop3, size_t{2}}}) {
        // Only ever unlocks. A coop that is not owned is skipped, unlike in RestoreNest, which
        // writes the locked state too.
        if (save->getUpgradeUnlockStatue(coop) != 1) continue;
        nests->isUnlocked[slot] = true;
        SetActive(nests->Plus[slot], false);
        // Called after the flag is set, so the check works on the new state.
        nests->CheckCoopLockOrNot();
    }
}

// Everything here is worked out again from saved state, so it can run at the start and after each
// purchase without adding up. Bonuses must stay absolute values, not increments, for that to hold.
void UpgradeManager::SetUpUpgradeState() {
    setUpEnvironment();
    setUpHelper();
    setUpStorageArea();
    setUpSiloArea();
}

void UpgradeManager::setUpEnvironment() {
    auto* save = GameSavedDataManager::Get();
    const int fence = save ? save->selectedFence() : 0;
    auto look = [fence](const std::vector<std::string>& prefabs, const char* what) {
        // A fence number outside a list gives an empty prefab name and a log entry, in place of a
        // read past the end. Each list is checked by itself, so one that is too short does not
        // affect the other two.
        if (fence >= 0 && fence < static_cast<int>(prefabs.size())) return prefabs[static_cast<size_t>(fence)];
        LogMissingOnce(std::string("UpgradeManager.") + what + "[" + std::to_string(fence) + "]");
        return std::string();
    };
    // The prefab is looked up only when someone listens, so a scene without fences logs no missing
    // entry.
    if (GameManager::fencesCustomization.HasSubscribers())
        GameManager::fencesCustomization.Raise(fence, look(fences, "fences"));
    if (GameManager::pillarCustomization.HasSubscribers())
        GameManager::pillarCustomization.Raise(fence, look(fencesPillars, "fencesPillars"));
    if (GameManager::gatesCustomization.HasSubscribers())
        GameManager::gatesCustomization.Raise(fence, look(fencesGates, "fencesGates"));
    if (GameManager::treeCustomization.HasSubscribers())
        GameManager::treeCustomization.Raise(save ? save->selectedTree() : 0);
}

// Each owned level raises the capacity and moves the tab on to the next; the last hides the button.
void UpgradeManager::SetUpCapacityTab(UpgradeTab* tab, const char* what, const UpgradeID (&levels)[5],
                                      const int (&sizes)[6], int& capacity) {
    auto* save = GameSavedDataManager::Get();
    if (!save) return;
    if (!tab) LogMissingOnce(std::string("UpgradeManager.") + what);
    // Sets the base capacity when the first level is not owned. The loop may still raise it,
    // because each level is tested separately.
    if (save->getUpgradeUnlockStatue(levels[0]) != 1) capacity = sizes[0];
    UpgradeID next = levels[0];
    // There is no early exit, so the highest owned level decides. For storage with the first two
    // levels owned, k = 0 gives 70 and offers storageArea2, then k = 1 gives 90 and offers
    // storageArea3.
    for (size_t k = 0; k < 5; ++k) {
        if (save->getUpgradeUnlockStatue(levels[k]) != 1) continue;
        // The last level has no successor, so it offers itself; the index would otherwise run past
        // the five levels.
        next = levels[k < 4 ? k + 1 : 4];
        capacity = sizes[k + 1];
        if (k == 4 && tab) SetActive(tab->activeBTN, false);
    }
    // Tested only now, because the capacity has to be right even in a scene without the tab.
    if (!tab) return;
    tab->itemID = next;
    if (auto* price = tab->itemPriceActive.get()) price->text = std::to_string(GetItem(next).itemPrice);
}

void UpgradeManager::setUpStorageArea() {
    using U = UpgradeID;
    static constexpr UpgradeID kLevels[5] = {U::storageArea, U::storageArea2, U::storageArea3, U::storageArea4,
                                             U::storageArea5};
    // One entry more than there are levels: the first is the capacity with nothing bought, and
    // level k leads to entry k + 1.
    static constexpr int kSizes[6] = {50, 70, 90, 110, 130, 150};
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    SetUpCapacityTab(storageAreaTab.get(), "storageAreaTab", kLevels, kSizes, gm->gameValues->inventoryMilkStorage);
}

void UpgradeManager::setUpSiloArea() {
    using U = UpgradeID;
    static constexpr UpgradeID kLevels[5] = {U::silo1, U::silo2, U::silo3, U::silo4, U::silo5};
    // Same layout as the storage sizes: no silo level gives 20, silo1 alone gives 40, and silo5
    // gives 120.
    static constexpr int kSizes[6] = {20, 40, 60, 80, 100, 120};
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    SetUpCapacityTab(siloAreaTab.get(), "siloAreaTab", kLevels, kSizes, gm->gameValues->syloStorage);
}

void UpgradeManager::openupgradesPanel(int index) {
    // All panels are hidden first, so at most one is open afterwards, and an index outside the
    // list closes them all.
    for (auto& panel : upgradePanel) SetActive(panel, false);
    if (index >= 0 && index < static_cast<int>(upgradePanel.size()))
        SetActive(upgradePanel[static_cast<size_t>(index)], true);
}

void UpgradeManager::openPlayerPanel(int index) {
    auto* save = GameSavedDataManager::Get();
    GameManager* gm = GameManager::instance.get();
    TutorialManager* tutorial = gm ? gm->tutorialManager.get() : nullptr;
    // The panel opens only while the saved tutorialCompleted is 0 and tutorialsPlayed is exactly
    // 12. At any other point, or without a save or tutorial manager, the call does nothing.
    if (!save || save->tutorialCompleted() != 0 || !tutorial || tutorial->tutorialsPlayed != 12) return;
    openupgradesPanel(index);
}

void UpgradeManager::latestHelper(UpgradeID id) {
    if (HasObject(id)) {
        if (HelperManager* helpers = Helpers()) helpers->SwitchOnHelper(id);
    }
    if (auto label = LabelOf(id)) {
        int count = 0;
        // The counter is the member function that LabelOf paired with the label; without a game
        // manager the event carries 0.
        if (auto* gm = GameManager::instance.get()) count = std::invoke(label->count, *gm->gameValues);
        Logger::LogDesignEvent(std::string(label->label) + std::to_string(count));
    }
    // Runs for every purchase, hire or not, and after SwitchOnHelper so that the tabs are checked
    // against the new helper.
    if (HelperManager* helpers = Helpers()) helpers->CheckTabsStatus();
}

namespace {

// --- the camera pan ---

void ShowDuringPan(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}

// Looked up afresh on each use instead of kept, since the player may be gone after any wait of the
// pan.
engine::Transform* PlayerTransform() {
    GameManager* hub = GameManager::instance.get();
    PlayerController* player = hub ? hub->playerController.get() : nullptr;
    return player ? &player->transform() : nullptr;
}

// The HUD title is cleared around a train's pan.
void ClearTitle() {
    GameManager* hub = GameManager::instance.get();
    auto* ui = hub ? hub->uiManager.get() : nullptr;
    if (auto* window = ui ? ui->GetWindow<GameWindow>() : nullptr)
        window->ToggleTitle(nullptr, "", false);
}

}  // namespace

engine::Routine UpgradeManager::viewNewUnlock(engine::Transform* targetPoint, bool isTrain) {
    engine::Ref<engine::Transform> target = targetPoint;
    if (!target) co_return;
    // Held as checked handles: the scene may be unloaded during the pan.
    engine::Ref<engine::Transform> cam = paningCamTransform;
    engine::Ref<engine::Camera> pan = panCameraRef, game = gameCameraRef;
    if (!cam || !pan || !game) {
        engine::Debug::Log("UpgradeManager.viewNewUnlock: no pan camera in this scene");
        co_return;
    }
    if (isTrain) ClearTitle();
    GameManager* hub = GameManager::instance.get();
    // The sign's state is remembered so that the end of the pan does not show a sign that was
    // hidden before it.
    const bool infinityShown = infinitySign && infinitySign->activeSelf();
    ShowDuringPan(infinitySign, false);
    if (hub) ShowDuringPan(hub->joyStick, false);
    // Copied before the cameras are swapped, so the picture does not change its zoom at the cut.
    pan->fieldOfView = game->fieldOfView;
    game->gameObject().SetActive(false);
    pan->gameObject().SetActive(true);

    engine::Transform* player = PlayerTransform();
    // Without a player the pan starts where its camera already stands, and the same point serves
    // as the fallback for the way back.
    const engine::Vector3 start = player ? player->position() : cam->position();
    engine::World& world = gameObject().world();
    for (float t = 0; t <= 1;) {
        // Checked in each frame because either object may be destroyed while the routine is
        // suspended.
        if (!target || !cam) co_return;
        // Moves evenly from a fixed start, while the target is read anew so that a moving one is
        // followed. With camSpeed at 0.5 the way out takes about 2 s.
        cam->set_position(start + (target->position() - start) * std::clamp(t, 0.0f, 1.0f));
        t += camSpeed * world.deltaTime();
        co_await engine::NextFrame();
    }
    co_await engine::WaitSeconds(isTrain ? 3.0 : 2.0);
    ShowDuringPan(paningPop, false);
    for (float t = 0; t <= 1;) {
        if (!cam) co_return;
        player = PlayerTransform();
        const engine::Vector3 p = cam->position();
        const engine::Vector3 to = player ? player->position() : start;
        // Here the step starts from the current position, so the fractions compound and the camera
        // eases in. If t grows by 0.25 a frame, the distance left falls from 1 to 0.75, 0.375,
        // about 0.09 and then 0. The player's position is read each frame, so the camera ends near
        // a player who has moved.
        cam->set_position(p + (to - p) * std::clamp(t, 0.0f, 1.0f));
        t += camSpeed * world.deltaTime();
        co_await engine::NextFrame();
    }
    // Fetched again because the pointer from before the waits may no longer be valid.
    hub = GameManager::instance.get();
    if (hub) ShowDuringPan(hub->joyStick, true);
    if (game) game->gameObject().SetActive(true);
    if (pan) pan->gameObject().SetActive(false);
    if (isTrain) {
        // The title is cleared a second time 3 s after the game camera is back, and the infinity
        // sign waits for that too.
        co_await engine::WaitSeconds(3.0);
        ClearTitle();
    }
    ShowDuringPan(infinitySign, infinityShown);
}
