#include "backend/RemoteConfigHandler.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"

engine::Ref<RemoteConfigHandler> RemoteConfigHandler::instance;

void RemoteConfigHandler::Awake() {
    if (instance && instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(&gameObject());
    // No remote configuration service reports values yet, so each value is its default now.
    OnEventReceived();
}

void RemoteConfigHandler::OnEventReceived() {
    engine::Debug::LogWarning(
        "RemoteConfigHandler: no remote configuration service yet; every value takes its default");
    ValuePlayerUpgrades = "1";
}
