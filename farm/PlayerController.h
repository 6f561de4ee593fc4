#pragma once
// The player character: a rigid body steered by the on-screen joystick every physics step, the
// animator parameters "speed", "speedMultiplier" and "actionIndex", tool objects that other
// parts show and hide, the sway of the crates on its back, and pick-ups of eggs, steaks and
// olives on contact. It answers the gates tools and stacks test (CanFarm, CanStore, ...).
//
// The joystick's deflection sets the direction only: every step is at full speed. Velocities
// are direction x speed x step duration (world units per second per step, as tuned). Angles in
// degrees.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"
#include "engine/input/Joystick.h"
#include "engine/physics/Rigidbody.h"
#include "farm/StackHandler.h"

class playerHerdControl;

class PlayerController : public engine::Component {
public:
    engine::Ref<engine::GameObject> rakingTool;
    engine::Ref<engine::GameObject> fullPopup;
    float speed = 300;  // walking speed: playerMovementSpeed x 100
    engine::Vector2 move;
    engine::Ref<engine::Animator> targetAnim;
    engine::Ref<engine::Joystick> joystick;
    bool invert = false;
    bool inCrop = false;  // crop or vacuum mode: fixed pace, tool pose kept
    engine::Ref<engine::GameObject> Vaccum;
    engine::Ref<playerHerdControl> herdController;
    engine::Ref<engine::GameObject> wateringCan, harvestingTool, seedingSack;
    engine::Ref<engine::GameObject> taskTimerObj;  // follows the player while shown
    engine::Ref<engine::GameObject> sword, hammer;
    float animationVal = 0;
    engine::Ref<engine::Rigidbody> m_RigidBody;
    engine::Ref<StackHandler> m_PlayerStack;
    engine::Ref<engine::Component> m_Customizations;  // the player's cosmetic component, when present
    float BaseRotationAmount = 40;                    // degrees at full sway
    float returnSpeed = 5;
    float overshootAmount = 0.5f;
    engine::Vector3 currentRotation, savedRotation, overshootTarget;  // Euler degrees
    bool isJiggling = false;
    float jiggleProgress = 0;
    bool wasMoving = false;
    engine::Ref<engine::Transform> swayTransform;
    std::vector<engine::Ref<engine::GameObject>> crates;
    float jiggleSpeed = 10;
    float jiggleAmplitude = 2;  // degrees
    engine::Vector3 playerPrevPos;

    StackHandler* GetPlayerStack() const { return m_PlayerStack.get(); }
    engine::Rigidbody* GetRigidbody() const { return m_RigidBody.get(); }

    // --- gates ("shown" is an object's own active flag) ---
    bool CanFarm() const;
    bool CanStore() const;
    bool CanActivateSlashingWeapon() const;
    bool isFarming() const;

    void setSpeedAndRotation();
    void SetAnimation(const char* trigger);
    void SetAnimationVal(float value);
    void MovePlayer();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool HerdEmpty() const;
    void PutAwayCutShortHammer();
    bool hammerSwinging_ = false;  // the hammer shown and its swing playing, at the last step
    void SetFloat(const char* name, float value);
    void Sway(float dt);
    engine::Vector2 DirectionToTargetTree() const;
};
