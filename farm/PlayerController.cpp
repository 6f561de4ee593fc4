/*
 * Runs the player from the physics step. FixedUpdate reduces the input to a direction in `move`;
 * MovePlayer turns that into velocity, facing, animator values and walking sound, and Sway then
 * leans the crates by the same `move`, so this order matters. Pick-ups come in separately through
 * OnTriggerEnter and end on the StackHandler. The gates keep no state of their own: they read the
 * herd and which tool objects are active, which is why a step ends by putting away a hammer whose
 * swing was interrupted.
 */
#include "farm/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "animals/ChickenAreaController.h"
#include "animals/HuntingAreaController.h"
#include "core/AchievementManager.h"
#include "core/GameManager.h"
#include "core/GameValues.h"
#include "core/MissingReference.h"
#include "core/PoolManager.h"
#include "core/PrefManager.h"
#include "core/SoundManager.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "farm/ColliderExtensions.h"
#include "farm/FarmSaves.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "farm/isPickableOlive.h"
#include "farm/playerHerdControl.h"
#include "goals/GeneratePaths.h"
#include "goals/TutorialManager.h"

namespace {

constexpr engine::Vector3 kReturningPlayerStart{-2.7f, 0, -28};
// Multiplied by the step duration to give a velocity: at a step of 0.02 s, 120 becomes 2.4 and 90
// becomes 1.8.
constexpr float kCropPace = 120, kRakingPace = 90;
// Turning rates: rate x step duration is the share of the remaining turn made in one step, so 15
// at 0.02 s closes 0.3 of it.
constexpr float kWalkTurn = 15, kRakingStandTurn = 10, kCropTurn = 8;

// An empty reference counts as not shown, so a tool that was never assigned cannot block a gate.
bool Shown(const engine::Ref<engine::GameObject>& obj) {
    const engine::GameObject* g = obj.get();
    return g && g->activeSelf();
}

SoundManager* Sound() {
    return SoundManager::SM.get();
}

// The tutorial's guide line is shown.
bool GuideLineShown(GameManager* hub) {
    TutorialManager* tutorial = hub ? hub->tutorialManager.get() : nullptr;
    if (!tutorial) {
        MissingReference("GameManager.tutorialManager");
        return false;
    }
    const engine::GameObject* line = tutorial->lineRendrer.get();
    return line && line->activeSelf();
}

// A picked-up egg leaves the yard's list and its laying spot is free again.
void EggPicked(const engine::GameObject& egg) {
    GameManager* hub = GameManager::instance.get();
    ChickenAreaController* yard = hub ? hub->newChickenController.get() : nullptr;
    if (!yard) {
        MissingReference("GameManager.newChickenController");
        return;
    }
    yard->RemoveEgg(egg);
    yard->RemoveExcludedXPoint(egg.transform().position());
    yard->RemoveExcludedZPoint(egg.transform().position());
}

// A picked-up steak leaves the hunting ground's list.
void SteakPicked(const engine::GameObject& steak) {
    GameManager* hub = GameManager::instance.get();
    HuntingAreaController* ground = hub ? hub->huntingAreaController.get() : nullptr;
    if (!ground) {
        MissingReference("GameManager.huntingAreaController");
        return;
    }
    auto& lying = ground->spawnItemsPosition;
    // Matched by identity, not by position or type; a steak that is not in the list changes
    // nothing.
    auto it = std::find_if(lying.begin(), lying.end(), [&](const auto& s) { return s.get() == &steak; });
    if (it != lying.end()) lying.erase(it);
}

}  // namespace

// No herd controller counts as an empty herd, so the gates below still open.
bool PlayerController::HerdEmpty() const {
    const playerHerdControl* herd = herdController.get();
    return !herd || herd->herds.empty();
}

// PlayerCropBehavior::Update asks this on every tick and puts the farming tool away while it is
// false.
bool PlayerController::CanFarm() const {
    return HerdEmpty() && !Shown(hammer);
}
bool PlayerController::CanStore() const {
    return HerdEmpty() && !Shown(sword);
}
bool PlayerController::CanActivateSlashingWeapon() const {
    return HerdEmpty() && !Shown(sword) && !Shown(hammer) && !Shown(wateringCan) && !Shown(seedingSack);
}
bool PlayerController::isFarming() const {
    return Shown(seedingSack) || Shown(wateringCan) || Shown(harvestingTool);
}

void PlayerController::setSpeedAndRotation() {
    // Without a GameManager the old speed stays in force.
    if (GameManager* hub = GameManager::instance.get()) speed = hub->gameValues->playerMovementSpeed * 100;
}

void PlayerController::SetAnimation(const char* trigger) {
    if (auto* a = targetAnim.get()) a->SetTrigger(trigger);
}

void PlayerController::SetAnimationVal(float value) {
    SetFloat("actionIndex", value);
}

void PlayerController::SetFloat(const char* name, float value) {
    if (auto* a = targetAnim.get()) a->SetFloat(name, value);
}

// Caches the sibling components the other methods use, and registers the two methods under the
// names by which the animation events call them; renaming one here breaks its event.
void PlayerController::Awake() {
    m_RigidBody = GetComponent<engine::Rigidbody>();
    m_PlayerStack = GetComponent<StackHandler>();
    m_Customizations = gameObject().GetComponentByTypeName("PlayerCustomizations");
    // The hammer swing's animation events: the head comes down again, and the swing ends.
    RegisterMethod("HammerStrike", [this] {
        engine::GameObject* h = hammer.get();
        engine::Collider* head = h ? h->GetComponent<engine::Collider>() : nullptr;
        if (!head || !h->activeSelf()) return;
        head->set_enabled(false);  // a fresh contact with whatever the head is in
        head->set_enabled(true);
    });
    RegisterMethod("HideHammer", [this] {
        if (engine::GameObject* h = hammer.get()) h->SetActive(false);
    });
}

void PlayerController::Start() {
    // Players still in the tutorial keep the position the scene gave them.
    if (FarmSaves::TutorialCompleted() == 1) transform().set_position(kReturningPlayerStart);
}

void PlayerController::FixedUpdate() {
    engine::Vector2 dir;
    // With exactly two touches the direction stays zero, so the player stops.
    if (engine::Input::Get().touchCount() != 2) {
        engine::Vector2 hv;
        if (auto* j = joystick.get())
            hv = j->Direction();
        else
            hv = {engine::Input::Get().GetAxis("Horizontal"), engine::Input::Get().GetAxis("Vertical")};
        // Scales the input to length 1: (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8). The
        // threshold avoids a division by zero when the stick is at rest.
        const float len = hv.magnitude();
        if (len > 0.00001f) dir = hv / len;
    }
    if (invert) dir = dir * -1.0f;
    move = dir;

    MovePlayer();

    // Outside crop mode the action pose is reset on every step, so a value from SetAnimationVal
    // lasts only while inCrop is set.
    if (!inCrop) {
        animationVal = 0;
        SetFloat("actionIndex", 0);
    }
    if (engine::GameObject* timer = taskTimerObj.get(); timer && timer->activeInHierarchy())
        timer->transform().set_position(transform().position());
    Sway(gameObject().world().fixedDeltaTime());
    PutAwayCutShortHammer();
}

// The swing's end event puts the hammer away; a swing cut short by another move (leaving a field,
// a pick-up) never reaches it, and farming would wait for the hammer for good.
void PlayerController::PutAwayCutShortHammer() {
    engine::GameObject* h = hammer.get();
    const engine::Animator* a = targetAnim.get();
    // Forgetting the swing here lets the next hammer start afresh instead of being hidden by an
    // old flag.
    if (!h || !h->activeSelf() || !a || a->layerCount() == 0) {
        hammerSwinging_ = false;
        return;
    }
    // The next state counts too, so a blend into the swing is already part of it.
    const bool swinging =
        a->GetCurrentAnimatorStateInfo(0).IsName("hammer") || a->GetNextAnimatorStateInfo(0).IsName("hammer");
    // Hides the hammer only when a swing was seen at the last step and is gone now. A hammer that
    // was just shown, whose swing has not begun, is left alone.
    if (hammerSwinging_ && !swinging) h->SetActive(false);
    hammerSwinging_ = swinging;
}

// Returns zero when there is no target tree or the player stands on it, and MovePlayer then skips
// the turn. The length includes height, so the result can be shorter than 1: an offset of (3, 4,
// 0) gives (0.6, 0). That is enough for facing, its only use.
engine::Vector2 PlayerController::DirectionToTargetTree() const {
    GameManager* hub = GameManager::instance.get();
    engine::Transform* tree = hub ? hub->targetTree.get() : nullptr;
    if (!tree) return {};
    const engine::Vector3 d = tree->position() - transform().position();
    const float len = d.magnitude();
    if (len <= 0.00001f) return {};
    return {d.x / len, d.z / len};
}

// Chooses between crop pace, raking pace, normal walking and standing. Crop mode is tested first
// and wins over raking.
void PlayerController::MovePlayer() {
    const float dt = gameObject().world().fixedDeltaTime();
    engine::Vector2 m = move;
    engine::Rigidbody* body = m_RigidBody.get();
    // Vertical speed is set to zero each time, so the body builds up no falling speed between
    // steps.
    auto setVelocity = [body](engine::Vector3 v) {
        if (body) body->velocity = {v.x, 0, v.z};
    };
    SoundManager* sound = Sound();
    engine::AudioSource* walk = sound ? sound->playerWalkSource.get() : nullptr;
    GameManager* hub = GameManager::instance.get();
    const bool raking = hub && hub->olivesRaking;

    if (GuideLineShown(hub)) {
        playerPrevPos = transform().position();
        if (GeneratePaths* paths = GeneratePaths::instance.get())
            paths->CalaculatePath();
        else
            MissingReference("GeneratePaths.instance");
    }

    float turn = kWalkTurn;
    if (m.magnitude() != 0) {
        if (walk && !walk->isPlaying()) walk->Play();
        if (inCrop) {
            SetFloat("speed", 0.5f);
            setVelocity({m.x * kCropPace * dt, 0, m.y * kCropPace * dt});
            // Moves the facing a share of dt x 8 towards the input, 0.16 at a step of 0.02 s.
            // Opposite vectors can cancel out, and a vector near zero gives no direction to face,
            // so the old heading is then kept.
            const engine::Vector3 f = transform().forward();
            const engine::Vector3 blended =
                f + (engine::Vector3{m.x, 0, m.y} - f) * engine::Mathf::Clamp01(dt * kCropTurn);
            if (blended.magnitude() > 0.00001f) transform().set_forward(blended);
            SetFloat("speedMultiplier", 1);
            if (sound) sound->StopWalkSound();
            return;
        }
        if (raking) {
            SetFloat("speed", 0.5f);
            setVelocity({m.x * kRakingPace * dt, 0, m.y * kRakingPace * dt});
            SetFloat("speedMultiplier", 1);
            // Replaced only after the velocity is set: the player walks where the stick points but
            // faces the tree.
            m = DirectionToTargetTree();
        } else {
            if (sound) sound->StartWalkSound();
            // With speed 300 and a step of 0.02 s, the animator's speed is 3, the velocity is 300
            // x 0.02 = 6 and the multiplier is 1.5.
            SetFloat("speed", m.magnitude() * speed / 100);
            setVelocity({m.x * speed * dt, 0, m.y * speed * dt});
            SetFloat("speedMultiplier", speed / 200);
        }
    } else {
        if (sound) sound->StopWalkSound();
        SetFloat("speedMultiplier", 1);
        SetFloat("speed", 0);
        if (walk && walk->isPlaying()) walk->Stop();
        setVelocity({});
        // A standing player keeps his heading, except while raking, when he goes on turning to the
        // tree at the slower rate.
        if (!raking) return;
        m = DirectionToTargetTree();
        turn = kRakingStandTurn;
    }
    // Skips the turn for vectors shorter than about 0.03, which give no usable direction.
    if (m.x * m.x + m.y * m.y > 0.001f) {
        const engine::Quaternion look = engine::Quaternion::LookRotation({m.x, 0, m.y});
        transform().set_rotation(engine::Quaternion::Lerp(transform().rotation(), look, dt * turn));
    }
}

// Leans the crates while walking and lets them swing out after a stop. currentRotation carries
// over from step to step, so each step continues from the last pose.
void PlayerController::Sway(float dt) {
    engine::Transform* rig = swayTransform.get();
    int shown = 0;
    for (const auto& c : crates)
        if (Shown(c)) ++shown;
    if (shown == 0) {
        currentRotation = {};
        if (rig) rig->set_localRotation(engine::Quaternion::identity());
        return;
    }
    const bool moving = move.magnitude() > 0.01f;
    if (moving) {
        // The fewer crates shown, the larger the lean: with 8 in the list, 8 shown give 40 degrees
        // and 4 shown give 80. The return above keeps the divisor from being zero.
        const float amount =
            BaseRotationAmount * (static_cast<float>(crates.size()) / static_cast<float>(shown));
        // Converted to the player's own axes, since the rig is turned locally: moving straight
        // ahead leans it about x by -amount.
        const engine::Vector3 local = transform().InverseTransformDirection({move.x, 0, move.y});
        const engine::Vector3 target{-local.z * amount, 0, -local.x * amount};
        currentRotation = engine::Vector3::Lerp(currentRotation, target, engine::Mathf::Clamp01(dt * 10));
        const float w =
            jiggleAmplitude * std::sin(static_cast<float>(gameObject().world().time()) * jiggleSpeed);
        // The wobble starts only once the lean has reached 95% of its target, and goes to one
        // axis, the one that leans more.
        if (std::abs(currentRotation.x) >= 0.95f * amount &&
            std::abs(currentRotation.x) > std::abs(currentRotation.z))
            currentRotation.x += w;
        else if (std::abs(currentRotation.z) >= 0.95f * amount)
            currentRotation.z += w;
        // Walking again cancels a swing-out still in progress.
        isJiggling = false;
        jiggleProgress = 0;
    } else if (!isJiggling && wasMoving) {
        jiggleProgress = 0;
        savedRotation = currentRotation;
        // Opposite to the lean and half as large by default: -40 degrees gives an overshoot of 20.
        overshootTarget = savedRotation * -overshootAmount;
        isJiggling = true;
    }
    if (isJiggling) {
        // At the default returnSpeed of 5, progress reaches 1 after 0.2 s.
        jiggleProgress += dt * returnSpeed;
        const float p = jiggleProgress;
        const engine::Vector3 T = overshootTarget;
        // Maps a quarter of the progress to 0..1: p = 0.375 in the quarter starting at 0.25 gives
        // 0.5.
        auto quarter = [p](float start) { return engine::Mathf::Clamp01(4 * (p - start)); };
        // Four swings that die down. For a saved lean of -40 and T = 20 they run from -40 to 20,
        // 20 to -10, -14 to 4 and 6 to 0.
        if (p < 0.25f)
            currentRotation = engine::Vector3::Lerp(savedRotation, T, quarter(0));
        else if (p < 0.5f)
            currentRotation = engine::Vector3::Lerp(T, T * -0.5f, quarter(0.25f));
        else if (p < 0.75f)
            currentRotation = engine::Vector3::Lerp(T * -0.7f, T * 0.2f, quarter(0.5f));
        else if (p < 1)
            currentRotation = engine::Vector3::Lerp(T * 0.3f, {}, quarter(0.75f));
        else {
            currentRotation = {};
            isJiggling = false;
        }
    }
    // Updated last, because the branch above needs the previous step's value to notice the moment
    // of stopping.
    wasMoving = moving;
    if (rig) rig->set_localRotation(engine::Quaternion::Euler(currentRotation));
}

// An item is taken only if the stack has room; otherwise it stays untouched and can be taken on a
// later contact. The collider is switched off first, so an item already taken does not trigger
// again.
void PlayerController::OnTriggerEnter(engine::Collider& other) {
    StackHandler* stack = m_PlayerStack.get();
    if (!stack) return;
    engine::GameObject& obj = other.gameObject();
    gameItem* item = obj.GetComponent<gameItem>();

    if (obj.CompareTag("Eggs") && item && item->itemtype == ItemType::chickenEgg &&
        stack->canStoreCratesStack()) {
        ColliderExtensions::SetEnabledSafe(obj.GetComponent<engine::BoxCollider>(), false);
        stack->pushObj(item, 0, false, false, false);
        EggPicked(obj);
        if (AchievementManager* a = AchievementManager::instance.get())
            a->ProgressAchievement("Eggsquisite Harvester", 1, 0);
        FarmSaves::AddChickenEggsInArea(-1);
    }
    if (obj.CompareTag("Steak") && item && item->itemtype == ItemType::steak &&
        stack->canStoreCratesStack()) {
        ColliderExtensions::SetEnabledSafe(obj.GetComponent<engine::BoxCollider>(), false);
        stack->pushObj(item, 0, false, false, false);
        SteakPicked(obj);
        PrefManager::set_StakesInHuntingArea(-1);
    }
    // Unlike eggs and steaks, the fallen olive itself never goes on the stack: it is switched off,
    // and an olives item from the pool is stacked in its place.
    if (obj.CompareTag("Olive") && stack->canStoreCratesStack()) {
        ColliderExtensions::SetEnabledSafe(obj.GetComponent<engine::CapsuleCollider>(), false);
        if (auto* olive = obj.GetComponent<isPickableOlive>()) olive->Collected();
        if (auto* body = obj.GetComponent<engine::Rigidbody>()) body->isKinematic = true;
        obj.SetActive(false);
        GameManager* hub = GameManager::instance.get();
        PoolManager* pool = hub ? hub->poolManager.get() : nullptr;
        if (gameItem* pooled = pool ? pool->getItem(ItemType::olives) : nullptr) {
            pooled->transform().SetParent(nullptr);
            pooled->transform().set_position(transform().position());
            pooled->gameObject().SetActive(true);
            stack->pushObj(pooled, 0, false, false, false);
            stack->RecalculateAllStackItemPositions();
        }
    }
}
