/*
 * Runs the stalls of a laying or shearing area. Update hands a ready animal to each free unlocked
 * slot and starts one processIenum routine per animal, which walks it in, counts down, calls
 * Produce for each unit of EggCapacity and walks it out. The per-slot arrays are the shared state:
 * isProcessing reserves a slot, oncoop names its occupant and processTimer holds the seconds left.
 * The panel code writes processTimer too, and a negative value ends the countdown.
 */
#include "animals/ProcessAreaController.h"

#include <string>

#include "animals/AutoHerdBehavior.h"
#include "animals/ChickenAreaController.h"
#include "core/AchievementManager.h"
#include "core/AnimalDetailsManager.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/MissingReference.h"
#include "core/MissionManager.h"
#include "core/PoolManager.h"
#include "core/PrefManager.h"
#include "core/TimeDifferenceManager.h"
#include "engine/Debug.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Material.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "trade/OstrichEggBooster.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

// A missing hub or a missing booster pad counts as no booster, so the countdown then runs at its
// normal pace.
bool OstrichBoosterRuns() {
    GameManager* hub = GameManager::instance.get();
    const OstrichEggBooster* pad = hub ? hub->ostrichEggBoosterManager.get() : nullptr;
    return pad && pad->IsBoosterActive();
}

}  // namespace

void ProcessAreaController::Start() {
    // Without the tuning manager processTime keeps the value it already had.
    if (AnimalDetailsManager* tuning = AnimalDetailsManager::instance.get())
        processTime = tuning->detailsAboutAnimals.ostrichEggProductionTime;
    else
        MissingReference("AnimalDetailsManager.instance");
}

bool ProcessAreaController::isOperatable() const {
    // Old saves own the legacy area; new saves only ever own the current first area.
    mapArea legacy, current;
    switch (animalType) {
        case AnimalType::chicken:
            legacy = mapArea::chickenArea;
            current = mapArea::chickenArea1;
            break;
        case AnimalType::sheep:
            legacy = mapArea::sheepArea;
            current = mapArea::sheepArea1;
            break;
        case AnimalType::ostrich:
            legacy = mapArea::OstrichArea;
            current = mapArea::ostrichArea1;
            break;
        // Returning here keeps legacy and current from being read unset for a kind that has no
        // area.
        default:
            return false;
    }
    // Status 1 is the value taken as owned; without save data the area counts as not owned.
    GameSavedDataManager* saves = GameSavedDataManager::Get("ProcessAreaController");
    return saves && (saves->GetAreaUnlockStatus(legacy) == 1 || saves->GetAreaUnlockStatus(current) == 1);
}

void ProcessAreaController::manualStart() {
    gameObject().SetActive(true);
}

AutoHerdBehavior* ProcessAreaController::getReadyHerd() const {
    // Empty references are skipped, and null means that no animal is free, unlocked and fed at
    // once.
    for (const auto& ref : autoHerds)
        if (AutoHerdBehavior* b = ref.get(); b && b->currentState == HerdState::free && !b->isLocked && b->isFed)
            return b;
    return nullptr;
}

void ProcessAreaController::Update() {
    GameManager* hub = GameManager::instance.get();
    if (!hub || !hub->inGame) return;
    const double now = gameObject().world().timeSinceLevelLoad();
    // Runs every frame in the game, so it has to stay above the dispatch limit below.
    ChickenAreaController::PlayIdleAnimations(autoHerds, now);
    if (now <= processFireRate) return;
    // Counted from the current time, not from the previous due time: a pass at 12.5 s sets the
    // next one to after 18.5 s. The initial 0 lets the first pass run almost at once.
    processFireRate = static_cast<float>(now + kDispatchInterval);
    for (int i = 0; i < kSlots; ++i) {
        if (!isUnlocked[i]) continue;
        // Comes before the busy test so that the figure of an occupied stall is shown as well.
        if (animalType == AnimalType::sheep) Show(HelpersForShaving[i], true);
        if (isProcessing[i]) continue;
        AutoHerdBehavior* bird = getReadyHerd();
        // If this slot finds no ready animal, the later slots would find none either, so the pass
        // ends.
        if (!bird) break;
        if (!processPoint[i]) {
            MissingReference("ProcessAreaController.processPoint");
            break;
        }
        bird->setProcessBehavior(processPoint[i].get());
        StartRoutine(processIenum(bird, i));
    }
}

// The animal can disappear during any wait, so the routine keeps a Ref and fetches the raw pointer
// again before using it. Each early exit clears isProcessing; otherwise the slot would stay
// reserved and get no more animals.
engine::Routine ProcessAreaController::processIenum(engine::Ref<AutoHerdBehavior> herdBehavior, int i) {
    AutoHerdBehavior* b = herdBehavior.get();
    if (!b) co_return;
    const engine::Ref<engine::Transform> spot = processPoint[i];
    isProcessing[i] = true;
    if (engine::NavMeshAgent* agent = b->agent.get()) agent->SetDestination(spot->position());
    co_await engine::WaitUntil([herdBehavior, spot] {
        const AutoHerdBehavior* h = herdBehavior.get();
        // A lost animal or spot also ends the wait, so the routine cannot hang on a distance it
        // can no longer measure.
        return !h || !spot || engine::Vector3::Distance(h->transform().position(), spot->position()) <= 0.5f;
    });
    co_await engine::WaitSeconds(1);
    if (!(b = herdBehavior.get())) {
        isProcessing[i] = false;
        co_return;
    }
    engine::Ref<engine::Animator> anim = b->herdAnimator;
    if (anim) anim->SetFloat("speed", 1);
    engine::Ref<engine::NavMeshAgent> agentRef = b->agent;
    co_await engine::WaitUntil([agentRef] { return !agentRef || !agentRef->hasPath(); });
    if (!(b = herdBehavior.get())) {
        isProcessing[i] = false;
        co_return;
    }
    if (anim) anim->SetFloat("speed", 0);
    if (spot) b->transform().set_rotation(spot->rotation());
    // Set only on arrival, so the panel and BoosterStateChange find no occupant while the animal
    // is still walking in.
    oncoop[i] = b;
    bool boosted = OstrichBoosterRuns();
    b->BoosterStateChange(boosted);
    if (animalType == AnimalType::ostrich) {
        if (anim) anim->SetBool("sit", true);
        co_await engine::WaitSeconds(0.5);
    }
    const bool popup = animalType == AnimalType::ostrich || animalType == AnimalType::sheep;
    if (popup) Show(processPopup[i], true);
    processTimer[i] = processTime;
    // Whole-number halving: 10 seconds become 5, and 7 become 3.
    if (boosted) processTimer[i] /= 2;
    // Zero is counted too, so a start value of 10 takes eleven passes of one second. A skip writes
    // -1 during the wait, and this test then ends the loop on the next wake-up.
    while (processTimer[i] >= 0) {
        if (popup)
            if (engine::Text* t = processTimerTxtForSheep[i].get()) t->text = std::to_string(processTimer[i]);
        // A booster that starts midway halves only what is left: at 8 the timer drops to 4, then
        // to 3 in the same pass. The boosted flag allows one halving per countdown, including the
        // one made at the start.
        if (!boosted && OstrichBoosterRuns()) {
            processTimer[i] /= 2;
            boosted = true;
        }
        --processTimer[i];
        co_await engine::WaitSeconds(1);
    }
    if (!(b = herdBehavior.get())) {
        isProcessing[i] = false;
        oncoop[i].reset();
        co_return;
    }
    // EggCapacity is read at the end, so an upgrade bought during the countdown already counts for
    // this batch.
    for (int unit = 0; unit < b->EggCapacity; ++unit) Produce(i);

    if (animalType == AnimalType::sheep) Show(exitobstacle, false);
    if (popup) Show(processPopup[i], false);
    b->processPoint = exitPoint;
    if (engine::NavMeshAgent* agent = b->agent.get())
        if (engine::Transform* exit = exitPoint.get()) agent->SetDestination(exit->position());
    // The slot is free as soon as the animal turns to leave, so the next one may be sent before
    // the exit is reached.
    isProcessing[i] = false;
    oncoop[i].reset();
    PrefManager::set_gameCloseTime(TimeDifferenceManager::UtcNow().ToBinaryText());
    b->setHungry(true);
    if (anim) {
        if (animalType == AnimalType::ostrich) anim->SetBool("sit", false);
        anim->SetFloat("speed", 0.5f);
        anim->speed = 0.6f;
    }
    const engine::Ref<engine::Transform> exit = exitPoint;
    co_await engine::WaitUntil([herdBehavior, exit] {
        const AutoHerdBehavior* h = herdBehavior.get();
        return !h || !exit || engine::Vector3::Distance(h->transform().position(), exit->position()) <= 1;
    });
    // The sheep shed's obstacle was hidden for the walk out and returns once the exit wait is
    // over.
    if (animalType == AnimalType::sheep) Show(exitobstacle, true);
    if ((b = herdBehavior.get())) b->setFeedingBehavior();
}

void ProcessAreaController::Produce(int slot) {
    GameManager* hub = GameManager::instance.get();
    PoolManager* pool = hub ? hub->poolManager.get() : nullptr;
    StackHandler* stack = productStack.get();
    // Takes an item from the pool, places it at the start point and only then stacks it, saving
    // the table after each item. False means that nothing was placed.
    auto push = [&](engine::Vector3 from) {
        gameItem* item = pool ? pool->getItem(productType) : nullptr;
        if (!item || !stack) {
            engine::Debug::LogErrorf("ProcessAreaController: no item of kind {} or no table",
                                     static_cast<int>(productType));
            return false;
        }
        item->transform().set_position(from);
        stack->pushObj(item, 0, false, false, false);
        stack->saveDataFunc();
        return true;
    };
    if (animalType == AnimalType::chicken) {
        // Calls one to three each show a loose egg; the fourth resets the count, hides the eggs
        // and pushes one tray. With counter at 2, a batch of five gives one tray and leaves three
        // loose eggs.
        if (++counter > 3) {
            counter = 0;
            for (const auto& egg : eggs) Show(egg, false);
            const engine::Transform* tray = EggTrayPoint.get();
            push(tray ? tray->position() : transform().position());
        }
        for (int k = 0; k < counter && k < static_cast<int>(eggs.size()); ++k) Show(eggs[k], true);
        return;
    }
    const engine::GameObject* figure = HelpersForShaving[slot].get();
    // Leaving here on a failed push keeps the achievement from counting an egg that never reached
    // the table.
    if (!push(figure ? figure->transform().position() : transform().position())) return;
    if (animalType == AnimalType::ostrich) {
        if (AchievementManager* a = AchievementManager::Get())
            a->ProgressAchievement("Eggseptional", 1, 0);
        else
            MissingReference("AchievementManager.instance");
    }
}

void ProcessAreaController::CheckCoopLockOrNot() {
    // Evaluated only when called, so a sign does not follow the countdown by itself.
    for (int i = 0; i < kSlots; ++i)
        Show(tapToUpgrade[i], isUnlocked[i] && isProcessing[i] && oncoop[i] && processTimer[i] > 0);
}

void ProcessAreaController::BoosterStateChange(bool boosterState) {
    for (int i = 0; i < kSlots; ++i) {
        if (!isUnlocked[i]) continue;
        Show(boostParticles[i], boosterState);
        // Only the occupant is told here; the running countdown notices the booster in
        // processIenum.
        if (AutoHerdBehavior* b = oncoop[i].get()) b->BoosterStateChange(boosterState);
    }
}

void ProcessAreaController::ActivateGoldenEggs(bool activate) {
    if (ostrichMaterial)
        ostrichMaterial->set_color(activate ? engine::Color{1, 0.92156863f, 0.015686275f, 1} : engine::Color{1, 1, 1, 1});
    // Switching off only restores the white tint; the mission counts activations.
    if (!activate) return;
    if (MissionManager* missions = MissionManager::instance.get())
        missions->UpdateBoosterMission(MissionBoosterType::GolderEggBooster, 1);
    else
        MissingReference("MissionManager.instance");
}
