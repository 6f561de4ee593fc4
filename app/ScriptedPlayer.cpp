#include "app/ScriptedPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include "animals/ChickenAreaController.h"
#include "animals/CheeseMakerMachine.h"
#include "animals/CropPicker.h"
#include "animals/FeedingArea.h"
#include "animals/GridAnimalConnector.h"
#include "animals/HerdBehavior.h"
#include "app/ShownWindow.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/PlayerNames.h"
#include "core/StatesData.h"
#include "core/TypeConversion.h"
#include "core/UpgradeID.h"
#include "core/mapArea.h"
#include "core/Window.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Ui.h"
#include "farm/CropBaseInteraction.h"
#include "farm/ICropInteractable.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "farm/playerHerdControl.h"
#include "farm/stackPicker.h"
#include "goals/BuySeeds.h"
#include "goals/ChickenEggCollector.h"
#include "goals/MilkCamels.h"
#include "goals/TaskSystemManager.h"
#include "goals/TutorialManager.h"
#include "goals/UnlockBarn.h"
#include "helpers/HelperPurchasingZone.h"
#include "helpers/UpgradeTab.h"
#include "trade/BuyWithCoin.h"
#include "trade/CoinPicker.h"
#include "trade/CustomerHandler.h"
#include "trade/ItemRemoverAll.h"
#include "trade/MilkBooster.h"
#include "trade/OrderSeller.h"

namespace app {
namespace {

using Assets::Brimvale::Scripts::UI::CoinPicker;
using Assets::Brimvale::Scripts::UI::Window;

float Flat(const engine::Vector3& a, const engine::Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

bool Shown(const engine::Component& c) {
    return c.gameObject().activeInHierarchy() && !c.gameObject().destroyed();
}

std::string PathOf(const engine::Transform& t) {
    std::string path = t.gameObject().name;
    for (const engine::Transform* p = t.parent(); p; p = p->parent()) path = p->gameObject().name + "/" + path;
    return path;
}

// The shown, pressable button below root whose name holds one of the words, in the words' order.
const engine::Selectable* ButtonBelow(const engine::Transform& root, std::initializer_list<const char*> words) {
    for (const char* word : words) {
        std::vector<const engine::Transform*> open = {&root};
        while (!open.empty()) {
            const engine::Transform* t = open.back();
            open.pop_back();
            if (!t->gameObject().activeInHierarchy()) continue;
            if (const auto* b = t->gameObject().GetComponent<engine::Selectable>();
                b && b->IsInteractable() && t->gameObject().name.find(word) != std::string::npos)
                return b;
            for (const engine::Transform* c : t->children()) open.push_back(c);
        }
    }
    return nullptr;
}

bool Milked(AnimalType t) {
    return t == AnimalType::camel || t == AnimalType::camelDH || t == AnimalType::goat || t == AnimalType::cow;
}

// The carried kinds, one entry each.
std::set<ItemType> Carried(const StackHandler& stack) {
    std::set<ItemType> kinds;
    for (const auto& column : stack.stackList)
        for (const auto& ref : column.objStack)
            if (const gameItem* item = ref.get()) kinds.insert(item->itemtype);
    return kinds;
}

// The guided task running now, if any.
const baseData* CurrentTask() {
    const TaskSystemManager* tasks = TaskSystemManager::instance.get();
    return tasks && tasks->currentTask ? &*tasks->currentTask : nullptr;
}

// The task asks for this booster.
bool AsksBooster(const baseData* task, BoostersType booster) {
    return task && task->taskType == TaskType::UseBooster && task->boosterType == booster;
}

// The kind the player's stack hands out next, as a seller takes it.
std::optional<ItemType> TopOf(const StackHandler& stack) {
    const gameItem* item = stack.canPick() ? stack.TopItem() : nullptr;
    return item ? std::optional<ItemType>(item->itemtype) : std::nullopt;
}

// The train's loading zone while one of its wagons has room for the kind in its order.
OrderSeller* TrainFor(const engine::World& world, ItemType kind) {
    for (OrderSeller* seller : world.FindObjectsOfType<OrderSeller>()) {
        if (!Shown(*seller)) continue;
        for (const auto& ref : seller->stackHandlerRefs)
            if (const StackHandler* wagon = ref.get();
                wagon && TypeConversion::itemStack_SellerConversion(wagon->stackType) == kind && wagon->canStore())
                return seller;
    }
    return nullptr;
}

// What the customers at the shown counters are asking for (the bubbles over them).
std::set<ItemType> Ordered(const engine::World& world) {
    std::set<ItemType> kinds;
    for (const CustomerHandler* h : world.FindObjectsOfType<CustomerHandler>()) {
        if (!Shown(*h)) continue;
        for (int row = 0; row < CustomerHandler::kRows; ++row)
            for (const OrderSaveType& order : {h->CurrentOrder(row), h->WaitingOrder(row)})
                if (order.amount > 0 && order.saveType != ItemType::none) kinds.insert(order.saveType);
    }
    return kinds;
}

// A shown counter takes the kind.
bool Countered(const engine::World& world, ItemType kind) {
    for (ItemRemoverAll* r : world.FindObjectsOfType<ItemRemoverAll>())
        if (Shown(*r) && std::count(r->removeTypes.begin(), r->removeTypes.end(), kind)) return true;
    return false;
}

// Places the player could not get to lately, until when they are left alone.
using Blocked = std::vector<std::pair<engine::Vector3, double>>;

bool IsBlocked(const Blocked& blocked, const engine::Vector3& p, double now) {
    for (const auto& [at, until] : blocked)
        if (until > now && Flat(at, p) < 2.0f) return true;
    return false;
}

template <class T, class Pick>
T* Nearest(const engine::World& world, const engine::Vector3& from, Pick pick, const Blocked* blocked = nullptr) {
    T* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (T* c : world.FindObjectsOfType<T>()) {
        if (!Shown(*c) || !pick(*c)) continue;
        if (blocked && IsBlocked(*blocked, c->transform().position(), world.time())) continue;
        const float d = Flat(c->transform().position(), from);
        if (d < bestDistance) best = c, bestDistance = d;
    }
    return best;
}

template <class E>
std::string NameOf(E value) {
    return std::string(JsonEnumNames(E{}).Name(value).value_or("?"));
}

// The crop a patch field grows: what its storage table beside it holds.
std::optional<ItemType> CropOf(const CropBaseInteraction& field) {
    for (const engine::Transform* c : field.transform().children())
        if (c->gameObject().name == "Table")
            if (const auto* table = c->gameObject().GetComponent<StackHandler>()) return table->storingType;
    return std::nullopt;
}

// The cheapest next upgrade of the player's character (stack, then speed, then herd on a tie): its
// panel in the upgrade window and its price; nullopt at the top of all three.
std::optional<std::pair<const char*, int>> NextUpgrade(const GameManager& hub, GameSavedDataManager& save) {
    const StatesData* table = hub.playerUpgradeData.get();
    if (!table) return std::nullopt;
    std::optional<std::pair<const char*, int>> best;
    auto consider = [&](const char* panel, int level, int StatesData::stateValues::*cost) {
        if (level < 0 || level + 1 >= static_cast<int>(table->states.size())) return;
        const int price = table->states[static_cast<size_t>(level + 1)].*cost;
        if (price > 0 && (!best || price < best->second)) best = {panel, price};
    };
    consider("CapacityPanel", save.GetPlayerStackingUpgradeStatus(PlayerNames::hadi),
             &StatesData::stateValues::stackingCost);
    consider("SpeedPanel", save.GetPlayerSpeedUpgradeStatus(PlayerNames::hadi), &StatesData::stateValues::speedCost);
    consider("HerdingPanel", save.GetPlayerHerdingUpgradeStatus(PlayerNames::hadi),
             &StatesData::stateValues::herdingCost);
    return best;
}

// What a hire tab still asks: its coin zone is paid a few coins at a time and keeps what was paid.
int ToPay(const UpgradeTab& tab) {
    if (const engine::GameObject* zone = tab.buyComponent.get())
        if (const auto* coins = zone->GetComponent<HelperPurchasingZone>(); coins && coins->buyPrice > 0)
            return coins->buyPrice;
    return tab.buyPrice;
}

// The milk run's offer, when it is open: free when the game gives it, else for gems the player
// has, else for an advertisement. True when a button was pressed.
bool TakeMilkOffer(GameManager& hub, int gems) {
    MilkBooster* pad = hub.milkBoosterManager.get();
    if (!pad || !pad->popUp || !pad->popUp->activeInHierarchy()) return false;
    for (const engine::Ref<engine::GameObject>* b : {&pad->freeButton, &pad->gemButton, &pad->adButton}) {
        const engine::GameObject* go = b->get();
        if (!go || !go->activeInHierarchy()) continue;
        if (b == &pad->gemButton && gems < pad->gemAmount) continue;
        engine::ui::queuePress(PathOf(go->transform()));
        return true;
    }
    return false;
}

}  // namespace

bool ScriptedPlayer::Pen::Holds(const engine::Vector3& p, float margin) const {
    return std::abs(p.x - centre.x) <= half.x + margin && std::abs(p.z - centre.z) <= half.z + margin;
}
engine::Vector3 ScriptedPlayer::Pen::Inside() const {
    return gate + inward * 1.5f;
}
engine::Vector3 ScriptedPlayer::Pen::Outside() const {
    return gate - inward * 1.5f;
}
float ScriptedPlayer::Pen::Across(const engine::Vector3& p) const {
    const engine::Vector3 d = p - gate;
    return std::abs(d.x * inward.z - d.z * inward.x);
}

std::vector<ScriptedPlayer::Pen> ScriptedPlayer::Pens(const engine::World& world) {
    std::vector<Pen> pens;
    for (const GridAnimalConnector* c : world.FindObjectsOfType<GridAnimalConnector>()) {
        const engine::GameObject* gate = nullptr;
        for (const engine::GameObject* go : world.objects())
            if (!go->destroyed() && go->activeInHierarchy() && go->name == c->gameObject().name + "Gate") gate = go;
        if (!gate) continue;  // a pen not bought yet has no shown gate: it is walked around
        Pen pen;
        pen.centre = c->transform().position();
        const engine::Vector3 scale = c->transform().localScale();
        pen.half = {scale.x / 2, 0, scale.z / 2};
        pen.gate = gate->transform().position();
        engine::Vector3 in{pen.centre.x - pen.gate.x, 0, pen.centre.z - pen.gate.z};
        // The gate stands in one side: inward is across that side.
        in = std::abs(in.x) * pen.half.z > std::abs(in.z) * pen.half.x ? engine::Vector3{in.x > 0 ? 1.f : -1.f, 0, 0}
                                                                        : engine::Vector3{0, 0, in.z > 0 ? 1.f : -1.f};
        pen.inward = in;
        pens.push_back(pen);
    }
    return pens;
}

// The next point on the way: through the gate when the player or the goal is in a pen (fences
// stand between), else along the navigation mesh.
std::optional<engine::Vector3> ScriptedPlayer::ThroughGate(const engine::Vector3& me, const engine::Vector3& to,
                                                           double now) {
    const Pen* mine = nullptr;
    const Pen* theirs = nullptr;
    for (const Pen& p : pens_) {
        // In a pen once past its fence line, and until a step beyond it: one walking by a gate
        // outside is not in the pen, one going out through the gate still is.
        const bool was = inPen_ && Flat(p.centre, penCentre_) < 0.1f;
        if (p.Holds(me, 0) || (was && p.Holds(me))) mine = &p;
        if (p.Holds(to)) theirs = &p;
    }
    inPen_ = mine != nullptr;
    if (mine) penCentre_ = mine->centre;
    // Out through a gate all the way to the point before it (for a few seconds at most): a path
    // planned from the gate's threshold may lead back in.
    if (exitTo_ && now < exitUntil_ && Flat(me, *exitTo_) > 0.4f &&
        (!theirs || Flat(theirs->centre, exitPen_) > 0.1f))
        return *exitTo_;
    exitTo_.reset();
    if (mine == theirs) return std::nullopt;
    if (mine) {
        if (mine->Across(me) >= 0.6f) return mine->Inside();
        exitTo_ = mine->Outside();
        exitPen_ = mine->centre;
        exitUntil_ = now + 3;
        return exitTo_;
    }
    // Outside, going in: to the point before the gate, then straight through it.
    const float along = (me.x - theirs->gate.x) * theirs->inward.x + (me.z - theirs->gate.z) * theirs->inward.z;
    if (theirs->Across(me) < 0.6f && along > -1.9f) return theirs->Inside();
    return theirs->Outside();
}

// Row by row in turn, each a unit past its end patches.
std::vector<engine::Vector3> ScriptedPlayer::SweepOf(const CropBaseInteraction& field) {
    std::map<int, std::vector<engine::Vector3>> rows;  // by z, in tenths
    for (const auto& ref : field.patches)
        if (const engine::Component* c = ref.get()) {
            const engine::Vector3 p = c->transform().position();
            rows[static_cast<int>(std::lround(p.z * 10))].push_back(p);
        }
    std::vector<engine::Vector3> route;
    bool forward = true;
    for (auto& [z, row] : rows) {
        std::sort(row.begin(), row.end(), [&](const auto& a, const auto& b) { return forward ? a.x < b.x : a.x > b.x; });
        const float out = forward ? 1.0f : -1.0f;
        route.push_back(row.front() - engine::Vector3{out, 0, 0});
        route.push_back(row.back() + engine::Vector3{out, 0, 0});
        forward = !forward;
    }
    return route;
}

void ScriptedPlayer::Stop() {
    engine::Input::Get().ReleaseStick();
    goal_.reset();
    path_.clear();
}

void ScriptedPlayer::BeforeFrame(engine::World& world) {
    if (world.time() >= nextThink_) {
        nextThink_ = world.time() + kThinkEvery;
        Think(world);
    }
    Steer(world);
}

bool ScriptedPlayer::HandleWindow(engine::World& world) {
    const Window* window = ShownWindow(world);
    if (!window) {
        windowSince_ = -1;
        return false;
    }
    const std::string& name = window->gameObject().name;
    if (name != windowName_ || windowSince_ < 0) windowName_ = name, windowSince_ = world.time();
    doing_ = "reading the " + name;
    // A moment to read it, as a person would.
    if (world.time() - windowSince_ < 1.0) return true;
    const engine::Transform& root = window->transform();
    const engine::Selectable* button = nullptr;
    // The milk run the current task asks for.
    if (AsksBooster(CurrentTask(), BoostersType::milkBooster))
        if (GameManager* hub = GameManager::instance.get(); hub && GameSavedDataManager::Get() &&
                                                              TakeMilkOffer(*hub, GameSavedDataManager::Get()->gem())) {
            windowSince_ = world.time();
            return true;
        }
    // The tutorial's hand over the shop shows the one button to press.
    if (engine::GameObject* overlay = world.FindPath("TutorialShopOverlay"); overlay && overlay->activeInHierarchy())
        button = ButtonBelow(overlay->transform(), {"BuySeeds"});
    if (button)
        ;
    else if (name == "HelpersHiringWindow")
        button = ButtonBelow(root, {"BuyButton"});
    else if (name == "SpinWindow") {
        // The wheel spins while the task asks for it; else the window is closed.
        if (AsksBooster(CurrentTask(), BoostersType::spinWheel))
            button = ButtonBelow(root, {"FreeSpinBtn", "RewardSpinBtn"});
        if (!button) button = ButtonBelow(root, {"CloseBtn"});
        if (GameManager* hub = GameManager::instance.get(); hub && hub->spinWheelPoint)
            blocked_.push_back({hub->spinWheelPoint->position(), world.time() + 20});
    }
    else if (name == "PlayerUpgradeWindow") {
        // One upgrade a visit, then away from the pad: it opens again on the next visit.
        if (!upgradePanel_.empty())
            for (const engine::Transform* c : root.children())
                if (c->gameObject().name == upgradePanel_) button = ButtonBelow(*c, {"UpgradeBtn"});
        upgradePanel_.clear();
        if (!button) button = ButtonBelow(root, {"CloseBtn"});
        if (GameManager* hub = GameManager::instance.get(); hub && hub->PlayerprofilePoint)
            blocked_.push_back({hub->PlayerprofilePoint->position(), world.time() + 20});
    }
    else
        button = ButtonBelow(root, {"Claim", "Collect", "Continue", "Ok", "OK", "Close", "Back"});
    if (button) {
        engine::ui::queuePress(PathOf(button->transform()));
        windowSince_ = world.time();  // one press, then a look at what it did
    } else if (world.time() - windowSince_ > 3.0) {
        CloseShownWindow(world);
        windowSince_ = world.time();
    }
    return true;
}

std::optional<ScriptedPlayer::Goal> ScriptedPlayer::TutorialGoal(engine::World& world) {
    GameManager* hub = GameManager::instance.get();
    TutorialManager* tutorial = hub ? hub->tutorialManager.get() : nullptr;
    const GameSavedDataManager* saves = GameSavedDataManager::Get();
    if (!tutorial || !saves || saves->tutorialCompleted() != 0) return std::nullopt;
    TutorialTask* step = tutorial->currentTutorial.get();
    if (auto* seeds = dynamic_cast<BuySeeds*>(step)) {
        (void)seeds;
        if (engine::GameObject* button = world.FindPath("TutorialShopOverlay/BuySeedsBtn");
            button && button->activeInHierarchy())
            engine::ui::queuePress("TutorialShopOverlay/BuySeedsBtn");
        return Goal{"buying seeds", hub->playerController->transform().position(), 10, true};
    }
    if (auto* barn = dynamic_cast<UnlockBarn*>(step)) {
        if (BuyWithCoin* zone = barn->objectsToShow.get(); zone && Shown(*zone))
            return Goal{"paying for the first camel area", zone->transform().position(), 0.4f, true};
        return std::nullopt;
    }
    if (auto* camels = dynamic_cast<MilkCamels*>(step)) {
        playerHerdControl* herd = hub->playerHerdController.get();
        const engine::Vector3 me = hub->playerController->transform().position();
        for (const auto& ref : camels->camels) {
            HerdBehavior* camel = ref.get();
            if (!camel || camel->currentState != HerdState::free) continue;
            return Goal{"herding the first camels", camel->transform().position(), 0.8f, false};
        }
        if (herd && !herd->herds.empty())
            if (engine::GameObject* zone = world.FindPath("milkHandOverZone"))
                return Goal{"taking the camels to milking", zone->transform().position(), 0.8f, false};
        return Goal{"watching the milking", me, 10, true};
    }
    return std::nullopt;
}

// The egg tutorial of the first chicken yard holds the guided tasks until an egg is sold.
std::optional<ScriptedPlayer::Goal> ScriptedPlayer::SideTutorialGoal(engine::World&) {
    GameManager* hub = GameManager::instance.get();
    TutorialManager* tutorial = hub ? hub->tutorialManager.get() : nullptr;
    GameSavedDataManager* saves = GameSavedDataManager::Get();
    if (!tutorial || !saves || saves->ChickenAreaUnlocked() != 1 || saves->ChickenEggTutorialPlayed() != 0 ||
        saves->GetAreaUnlockStatus(mapArea::chickenArea1) != 1)
        return std::nullopt;
    auto* eggs = dynamic_cast<ChickenEggCollector*>(tutorial->chickenEggTutorial.get());
    if (!eggs) return std::nullopt;
    if (ChickenEggCollector::PlayerCarriesEgg()) {
        if (const engine::Transform* at = eggs->deliverPointTransform.get())
            return Goal{"selling the tutorial's egg", at->position(), 0.6f, true};
        return std::nullopt;
    }
    if (const ChickenAreaController* yard = hub->newChickenController.get())
        for (const auto& ref : yard->eggsPosition)
            if (const engine::GameObject* egg = ref.get(); egg && egg->activeInHierarchy())
                return Goal{"collecting an egg for the tutorial", egg->transform().position(), 0.3f, false};
    return std::nullopt;
}

std::optional<AnimalType> ScriptedPlayer::TaskTroughKind(const baseData* task) {
    if (!task) return std::nullopt;
    switch (task->taskType) {
        case TaskType::FillTroughTask:
        case TaskType::HerdAnimalTask:
            return task->animalType;
        case TaskType::SellItemTask:
        case TaskType::CompleteOrderTask:
            if (task->itemType == ItemType::egg || task->itemType == ItemType::chickenEgg) return AnimalType::chicken;
            if (task->itemType == ItemType::milkGoat) return AnimalType::goat;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

std::optional<ScriptedPlayer::Goal> ScriptedPlayer::LoopGoal(engine::World& world) {
    GameManager* hub = GameManager::instance.get();
    GameSavedDataManager* saves = GameSavedDataManager::Get();
    if (!hub || !saves || !hub->playerController) return std::nullopt;
    const engine::Vector3 me = hub->playerController->transform().position();
    const int coins = saves->coin();
    const StackHandler* stack = hub->playerStackController.get();
    const std::set<ItemType> carried = stack ? Carried(*stack) : std::set<ItemType>{};
    const bool full = stack && stack->stackCount >= 2 * stack->maxPickAmount;
    const baseData* task = CurrentTask();
    // Selling what no counter takes asks for the train.
    const bool trainOnly =
        task && (task->taskType == TaskType::SellItemTask || task->taskType == TaskType::CompleteOrderTask) &&
        !Countered(world, task->itemType);

    // A zone being paid is stood in until it is paid or the coins run out: walking off to another
    // leaves both half paid.
    if (goal_ && goal_->pays && coins > 0 && Flat(me, goal_->at) <= goal_->reach) {
        for (BuyWithCoin* z : world.FindObjectsOfType<BuyWithCoin>())
            if (Shown(*z) && z->canBuy && z->buyPrice > 0 && Flat(z->transform().position(), goal_->at) < 0.5f)
                return Goal{fmt::format("paying for {} ({} coins)", NameOf(z->areaId), z->buyPrice), goal_->at,
                            goal_->reach, true, -1, true};
        for (UpgradeTab* t : world.FindObjectsOfType<UpgradeTab>())
            if (const engine::GameObject* ring = t->buyComponent.get();
                ring && ring->activeInHierarchy() && t->currentState == UpgradeTab::states::hire &&
                !refused_.count(static_cast<int>(t->itemID)) && Flat(ring->transform().position(), goal_->at) < 0.5f)
                return Goal{fmt::format("hiring the {} ({} coins)", NameOf(t->itemID), ToPay(*t)), goal_->at,
                            goal_->reach, true, goal_->hire, true};
    }

    // What the current task asks for comes first, when it can be paid for.
    std::optional<mapArea> wantedArea;
    std::optional<UpgradeID> wantedHire;
    if (task && task->taskType == TaskType::AreaUnlockingTask) wantedArea = task->areaId;
    if (task && task->taskType == TaskType::HelpersUnlockingTask) wantedHire = task->upgradeId;
    auto payable = [&](const BuyWithCoin& z) { return z.canBuy && z.buyPrice > 0 && z.buyPrice <= coins; };
    // What the task's target costs while it is on offer: other purchases leave that much, unless it
    // takes long to save for.
    int reserve = 0;
    if (wantedArea)
        if (BuyWithCoin* z = Nearest<BuyWithCoin>(world, me, [&](const BuyWithCoin& z) {
                return z.areaId == *wantedArea && z.canBuy && z.buyPrice > 0;
            }, &blocked_)) {
            if (z->buyPrice <= coins)
                return Goal{fmt::format("paying for the task's {} ({} coins)", NameOf(z->areaId), z->buyPrice),
                            z->transform().position(), 0.4f, true, -1, true};
            if (z->buyPrice <= kLongSaving) reserve = z->buyPrice;
        }
    auto hireable = [&](const UpgradeTab& t) {
        const engine::GameObject* ring = t.buyComponent.get();
        return t.currentState == UpgradeTab::states::hire && ring && ring->activeInHierarchy() && t.buyPrice > 0 &&
               ToPay(t) <= coins && !refused_.count(static_cast<int>(t.itemID));
    };
    auto hireGoal = [&](UpgradeTab& t) {
        return Goal{fmt::format("hiring the {} ({} coins)", NameOf(t.itemID), ToPay(t)),
                    t.buyComponent->transform().position(), 0.4f, true, static_cast<int>(t.itemID), true};
    };
    if (AsksBooster(task, BoostersType::milkBooster))
        if (MilkBooster* pad = hub->milkBoosterManager.get(); pad && Shown(*pad) && !pad->IsBoosterActive()) {
            if (world.time() >= offerPressedAt_ + 2 && TakeMilkOffer(*hub, saves->gem())) offerPressedAt_ = world.time();
            return Goal{"starting the milk run", pad->transform().position(), 0.4f, true};
        }
    if (AsksBooster(task, BoostersType::spinWheel))
        if (const engine::Transform* wheel = hub->spinWheelPoint.get();
            wheel && wheel->gameObject().activeInHierarchy() && !IsBlocked(blocked_, wheel->position(), world.time()))
            return Goal{"spinning the lucky wheel", wheel->position(), 0.5f, true};
    if (wantedHire)
        if (UpgradeTab* t = Nearest<UpgradeTab>(world, me, [&](const UpgradeTab& t) {
                const engine::GameObject* ring = t.buyComponent.get();
                return t.itemID == *wantedHire && t.currentState == UpgradeTab::states::hire && ring &&
                       ring->activeInHierarchy() && !refused_.count(static_cast<int>(t.itemID));
            }, &blocked_)) {
            if (ToPay(*t) <= coins) return hireGoal(*t);
            if (ToPay(*t) <= kLongSaving) reserve = ToPay(*t);
        }

    // Bottles go to the cheese maker before any counter while the task asks for it or for cheese.
    const bool cheeseWanted =
        task && (task->taskType == TaskType::DropBottlesInCheeseMachine ||
                 ((task->taskType == TaskType::SellItemTask || task->taskType == TaskType::CompleteOrderTask) &&
                  task->itemType == ItemType::cheese));
    if (cheeseWanted && carried.count(ItemType::milkBottle))
        if (CheeseMakerMachine* maker = Nearest<CheeseMakerMachine>(world, me, [](const CheeseMakerMachine& m) {
                return m.inputItemType == ItemType::milkBottle;
            }))
            return Goal{"filling the cheese maker", maker->transform().position(), 0.6f, true};

    // Goods the task asks to sell, lying on a table while a counter or the train takes them. What
    // only the train takes and its order lacks comes with its next order: until then the goods its
    // order still wants are fetched, so that it leaves.
    if (!full && task && task->taskType == TaskType::SellItemTask) {
        const ItemType kind = task->itemType;
        std::vector<ItemType> kinds;
        if (!trainOnly || TrainFor(world, kind)) {
            kinds.push_back(kind);
        } else {
            for (OrderSeller* seller : world.FindObjectsOfType<OrderSeller>())
                if (Shown(*seller))
                    for (const auto& ref : seller->stackHandlerRefs)
                        if (const StackHandler* wagon = ref.get(); wagon && wagon->canStore())
                            kinds.push_back(TypeConversion::itemStack_SellerConversion(wagon->stackType));
        }
        if (!kinds.empty())
            if (stackPicker* table = Nearest<stackPicker>(world, me, [&](const stackPicker& t) {
                    const StackHandler* st = t.pickerStack.get();
                    return Shown(t) && st && st->stackCount > 0 &&
                           std::count(kinds.begin(), kinds.end(), st->storingType);
                }, &blocked_))
                return Goal{"picking up the task's goods", table->transform().position(), 0.5f, true};
    }

    // The trough the task asks to fill, or that feeds the animals whose produce or herding the task
    // asks for: its feed in hand goes there, else is fetched from a table or grown. Only a trough
    // to fill is filled up; one that feeds is seen to once empty, so that the produce it brings
    // is still fetched.
    const bool toFill = task && task->taskType == TaskType::FillTroughTask;
    if (const std::optional<AnimalType> kind = TaskTroughKind(task))
        if (CropPicker* trough = Nearest<CropPicker>(world, me, [&](const CropPicker& p) {
                return Shown(p) && p.feedArea && p.feedArea->animalType == *kind && p.feedArea->HasSpace() &&
                       (toFill || p.feedArea->FeedCount() < kLowTrough) && !p.pickType.empty();
            }, &blocked_)) {
            const std::vector<ItemType>& feed = trough->pickType;
            auto isFeed = [&](ItemType t) { return std::count(feed.begin(), feed.end(), t) > 0; };
            if (std::any_of(carried.begin(), carried.end(), isFeed))
                return Goal{"filling the task's trough", trough->transform().position(), 0.6f, true};
            if (!full)
                if (stackPicker* table = Nearest<stackPicker>(world, me, [&](const stackPicker& t) {
                        const StackHandler* st = t.pickerStack.get();
                        return Shown(t) && st && st->stackCount > 0 && isFeed(st->storingType);
                    }, &blocked_))
                    return Goal{"picking up feed for the task's trough", table->transform().position(), 0.5f, true};
            if (carried.empty())
                if (std::optional<Goal> grow = FieldGoal(world, me, false, &feed)) return grow;
        }

    // Goods in hand go to a counter that sells them, feed to a trough with room.
    if (!carried.empty()) {
        // The train, while its order lacks what the player hands out next and no counter takes
        // that, or the task asks to sell what only the train takes: a filled order pays and
        // brings the next, and only a new order can ask for that.
        if (const std::optional<ItemType> top = stack ? TopOf(*stack) : std::nullopt)
            if (OrderSeller* train = TrainFor(world, *top); train && (trainOnly || !Countered(world, *top)))
                return Goal{"loading the train", train->transform().position(), 1.0f, true};
        // An empty trough first: its animals give nothing until fed.
        if (CropPicker* trough = Nearest<CropPicker>(world, me, [&](const CropPicker& p) {
                const FeedingArea* area = p.feedArea.get();
                return area && area->FeedCount() == 0 &&
                       std::any_of(p.pickType.begin(), p.pickType.end(),
                                   [&](ItemType t) { return carried.count(t) > 0; });
            }))
            return Goal{"feeding an empty trough", trough->transform().position(), 0.6f, true};
        if (ItemRemoverAll* counter = Nearest<ItemRemoverAll>(world, me, [&](const ItemRemoverAll& r) {
                return std::any_of(r.removeTypes.begin(), r.removeTypes.end(),
                                   [&](ItemType t) { return carried.count(t) > 0; });
            }))
            return Goal{"selling at a counter", counter->transform().position(), 0.6f, true};
        if (CropPicker* trough = Nearest<CropPicker>(world, me, [&](const CropPicker& p) {
                const FeedingArea* area = p.feedArea.get();
                return area && area->HasSpace() &&
                       std::any_of(p.pickType.begin(), p.pickType.end(),
                                   [&](ItemType t) { return carried.count(t) > 0; });
            }))
            return Goal{"filling a trough", trough->transform().position(), 0.6f, true};
    }

    // Anything else it can pay for, the cheapest first; the tutorial offers its own purchase.
    const bool tutorial = saves->tutorialCompleted() == 0;
    BuyWithCoin* cheapestZone = nullptr;
    for (BuyWithCoin* z : world.FindObjectsOfType<BuyWithCoin>())
        if (Shown(*z) && payable(*z) && z->buyPrice + reserve <= coins &&
            !IsBlocked(blocked_, z->transform().position(), world.time()) &&
            (!cheapestZone || z->buyPrice < cheapestZone->buyPrice))
            cheapestZone = z;
    UpgradeTab* cheapestTab = nullptr;
    for (UpgradeTab* t : world.FindObjectsOfType<UpgradeTab>())
        if (Shown(*t) && hireable(*t) && ToPay(*t) + reserve <= coins &&
            !IsBlocked(blocked_, t->buyComponent->transform().position(), world.time()) &&
            (!cheapestTab || ToPay(*t) < ToPay(*cheapestTab)))
            cheapestTab = t;
    if (tutorial) cheapestZone = nullptr, cheapestTab = nullptr;
    // The character's own upgrades, at the profile pad: a bigger stack, a quicker step and a longer
    // herd earn more on every round.
    if (const engine::Transform* pad = hub->PlayerprofilePoint.get(); pad && !tutorial)
        if (const auto next = NextUpgrade(*hub, *saves);
            next && next->second + reserve <= coins && !IsBlocked(blocked_, pad->position(), world.time()) &&
            (!cheapestZone || next->second <= cheapestZone->buyPrice) &&
            (!cheapestTab || next->second <= ToPay(*cheapestTab))) {
            upgradePanel_ = next->first;
            return Goal{fmt::format("upgrading the character ({} coins)", next->second), pad->position(), 0.5f, true};
        }
    if (cheapestTab && (!cheapestZone || ToPay(*cheapestTab) <= cheapestZone->buyPrice)) return hireGoal(*cheapestTab);
    if (cheapestZone)
        return Goal{fmt::format("buying {} ({} coins)", NameOf(cheapestZone->areaId), cheapestZone->buyPrice),
                    cheapestZone->transform().position(), 0.4f, true, -1, true};

    // Coins lying at a counter: a pile pays as the player walks onto it, and coins that come while
    // it stands there wait until it steps off and back on.
    auto collect = [&](int least) -> std::optional<Goal> {
        CoinPicker* pile = Nearest<CoinPicker>(world, me, [&](const CoinPicker& c) {
            return c.pickerStack && c.pickerStack->stackCount >= least;
        }, &blocked_);
        if (!pile) return std::nullopt;
        const engine::Vector3 at = pile->transform().position();
        engine::Vector3 off{me.x - at.x, 0, me.z - at.z};
        const float away = std::hypot(off.x, off.z);
        off = away > 0.1f ? off * (1 / away) : engine::Vector3{1, 0, 0};
        const engine::Vector3 stepOff = at + off * 3.0f;
        if (leavingPile_ && Flat(*leavingPile_, at) < 0.5f && away < 2.5f)
            return Goal{"stepping off the coin pile", stepOff, 0.4f, false};
        leavingPile_.reset();
        if (away > 0.6f) {
            onPileSince_ = -1;
        } else if (onPileSince_ < 0) {
            onPileSince_ = world.time();
        } else if (world.time() - onPileSince_ > 1.0) {
            onPileSince_ = -1;
            leavingPile_ = at;
            return Goal{"stepping off the coin pile", stepOff, 0.4f, false};
        }
        return Goal{"collecting coins", at, 0.5f, false};
    };
    // A pile grown large is fetched before feed is grown: growing feed for a hungry trough can
    // take all the player's time, and coins left lying buy nothing.
    if (std::optional<Goal> coinsGoal = collect(kRichPile)) return coinsGoal;

    // A trough whose feed nobody brings: the field that grows it comes first (the tools work only
    // with empty hands).
    if (carried.empty())
        if (std::optional<Goal> feed = FieldGoal(world, me, true)) return feed;

    if (std::optional<Goal> coinsGoal = collect(1)) return coinsGoal;

    // Goods waiting on a table that a counter or a trough takes: what the customers ask for
    // first, since a counter's shelf of anything else waits for a customer who wants it.
    if (!full) {
        const std::set<ItemType> ordered = Ordered(world);
        auto wanted = [&](ItemType kind) {
            if (TrainFor(world, kind) || Countered(world, kind)) return true;
            for (CropPicker* p : world.FindObjectsOfType<CropPicker>())
                if (Shown(*p) && p->feedArea && p->feedArea->HasSpace() &&
                    std::count(p->pickType.begin(), p->pickType.end(), kind))
                    return true;
            return false;
        };
        auto holding = [&](auto&& pick) {
            return Nearest<stackPicker>(world, me, [&](const stackPicker& p) {
                const StackHandler* s = p.pickerStack.get();
                if (!s || s->stackCount <= 0) return false;
                for (const auto& column : s->stackList)
                    for (const auto& ref : column.objStack)
                        if (const gameItem* item = ref.get(); item && pick(item->itemtype)) return true;
                return false;
            });
        };
        if (stackPicker* table = holding([&](ItemType k) { return ordered.count(k) && Countered(world, k); }))
            return Goal{"picking up what a customer asks for", table->transform().position(), 0.5f, true};
        if (stackPicker* table = holding(wanted))
            return Goal{"picking goods up", table->transform().position(), 0.5f, true};
    }

    // The herd: animals that can follow, then the milking hand-over.
    if (playerHerdControl* herd = hub->playerHerdController.get()) {
        const bool room = static_cast<int>(herd->herds.size()) <= herd->maxHeadCount;
        auto free = [](const HerdBehavior& h) { return h.canHerd() && !h.isHerder && Milked(h.animalType); };
        HerdBehavior* next = nullptr;
        // The kind the task asks to herd, when one is free.
        if (room && task && task->taskType == TaskType::HerdAnimalTask) {
            const AnimalType kind = task->animalType;
            next = Nearest<HerdBehavior>(
                world, me, [&](const HerdBehavior& h) { return free(h) && h.animalType == kind; }, &blocked_);
        }
        if (room && !next) next = Nearest<HerdBehavior>(world, me, free, &blocked_);
        if (!herd->herds.empty() && (!next || Flat(next->transform().position(), me) > 25))
            if (engine::GameObject* zone = world.FindPath("milkHandOverZone"))
                return Goal{fmt::format("taking {} animals to milking", herd->herds.size()),
                            zone->transform().position(), 0.8f, false};
        if (next) return Goal{"herding", next->transform().position(), 0.8f, false};
    }

    // Fields: seed, water and harvest the patches that wait for the player.
    if (!full) {
        if (std::optional<Goal> work = FieldGoal(world, me, false)) return work;
    }
    return std::nullopt;
}

// The patch field nearest the player with a patch waiting for it (hungryOnly: one whose crop an
// empty trough takes and no table holds). The tools work while the player walks along the
// rows: the field is swept row by row, out past the end patches.
std::optional<ScriptedPlayer::Goal> ScriptedPlayer::FieldGoal(engine::World& world, const engine::Vector3& me,
                                                              bool hungryOnly, const std::vector<ItemType>* crops) {
    auto hungry = [&](ItemType crop) {
        for (stackPicker* t : world.FindObjectsOfType<stackPicker>()) {
            const StackHandler* s = t->pickerStack.get();
            if (Shown(*t) && s && s->stackCount > 0 && s->storingType == crop) return false;
        }
        for (CropPicker* p : world.FindObjectsOfType<CropPicker>())
            if (Shown(*p) && p->feedArea && p->feedArea->FeedCount() == 0 &&
                std::count(p->pickType.begin(), p->pickType.end(), crop))
                return true;
        return false;
    };
    const CropBaseInteraction* field = nullptr;
    float best = std::numeric_limits<float>::max();
    for (CropBaseInteraction* f : world.FindObjectsOfType<CropBaseInteraction>()) {
        if (!Shown(*f)) continue;
        if (crops) {
            const std::optional<ItemType> crop = CropOf(*f);
            if (!crop || !std::count(crops->begin(), crops->end(), *crop)) continue;
        }
        if (hungryOnly) {
            const std::optional<ItemType> crop = CropOf(*f);
            if (!crop || !hungry(*crop)) continue;
        }
        for (const auto& ref : f->patches) {
            const engine::Component* c = ref.get();
            const auto* p = dynamic_cast<const ICropInteractable*>(c);
            if (!c || !p || !Shown(*c)) continue;
            const CropStages st = p->CropStage();
            if (st != CropStages::seeding && st != CropStages::watering && st != CropStages::harvest) continue;
            const float d = Flat(c->transform().position(), me);
            if (d < best) best = d, field = f;
        }
    }
    if (!field) return std::nullopt;
    if (field != sweepField_ || sweep_.empty()) {
        sweepField_ = field;
        sweep_ = SweepOf(*field);
        sweepAt_ = 0;
    }
    if (Flat(me, sweep_[sweepAt_]) < 0.35f) sweepAt_ = (sweepAt_ + 1) % sweep_.size();
    return Goal{hungryOnly ? "growing feed for a trough" : "working a field", sweep_[sweepAt_], 0.2f, false};
}

void ScriptedPlayer::Think(engine::World& world) {
    if (HandleWindow(world)) {
        goal_.reset();
        return;
    }
    GameManager* hub = GameManager::instance.get();
    if (!hub || !hub->inGame || !hub->playerController) {
        doing_ = "waiting for the farm";
        goal_.reset();
        return;
    }
    // A hire ring stood in without a hiring window to buy from (an offer for money or an
    // advertisement) is not tried again.
    if (goal_ && goal_->hire >= 0 && goal_->stand &&
        Flat(hub->playerController->transform().position(), goal_->at) <= goal_->reach) {
        if (standingSince_ < 0) standingSince_ = world.time();
        if (world.time() - standingSince_ > 4) refused_.insert(goal_->hire);
    } else {
        standingSince_ = -1;
    }
    std::optional<Goal> next = TutorialGoal(world);
    if (!next) next = SideTutorialGoal(world);
    if (!next) next = LoopGoal(world);
    if (!next) next = Goal{"waiting for the crops and the animals", hub->playerController->transform().position(), 10,
                           true};
    const bool same = goal_ && goal_->what == next->what && Flat(goal_->at, next->at) <= 2.0f;
    if (!same) standingSince_ = -1;
    // A walk that has not got closer for a while is given up, and its place left for two minutes.
    const float distance = Flat(hub->playerController->transform().position(), next->at);
    if (!same || distance < closest_ - 0.5f) {
        closest_ = distance;
        closerAt_ = world.time();
    } else if (distance > next->reach && world.time() - closerAt_ > 8) {
        blocked_.push_back({next->at, world.time() + 120});
        std::erase_if(blocked_, [&](const auto& b) { return b.second <= world.time(); });
        closest_ = std::numeric_limits<float>::max();
        closerAt_ = world.time();
    }
    goal_ = next;
    doing_ = goal_->what;
}

void ScriptedPlayer::Steer(engine::World& world) {
    engine::Input& input = engine::Input::Get();
    GameManager* hub = GameManager::instance.get();
    if (!goal_ || !hub || !hub->playerController) {
        input.ReleaseStick();
        return;
    }
    const engine::Vector3 me = hub->playerController->transform().position();
    if (Flat(me, goal_->at) <= goal_->reach) {
        input.ReleaseStick();
        path_.clear();
        return;
    }
    if (world.time() >= nextPens_) {
        nextPens_ = world.time() + 2;
        pens_ = Pens(world);
    }
    engine::Vector3 target = goal_->at;
    if (const std::optional<engine::Vector3> gate = ThroughGate(me, goal_->at, world.time())) {
        target = *gate;
        plannedTo_ = {1e9f, 0, 1e9f};
        path_ = {target};
        corner_ = 0;
    }
    // Re-plan when the goal moved (a walking animal) or the path is used up.
    else if (Flat(plannedTo_, goal_->at) > 1.0f || corner_ >= path_.size()) {
        plannedTo_ = goal_->at;
        engine::NavMeshPath path;
        path_.clear();
        corner_ = 0;
        if (engine::NavMesh::Current().CalculatePath(me, goal_->at, engine::NavMesh::AllAreas, path) &&
            path.corners.size() >= 2)
            path_.assign(path.corners.begin() + 1, path.corners.end());
        path_.push_back(goal_->at);  // the last stretch straight on, the mesh may stop short of it
    }
    while (corner_ + 1 < path_.size() && Flat(me, path_[corner_]) < 0.3f) ++corner_;
    engine::Vector3 to = path_[corner_];
    // Unstuck: a player that has not moved for a second steps aside for a moment.
    const double now = world.time();
    if (Flat(me, lastAt_) > 0.3f) {
        lastAt_ = me;
        stuckSince_ = now;
    } else if (now - stuckSince_ > 1.0 && now >= sidestepUntil_) {
        sidestepUntil_ = now + 0.6;
        ++sidesteps_;
        stuckSince_ = now;
        plannedTo_ = {1e9f, 0, 1e9f};
    }
    engine::Vector3 d{to.x - me.x, 0, to.z - me.z};
    if (now < sidestepUntil_) d = (sidesteps_ % 2) ? engine::Vector3{-d.z, 0, d.x} : engine::Vector3{d.z, 0, -d.x};
    const float length = std::hypot(d.x, d.z);
    if (length < 1e-4f) {
        input.ReleaseStick();
        return;
    }
    input.SetStick({d.x / length, d.z / length});
}

}  // namespace app
