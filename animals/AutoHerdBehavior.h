#pragma once
// A laying bird (chicken or ostrich): a small state machine over ready (roaming its box), laying
// (driven by its laying area) and eating (its own routine). After laying it is hungry, eats at a
// feed trough of its kind, drinks at a water trough and roams again. Its fed state is saved under
// its id, its egg capacity is a device preference keyed by the id's decimal text.
#include <string>

#include "animals/EatBehavior.h"
#include "animals/HerdState.h"
#include "animals/IAutoHerdBehavior.h"
#include "animals/ProcessBehavior.h"
#include "animals/ReadyBehavior.h"
#include "core/AnimalType.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class FeedingArea;
namespace engine {
class Animator;
class MeshRenderer;
class NavMeshAgent;
class SpriteRenderer;
}  // namespace engine

class AutoHerdBehavior : public engine::Component {
  public:
    // The name of the delayed feeding retry.
    static constexpr const char* kFeedingRetry = "setFeedingBehavior";
    static constexpr float kFeedingRetryDelay = 5;  // seconds

    AnimalType animalType = AnimalType::chicken;
    HerdState currentState = HerdState::free;  // free: ready, milking: laying, feeding: eating
    IAutoHerdBehavior* currentBehavior = nullptr;
    float speed = 0.5f;         // roaming
    float milkingSpeed = 0.5f;  // walking to lay
    float feedingSpeed = 0;     // towards a trough
    float feedingTime = 0;      // eating or drinking, seconds
    // Roaming box in world x and z (world units).
    float areaXpositive = 0, areaZpositve = 0, areaXNegative = 0, areaZNegative = 0;
    ReadyBehavior readyBehaviour;
    ProcessBehavior processBehaviour;
    EatBehavior eatBehaviour;
    engine::Ref<engine::Animator> herdAnimator;  // found among the children when created
    bool isFed = true, isWatered = true;
    engine::Ref<engine::GameObject> unFedIcon;
    engine::Ref<FeedingArea> feedingArea;  // the trough it is heading to or using
    bool isLocked = true;                  // its area is not bought yet
    int animalID = 0;                      // key of its saved fed state and egg capacity
    // Trough wait point while eating, laying spot while laying, exit after a nest; none roaming.
    engine::Ref<engine::Transform> processPoint;
    int EggCapacity = 1;  // eggs per laying on a nest
    std::string prefs;    // the egg-capacity preference key
    std::string foodSprite = "food", waterSprite = "water";
    engine::Ref<engine::SpriteRenderer> iconImage;
    engine::Ref<engine::GameObject> glitterParticles, boostParticle;
    engine::Ref<engine::NavMeshAgent> agent;  // taken from its own object when created
    float IdleTimer = 0;  // next idle-animation roll (level time), kept by the laying areas
    int time = 15;        // laying countdown, kept by the chicken yard
    engine::Ref<engine::GameObject> timerPopUp;
    engine::Ref<engine::MeshRenderer> fill;  // the fill bar under the pop-up

    void Awake() override;
    void Start() override;
    void Update() override;

    // Enters the state object of currentState (anything but laying or eating is ready).
    void SetBehavior();
    void setProcessBehavior(engine::Transform* point);
    void SetFreeBehavior();
    // Not fed nor watered; saves the fed state 0 (written when savePref, else memory only).
    void setHungry(bool savePref);
    // Saves fed state 1 when fed, watered and not eating; otherwise nothing.
    void setFed(bool savePref);
    void SetForceFed();
    // Looks for the next need: a feed trough, then a water trough, else roaming.
    void setFeedingBehavior();
    void doneBehavior();
    // The booster look; doubles the walking pace while on.
    void BoosterStateChange(bool on);
    void eggcapacity();
    void CheckChildOrNot() {}

    bool feedingRetryPending() const { return IsInvoking(kFeedingRetry); }

  private:
    engine::Ref<engine::Transform> camera_;
    bool cameraLooked_ = false;
};
