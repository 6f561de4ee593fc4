#pragma once
// A vacuum pipe that pulls the fruit touching it. A helper's pipe (isPlayer clear) counts the
// fruit it holds in collectedFruit, up to its carrier stack's maxPickAmount, and pushes a date or
// olive item per fruit; a date machine later takes them over with CollectFruit. The player's form
// pulls dates while the back has room and counts the carried single dates. The pulled fruit is
// kept hidden under parentForDates (datesInVacuum), where the machines take it from.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"

class StackHandler;

class DatesCollector : public engine::Component {
public:
    bool isPlayer = false;
    engine::Ref<StackHandler> playerStack;  // the carrier's stack
    engine::Ref<engine::Animator> playerAnimator;
    engine::Ref<engine::Transform> pullPoint;
    engine::Ref<engine::Transform> pipeBone;  // scale 1 open, 0 closed
    float suctionForce = 10;
    int collectedFruit = 0;
    bool isActive = false;
    engine::Ref<engine::GameObject> countObject;
    engine::Ref<engine::Text> countText;  // "+n"
    std::vector<engine::Ref<engine::GameObject>> datesInVacuum;
    engine::Ref<engine::Transform> parentForDates;
    std::function<float(float)> lerpCurve, vibrationCurve;  // none: the identity
    float vibrationSpeed = 30;
    float vibrationAmount = 0.05f;

    void ActivateVacuum();
    void ActivatePump();  // an animation hook
    void DeactivateVacuum();
    void SetVacuumActive(bool active);
    // Hands the collected fruit over: the player's form counts the single dates carried (and
    // removes none); a helper's takes collectedFruit items off its stack.
    int CollectFruit();
    void CheckVacumeIsFull();
    void ActivateFakeDatesInVacuum();
    bool IsPumpOn() const;
    int MaxPickAmount() const;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

private:
    bool HasCapacity() const;
    void SetPipe(float scale);
    engine::Routine PullFruit(engine::Ref<engine::GameObject> fruit);

    int _countToDisplay = 0;
};
