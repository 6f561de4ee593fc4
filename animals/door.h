#pragma once
// A pen gate: its leaves swing open while an animal on its way to milking passes (or, on the
// player's side, while the player's herd passes) and close behind it.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class door : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> doorTransformsLeft, doorTransformsRight;
    bool isPlayer = false;  // serves the player's side

    void openDoor();
    void closeDoor();
    bool isOpen() const { return open_; }  // as last swung

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    void LetPlayerHerdGo(engine::Collider& other);
    bool open_ = false;
};
