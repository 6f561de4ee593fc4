#pragma once
// A flight shown in the world: each time it is shown, coins (or one object) fly from startPoint
// to EndPoint.
//  - useIenum: a routine puts coin i at clamp01(m - 0.05 i) of the path, m running from 0.5 at
//    half a unit a second; coin i arrives after 1 + 0.1 i s and the object hides at 2 s.
//  - newAnimations: objectToAnimate moves over 1.4 s (linear), then the object hides.
//  - otherwise: coin i moves over 0.5 + 0.1 i s (linear), growing from startScale to endScale
//    when shouldScale.
// Hiding it stops the running flight.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Text;
}

class tweenAnimator : public engine::Component {
  public:
    static constexpr float kRoutineStart = 0.5f, kRoutineEnd = 1.5f, kRoutineRate = 0.5f, kCoinLag = 0.05f;
    static constexpr float kObjectSeconds = 1.4f, kCoinSeconds = 0.5f, kCoinStepSeconds = 0.1f;

    engine::Ref<engine::GameObject> objectToAnimate;
    engine::Ref<engine::Text> amountText;
    std::vector<engine::Ref<engine::Transform>> coins;
    engine::Ref<engine::Transform> startPoint, EndPoint;
    bool useIenum = false;
    bool shouldScale = false;
    engine::Vector3 startScale, endScale;
    bool newAnimations = false;
    engine::SequencePtr sequence;

    void OnEnable() override;
    void OnDisable() override;

    engine::Routine MoveCoinsIenum();
    void MoveCoins();
};
