#include "trade/UpgradeManager.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "animals/MilkingAreaController.h"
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
#include "engine/render/Camera.h"
#include "engine/store/PlayerPrefs.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "goals/TaskSystemManager.h"
#include "helpers/HelperManager.h"
#include "helpers/HelperUpgradeManager.h"
#include "helpers/UpgradeTab.h"
#include "trade/NotEnoughCoinWindow.h"
#include "trade/UpgradeHelperBooster.h"

using Assets::Brimvale::Scripts::UI::ClaimRewardWindow;
using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::NotEnoughCoinWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

namespace {

// An enumeration member given as its number or its name.
template <class E>
void ReadEnum(const balance_json::Json& object, const char* name, E& field) {
    if (!object.is_object() || !object.contains(name)) return;
    const auto& v = object[name];
    if (v.is_number_integer()) {
        field = static_cast<E>(v.get<int>());
    } else if (v.is_string()) {
        if (auto parsed = JsonEnumNames(E{}).Parse(v.get<std::string>())) field = *parsed;
    }
}

const engine::EnumNames<UpgradeManager::UpgradeType>& JsonEnumNames(UpgradeManager::UpgradeType) {
    static const auto names = engine::EnumNames<UpgradeManager::UpgradeType>::FromZero(
        {"visualUpgrade", "areaUpgrades", "hiring"});
    return names;
}

void ReadItem(const balance_json::Json& j, UpgradeManager::UpgradeItem& r) {
    ReadEnum(j, "upgradeID", r.upgradeID);
    if (j.is_object() && j.contains("upgradeType")) {
        const auto& v = j["upgradeType"];
        if (v.is_number_integer())
            r.upgradeType = static_cast<UpgradeManager::UpgradeType>(v.get<int>());
        else if (v.is_string())
            if (auto parsed = JsonEnumNames(UpgradeManager::UpgradeType{}).Parse(v.get<std::string>()))
                r.upgradeType = *parsed;
    }
    balance_json::Get(j, "itemPrice", r.itemPrice);
    balance_json::Get(j, "rewardXP", r.rewardXP);
    balance_json::Get(j, "gem", r.gem);
}

bool InSet(UpgradeID id, std::initializer_list<UpgradeID> set) {
    return std::find(set.begin(), set.end(), id) != set.end();
}

// The design-event label and the running count of a hire.
struct HireLabel {
    const char* label;
    int (GameValues::*count)() const;
};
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

bool HasObject(UpgradeID id) {
    auto label = LabelOf(id);
    return label && label->count != &GameValues::milkerUnlocked && label->count != &GameValues::shearerUnlocked;
}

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

}  // namespace

void UpgradeManager::LoadUpgradesList() {
    upgrades.upgradesList.clear();
    auto doc = balance_json::Parse(engine::PlayerPrefs::GetString(Upgrades_DATA_JSON), Upgrades_DATA_JSON);
    if (!doc) return;
    if (!doc->is_array()) {
        engine::Debug::LogWarning(std::string(Upgrades_DATA_JSON) + ": not a list of upgrades");
        return;
    }
    upgrades.upgradesList = balance_json::List<UpgradeItem>(*doc, ReadItem);
}

UpgradeManager::UpgradeItem UpgradeManager::GetItem(UpgradeID id) const {
    for (const auto& item : upgrades.upgradesList)
        if (item.upgradeID == id) return item;
    UpgradeItem none;
    none.upgradeID = id;
    return none;
}

void UpgradeManager::Start() {
    LoadUpgradesList();
    if (auto* save = GameSavedDataManager::Get()) save->setUpgradeUnlockStatue(UpgradeID::SHCamelSkin3);
}

void UpgradeManager::manualStart() {
    HelpersSetup();
    if (HelperManager* helpers = Helpers()) helpers->CheckTabsStatus();
    setUpHelper();
    NotBuiltYet("UpgradeManager.manualStart: visuals, storage, silo and coops");
}

void UpgradeManager::HelpersSetup() {
    auto* save = GameSavedDataManager::Get();
    if (!save) return;
    for (int i = 0; i <= static_cast<int>(UpgradeID::seller3); ++i) {
        const auto id = static_cast<UpgradeID>(i);
        if (!HasObject(id) || save->getUpgradeUnlockStatue(id) != 1) continue;
        if (HelperManager* helpers = Helpers()) helpers->SwitchOnHelper(id);
    }
}

void UpgradeManager::setUpHelper() {
    // The milking helpers' tab sells milker1 to milker3 in turn, each on the next station, and
    // ends by offering the next milking helper.
    if (UpgradeTab* tab = milkHelperTab.get()) {
        const int count = tab->Setup();
        if (count < static_cast<int>(tab->helperIds.size()))
            tab->itemID = tab->helperIds[static_cast<size_t>(count)];
        tab->buyPrice = GetItem(tab->itemID).itemPrice;
        tab->ManualStart();
        if (HelperManager* helpers = Helpers()) helpers->setMilkHelpers(count);
        tab->PositionOfZoneForMilkHelper();
        tab->DisableAndEnableZone();
        if (HelperUpgradeManager* upgrades = HelperUpgrades())
            upgrades->EnableAndDisableMilkingHelperHotspot();
        // n helpers work n + 1 stations; the milking-area sizes' tab is not built, so none counted.
        GameManager* gm = GameManager::instance.get();
        if (MilkingAreaController* area = gm ? gm->milkingAreaController.get() : nullptr)
            area->setCamelsandMillkers(gm->gameValues->milkingAreaBaseCamels, count + 1);
    } else {
        LogMissingOnce("UpgradeManager.milkHelperTab");
    }
    // Shearing helpers: b hired open b + 1 stations. Their hire tab is not placed yet, so b counts
    // the owned helpers themselves.
    GameManager* gm = GameManager::instance.get();
    if (SheepAreaController* shearing = gm ? gm->SheeringAreaController.get() : nullptr) {
        int hired = 0;
        if (auto* save = GameSavedDataManager::Get())
            for (UpgradeID id : {UpgradeID::SheeingHelper1, UpgradeID::SheeingHelper2, UpgradeID::SheeingHelper3})
                hired += save->getUpgradeUnlockStatue(id) == 1 ? 1 : 0;
        shearing->setSheepsandShaverss(hired + gm->gameValues->milkingAreaBaseCamels, hired + 1);
    } else {
        LogMissingOnce("GameManager.SheeringAreaController");
    }
    NotBuiltYet("UpgradeManager.setUpHelper: milking-area and shearing tabs");
}

void UpgradeManager::ShowHelperBooster(UpgradeID id, bool coinPath) {
    using U = UpgradeID;
    const bool listed = InSet(id, {U::saleHelper, U::herdingHelper, U::cropHelper, U::goatHelper, U::cropHelper2,
                                   U::cropHelper3, U::saleHelper2, U::cowHerderHelper, U::DhCamelHerderHelper,
                                   U::chickenEggHelper, U::sheepHerderHelper}) ||
                        (coinPath && InSet(id, {U::cropHelper4, U::dateHelper}));
    if (!listed) return;
    if (auto* gm = GameManager::instance.get())
        if (auto* pad = gm->helperBoosterManager.get()) pad->gameObject().SetActive(true);
}

void UpgradeManager::BuyUpgrade(UpgradeID id) {
    auto* gm = GameManager::instance.get();
    auto* save = GameSavedDataManager::Get();
    if (!save) return;
    if (gm)
        if (auto* ad = gm->CommercialAds.get()) ad->showAd = true;
    if (auto* sound = SoundManager::SM.get()) sound->btnSound();
    const UpgradeItem item = GetItem(id);
    if (save->coin() < item.itemPrice) {
        if (auto* ui = UIManager::UI.get()) ui->OpenWindow<NotEnoughCoinWindow>();
        return;
    }
    ShowHelperBooster(id, true);
    auto name = JsonEnumNames(UpgradeID{}).Name(id);
    Logger::LogDesignEvent("Gems Spend :" + std::string(name ? *name : std::to_string(static_cast<int>(id))));
    if (TaskSystemManager* tasks = TaskSystemManager::instance.get())
        tasks->UpdateUnlockHelpersTask(id);
    else
        LogMissingOnce("TaskSystemManager.instance");
    save->setUpgradeUnlockStatue(id);
    save->set_coin(-item.itemPrice);
    if (gm) gm->updateTexts();
    latestHelper(id);
    Grant(id);
}

void UpgradeManager::BuyUpgradeWithAd(UpgradeID id) {
    auto* gm = GameManager::instance.get();
    auto* save = GameSavedDataManager::Get();
    if (!save) return;
    ShowHelperBooster(id, false);
    if (gm)
        if (auto* ad = gm->CommercialAds.get()) ad->showAd = true;
    if (TaskSystemManager* tasks = TaskSystemManager::instance.get())
        tasks->UpdateUnlockHelpersTask(id);
    else
        LogMissingOnce("TaskSystemManager.instance");
    if (auto* sound = SoundManager::SM.get()) sound->btnSound();
    save->setUpgradeUnlockStatue(id);
    if (gm) gm->updateTexts();
    latestHelper(id);
    Grant(id);
}

// The steps a coin buy and a grant share after the hire.
void UpgradeManager::Grant(UpgradeID id) {
    NotBuiltYet("UpgradeManager: visuals, skins and coops of a bought upgrade");
    if (id != UpgradeID::OstrichCoop3)
        if (auto* ui = UIManager::UI.get())
            if (!ui->CheckScreenActiveState<ClaimRewardWindow>()) ui->OpenWindow<GameWindow>();
    setUpHelper();  // the part of SetUpUpgradeState that exists
    NotBuiltYet("UpgradeManager.SetUpUpgradeState");
    CustomEventManager::upgradeBoughtFunc();
}

void UpgradeManager::latestHelper(UpgradeID id) {
    if (HasObject(id)) {
        if (HelperManager* helpers = Helpers()) helpers->SwitchOnHelper(id);
    }
    if (auto label = LabelOf(id)) {
        int count = 0;
        if (auto* gm = GameManager::instance.get()) count = std::invoke(label->count, *gm->gameValues);
        Logger::LogDesignEvent(std::string(label->label) + std::to_string(count));
    }
    if (HelperManager* helpers = Helpers()) helpers->CheckTabsStatus();
}

namespace {

// --- the camera pan ---

void ShowDuringPan(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}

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
    const bool infinityShown = infinitySign && infinitySign->activeSelf();
    ShowDuringPan(infinitySign, false);
    if (hub) ShowDuringPan(hub->joyStick, false);
    pan->fieldOfView = game->fieldOfView;
    game->gameObject().SetActive(false);
    pan->gameObject().SetActive(true);

    engine::Transform* player = PlayerTransform();
    const engine::Vector3 start = player ? player->position() : cam->position();
    engine::World& world = gameObject().world();
    for (float t = 0; t <= 1;) {
        if (!target || !cam) co_return;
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
        cam->set_position(p + (to - p) * std::clamp(t, 0.0f, 1.0f));
        t += camSpeed * world.deltaTime();
        co_await engine::NextFrame();
    }
    hub = GameManager::instance.get();
    if (hub) ShowDuringPan(hub->joyStick, true);
    if (game) game->gameObject().SetActive(true);
    if (pan) pan->gameObject().SetActive(false);
    if (isTrain) {
        co_await engine::WaitSeconds(3.0);
        ClearTitle();
    }
    ShowDuringPan(infinitySign, infinityShown);
}
