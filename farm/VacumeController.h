#pragma once
// The player's vacuum pipe: while the tool is shown it sucks dates, olives, chicken eggs and
// tomatoes from a cone ahead of pullPoint onto the player's stack. Each pull reserves its slot
// at once (the count grows before the item arrives, so later candidates see less room), lifts
// the object, lets it hover, draws it into the pipe and pushes it with the reserved slot. A pull
// whose object vanishes gives its slot back. World units, seconds, degrees.
#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class StackHandler;

class VacumeController : public engine::Component {
public:
    engine::Ref<engine::Transform> pullPoint;  // the pipe's mouth; its forward is the cone's axis
    engine::Ref<StackHandler> playerStack;
    float pullSpeed = 12;
    float stopDistance = 0.05f;
    float targetScaleMultiplier = 0.3f;
    float coneRange = 3;
    float coneAngle = 45;  // half-angle
    engine::Ref<engine::GameObject> vacum;  // the tool; the controller works only while it is shown
    float pickHoverHeight = 0.6f;
    float pickLiftTime = 0.25f;
    float pickHoverTime = 0.35f;
    float minApproachTime = 0.6f;
    std::function<float(float)> pickApproachCurve;  // none: 3u^2 - 2u^3

    void Awake() override;
    void Update() override;
    void ConeDetectAndHandle();

private:
    engine::Routine PullAndHandle(engine::Ref<engine::GameObject> target, bool isDate, bool isEgg, bool isTomato,
                                  bool isOlive);
    void GiveSlotBack();
    void Arrive(engine::GameObject& target, bool isDate, bool isEgg, bool isTomato, bool isOlive);
};
