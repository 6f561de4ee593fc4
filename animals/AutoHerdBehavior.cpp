/*
 * Runs one bird through three modes: ready, laying and eating. Callers set currentState first,
 * then SetBehavior picks the matching behaviour object and enters it. A hungry bird books a
 * waiting place at a feed trough and later at a water trough; when it gets no feed place it roams
 * until a delayed retry. Start chooses the first mode from the saved fed state, unless a laying
 * area already holds the bird.
 */
#include "animals/AutoHerdBehavior.h"

#include "animals/FeedingArea.h"
#include "animals/FeedingManager.h"
#include "core/AnimalDetailsManager.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/MissingReference.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/PlayerPrefs.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

FeedingManager* Troughs() {
    GameManager* hub = GameManager::instance.get();
    FeedingManager* troughs = hub ? hub->feedingManager.get() : nullptr;
    if (!troughs) MissingReference("GameManager.feedingManager");
    return troughs;
}

}  // namespace

void AutoHerdBehavior::Awake() {
    herdAnimator = GetComponentInChildren<engine::Animator>(true);
    if (!agent) agent = GetComponent<engine::NavMeshAgent>();
    // One retry pending at most, and it acts only on a ready bird that is still unfed, so it
    // cannot pull a laying or eating bird loose.
    RegisterMethod(kFeedingRetry, [this] {
        if ((currentState == HerdState::free || currentState == HerdState::herding ||
             currentState == HerdState::waiting) &&
            !isFed)
            setFeedingBehavior();
    });
}

void AutoHerdBehavior::Start() {
    if (AnimalDetailsManager* tuning = AnimalDetailsManager::instance.get()) {
        const AnimalDetailsManager::AnimalDetails& d = tuning->detailsAboutAnimals;
        // Any kind other than ostrich takes the chicken numbers; without a tuning manager the
        // members keep the values they already had.
        if (animalType == AnimalType::ostrich) {
            feedingTime = static_cast<float>(d.ostrichEatingTime);
            speed = d.ostrichFreeSpeed;
            milkingSpeed = d.ostrichProcessSpeed;
            feedingSpeed = d.ostrichFeedingSpeed;
        } else {
            feedingTime = static_cast<float>(d.chickenEatingTime);
            speed = d.chickenFreeSpeed;
            milkingSpeed = d.chickenProcessSpeed;
            feedingSpeed = d.chickenFeedingSpeed;
        }
    }
    Show(glitterParticles, false);
    eggcapacity();
    readyBehaviour.Oninit(*this);
    processBehaviour.Oninit(*this);
    eatBehaviour.Oninit(*this);
    // Leaves before the saved state is applied, since SetBehavior below would pull the bird out of
    // its laying slot.
    if (currentState == HerdState::milking) return;  // a laying area already holds it
    GameSavedDataManager* save = GameSavedDataManager::Get();
    // Saved state 1 means fed and 0 hungry, as setFed and setHungry write them; with no save
    // manager the bird starts fed.
    if (!save || save->getAnimalState(animalID, animalType) == 1) {
        isFed = isWatered = true;
        setFed(true);
        currentState = HerdState::free;
        SetBehavior();
    } else {
        setHungry(true);
        setFeedingBehavior();
    }
}

void AutoHerdBehavior::Update() {
    engine::GameObject* popup = timerPopUp.get();
    if (!popup) return;
    if (!cameraLooked_) {
        // Set before the search, so a scene without a main camera is searched once rather than
        // every frame.
        cameraLooked_ = true;
        if (engine::GameObject* cam = gameObject().world().FindWithTag("MainCamera")) camera_ = &cam->transform();
    }
    if (popup->activeInHierarchy())
        if (engine::Transform* cam = camera_.get()) popup->transform().LookAt(*cam);
}

void AutoHerdBehavior::SetBehavior() {
    // Eating is stopped first even when the next mode is eating again, as on the move from a feed
    // to a water trough.
    if (currentBehavior == &eatBehaviour) eatBehaviour.Stop(*this);
    switch (currentState) {
        case HerdState::feeding:
            currentBehavior = &eatBehaviour;
            break;
        case HerdState::milking:
            currentBehavior = &processBehaviour;
            break;
        default:
            currentBehavior = &readyBehaviour;
            break;
    }
    currentBehavior->OnEnter(*this);
}

void AutoHerdBehavior::setProcessBehavior(engine::Transform* point) {
    currentState = HerdState::milking;
    processPoint = point;
    SetBehavior();
}

// The state must leave feeding before setFed runs, because setFed returns early in that state. A
// bird that is still unfed keeps its icon and saved state.
void AutoHerdBehavior::SetFreeBehavior() {
    currentState = HerdState::free;
    processPoint.reset();
    SetBehavior();
    setFed(true);
}

void AutoHerdBehavior::setHungry(bool savePref) {
    isFed = isWatered = false;
    Show(unFedIcon, true);
    if (GameSavedDataManager* save = GameSavedDataManager::Get())
        save->setAnimalState(animalID, 0, animalType, savePref);
    if (boostParticle && boostParticle->activeSelf()) BoosterStateChange(false);
}

void AutoHerdBehavior::setFed(bool savePref) {
    if (!isFed || !isWatered || currentState == HerdState::feeding) return;
    Show(unFedIcon, false);
    if (GameSavedDataManager* save = GameSavedDataManager::Get())
        save->setAnimalState(animalID, 1, animalType, savePref);
}

// While the bird is feeding only the flags change here; the icon and the save wait for a later
// setFed, such as the one in SetFreeBehavior.
void AutoHerdBehavior::SetForceFed() {
    isFed = isWatered = true;
    setFed(true);
}

void AutoHerdBehavior::setFeedingBehavior() {
    auto icon = [this](const std::string& sprite) {
        if (engine::SpriteRenderer* r = iconImage.get()) r->spriteId = sprite;
    };
    icon(foodSprite);
    if (FeedingArea* held = feedingArea.get()) {
        // Gives back the place held at the previous trough before another is booked, so one bird
        // does not hold two.
        if (engine::Transform* point = processPoint.get()) held->deListAnimal(point, false);
        feedingArea.reset();
    }
    FeedingManager* troughs = Troughs();
    auto book = [this](FeedingArea* trough) {
        engine::Transform* wait = trough ? trough->enListAnimal() : nullptr;
        if (!wait) return false;
        feedingArea = trough;
        processPoint = wait;
        currentState = HerdState::feeding;
        SetBehavior();
        return true;
    };
    bool eating = false;
    // Feed comes before water: an unfed bird never looks for water, a fed but thirsty one tries
    // the water trough, and one with both flags set goes straight to doneBehavior.
    if (!isFed && troughs && troughs->isFeedingAreaAvailable(animalType)) {
        eating = book(troughs->getFeedingArea(animalType));
    } else if (!isFed) {
        // No feed: roam and retry below.
    } else if (!isWatered) {
        icon(waterSprite);
        if (troughs && troughs->isWateringAreaAvailable(animalType)) eating = book(troughs->getWateringArea(animalType));
        if (!eating) {
            icon(foodSprite);
            isWatered = true;  // no free water trough: no thirst
        }
    }
    if (!eating) doneBehavior();
    if (boostParticle && boostParticle->activeSelf()) BoosterStateChange(false);
}

void AutoHerdBehavior::doneBehavior() {
    if (!isFed) {
        // Drops a pending retry first, so repeated failures restart one delay instead of stacking
        // several.
        CancelInvoke(kFeedingRetry);
        Invoke(kFeedingRetry, kFeedingRetryDelay);
    }
    SetFreeBehavior();
}

void AutoHerdBehavior::BoosterStateChange(bool on) {
    Show(boostParticle, on);
    engine::NavMeshAgent* a = agent.get();
    if (!a) return;
    // With a milkingSpeed of 3, the boost gives 6 and its end gives 3 again while laying; in other
    // states switching it off leaves the agent's speed alone.
    if (on)
        a->speed = 2 * milkingSpeed;
    else if (currentState == HerdState::milking)
        a->speed = milkingSpeed;
}

void AutoHerdBehavior::eggcapacity() {
    prefs = std::to_string(animalID);
    const int stored = engine::PlayerPrefs::GetInt(prefs, 0);
    // Capacity is at least 1: a missing key reads as 0 and gives 1, while a stored 3 stays 3.
    EggCapacity = stored <= 1 ? 1 : stored;
}
