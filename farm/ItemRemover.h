#pragma once
// A drop point for the drop stack's kind. In player mode it takes the player's whole stack when
// the top of its first column matches; otherwise it picks the matching items out of any carrier
// without a Helper component (the others are re-dealt), and takes a Helper's whole load when its
// top matches.
#include "engine/Component.h"
#include "engine/Object.h"

class StackHandler;

class ItemRemover : public engine::Component {
  public:
    engine::Ref<StackHandler> dropStack;
    bool isplayer = false;  // player mode

    void OnTriggerStay(engine::Collider& other) override;

  private:
    static void MoveAll(StackHandler& from, StackHandler& to, bool disableSphere);
};
