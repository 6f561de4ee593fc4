/*
 * Decides when one area's purchase zone is offered, what price it asks, and what is switched on
 * once the area is owned. Ownership is kept in the save: Unlock writes it, and the checks read it
 * afresh each time. CheckUnlocked opens an area that is already owned, without ceremony.
 * LatestArea handles a fresh purchase, with fence cinematics, reward and experience, and ends by
 * asking the BuyManager which areas can be offered next. Animals missing from an area are spawned
 * by a delayed routine and entered in the hub's trackers.
 */
#include "trade/BuyHandler.h"

#include <algorithm>
#include <string>

#include "animals/AutoHerdBehavior.h"
#include "animals/AutoHerdTracker.h"
#include "animals/FeedingArea.h"
#include "animals/GridAnimalConnector.h"
#include "animals/HerdBehavior.h"
#include "animals/herdTracker.h"
#include "core/ClaimRewardWindow.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/LogOnce.h"
#include "core/UIManager.h"
#include "core/UnlockFenceAnimation.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/ParticleEffect.h"
#include "engine/physics/Rigidbody.h"
#include "goals/TutorialManager.h"
#include "trade/BuyManager.h"
#include "trade/BuyWithCoin.h"
#include "trade/SpeedUpgradeWindow.h"

namespace {

using Assets::Brimvale::Scripts::UI::ClaimRewardWindow;
using Assets::Brimvale::Scripts::UI::SpeedUpgradeWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

// Skips an empty reference, so the scene lists below may contain gaps.
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}

// Only a status of exactly 1 counts as owned, and without a save nothing is owned.
bool Owned(mapArea area) {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    return save && save->GetAreaUnlockStatus(area) == 1;
}

BuyManager* Manager() {
    GameManager* hub = GameManager::instance.get();
    return hub ? hub->buyManager.get() : nullptr;
}

UIManager* Ui() {
    GameManager* hub = GameManager::instance.get();
    return hub ? hub->uiManager.get() : nullptr;
}

// The reward popup's claim: its fly effects, the pending amounts cleared, the HUD refreshed.
void ClaimFlyEffects() {
    UIManager* ui = Ui();
    if (ClaimRewardWindow* claim = ui ? ui->GetWindow<ClaimRewardWindow>() : nullptr)
        claim->ShowCoinGemXpAnim();
}

// Order: scene objects first, then the reward effects, then the tutorial. A missing manager is
// logged and the remaining steps still run.
void SetUpClaimAndTell() {
    if (BuyManager* manager = Manager())
        manager->SetUpObjs();
    else
        LogMissingOnce("GameManager.buyManager");
    ClaimFlyEffects();
    GameManager* hub = GameManager::instance.get();
    if (TutorialManager* tutorial = hub ? hub->tutorialManager.get() : nullptr)
        tutorial->RewardClaim();
    else
        LogMissingOnce("GameManager.tutorialManager");
}

// For log messages: a value without a name is printed as its number.
std::string AreaName(mapArea a) {
    auto name = JsonEnumNames(a).Name(a);
    return name ? std::string(*name) : std::to_string(static_cast<int>(a));
}

// Both ends are included. It depends on the enum numbering each kind's areas in one unbroken run.
bool InRange(mapArea a, mapArea first, mapArea last) {
    return static_cast<int>(a) >= static_cast<int>(first) && static_cast<int>(a) <= static_cast<int>(last);
}

}  // namespace

void BuyHandler::Start() {
    // Part payments survive between sessions; SetData subtracts this sum from the full cost.
    if (GameSavedDataManager* save = GameSavedDataManager::Get())
        amountPaid = save->GetAreaPricePaidStatus(areaID);
}

std::string BuyHandler::ConvertCurencyFormat(int price) {
    return BuyWithCoin::ConvertCurencyFormat(price);
}

void BuyHandler::SetData() {
    BuyWithCoin* zone = buyAreaObject.get();
    if (!zone) return;
    if (!areaBuyDetails) {
        // SetData may be called repeatedly, so the flag limits the error to one per handler.
        if (!missingRecordLogged_) {
            engine::Debug::LogError("BuyHandler: area " + AreaName(areaID) +
                                    " has no record in the area data; its zone stays hidden");
            missingRecordLogged_ = true;
        }
        return;
    }
    zone->areaId = areaID;
    zone->pricePaid = amountPaid;
    // The zone asks for the remainder: a cost of 500 with 120 already paid shows 380.
    zone->buyPrice = areaBuyDetails->cost - amountPaid;
    if (auto* t = zone->buyText.get()) t->text = ConvertCurencyFormat(zone->buyPrice);
    zone->UpdateHeightBasedOnAmount(amountPaid);
}

// An empty list passes, so an area without prerequisites can be offered from the start.
bool BuyHandler::CheckPreReq(const std::vector<mapArea>& areas) {
    for (mapArea a : areas) {
        if (!Owned(a)) return false;
    }
    return true;
}

void BuyHandler::CheckAreaUnlockable() {
    BuyWithCoin* zone = buyAreaObject.get();
    if (!zone) return;
    engine::GameObject& zoneObject = zone->gameObject();
    if (!areaBuyDetails) {
        // No price to ask: never offered.
        zoneObject.SetActive(false);
        return;
    }
    const bool owned = Owned(areaID);
    // Offered only when not yet owned and all prerequisites are owned. Both other cases end with
    // the zone hidden, but only an area still for sale gets its lock state set.
    if (!owned && CheckPreReq(areaBuyDetails->preReq)) {
        zoneObject.SetActive(true);
        zone->UnlockState();
    } else {
        if (!owned) zone->LockState(areaBuyDetails->XpLevelRequired);
        zoneObject.SetActive(false);
    }
    GameSavedDataManager* save = GameSavedDataManager::Get();
    // Placed last so that it overrules the result above: at a tutorial count of exactly 7 this
    // area is offered even if its prerequisites are not met.
    if (areaID == mapArea::shCamelArea1 && save && save->TutorialsPlayedCount() == 7 && !owned) {
        zoneObject.SetActive(true);
        zone->UnlockState();
    }
}

// Changes nothing for an area that is not owned; the result tells the caller whether the area was
// opened.
bool BuyHandler::CheckUnlocked() {
    if (!Owned(areaID)) return false;
    UnlockItems();
    return true;
}

void BuyHandler::UnlockItems() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    // These objects wait for the egg tutorial as well as for ownership.
    if (areaID == mapArea::chickenArea1 && save && save->ChickenEggTutorialPlayed() == 1) {
        for (const auto& go : thingsToActivateOnCertainChecks) Show(go, true);
    }
    for (const auto& go : crops) Show(go, true);
    for (const auto& trough : feedingList) {
        if (FeedingArea* f = trough.get()) f->isLocked = false;
    }
    // A missing record counts as 0, which releases all the placed animals.
    const int count = areaBuyDetails ? areaBuyDetails->animalCount : 0;
    auto release = [count](auto& list) {
        // With 5 animals placed, a count of 3 releases the first 3, a count of 0 releases all 5,
        // and a count of 8 releases 5 and leaves 3 for SpawnRoutine.
        const size_t n = count <= 0 ? list.size() : std::min(list.size(), static_cast<size_t>(count));
        for (size_t i = 0; i < n; ++i) {
            if (auto* animal = list[i].get()) {
                // Unlocked before being switched on, so anything that runs on activation already
                // finds the animal free.
                animal->isLocked = false;
                animal->gameObject().SetActive(true);
            }
        }
    };
    if (!herds.empty()) release(herds);
    if (count >= 1) spawnAnimals();
    if (!autoHerds.empty()) release(autoHerds);
    for (const auto& gate : gates) Show(gate, true);
    for (const auto& fence : openFence) {
        engine::GameObject* f = fence.get();
        if (!f) continue;
        // The fence goes at once, with no cinematic, since this path also serves areas bought
        // earlier. Its preview point is hidden along with it.
        f->SetActive(false);
        if (auto* cinematic = f->GetComponent<UnlockFenceAnimation>()) Show(cinematic->previewPoint, false);
    }
    for (const CommonFenceData& shared : comonFenceData) {
        // A fence shared with another area comes down only when that area is owned too; until then
        // it still closes off the neighbour.
        if (Owned(shared.id)) Show(shared.commonFence, false);
    }
}

void BuyHandler::Unlock() {
    if (BuyWithCoin* zone = buyAreaObject.get()) zone->gameObject().SetActive(false);
    UIManager* ui = Ui();
    if (engine::GameObject* fx = ui ? ui->fireWorksParticle.get() : nullptr) {
        if (auto* effect = fx->GetComponent<engine::ParticleEffect>()) effect->Play();
    }
    // Saved independently of the effects above, so a missing zone, UI or particle does not lose
    // the purchase.
    if (GameSavedDataManager* save = GameSavedDataManager::Get()) save->setAreaUnlockStatue(areaID);
}

void BuyHandler::LatestArea() {
    const int xp = areaBuyDetails ? areaBuyDetails->XP : 0;
    GameManager* hub = GameManager::instance.get();
    // Decides who pays the experience: the first fence's cinematic if it plays, otherwise this
    // method after the loop.
    bool grantHere = true;
    for (size_t i = 0; i < openFence.size(); ++i) {
        engine::GameObject* fence = openFence[i].get();
        if (!fence) continue;
        UnlockFenceAnimation* cinematic = fence->GetComponent<UnlockFenceAnimation>();
        // Three cases: a visible fence with a cinematic plays it, a hidden one claims at once
        // because there is nothing to watch, and a plain fence is removed and waits for the speed
        // popup.
        if (cinematic && fence->activeInHierarchy()) {
            if (i == 0) grantHere = false;  // the cinematic grants it when it ends
            cinematic->UnlockArea(xp);
        } else if (cinematic) {
            fence->SetActive(false);
            SetUpClaimAndTell();
        } else {
            fence->SetActive(false);
            StartRoutine(WaitForSpeedPopupThenSetUp());
        }
    }
    // An area without fences has nothing to wait for.
    if (openFence.empty()) SetUpClaimAndTell();
    if (grantHere && hub) hub->GivePlayerXP(xp, false);
    for (const auto& go : crops) Show(go, true);
    // Comes last, when this area's own changes have been started, because owning it may complete
    // another area's prerequisites.
    if (BuyManager* manager = Manager()) manager->CheckNextUnlockables();
}

engine::Routine BuyHandler::WaitForSpeedPopupThenSetUp() {
    // A missing UI ends the wait, so the claim cannot hang on a window that will never close.
    co_await engine::WaitUntil([] {
        UIManager* ui = Ui();
        return !ui || !ui->CheckScreenActiveState<SpeedUpgradeWindow>();
    });
    SetUpClaimAndTell();
}

void BuyHandler::spawnAnimals() {
    StartRoutine(SpawnRoutine());
}

engine::Routine BuyHandler::SpawnRoutine() {
    co_await engine::WaitSeconds(0.5);
    // Checked after the wait, not before: if two routines were started within the half second, the
    // first sets the count to 0 and the second stops here.
    if (!areaBuyDetails || areaBuyDetails->animalCount <= 0) co_return;
    const size_t placed = gridConnector ? herds.size() : autoHerds.size();
    // Spawns only the shortfall: a count of 6 with 4 animals placed gives 2. Zero or a negative
    // result spawns nothing.
    const int toSpawn = areaBuyDetails->animalCount - static_cast<int>(placed);
    if (toSpawn > 0) {
        BuyManager* manager = Manager();
        const std::string prefab = manager ? manager->GetAnimal(areaID) : std::string();
        if (prefab.empty()) {
            engine::Debug::LogError("BuyHandler: no animal template for area " + AreaName(areaID));
        } else {
            for (int i = 0; i < toSpawn; ++i) SpawnOne(gameObject().world(), prefab);
        }
    }
    areaBuyDetails->animalCount = 0;  // once per scene load
}

void BuyHandler::SpawnOne(engine::World& world, const std::string& prefab) {
    engine::GameObject* copy = world.Instantiate(prefab);
    if (!copy) return;
    auto* agent = copy->GetComponent<engine::NavMeshAgent>();
    auto* body = copy->GetComponent<engine::Rigidbody>();
    // The agent is off and the body kinematic while the copy is moved, so that neither pathfinding
    // nor physics shifts it from the chosen point.
    if (agent) agent->set_enabled(false);
    if (body) {
        body->isKinematic = true;
        body->velocity = {};
        body->angularVelocity = {};
    }
    // Empty references are dropped first, so the random index always lands on a real point.
    std::vector<engine::Transform*> points;
    for (const auto& p : spawnPoints) {
        if (p) points.push_back(p.get());
    }
    if (!points.empty()) {
        engine::Transform* at =
            points[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(points.size())))];
        copy->transform().set_position(at->position());
        copy->transform().set_rotation(at->rotation());
    }
    if (agent) agent->set_enabled(true);
    if (body) body->isKinematic = false;

    GameManager* hub = GameManager::instance.get();
    // The grid connector marks a herd area; without one the copy is treated as a laying bird.
    if (GridAnimalConnector* connector = gridConnector.get()) {
        HerdBehavior* herd = copy->GetComponent<HerdBehavior>();
        if (!herd) {
            engine::Debug::LogError("BuyHandler: template " + prefab + " is not a herd animal");
            return;
        }
        herdTracker* registry = hub ? hub->herdManager.get() : nullptr;
        int last = 0;
        if (registry && !registry->allHerds.empty() && registry->allHerds.back())
            last = registry->allHerds.back()->camelID;
        herd->isLocked = false;
        // Ids follow the last registered animal but start at 1000: after a last id of 12 the first
        // spawn gets 1000 and the next 1001, once the first has been registered.
        herd->camelID = std::max(last + 1, 1000);
        connector->animals.push_back(copy);
        herd->Grid = connector->Grid;
        // Must happen before the next copy is made, which reads its id from the end of this list.
        if (registry) registry->allHerds.push_back(herd);
    } else {
        AutoHerdBehavior* bird = copy->GetComponent<AutoHerdBehavior>();
        if (!bird) {
            engine::Debug::LogError("BuyHandler: template " + prefab + " is not a laying bird");
            return;
        }
        AutoHerdTracker* registry = hub ? hub->autoHerdManager.get() : nullptr;
        int last = 0;
        if (registry && !registry->allHerds.empty() && registry->allHerds.back())
            last = registry->allHerds.back()->animalID;
        bird->isLocked = false;
        // Same scheme as for the herds, starting at 2000 to keep spawned birds apart from spawned
        // herd animals.
        bird->animalID = std::max(last + 1, 2000);
        if (registry) registry->allHerds.push_back(bird);
        // Spawned birds roam the pen of the birds placed in the area; an area without placed
        // birds keeps the kind's fixed box.
        const AutoHerdBehavior* placedBird = autoHerds.empty() ? nullptr : autoHerds.front().get();
        if (placedBird) {
            bird->areaXpositive = placedBird->areaXpositive;
            bird->areaZpositve = placedBird->areaZpositve;
            bird->areaXNegative = placedBird->areaXNegative;
            bird->areaZNegative = placedBird->areaZNegative;
        } else if (InRange(areaID, mapArea::chickenArea1, mapArea::chickenArea4)) {
            bird->areaXpositive = -21;
            bird->areaZpositve = -12;
            bird->areaXNegative = -28;
            bird->areaZNegative = -22.18f;
        } else if (InRange(areaID, mapArea::ostrichArea1, mapArea::ostrichArea3)) {
            bird->areaXpositive = -50.89f;
            bird->areaZpositve = 4.68f;
            bird->areaXNegative = -57.58f;
            bird->areaZNegative = -0.22f;
        }
    }
    // Switched on last, with its id, lock state and pen already set.
    copy->SetActive(true);
}
