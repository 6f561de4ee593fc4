/*
 * Runs one animal by choosing a state, storing what that state needs and letting a state object do
 * the moving. The setters write currentState and herdingPoint first and call SetBehavior after,
 * which exits the old object and enters the new one. Start binds the state objects before it picks
 * the first state from the save. The feeding decision runs again after a delay for as long as the
 * animal goes back to roaming unfed.
 */
#include "animals/HerdBehavior.h"

#include "animals/FeedingArea.h"
#include "animals/FeedingManager.h"
#include "core/AnimalDetailsManager.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/MissingReference.h"
#include "core/NotBuiltYet.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/SpriteRenderer.h"
#include "helpers/Helper.h"
#include "helpers/HelperManager.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

// Null without a game manager; setFeedingBehavior then acts as if no trough were free.
FeedingManager* Troughs() {
    GameManager* hub = GameManager::instance.get();
    return hub ? hub->feedingManager.get() : nullptr;
}

// Navigation speed of the herder helper who leads this kind: the goat herder for goats, the
// camel herder for every other kind; 0 without one.
float HerderSpeed(AnimalType kind) {
    GameManager* hub = GameManager::instance.get();
    HelperManager* helpers = hub ? hub->helperManager.get() : nullptr;
    if (!helpers) {
        MissingReference("GameManager.helperManager");
        return 0;
    }
    const bool goat = kind == AnimalType::goat;
    engine::GameObject* herder = (goat ? helpers->goatHelper : helpers->herdingHelper).get();
    Helper* helper = herder ? herder->GetComponent<Helper>() : nullptr;
    engine::NavMeshAgent* agent = helper ? helper->nvAgent.get() : nullptr;
    // A break anywhere in the chain ends here: no helper object, no Helper on it, or no agent.
    if (!agent) {
        MissingReference(goat ? "HelperManager.goatHelper" : "HelperManager.herdingHelper");
        return 0;
    }
    return agent->speed;
}

}  // namespace

void HerdBehavior::Awake() {
    HerdAnimator = GetComponentInChildren<engine::Animator>(true);
    if (!agent) agent = GetComponent<engine::NavMeshAgent>();
    // At most one retry is pending, and it acts only on a roaming animal that is still unfed, so it
    // cannot pull a herded or queued animal loose.
    RegisterMethod(kFeedingRetry, [this] {
        if (currentState == HerdState::free && !isFed) setFeedingBehavior();
    });
}

void HerdBehavior::Start() {
    // Without the details manager, or for a kind not listed below, the speeds and feeding time
    // keep the values they already have.
    if (AnimalDetailsManager* tuning = AnimalDetailsManager::instance.get()) {
        const AnimalDetailsManager::AnimalDetails& d = tuning->detailsAboutAnimals;
        auto take = [this](int eating, float free, float milking, float feeding) {
            feedingTime = static_cast<float>(eating);
            speed = free;
            milkingSpeed = milking;
            feedingSpeed = feeding;
        };
        switch (animalType) {
            case AnimalType::camel:
                take(d.shCamelEatingTime, d.shCamelFreeSpeed, d.shCamelMilkingSpeed, d.shCamelFeedingSpeed);
                break;
            case AnimalType::camelDH:
                take(d.dhCamelEatingTime, d.dhCamelFreeSpeed, d.dhCamelMilkingSpeed, d.dhCamelFeedingSpeed);
                break;
            case AnimalType::goat:
                take(d.goatEatingTime, d.goatFreeSpeed, d.goatMilkingSpeed, d.goatFeedingSpeed);
                break;
            case AnimalType::cow:
                take(d.cowEatingTime, d.cowFreeSpeed, d.cowMilkingSpeed, d.cowFeedingSpeed);
                break;
            case AnimalType::sheep:
                take(d.sheepEatingTime, d.sheepFreeSpeed, d.sheepMilkingSpeed, d.sheepFeedingSpeed);
                break;
            default:
                break;
        }
    }
    Show(glitterParticles, false);
    // Comes before the early return, so an animal already held by an area also has its states
    // bound for when it is let go.
    InitStates();
    // An area that already placed it in its queue or waiting line keeps it there.
    if (currentState == HerdState::milking || currentState == HerdState::waiting) return;
    GameSavedDataManager* save = GameSavedDataManager::Get();
    // 1 is what setFed stores and 0 what setHungry stores; with no save data the animal counts as
    // fed.
    if (!save || save->getAnimalState(camelID, animalType) == 1) {
        currentState = HerdState::free;
        SetBehavior();
    } else {
        // Clears both flags first: they start out true, and with them set the feeding decision
        // would go straight back to roaming.
        setHungry(true);
        setFeedingBehavior();
    }
}

void HerdBehavior::InitStates() {
    freeBehaviour.Oninit(*this);
    herdingBehavior.Oninit(*this);
    milkingBehavior.Oninit(*this);
    feedingBehavior.Oninit(*this);
}

void HerdBehavior::SetBehavior() {
    // Null before the first state and after waiting, so there is nothing to exit then. Setting the
    // same state again still runs its exit and enter.
    if (currentBehavior) currentBehavior->OnExit();
    switch (currentState) {
        case HerdState::herding:
            currentBehavior = &herdingBehavior;
            break;
        case HerdState::milking:
            currentBehavior = &milkingBehavior;
            break;
        case HerdState::feeding:
            currentBehavior = &feedingBehavior;
            break;
        // Waiting would land here too and enter the roaming object, so SetWaitingBehavior must not
        // go through this method.
        default:
            currentBehavior = &freeBehaviour;
            break;
    }
    // Set before OnEnter, so it already holds for a destination the new state asks for.
    if (engine::NavMeshAgent* a = agent.get()) a->areaMask = kHerdAreaMask;
    currentBehavior->OnEnter(*this);
}

void HerdBehavior::ForceOnInit() {
    freeBehaviour.Oninit(*this);
}

void HerdBehavior::SetHerdingBehavior(engine::Transform* followPoint, bool herder) {
    float base = 0;
    if (herder) {
        base = HerderSpeed(animalType);
    } else if (GameManager* hub = GameManager::instance.get()) {
        base = hub->gameValues->playerMovementSpeed;
    }
    // A helper moving at 4 gives 14; when no speed can be found, base stays 0 and the animal
    // follows at 10.
    herdingSpeed = base + 10;
    herdingPoint = followPoint;
    isHerder = herder;
    currentState = HerdState::herding;
    SetBehavior();
}

void HerdBehavior::SetMilkingBehavior(int milkindex) {
    milkPointIndex = milkindex;
    herdingPoint.reset();
    currentState = HerdState::milking;
    SetBehavior();
}

void HerdBehavior::SetWaitingBehavior(engine::Transform* followPoint) {
    herdingPoint = followPoint;
    // With no state object, the agent is steered directly below.
    currentBehavior = nullptr;
    currentState = HerdState::waiting;
    if (engine::NavMeshAgent* a = agent.get()) {
        a->speed = 1;
        a->angularSpeed = 5000;
        if (followPoint) a->SetDestination(followPoint->position());
    }
}

void HerdBehavior::SetFreeBehavior() {
    // Must change before setFed, which does nothing while the state is feeding; an animal leaving
    // a trough would otherwise not be saved as fed.
    currentState = HerdState::free;
    herdingPoint.reset();
    SetBehavior();
    setFed(true);
}

void HerdBehavior::setHungry(bool savePref) {
    isFed = isWatered = false;
    if (GameSavedDataManager* save = GameSavedDataManager::Get())
        save->setAnimalState(camelID, 0, animalType, savePref);
    if (animalType == AnimalType::sheep) {
        Show(originalSkin, true);
        Show(m_SkinnedMeshRenderer, false);
    }
    Show(unFedIcons, true);
}

void HerdBehavior::setFed(bool savePref) {
    // Both needs must be met. An animal that drank but found no feed stops here, keeping its icon
    // and its saved hunger.
    if (!isFed || !isWatered || currentState == HerdState::feeding) return;
    if (GameSavedDataManager* save = GameSavedDataManager::Get())
        save->setAnimalState(camelID, 1, animalType, savePref);
    if (animalType == AnimalType::sheep) {
        NotBuiltYet("sheep wool blend shape");
        Show(m_SkinnedMeshRenderer, true);
        Show(originalSkin, false);
    }
    Show(unFedIcons, false);
}

void HerdBehavior::SetForceFed() {
    // During feeding only these flags change; the save and the icon follow when SetFreeBehavior
    // calls setFed again.
    isFed = isWatered = true;
    setFed(true);
}

void HerdBehavior::setFeedingBehavior() {
    auto icon = [this](const std::string& sprite) {
        if (engine::SpriteRenderer* r = iconImage.get()) r->spriteId = sprite;
    };
    icon(foodSprite);
    // Gives back the old place before looking for a new one, while herdingPoint still names it;
    // the branches below overwrite or clear it.
    if (FeedingArea* held = feedingArea.get())
        if (engine::Transform* point = herdingPoint.get()) held->deListAnimal(point, false);
    FeedingManager* troughs = Troughs();
    // Feed comes first, but an unfed animal that finds no free feed trough may drink meanwhile.
    // With isFed false and isWatered true, later calls then skip water and wait for feed; with
    // both true they end in doneBehavior.
    if (!isFed && troughs && troughs->isFeedingAreaAvailable(animalType)) {
        if (FeedingArea* trough = troughs->getFeedingArea(animalType)) {
            feedingArea = trough;
            herdingPoint = trough->enListAnimal();
            currentState = HerdState::feeding;
            SetBehavior();
        } else {
            doneBehavior();
        }
    } else if (isWatered) {
        icon(foodSprite);
        doneBehavior();
    } else if (troughs && troughs->isWateringAreaAvailable(animalType)) {
        if (FeedingArea* trough = troughs->getWateringArea(animalType)) {
            icon(waterSprite);
            feedingArea = trough;
            herdingPoint = trough->enListAnimal();
            currentState = HerdState::feeding;
            isWatered = true;  // taken with the place, before drinking
            SetBehavior();
        } else {
            icon(foodSprite);
            isWatered = true;
            doneBehavior();
        }
    } else {
        icon(foodSprite);
        isWatered = true;  // no water trough: no thirst
        doneBehavior();
    }
    // Runs after the state has changed to feeding or free, so switching the booster off leaves the
    // agent's speed as the new state set it.
    if (boostParticle && boostParticle->activeSelf()) BoosterStateChange(false);
}

void HerdBehavior::doneBehavior() {
    if (!isFed) {
        // Repeated calls restart the ten seconds instead of stacking retries.
        CancelInvoke(kFeedingRetry);
        Invoke(kFeedingRetry, kFeedingRetryDelay);
    }
    // Also runs while unfed: the animal roams until the retry, and setFed leaves it marked hungry.
    SetFreeBehavior();
}

void HerdBehavior::BoosterStateChange(bool state) {
    Show(boostParticle, state);
    engine::NavMeshAgent* a = agent.get();
    if (!a) return;
    // A milkingSpeed of 0.5 becomes 1 while boosted. Switching off restores 0.5 only in the
    // milking state, since other states use their own speeds.
    if (state)
        a->speed = 2 * milkingSpeed;
    else if (currentState == HerdState::milking)
        a->speed = milkingSpeed;
}
