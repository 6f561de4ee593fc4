#pragma once
// Remote configuration values the game reads, taken from the analytics service whenever it
// reports its values up to date. One instance for the whole process; a later copy destroys its
// own object.
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

class RemoteConfigHandler : public engine::Component {
public:
    static engine::Ref<RemoteConfigHandler> instance;
    // The remote value "PlayerUpgrades": which player-upgrade table the hub takes ("1", "2", "3").
    static inline std::string ValuePlayerUpgrades;
    std::string ValueAreaData;  // a scene setting, read by the task system

    // Takes the remote values, each with its default.
    void OnEventReceived();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::EventToken updateSub_ = 0;
};
