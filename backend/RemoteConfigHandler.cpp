#include "backend/RemoteConfigHandler.h"

#include "core/GameAnalytics.h"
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
}

// Listening from enabling on, not from the first frame: the service's update may come in the
// very frame this handler starts. Values the service already holds are taken at once.
void RemoteConfigHandler::OnEnable() {
    if (instance.get() != this) return;
    if (!updateSub_) updateSub_ = GameAnalytics::OnRemoteConfigsUpdated.Add(this, [this] { OnEventReceived(); });
    if (GameAnalytics::IsInitialized() || ValuePlayerUpgrades.empty()) OnEventReceived();
}

void RemoteConfigHandler::OnDisable() {
    if (updateSub_) GameAnalytics::OnRemoteConfigsUpdated.Remove(updateSub_);
    updateSub_ = 0;
}

void RemoteConfigHandler::OnEventReceived() {
    ValuePlayerUpgrades = GameAnalytics::GetRemoteConfigsValueAsString("PlayerUpgrades", "1");
}
