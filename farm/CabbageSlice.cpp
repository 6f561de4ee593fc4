/*
 * Turns hammer contacts into counted hits on a cabbage and pays out one item on the last of them.
 * A contact must first pass the time gate; it then hides the growing cabbage, punches and pushes
 * this one, and plays the cell's effect. The last hit moves a pooled item to the table, restores
 * this object for reuse and resets the cell.
 */
#include "farm/CabbageSlice.h"

#include "core/GameManager.h"
#include "core/PoolManager.h"
#include "core/SoundManager.h"
#include "engine/Debug.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "farm/CropPatch.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"

namespace {

constexpr float kPunch = 0.8f, kPunchTime = 0.3f, kPunchElasticity = 0.5f;
constexpr int kPunchVibrato = 1;
constexpr float kSamePlace = 0.00001f;  // world units: no direction to roll in

double LevelTime(const engine::Component& c) {
    return c.gameObject().world().timeSinceLevelLoad();
}

}  // namespace

void CabbageSlice::Awake() {
    _rb = GetComponent<engine::Rigidbody>();
}

void CabbageSlice::OnEnable() {
    _hitDelay = 0;  // a shown cabbage takes its first hit at once
}

void CabbageSlice::OnTriggerEnter(engine::Collider& other) {
    const double now = LevelTime(*this);
    if (now < _hitDelay) return;
    // Set before the hit is handled: a hit at 10.0 s makes contacts before 10.3 s return early.
    _hitDelay = static_cast<float>(now) + kHitInterval;

    if (engine::GameObject* grown = cabbageToDeactivate.get(); grown && grown->activeSelf())
        grown->SetActive(false);
    ++_hits;

    engine::Tweens::Get().PunchScale(transform(), engine::Vector3::one() * kPunch, kPunchTime, kPunchVibrato,
                                     kPunchElasticity);
    const engine::Vector3 away = transform().position() - other.transform().position();
    // A near-zero offset has no direction to normalise, so that hit counts but gives no push.
    if (engine::Rigidbody* body = _rb.get(); body && away.magnitude() >= kSamePlace)
        body->AddForce(away.normalized() * rollForce, engine::ForceMode::Impulse);

    CropPatch* cell = cropPatch.get();
    if (cell)
        if (engine::ParticleEffect* fx = cell->cropCutEffect.get()) fx->Play();
    if (other.gameObject().tag == "Player")
        if (SoundManager* sound = SoundManager::SM.get()) sound->Vibrate();

    // With hitsToSlice 3, hits one and two end here; the third clears the count for the next
    // cabbage.
    if (_hits < hitsToSlice) return;
    _hits = 0;
    GameManager* hub = GameManager::instance.get();
    PoolManager* pool = hub ? hub->poolManager.get() : nullptr;
    gameItem* item = pool ? pool->getItem(ItemType::cabage) : nullptr;
    StackHandler* table = cell ? cell->StorageStack.get() : nullptr;
    if (item && table) {
        // The item starts where the cabbage lies, before the table takes it over.
        item->transform().set_position(transform().position());
        table->pushObj(item, 0, false, false, false);
    } else {
        engine::Debug::LogError("CabbageSlice: no cabbage item or no table for " + gameObject().name);
    }
    engine::Tweens::Get().Kill(&transform(), true);  // back to its own size before it hides
    gameObject().SetActive(false);
    transform().set_localPosition({});
    // Reached even when the payout failed, so the cell does not stay stuck with its cabbage gone.
    if (cell) cell->ResetCrop();
}
