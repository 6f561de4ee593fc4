#pragma once
// A gift box that springs out of the ground with a spin when the player comes near, breathes
// while the player stays and sinks back when the player walks away. It gives nothing. It reacts
// only while activeObject is shown. Every new move first stops the running one, so walking out
// mid-spawn sinks the box from wherever it had got to.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/physics/ParticleSystem.h"
#include "engine/tween/Sequence.h"

class GiftBoxController : public engine::Component {
  public:
    enum class GiftBoxState { Hidden = 0, Spawning = 1, Idle = 2, Retreating = 3 };

    static constexpr float kSpawnSeconds = 0.8f, kSettleSeconds = 0.5f, kRetreatSeconds = 0.8f;
    static constexpr float kBreathSeconds = 1;

    engine::Ref<engine::GameObject> activeObject;
    engine::Ref<engine::Transform> giftBox;
    engine::Ref<engine::ParticleSystem> dustEffect;  // optional
    engine::Vector3 groundPosition;                  // the box's rest position
    engine::RoutineHandle currentRoutine;
    engine::SequencePtr currentSequence;
    GiftBoxState currentState = GiftBoxState::Hidden;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void StartSpawning();
    void StartRetreating();
    void StopCurrentTween();

  private:
    engine::Routine SpawnSequence();
    engine::Routine RetreatSequence();
    engine::Routine IdleLoop();
    bool Reacts(const engine::Collider& other) const;
    engine::TweenPtr breath_;
};
