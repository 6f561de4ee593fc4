/*
 * Moves an item into its slot by a tweened jump, a spinning arc or an instant placement. moveItem
 * stores the target, cancels whatever moved the item before, and then picks the way: a routine for
 * an active item, tweens alone for a hidden one. The slot is computed from endPoint when needed,
 * so a stack that moves is followed by the arc.
 */
#include "farm/gameItem.h"

#include "core/SoundManager.h"
#include "engine/World.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kScaleSeconds = 0.5f;
constexpr float kJumpPower = 3, kJumpSeconds = 0.5f;
constexpr float kArcHeight = 3;
constexpr float kSpinDegreesPerSecond = 5000;

void Pulse() {
    if (SoundManager* sm = SoundManager::SM.get()) sm->Vibrate();
}

void Show(const engine::Ref<engine::GameObject>& obj) {
    if (engine::GameObject* g = obj.get()) g->SetActive(true);
}

}  // namespace

engine::Transform* gameItem::visual() const {
    return transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
}

// If endPoint is gone, the item's own position stands in for it.
engine::Vector3 gameItem::Slot() const {
    engine::Transform* end = endPoint.get();
    return (end ? end->position() : transform().position()) + offset;
}

void gameItem::ScaleVisual(bool isPlayer) {
    if (engine::Transform* v = visual())
        engine::Tweens::Get().Scale(*v, isPlayer ? sizeInPlayerStack : sizeOnOtherStacks, kScaleSeconds);
    if (isPlayer) Pulse();
}

// The jump runs in local space towards offset, so it follows the item's parent. The callback holds
// a Ref because the item may be gone when the tween ends.
void gameItem::Jump(engine::Ref<engine::GameObject> objToActivate, bool hideAtEnd) {
    engine::Ref<gameItem> self(this);
    engine::Tweens::Get()
        .LocalJump(transform(), offset, kJumpPower, 1, kJumpSeconds)
        ->OnComplete([self, objToActivate, hideAtEnd] {
            gameItem* item = self.get();
            if (!item) return;
            item->transform().set_localRotation(engine::Quaternion::identity());
            Show(objToActivate);
            if (hideAtEnd) item->gameObject().SetActive(false);
        });
}

void gameItem::moveItem(engine::Vector3 startPos, engine::Transform* endPoint_, engine::Vector3 offset_,
                        bool isPlayer, bool shouldDeactivate_, bool isInstant, bool isFake,
                        engine::GameObject* objToActivate) {
    startPoint = startPos;
    endPoint = endPoint_;
    offset = offset_;
    shouldDeactivate = shouldDeactivate_;

    // The old routine and tweens must stop before the new move starts, or both would set the same
    // transform. The visual has its own scale tween and is cleared separately.
    StopRoutine(move_);
    auto& tweens = engine::Tweens::Get();
    tweens.Kill(&transform());
    if (engine::Transform* v = visual()) tweens.Kill(v);

    engine::Ref<engine::GameObject> activate(objToActivate);
    if (gameObject().activeInHierarchy()) {
        move_ = StartRoutine(Move(isPlayer, isInstant, isFake, activate));
        return;
    }
    // Hidden: no routine can run, so only the tweens move it.
    ScaleVisual(isPlayer);
    if (isInstant) {
        transform().set_localRotation(engine::Quaternion::identity());
        transform().set_position(Slot());
        return;
    }
    Jump(activate, false);
}

engine::Routine gameItem::Move(bool isPlayer, bool isInstant, bool isFake,
                               engine::Ref<engine::GameObject> objToActivate) {
    engine::Transform& t = transform();
    if (!flip) {
        ScaleVisual(isPlayer);
        if (isInstant) {
            t.set_localRotation(engine::Quaternion::identity());
            t.set_position(Slot());
        } else {
            Jump(objToActivate, shouldDeactivate);
        }
        co_return;
    }
    // Snaps to the exact slot, since the arc's last step can stop short of it, and shows
    // objToActivate before the item may be hidden.
    auto arrive = [&] {
        t.set_localRotation(engine::Quaternion::identity());
        t.set_position(Slot());
        if (isFake) gameObject().SetActive(false);
        Show(objToActivate);
        if (shouldDeactivate) gameObject().SetActive(false);
        t.set_localRotation(engine::Quaternion::identity());
    };
    if (isInstant) {
        arrive();
        co_return;
    }
    engine::World& world = gameObject().world();
    engine::Transform* end = endPoint.get();
    // The peak lies 3 units above the midpoint: from height 0 to height 2 it is at 4.
    const engine::Vector3 top =
        (t.position() + (end ? end->position() : t.position())) * 0.5f + engine::Vector3::up() * kArcHeight;
    float u = 0;
    while (u <= 1) {  // rise
        // Each frame covers the fraction u of the distance still left, not of the whole path, so
        // the motion speeds up. At speed 8 and 0.02 s frames u grows by 0.16, giving seven passes
        // from 0 to 0.96. animSpeed must be above zero for the loop to end.
        t.set_position(t.position() + (top - t.position()) * engine::Mathf::Clamp01(u));
        t.Rotate({kSpinDegreesPerSecond * world.deltaTime(), 0, 0});
        co_await engine::NextFrame();
        u += animSpeed * world.deltaTime();
    }
    u = 0;
    while (u <= 1) {  // fall, toward the slot as it is now
        t.set_position(t.position() + (Slot() - t.position()) * engine::Mathf::Clamp01(u));
        t.Rotate({kSpinDegreesPerSecond * world.deltaTime(), 0, 0});
        co_await engine::NextFrame();
        u += animSpeed * world.deltaTime();
    }
    arrive();
}
