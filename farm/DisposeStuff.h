#pragma once
// The dustbin. The player standing still in it (both joystick axes exactly 0) loses the whole
// carried stack in one step; a helper (physics layer "helper") loses its load after 4 s in the
// volume. onDisposeStuf is raised after each emptying; the scene binds the refresh of the
// player's crates and HUD count to it (emptying itself refreshes nothing).
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/input/Joystick.h"

class StackHandler;

class DisposeStuff : public engine::Component {
  public:
    static constexpr float kHelperStaySeconds = 4;

    engine::Event<> onDisposeStuf;
    engine::Ref<StackHandler> playerStack;
    engine::Ref<engine::Joystick> playerJoystick;
    engine::Ref<StackHandler> helperStack;  // the helper stack last seen entering
    float helperStayTimer = 0;              // seconds

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
