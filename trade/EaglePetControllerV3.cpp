/*
 * Flies a bird through the states of EagleState, advanced once per frame in Update. ActivateEagle
 * and DeactivateEagle only choose a new state and its effects; Update does the flying and calls
 * SetIdleOnPerch on arrival. Movement goes through Step, which carries its velocity in _vel from
 * frame to frame, so a change of state does not break the motion. Two timers, one for a moving
 * player and one for a standing player, switch the bird between following and orbiting.
 */
#include "trade/EaglePetControllerV3.h"

#include <cmath>

#include "engine/Time.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

void EaglePetControllerV3::Start() {
    if (!Usable()) {
        set_enabled(false);
        return;
    }
    // A booster resumed at start-up may have sent the bird out already; it stays out.
    if (!_isEagleActive) SetIdleOnPerch();
}

void EaglePetControllerV3::SetIdleOnPerch() {
    if (!Usable()) return;
    engine::Transform& self = transform();
    engine::Transform& perch = *eaglePerch.get();
    const Quaternion seat = Quaternion::Euler(perchLocalEuler);
    // With a parent the perch carries the bird and the local seat applies directly. Without one
    // the same seat is worked out once in world space, so a perch that moves later leaves the bird
    // behind.
    if (parentOnPerch) {
        self.SetParent(&perch, false);
        self.set_localPosition(perchLocalPosition);
        self.set_localRotation(seat);
    } else {
        self.SetParent(nullptr, true);
        self.set_position(perch.TransformPoint(perchLocalPosition));
        self.set_rotation(perch.rotation() * seat);
    }
    EndFlight();
    _state = EagleState::IdleOnPerch;
    _lookAroundIdleTimer = 0;
    _isEagleActive = false;
    Trigger(animIdleTrigger);
}

void EaglePetControllerV3::ActivateEagle() {
    if (!Usable()) return;
    if (engine::GameObject* vfx = playerVfx.get()) vfx->SetActive(true);
    // Flying home still counts as out: the flight home goes on (the bird lands and stays perched).
    if (_isEagleActive) return;
    _isEagleActive = true;
    _hasTriggeredLandingAnimation = false;
    _state = EagleState::FlyingToPlayer;
    Trigger(animIdleToFlyTrigger);
    // Each flight opens with flapping and a phase timer at zero.
    SetPhase(true);
}

void EaglePetControllerV3::DeactivateEagle() {
    if (!Usable() || !_isEagleActive) return;
    if (engine::GameObject* vfx = playerVfx.get()) vfx->SetActive(false);
    // Only the direction changes here. _isEagleActive stays true until the bird lands, because
    // Update skips all movement once it is false.
    _state = EagleState::FlyingToPerch;
}

void EaglePetControllerV3::Update() {
    if (!Usable()) return;
    const float dt = engine::Time::deltaTime();
    if (_state == EagleState::IdleOnPerch) {
        _lookAroundIdleTimer += dt;
        if (_lookAroundIdleTimer >= lookAroundAnimationTimer) {
            _lookAroundIdleTimer = 0;
            Trigger(animIdleLookAroundTrigger);
        }
    }
    if (!_isEagleActive) return;
    if (engine::Joystick* stick = joystick.get()) externalJoystick = {stick->Horizontal(), stick->Vertical()};

    if (_state == EagleState::Following || _state == EagleState::Orbiting) {
        AdvanceFlightPhase(dt);
        // Each timer measures an unbroken stretch, as one frame of the opposite resets it. With
        // the default of 2 seconds, a player who pauses for 1 second does not start an orbit.
        if (PlayerMoving()) {
            _playerIdleTimer = 0;
            _playerMovementTimer += dt;
        } else {
            _playerMovementTimer = 0;
            _playerIdleTimer += dt;
        }
    }

    const Vector3 playerAt = player->position();
    switch (_state) {
        case EagleState::IdleOnPerch:
            break;
        case EagleState::FlyingToPlayer: {
            const Vector3 target = playerAt + Vector3::up() * followHeight;
            MoveToward(target, flyFollowwSpeed);
            // The margin is wide, 3 + 6 = 9 units with the default radius, so the bird need not
            // catch a running player before it joins in.
            if (Vector3::Distance(transform().position(), target) <= orbitRadius + 6) {
                if (PlayerMoving())
                    _state = EagleState::Following;
                else
                    StartOrbit();
            }
            break;
        }
        case EagleState::Following:
            _followTarget = playerAt - player->forward() * followDistance + Vector3::up() * followHeight;
            MoveToward(_followTarget, flyFollowwSpeed);
            if (_playerIdleTimer >= idleTimeBeforeOrbit) StartOrbit();
            break;
        case EagleState::Orbiting: {
            const float now = engine::Time::time();
            auto around = [&](float angleDeg, float t) {
                const float a = angleDeg * Mathf::Deg2Rad;
                // With the defaults the height swings between 2.25 and 2.75 above the player.
                const float height = orbitHeight + bobAmplitude * std::sin(t * bobSpeed);
                return playerAt + Vector3{std::cos(a), 0, std::sin(a)} * orbitRadius + Vector3::up() * height;
            };
            _orbitAngleDeg += orbitDegreesPerSec * dt;
            _orbitTarget = around(_orbitAngleDeg, now);
            // The bird faces the point it will circle to lookAheadTime later: at 65 degrees per
            // second and 0.5 seconds that is 32.5 degrees further round, with the bob moved on by
            // the same time.
            const Vector3 lookAhead = around(_orbitAngleDeg + orbitDegreesPerSec * lookAheadTime, now + lookAheadTime);
            MoveToward(_orbitTarget, flyOrbitSpeed, lookAhead);
            if (_playerMovementTimer >= movementTimeBeforeFollow) _state = EagleState::Following;
            break;
        }
        case EagleState::FlyingToPerch: {
            const Vector3 home = PerchPoint();
            MoveToward(home, flyFollowwSpeed);
            const float distance = Vector3::Distance(transform().position(), home);
            // The landing animation starts within 2 units, ahead of the touchdown at 0.2. The flag
            // keeps it to one trigger per flight, and ActivateEagle clears it.
            if (distance <= 2 && !_hasTriggeredLandingAnimation) {
                _hasTriggeredLandingAnimation = true;
                Trigger(animFlyToIdleTrigger);
            }
            if (distance <= 0.2f) {
                _isEagleActive = false;
                SetIdleOnPerch();
            }
            break;
        }
    }
}

bool EaglePetControllerV3::PlayerMoving() const {
    // Squares are compared to spare a root: the default 0.15 becomes 0.0225, so a stick at (0.1,
    // 0.1), which gives 0.02, counts as standing.
    return externalJoystick.sqrMagnitude() >= joystickDeadZone * joystickDeadZone;
}

Vector3 EaglePetControllerV3::PerchPoint() const {
    return eaglePerch->TransformPoint(perchLocalPosition);
}

void EaglePetControllerV3::StartOrbit() {
    const Vector3 from = transform().position() - player->position();
    // The circle begins from the bird's own bearing: a bird at x 0, z 3 from the player is at 90
    // degrees, and starts at 120 with the default offset.
    _orbitAngleDeg = std::atan2(from.z, from.x) * Mathf::Rad2Deg + orbitStartOffset;
    _state = EagleState::Orbiting;
}

void EaglePetControllerV3::MoveToward(Vector3 target, float maxSpeed) {
    Step(target, maxSpeed, nullptr);
}

void EaglePetControllerV3::MoveToward(Vector3 target, float maxSpeed, Vector3 lookPoint) {
    Step(target, maxSpeed, &lookPoint);
}

void EaglePetControllerV3::Step(Vector3 target, float maxSpeed, const Vector3* lookPoint) {
    const float dt = engine::Time::deltaTime();
    engine::Transform& self = transform();
    const Vector3 from = self.position();
    const Vector3 to = Vector3::SmoothDamp(from, target, _vel, smoothTime, maxSpeed, dt);
    Vector3 facing;
    if (lookPoint) {
        facing = *lookPoint - from;
    } else {
        facing = to - from;
        if (facing.sqrMagnitude() <= 0.0001f) facing = player->position() - from;
    }
    // A squared length of 0.0001 is 0.01 units. A shorter direction is too weak to turn by, so the
    // bird keeps its rotation and only moves.
    if (facing.sqrMagnitude() > 0.0001f)
        self.set_rotation(Quaternion::Slerp(self.rotation(), Quaternion::LookRotation(facing, Vector3::up()),
                                            dt * turnSpeed));
    self.set_position(to);
}

void EaglePetControllerV3::AdvanceFlightPhase(float dt) {
    timer += dt;
    if (inFirst && timer >= firstDuration)
        SetPhase(false);
    else if (!inFirst && timer >= secondDuration)
        SetPhase(true);
}

// Keeps the two flight bools opposite while flying; EndFlight clears both.
void EaglePetControllerV3::SetPhase(bool flapping) {
    inFirst = flapping;
    timer = 0;
    SetBool(animFlyingBool, !flapping);
    SetBool(animFlyingWingsBool, flapping);
}

void EaglePetControllerV3::EndFlight() {
    SetBool(animFlyingBool, false);
    SetBool(animFlyingWingsBool, false);
}

void EaglePetControllerV3::Trigger(const std::string& name) {
    if (engine::Animator* anim = eagleAnimator.get(); anim && !name.empty()) anim->SetTrigger(name);
}

void EaglePetControllerV3::SetBool(const std::string& name, bool value) {
    if (engine::Animator* anim = eagleAnimator.get(); anim && !name.empty()) anim->SetBool(name, value);
}
