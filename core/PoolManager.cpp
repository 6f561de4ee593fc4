/*
 * Hands out item objects by kind: getItemObject finds the pool entry of that kind, takes its first
 * inactive object or instantiates a copy, then stops leftover tweens and activates it. Activation
 * is itself the mark that an object is taken, so no separate record of use is kept.
 */
#include "core/PoolManager.h"

#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "engine/Debug.h"
#include "engine/World.h"
#include "engine/tween/Tweens.h"

namespace {

// Reaches the object's own transform and its direct children, not deeper levels.
void KillTweens(engine::GameObject& go) {
    auto& tweens = engine::Tweens::Get();
    tweens.Kill(&go.transform());
    for (engine::Transform* child : go.transform().children()) tweens.Kill(child);
}

}  // namespace

engine::GameObject* PoolManager::getItemObject(ItemType itemType) {
    ItemPools* pool = nullptr;
    for (auto& p : itemPools)
        if (p.itemType == itemType) {
            pool = &p;
            break;
        }
    if (!pool) {
        engine::Debug::LogErrorf("PoolManager: no pool for item kind {}", static_cast<int>(itemType));
        return nullptr;
    }
    engine::GameObject* found = nullptr;
    // A ref that yields null is passed over but keeps its place in the list.
    for (auto& ref : pool->gameItemList)
        if (engine::GameObject* go = ref.get(); go && !go->activeSelf()) {
            found = go;
            break;
        }
    if (!found) {
        GameManager* hub = GameManager::instance.get();
        ItemManager* items = hub ? hub->itemManager.get() : nullptr;
        const ItemKeeper::Template* t = items ? items->retrieveItem(itemType) : nullptr;
        if (!t) {
            engine::Debug::LogErrorf("PoolManager: no template for item kind {}", static_cast<int>(itemType));
            return nullptr;
        }
        found = gameObject().world().Instantiate(t->prefab);
        if (!found) return nullptr;
        pool->gameItemList.push_back(found);
    }
    // Tweens go before activation, so an old animation cannot move the object once it is shown
    // again.
    KillTweens(*found);
    found->SetActive(true);
    return found;
}
