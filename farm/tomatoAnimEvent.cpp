/*
 * Turns named animation events into thrown tomatoes and a harvest call. Awake ties each name to a
 * method; the three spawn methods pass a fixed index to SpawnTomato, which takes a pooled item,
 * places it at that spawn point, starts its jump and enters it in the patch's record. A missing
 * point, pool or item ends the throw before anything is counted.
 */
#include "farm/tomatoAnimEvent.h"

#include "core/GameManager.h"
#include "core/MissingReference.h"
#include "core/PoolManager.h"
#include "core/PrefManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/Tweens.h"
#include "farm/CropsData.h"
#include "farm/TomatoCropPatch.h"
#include "farm/gameItem.h"

void tomatoAnimEvent::Awake() {
    RegisterMethod("SpawnTomato1", [this] { SpawnTomato1(); });
    RegisterMethod("SpawnTomato2", [this] { SpawnTomato2(); });
    RegisterMethod("SpawnTomato3", [this] { SpawnTomato3(); });
    RegisterMethod("HitEvent", [this] { HitEvent(); });
}

void tomatoAnimEvent::HitEvent() {
    if (TomatoCropPatch* patch = tomatoCropPatch.get())
        patch->Harvest();
    else
        engine::Debug::LogError("tomatoAnimEvent: " + gameObject().name + " has no patch to harvest");
}

void tomatoAnimEvent::SpawnTomato(size_t point) {
    // An index past the list and an empty slot are treated alike.
    engine::Transform* from = point < tomatoPosition.size() ? tomatoPosition[point].get() : nullptr;
    if (!from) {
        engine::Debug::LogError("tomatoAnimEvent: " + gameObject().name + " has no tomato spawn point " +
                                std::to_string(point) + "; no tomato thrown from it");
        return;
    }
    GameManager* hub = GameManager::instance.get();
    PoolManager* pool = hub ? hub->poolManager.get() : nullptr;
    if (!pool) {
        MissingReference("GameManager.poolManager");
        return;
    }
    gameItem* item = pool->getItem(ItemType::tomato);
    if (!item) return;
    engine::Transform& t = item->transform();
    t.SetParent(nullptr);
    item->gameObject().SetActive(true);
    t.set_position(from->position());
    // Size and tilt go to the child, so the root moved by the jump keeps its own scale and
    // rotation.
    if (t.childCount() > 0) {
        engine::Transform* child = t.GetChild(0);
        child->set_localScale(engine::Vector3::one() * engine::Random::Range(0.8f, 1.2f));
        const float ex = engine::Random::Range(-40.0f, 60.0f);
        const float ez = engine::Random::Range(-60.0f, 60.0f);
        child->set_localRotation(engine::Quaternion::Euler(ex, 0, ez));
    }
    // Not collectable while it flies.
    engine::Ref<engine::SphereCollider> sphere = item->GetComponent<engine::SphereCollider>();
    if (engine::SphereCollider* s = sphere.get()) s->set_enabled(false);
    // The two offsets are drawn separately, so with jumpRadius 1 a tomato can land in a corner
    // about 1.41 away.
    const float dx = engine::Random::Range(-jumpRadius, jumpRadius);
    const float dz = engine::Random::Range(-jumpRadius, jumpRadius);
    engine::Tweens::Get()
        .Jump(t, transform().position() + engine::Vector3{dx, 0, dz}, jumpPower, 1, jumpDuration)
        ->OnComplete([sphere] {
            // The collider is looked up again through its Ref, as the tomato may be gone before it
            // lands.
            if (engine::SphereCollider* s = sphere.get()) s->set_enabled(true);
        });

    PrefManager::set_TomatoInfields(1);
    TomatoCropPatch* patch = tomatoCropPatch.get();
    if (CropsData* record = patch ? patch->ScriptableData.get() : nullptr) {
        // Count and list grow together, one entry per tomato, and already include it while it is
        // in the air.
        record->fruitAmount += 1;
        record->fruitTransform.emplace_back(&t);
    } else {
        engine::Debug::LogError("tomatoAnimEvent: " + gameObject().name +
                                " has no field record to list its tomato");
    }
}
