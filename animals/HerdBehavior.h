#pragma once
// One herd animal (camel, two-humped camel, goat, cow, sheep): a small state machine over the
// roaming, following, milking-queue and trough states, plus a waiting state without an object.
// A fed animal roams; herded it follows a herd point; handed to a milking or shearing area it
// queues and is worked; then it becomes hungry, eats at a feed trough, drinks at a water trough
// and roams again. Whether it is fed is saved per camelID, so hunger survives a restart.
// Speeds in world units per second, times in seconds (level time: since the farm scene loaded).
#include <memory>
#include <string>

#include "animals/FeedingBehavior.h"
#include "animals/FreeBebavior.h"
#include "animals/Grid.h"
#include "animals/HerdState.h"
#include "animals/HerdingBehavior.h"
#include "animals/Iherdbehavior.h"
#include "animals/MillkingBehavior.h"
#include "core/AnimalType.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class FeedingArea;
namespace engine {
class Animator;
class NavMeshAgent;
class SpriteRenderer;
}  // namespace engine

class HerdBehavior : public engine::Component {
  public:
    // The name of the delayed feeding retry.
    static constexpr const char* kFeedingRetry = "setFeedingBehavior";
    static constexpr float kFeedingRetryDelay = 10;  // seconds
    static constexpr int kHerdAreaMask = 8;          // herd animals walk the herd area only

    AnimalType animalType = AnimalType::camel;
    HerdState currentState = HerdState::free;
    Iherdbehavior* currentBehavior = nullptr;  // one of the four below; none while waiting
    // The state objects, owned here.
    FreeBebavior freeBehaviour;
    HerdingBehavior herdingBehavior;
    MillkingBehavior milkingBehavior;
    FeedingBehavior feedingBehavior;

    float speed = 0.5f;         // roaming
    float herdingSpeed = 5;     // following a herd point
    float milkingSpeed = 0.5f;  // queue, station and exit
    float feedingSpeed = 0;     // towards a trough
    float feedingTime = 0;      // eating or drinking, seconds
    float feedPointOffset = 0;  // stops this far in front of a trough's wait point, world units

    bool isFed = true, isWatered = true;
    engine::Ref<engine::GameObject> unFedIcons;     // shown while hungry
    engine::Ref<engine::SpriteRenderer> iconImage;  // which need it is going to satisfy
    std::string foodSprite = "food", waterSprite = "water";
    engine::Ref<FeedingArea> feedingArea;  // the trough it last reserved a place at
    bool isHerder = false;                 // follows a herder helper, not the player
    bool isLocked = true;                  // its pen is not bought yet
    int milkPointIndex = 0;                // place in the milking or shearing queue, 0 at the front
    int camelID = 0;                       // save id, unique across kinds
    // What it walks to: its herd point, its trough wait point, its waiting spot, or the station or
    // exit point an area gives it.
    engine::Ref<engine::Transform> herdingPoint;
    engine::Ref<engine::GameObject> glitterParticles, boostParticle;
    engine::Ref<engine::GameObject> m_SkinnedMeshRenderer, originalSkin;  // a sheep's woolly / shorn body
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Animator> HerdAnimator;  // found among the children when created
    std::shared_ptr<::Grid> Grid;                // the cells of its pen

    // Next level time the tracker may change the idle animation, seconds.
    float IdleTimer() const { return idleTimer_; }
    void set_IdleTimer(float t) { idleTimer_ = t; }

    void Awake() override;
    void Start() override;

    // Leaves the current state object and enters the one of currentState.
    void SetBehavior();
    // Re-binds the roaming state, so it takes the animal's current Grid.
    void ForceOnInit();
    // Follows followPoint at the carrier's pace + 10: the player's movement speed, or the
    // navigation speed of the herder helper of the kind.
    void SetHerdingBehavior(engine::Transform* followPoint, bool isHerder);
    // Free, fed, watered and not locked.
    bool canHerd() const { return currentState == HerdState::free && isFed && isWatered && !isLocked; }
    // Joins the milking or shearing queue at place milkindex.
    void SetMilkingBehavior(int milkindex);
    // Walks to a waiting spot and stands there (no state object; the current one gets no exit).
    void SetWaitingBehavior(engine::Transform* followPoint);
    // Back to roaming; marked fed when fed and watered.
    void SetFreeBehavior();
    void setHungry(bool savePref);
    void setFed(bool savePref);
    void SetForceFed();
    // The feeding decision: a free feed trough, then a free water trough, else roam (and retry
    // while unfed).
    void setFeedingBehavior();
    void doneBehavior();
    // The booster look and speed (twice milkingSpeed while on).
    void BoosterStateChange(bool state);

    // Whether the feeding retry is pending.
    bool feedingRetryPending() const { return IsInvoking(kFeedingRetry); }

  private:
    void InitStates();
    float idleTimer_ = 0;
};
