#pragma once
// The pet eagle: it sits on its perch until the eagle booster sends it out, then flies to the
// player, follows while the player moves and circles overhead while the player stands, and flies
// home when the booster ends. Movement is smoothed with a carried velocity and a speed cap, and
// the bird turns toward where it flies. Without a player or a perch it does nothing at all;
// without an animator only the animation calls are skipped.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/input/Joystick.h"
#include "trade/EagleState.h"

class EaglePetControllerV3 : public engine::Component {
public:
    engine::Ref<engine::GameObject> playerVfx;  // shown on the player while the eagle is out
    engine::Ref<engine::Transform> player;
    engine::Ref<engine::Transform> eaglePerch;
    engine::Ref<engine::Animator> eagleAnimator;  // optional

    float flyFollowwSpeed = 8;  // top speed to the player, following and home
    float flyOrbitSpeed = 8;
    float smoothTime = 0.2f;
    float turnSpeed = 6;
    float orbitHeight = 2.5f;
    float orbitRadius = 3;
    float orbitDegreesPerSec = 65;
    float bobAmplitude = 0.25f;
    float bobSpeed = 1.5f;  // radians per second of the bob's sine
    float followDistance = 2;
    float followHeight = 1.5f;
    float idleTimeBeforeOrbit = 2;
    float movementTimeBeforeFollow = 0.5f;
    float lookAheadTime = 0.5f;
    float orbitStartOffset = 30;  // degrees added to the player-to-eagle angle
    engine::Vector3 perchLocalPosition;
    engine::Vector3 perchLocalEuler;
    bool parentOnPerch = true;

    std::string animIdleToFlyTrigger = "IdleToFly";
    std::string animFlyToIdleTrigger = "FlyToIdle";
    std::string animFlyingBool = "Flying";
    std::string animFlyingWingsBool = "FlyingWings";
    std::string animIdleTrigger = "Idle";
    std::string animIdleLookAroundTrigger = "LookAround";
    float lookAroundAnimationTimer = 5;

    engine::Ref<engine::Joystick> joystick;  // the on-screen stick the player walks with
    float joystickDeadZone = 0.15f;          // below this deflection the player stands

    float firstDuration = 5;   // seconds of wing-flapping
    float secondDuration = 2;  // seconds of gliding

    void Start() override;
    void Update() override;

    void ActivateEagle();
    void DeactivateEagle();
    void SetIdleOnPerch();
    // A movement feed for an outside input source; the on-screen stick overwrites it each frame.
    void SetExternalJoystick(float x, float y) { externalJoystick = {x, y}; }

    EagleState state() const { return _state; }
    bool isEagleActive() const { return _isEagleActive; }
    float orbitAngleDeg() const { return _orbitAngleDeg; }

private:
    bool Usable() const { return player && eaglePerch; }
    bool PlayerMoving() const;
    engine::Vector3 PerchPoint() const;
    void StartOrbit();
    // One smoothed step toward target; faces the step, or the player when the step is tiny.
    void MoveToward(engine::Vector3 target, float maxSpeed);
    // The same step facing lookPoint.
    void MoveToward(engine::Vector3 target, float maxSpeed, engine::Vector3 lookPoint);
    void Step(engine::Vector3 target, float maxSpeed, const engine::Vector3* lookPoint);
    void AdvanceFlightPhase(float dt);
    void SetPhase(bool flapping);
    void EndFlight();
    void Trigger(const std::string& name);
    void SetBool(const std::string& name, bool value);

    engine::Vector2 externalJoystick;
    EagleState _state = EagleState::IdleOnPerch;
    engine::Vector3 _vel;
    float _orbitAngleDeg = 0;
    bool _isEagleActive = false;
    bool _hasTriggeredLandingAnimation = false;
    float _playerIdleTimer = 0;
    float _playerMovementTimer = 0;
    float _lookAroundIdleTimer = 0;
    engine::Vector3 _followTarget;
    engine::Vector3 _orbitTarget;
    float timer = 0;
    bool inFirst = true;
};
