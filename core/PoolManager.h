#pragma once
// Reusable item objects by kind (the game manager's poolManager). Items are never destroyed: a
// caller gives one back by hiding it, and the next request of its kind takes it again.
//
// An object is free only while its own active flag is off, so an item held by a stack under a
// hidden table or helper is never handed to a second owner. Pooled objects are authored
// inactive. A pool grows without bound and never shrinks.
#include <vector>

#include "core/ItemType.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class gameItem;

class PoolManager : public engine::Component {
public:
    struct ItemPools {
        ItemType itemType = ItemType::none;
        std::vector<engine::Ref<engine::GameObject>> gameItemList;  // scene objects, then copies
    };
    std::vector<ItemPools> itemPools;

    // An active item object of that kind: the first free one in list order, else a new copy of
    // the kind's template (at the template's own place, no parent) appended to the list. Any
    // tween left on a reused object is killed without completion first. nullptr, with an error
    // line, for a kind without a pool entry or template (a scene set-up error).
    engine::GameObject* getItemObject(ItemType itemType);

    // The item component of getItemObject.
    template <class Item = gameItem>
    Item* getItem(ItemType itemType) {
        engine::GameObject* go = getItemObject(itemType);
        return go ? go->template GetComponent<Item>() : nullptr;
    }
};
