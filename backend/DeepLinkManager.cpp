#include "backend/DeepLinkManager.h"

#include "core/NotBuiltYet.h"
#include "engine/GameObject.h"
#include "engine/World.h"

engine::Ref<DeepLinkManager> DeepLinkManager::instance_;

void DeepLinkManager::Awake() {
    if (instance_ && instance_.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    engine::DontDestroyOnLoad(&gameObject());
    NotBuiltYet("DeepLinkManager: accepting launch and activation links");
}
