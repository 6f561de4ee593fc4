#pragma once
// One carried product object: it lies on a table, flies between stacks or rides on a back. Items
// come from the pools and are hidden rather than destroyed. The visual is the first child:
// scaling applies to it, moving and rotating to the item itself.
#include "core/ItemType.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class gameItem : public engine::Component {
public:
    ItemType itemtype = ItemType::none;
    float itemHeight = 0.2f;                  // world units per item in a column
    int itemPrice = 1;                        // coins per item
    int itemAmount = 1;                       // units the item stands for
    float animSpeed = 8;                      // arc progress per second
    engine::Ref<engine::Transform> endPoint;  // the slot's reference of the current move
    engine::Vector3 offset;                   // the slot's offset from endPoint (world units)
    engine::Vector3 startPoint;               // kept; the path starts where the item is
    bool shouldDeactivate = false;
    bool flip = false;  // spinning arc instead of a jump
    engine::Vector3 sizeInPlayerStack = engine::Vector3::one();
    engine::Vector3 sizeOnOtherStacks = engine::Vector3::one();

    // Brings the item into a stack slot at endPoint + offset; the move runs on after the call.
    // isPlayer picks the carrier size and a haptic pulse; isFake hides the item at the end of an
    // arc; objToActivate (optional) is shown when the move ends. A move first stops the item's
    // earlier move and kills its tweens without completion, so an earlier owner never moves or
    // hides it.
    void moveItem(engine::Vector3 startPos, engine::Transform* endPoint, engine::Vector3 offset,
                  bool isPlayer, bool shouldDeactivate, bool isInstant, bool isFake,
                  engine::GameObject* objToActivate);

    engine::Transform* visual() const;

private:
    engine::Routine Move(bool isPlayer, bool isInstant, bool isFake,
                         engine::Ref<engine::GameObject> objToActivate);
    void ScaleVisual(bool isPlayer);
    engine::Vector3 Slot() const;
    void Jump(engine::Ref<engine::GameObject> objToActivate, bool hideAtEnd);
    engine::RoutineHandle move_;
};
